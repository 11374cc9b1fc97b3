// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arbeitsblatt.h"
#include "Gruppenwahl.h"
#include "Main.h"

#include "Ansichtspruefung.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The chooser's controls beyond the button that adds a group.
std::vector<QWidget*> Mehr(const TGruppenwahl& g) {
    return {g.LBGruppen,     g.BGruppeWeg,    g.BGruppeHoch,     g.BGruppeRunter,
            g.EBeschriftung, g.LBeschriftung, g.SEGruppenzeilen, g.LGruppenzeilen};
}

// The window edits one group at a time: the chooser picks it, adds, removes and moves groups,
// and gives the chosen one its caption and rows; with one group only "Add group" shows.
TEST(Gruppenwahl, TheChooserEditsOneGroupAtATime) {
    TArbeitsblatt d;
    TMainForm f(&d);
    f.WarnungZeigen = [](const QString&, const QString&) {};
    f.show();
    QApplication::processEvents();
    TGruppenwahl& g = *f.Gruppenwahl;
    EXPECT_TRUE(g.BGruppeNeu->isVisible());
    for (QWidget* w : Mehr(g))
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();

    QTest::mouseClick(g.BGruppeNeu, Qt::LeftButton);
    ASSERT_EQ(d.Gruppenzahl(), 2);
    for (QWidget* w : Mehr(g))
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(g.LBGruppen->count(), 2);
    EXPECT_EQ(g.LBGruppen->currentRow(), 1);
    EXPECT_EQ(g.SEGruppenzeilen->text(), "the rest of the page");
    QStringList fehler;
    ansicht::Pruefen(&f, fehler);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();

    // A click in the window changes the chosen group only.
    const bool plus = d.GruppenWahl(0).CBPluskommtvor;
    QTest::mouseClick(f.CBPluskommtvor, Qt::LeftButton);
    EXPECT_EQ(d.GruppenWahl(1).CBPluskommtvor, !plus);
    EXPECT_EQ(d.GruppenWahl(0).CBPluskommtvor, plus);
    g.LBGruppen->setCurrentRow(0);
    EXPECT_EQ(d.GewaehlteGruppe(), 0);
    EXPECT_EQ(f.CBPluskommtvor->isChecked(), plus);

    QTest::keyClicks(g.EBeschriftung, QStringLiteral("1. Rechne im Kopf."));
    EXPECT_EQ(d.Beschriftung(0), "1. Rechne im Kopf.");
    EXPECT_EQ(g.LBGruppen->item(0)->text(), "Group 1: 1. Rechne im Kopf.");
    // Only the last group may take the rest of the page.
    EXPECT_EQ(g.SEGruppenzeilen->minimum(), 1);
    g.SEGruppenzeilen->setValue(4);
    EXPECT_EQ(d.Gruppenzeilen(0), 4);
    EXPECT_FALSE(g.BGruppeHoch->isEnabled());

    const QString ordner = qEnvironmentVariable("ZK_SCREENSHOT_DIR");
    if (!ordner.isEmpty())
        f.grab().save(QDir(ordner).filePath(QStringLiteral("gruppenwahl.png")));

    QTest::mouseClick(g.BGruppeRunter, Qt::LeftButton);
    EXPECT_EQ(d.Beschriftung(1), "1. Rechne im Kopf.");
    EXPECT_EQ(d.GewaehlteGruppe(), 1);
    EXPECT_EQ(g.LBGruppen->currentRow(), 1);
    EXPECT_EQ(d.Gruppenzeilen(1), 0);
    EXPECT_EQ(f.CBPluskommtvor->isChecked(), plus);

    QTest::mouseClick(g.BGruppeWeg, Qt::LeftButton);
    EXPECT_EQ(d.Gruppenzahl(), 1);
    EXPECT_EQ(d.GruppenWahl(0).CBPluskommtvor, !plus);
    for (QWidget* w : Mehr(g))
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

} // namespace
