// SPDX-License-Identifier: GPL-3.0-or-later
#include "UVorlagen.h"

#include "Vorlagen.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <cstring>

namespace {

constexpr int Bildzoom =
    12; // percent, the smallest but one the zoom takes: A4 some 135 pixels high

const TVorlage* VorlageVon(const QTreeWidgetItem* eintrag) {
    if (!eintrag)
        return nullptr;
    const QByteArray name = eintrag->data(0, Qt::UserRole).toByteArray();
    return name.isEmpty() ? nullptr : VorlageNachName(name.toStdString());
}

} // namespace

TFVorlagen::TFVorlagen(const QPageLayout& papier, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Vorlagen"));
    setWindowTitle(tr("New from ready-made worksheet"));
    auto* l = new QVBoxLayout(this);
    auto* hinweis = new QLabel(tr("Choose a worksheet to start from:"), this);
    l->addWidget(hinweis);
    Liste = new QTreeWidget(this);
    Liste->setObjectName(QStringLiteral("Vorlagenliste"));
    Liste->setHeaderHidden(true);
    hinweis->setBuddy(Liste);
    Liste->setAccessibleName(hinweis->text()); // a list takes no name from its label
    QSize bildgroesse;
    QTreeWidgetItem* klasse = nullptr;
    int klassenNummer = 0;
    for (const TVorlage& v : Vorlagen()) {
        if (v.Klasse != klassenNummer) {
            klassenNummer = v.Klasse;
            klasse = new QTreeWidgetItem(Liste, {tr("Class %1").arg(v.Klasse)});
            klasse->setFlags(Qt::ItemIsEnabled);
            klasse->setExpanded(true);
        }
        auto* eintrag = new QTreeWidgetItem(klasse, {v.TitelUebersetzt()});
        eintrag->setData(0, Qt::UserRole, QByteArray(v.Name));
        eintrag->setToolTip(0, v.UeberschriftUebersetzt());
        QImage bild = Vorlagenbild(v, papier, Bildzoom);
        {
            QPainter rahmen(&bild); // the paper's edge on a white list
            rahmen.setPen(Qt::gray);
            rahmen.drawRect(bild.rect().adjusted(0, 0, -1, -1));
        }
        bildgroesse = bild.size();
        eintrag->setIcon(0, QIcon(QPixmap::fromImage(bild)));
    }
    Liste->setIconSize(bildgroesse);
    l->addWidget(Liste, 1);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    l->addWidget(knoepfe);
    QPushButton* ok = knoepfe->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    connect(Liste, &QTreeWidget::currentItemChanged, this,
            [ok](QTreeWidgetItem* eintrag) { ok->setEnabled(VorlageVon(eintrag) != nullptr); });
    connect(Liste, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* eintrag) {
        if (VorlageVon(eintrag))
            accept();
    });
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(560, 620);
}

const TVorlage* TFVorlagen::Gewaehlt() const {
    return VorlageVon(Liste->currentItem());
}

bool TFVorlagen::Waehlen(const char* name) {
    for (QTreeWidgetItemIterator i(Liste); *i; ++i)
        if ((*i)->data(0, Qt::UserRole).toByteArray() == name) {
            Liste->setCurrentItem(*i);
            return true;
        }
    return false;
}
