// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gruppenwahl.h"

#include "Arbeitsblatt.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>

namespace {

template <class T> T* Benannt(T* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

TGruppenwahl::TGruppenwahl(TArbeitsblatt& dokument, QWidget* parent)
    : QWidget(parent), dokument_(dokument) {
    setObjectName(QStringLiteral("Gruppenwahl"));
    LBGruppen = Benannt(new QListWidget(this), "LBGruppen");
    LBGruppen->setFixedHeight(4 * LBGruppen->fontMetrics().height() + 8);
    LBGruppen->setAccessibleName(tr("Groups of problems"));
    BGruppeNeu = Benannt(new QPushButton(tr("Add group"), this), "BGruppeNeu");
    BGruppeWeg = Benannt(new QPushButton(tr("Remove group"), this), "BGruppeWeg");
    BGruppeHoch = Benannt(new QPushButton(tr("Move up"), this), "BGruppeHoch");
    BGruppeRunter = Benannt(new QPushButton(tr("Move down"), this), "BGruppeRunter");
    LBeschriftung = Benannt(new QLabel(tr("Caption:"), this), "LBeschriftung");
    EBeschriftung = Benannt(new QLineEdit(this), "EBeschriftung");
    EBeschriftung->setMaxLength(HoechsteBeschriftung);
    EBeschriftung->setPlaceholderText(tr("for example: 1. Rechne im Kopf."));
    LBeschriftung->setBuddy(EBeschriftung);
    LGruppenzeilen = Benannt(new QLabel(tr("Rows:"), this), "LGruppenzeilen");
    SEGruppenzeilen = Benannt(new QSpinBox(this), "SEGruppenzeilen");
    SEGruppenzeilen->setRange(0, HoechsteGruppenzeilen);
    SEGruppenzeilen->setSpecialValueText(tr("the rest of the page"));
    LGruppenzeilen->setBuddy(SEGruppenzeilen);

    auto* l = gitter_ = new QGridLayout(this);
    l->setContentsMargins(0, 0, 0, 4);
    l->addWidget(LBGruppen, 0, 0, 3, 1);
    l->addWidget(BGruppeNeu, 0, 1);
    l->addWidget(BGruppeWeg, 1, 1);
    l->addWidget(BGruppeHoch, 0, 2);
    l->addWidget(BGruppeRunter, 1, 2);
    l->addWidget(LBeschriftung, 0, 3);
    l->addWidget(EBeschriftung, 0, 4);
    l->addWidget(LGruppenzeilen, 1, 3);
    l->addWidget(SEGruppenzeilen, 1, 4);

    connect(LBGruppen, &QListWidget::currentRowChanged, this, [this](int g) {
        if (!zeigend_)
            dokument_.GruppeWaehlen(g);
    });
    connect(BGruppeNeu, &QPushButton::clicked, this, [this] { dokument_.GruppeHinzufuegen(); });
    connect(BGruppeWeg, &QPushButton::clicked, this, [this] { dokument_.GruppeEntfernen(); });
    connect(BGruppeHoch, &QPushButton::clicked, this,
            [this] { dokument_.GruppeVerschieben(dokument_.GewaehlteGruppe() - 1); });
    connect(BGruppeRunter, &QPushButton::clicked, this,
            [this] { dokument_.GruppeVerschieben(dokument_.GewaehlteGruppe() + 1); });
    connect(EBeschriftung, &QLineEdit::textEdited, this, [this](const QString& text) {
        dokument_.GruppeBeschriften(dokument_.GewaehlteGruppe(), text);
    });
    connect(SEGruppenzeilen, &QSpinBox::valueChanged, this, [this](int zeilen) {
        if (!zeigend_)
            dokument_.GruppenzeilenSetzen(dokument_.GewaehlteGruppe(), zeilen);
    });
    connect(&dokument_, &TArbeitsblatt::GruppenGeaendert, this, &TGruppenwahl::Zeigen);
    Zeigen();
}

void TGruppenwahl::Zeigen() {
    const QScopedValueRollback zeigend(zeigend_, true);
    const int n = dokument_.Gruppenzahl();
    const int g = dokument_.GewaehlteGruppe();
    // One group is the plain worksheet: only the way to a second one shows.
    const bool mehrere = n > 1;
    for (QWidget* w : std::initializer_list<QWidget*>{LBGruppen, BGruppeWeg, BGruppeHoch,
                                                      BGruppeRunter, LBeschriftung, EBeschriftung,
                                                      LGruppenzeilen, SEGruppenzeilen})
        w->setVisible(mehrere);
    // Alone, the button keeps to the corner.
    gitter_->setColumnStretch(0, mehrere ? 2 : 0);
    gitter_->setColumnStretch(4, mehrere ? 3 : 0);
    gitter_->setColumnStretch(5, mehrere ? 0 : 1);
    while (LBGruppen->count() > n)
        delete LBGruppen->takeItem(LBGruppen->count() - 1);
    for (int k = 0; k < n; ++k) {
        const QString& b = dokument_.Beschriftung(k);
        const QString text =
            b.isEmpty() ? tr("Group %1").arg(k + 1) : tr("Group %1: %2").arg(k + 1).arg(b);
        if (k < LBGruppen->count())
            LBGruppen->item(k)->setText(text);
        else
            LBGruppen->addItem(text);
    }
    LBGruppen->setCurrentRow(g);
    BGruppeNeu->setEnabled(n < HoechsteGruppen);
    BGruppeHoch->setEnabled(g > 0);
    BGruppeRunter->setEnabled(g + 1 < n);
    if (EBeschriftung->text() != dokument_.Beschriftung(g))
        EBeschriftung->setText(dokument_.Beschriftung(g));
    // Only the last group may take the rest of the page.
    SEGruppenzeilen->setMinimum(g + 1 == n ? 0 : 1);
    SEGruppenzeilen->setValue(dokument_.Gruppenzeilen(g));
}
