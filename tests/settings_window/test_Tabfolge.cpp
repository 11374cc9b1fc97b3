// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lesefolge.h"
#include "Tabfolge.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

template <class T> T* Benannt(const char* name, QWidget* eltern) {
    auto* w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Controls made in another order than they are shown, as the run-time arrays are: Tab follows
// the layout, a grid row by row, into boxes and tab pages where they stand.
TEST(Tabfolge, FollowsTheLayoutNotTheOrderOfMaking) {
    QWidget fenster;
    auto* spalte = new QVBoxLayout(&fenster);
    auto* raster = new QGridLayout;
    spalte->addLayout(raster);
    QWidget* unten = Benannt<QPushButton>("unten", &fenster); // made first, shown last
    auto* reiter = new QTabWidget(&fenster);
    reiter->setObjectName(QStringLiteral("reiter"));
    auto* seite = new QWidget;
    auto* seitenzeile = new QHBoxLayout(seite);
    seitenzeile->setDirection(QBoxLayout::RightToLeft);
    seitenzeile->addWidget(Benannt<QCheckBox>("rechts", seite));
    seitenzeile->addWidget(Benannt<QCheckBox>("links", seite));
    reiter->addTab(seite, QStringLiteral("Seite"));
    auto* kasten = Benannt<QGroupBox>("kasten", &fenster);
    auto* kastenspalte = new QVBoxLayout(kasten);
    kastenspalte->addWidget(Benannt<QLineEdit>("imKasten", kasten));
    raster->addWidget(Benannt<QLineEdit>("b1", &fenster), 1, 0);
    raster->addWidget(Benannt<QLineEdit>("a2", &fenster), 0, 1);
    raster->addWidget(Benannt<QLineEdit>("a1", &fenster), 0, 0);
    raster->addWidget(kasten, 1, 1);
    spalte->addWidget(reiter);
    spalte->addWidget(unten);

    TabfolgeNachLayout(&fenster);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    fenster.findChild<QWidget*>(QStringLiteral("a1"))->setFocus();
    QStringList namen;
    for (const QWidget* w : lesefolge::Tabfolge(&fenster))
        namen << lesefolge::Name(w);
    EXPECT_EQ(namen.join(u' ').toStdString(), "a1 a2 b1 imKasten QTabBar links rechts unten");
}

} // namespace
