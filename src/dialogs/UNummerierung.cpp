// SPDX-License-Identifier: GPL-3.0-or-later
#include "UNummerierung.h"

#include "USeite.h"
#include "Zeichensatz.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

TFNummerierung::TFNummerierung(TNummerText nummerText, QWidget* parent)
    : QDialog(parent), nummerText(std::move(nummerText)) {
    setWindowTitle(tr("Numbering"));
    setModal(true);

    GBZaehlweise = new QGroupBox(tr("Type"), this);
    RB123 = new QRadioButton(QStringLiteral("1, 2, 3, ..."), GBZaehlweise);
    RBabc = new QRadioButton(QStringLiteral("a, b, c, ...,z, a2, b2, ..."), GBZaehlweise);
    RB123->setChecked(true);
    auto* zaehlweise = new QVBoxLayout(GBZaehlweise);
    zaehlweise->addWidget(RB123);
    zaehlweise->addWidget(RBabc);

    GBZeichennachderNummer = new QGroupBox(tr("Character after number:"), this);
    EZeichennachderNummer = new QLineEdit(GBZeichennachderNummer);
    EZeichennachderNummer->setMaxLength(HoechsteZeichenNachNummer);
    LZuLang =
        new QLabel(tr("At most %1 characters follow the number.").arg(HoechsteZeichenNachNummer),
                   GBZeichennachderNummer);
    LZuLang->setWordWrap(true);
    LZuLang->hide();
    auto* zeichen = new QVBoxLayout(GBZeichennachderNummer);
    zeichen->addWidget(EZeichennachderNummer);
    zeichen->addWidget(LZuLang);

    GBVorschau = new QGroupBox(tr("Preview"), this);
    LVorschau1 = new QLabel(GBVorschau);
    LVorschau1->setTextFormat(Qt::PlainText);
    // A long text after the number runs past the dialog's edge instead of widening it.
    LVorschau1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* vorschau = new QVBoxLayout(GBVorschau);
    vorschau->addWidget(LVorschau1);

    BOK = new QPushButton(tr("OK"), this);
    auto* knopf = new QHBoxLayout;
    knopf->addStretch();
    knopf->addWidget(BOK);
    knopf->addStretch();

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(GBZaehlweise);
    spalte->addWidget(GBZeichennachderNummer);
    spalte->addWidget(GBVorschau);
    spalte->addStretch();
    spalte->addLayout(knopf);
    resize(223, 298);

    connect(RB123, &QRadioButton::toggled, this, &TFNummerierung::Vorschau);
    connect(EZeichennachderNummer, &QLineEdit::textChanged, this, &TFNummerierung::Vorschau);
    connect(BOK, &QPushButton::clicked, this, &TFNummerierung::BOKClick);
}

void TFNummerierung::Vorbelegen(bool mitZiffern, const QString& zeichen) {
    (mitZiffern ? RB123 : RBabc)->setChecked(true);
    // A text read from a file is never cut: closing the dialog takes what it holds.
    EZeichennachderNummer->setMaxLength(
        static_cast<int>(std::max<qsizetype>(HoechsteZeichenNachNummer, zeichen.size())));
    EZeichennachderNummer->setText(zeichen);
}

void TFNummerierung::Vorschau() {
    LZuLang->setVisible(EZeichennachderNummer->text().size() >= HoechsteZeichenNachNummer);
    // What the page prints: no more of the text than a label shows.
    const QString zeichen = GezeigteZeichenNachNummer(ZeichenNachNummer());
    QString text;
    for (int n = 1; n <= 3; ++n)
        text +=
            (nummerText ? nummerText(MitZiffern(), zeichen, n) : QString()) + QStringLiteral("   ");
    LVorschau1->setText(text);
}

void TFNummerierung::BOKClick() {
    accept();
}

bool TFNummerierung::MitZiffern() const {
    return RB123->isChecked();
}

QString TFNummerierung::ZeichenNachNummer() const {
    // An edit keeps what is pasted into it; a worksheet keeps no control characters.
    return QString::fromStdString(OhneSteuerzeichen(EZeichennachderNummer->text().toStdString()));
}

void TFNummerierung::showEvent(QShowEvent* event) {
    Vorschau();
    QDialog::showEvent(event);
}
