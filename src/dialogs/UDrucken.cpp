// SPDX-License-Identifier: GPL-3.0-or-later
#include "UDrucken.h"

#include "SecureStrtoInt.h"
#include "Zierzeichen.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Enter applies the edit's text and is swallowed; other keys pass on.
bool EnterAnwenden(TAnzahlEdit* edit, int taste) {
    if (taste != Qt::Key_Return && taste != Qt::Key_Enter)
        return false;
    edit->Anwenden();
    return true;
}

} // namespace

TAnzahlEdit::TAnzahlEdit(QWidget* parent) : QSpinBox(parent) {
    setRange(Minimum, Maximum);
    setValue(Minimum);
    setGroupSeparatorShown(true);
    // Typed text counts only when applied, never half-typed.
    setKeyboardTracking(false);
    setAlignment(Qt::AlignRight);
}

int TAnzahlEdit::Anzahl(const QString& text) {
    return std::clamp(SecureStrtoInt(text.toStdString(), Minimum), Minimum, Maximum);
}

void TAnzahlEdit::Anwenden() {
    // setValue shows the position again even when it did not change.
    setValue(Anzahl(lineEdit()->text()));
}

// Any text may be typed; its digits decide when it is applied.
QValidator::State TAnzahlEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

int TAnzahlEdit::valueFromText(const QString& text) const {
    return Anzahl(text);
}

TFDrucken::TFDrucken(TDruckAufrufe aufrufe, QWidget* parent, TAdressen adressen)
    : QDialog(parent), Aufrufe(std::move(aufrufe)), UrlOeffner(&QDesktopServices::openUrl),
      Adressen(std::move(adressen)) {
    setWindowTitle(tr("Print"));
    setModal(true);

    MSpendentext = new QPlainTextEdit(Spendenbitte(Adressen, true), this);
    MSpendentext->setReadOnly(true);
    MSpendentext->setAccessibleName(tr("About donations"));
    MSpendentext->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    BDruckereinstellungen = new QPushButton(tr("printer settings.."), this);
    BDruckereinstellungen->setAutoDefault(false);
    LDruckziel = new QLabel(this);
    LDruckziel->setWordWrap(true);
    LDruckziel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Label1 = new QLabel(tr("Generate"), this);
    EVerschBlaetter = new TAnzahlEdit(this);
    Label2 = new QLabel(tr("different problem sheets and print each"), this);
    EExemplare = new TAnzahlEdit(this);
    Label4 = new QLabel(tr("times"), this);
    for (TAnzahlEdit* e : {EVerschBlaetter, EExemplare}) {
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("10,000")) + 40);
        e->installEventFilter(this);
    }
    Label1->setBuddy(EVerschBlaetter);
    EVerschBlaetter->setAccessibleName(tr("number of different problem sheets"));
    EExemplare->setAccessibleName(tr("copies of each sheet"));

    CBNummerieren = new QCheckBox(tr("print sheet number"), this);
    CBLoesungsblaetter = new QCheckBox(tr("print additional sheets with solutions"), this);

    BitBtn1 = new QPushButton(this);
    BitBtn1->setIcon(QIcon(Spendenbild()));
    BitBtn1->setIconSize(Spendenbild().size());
    BitBtn1->setMinimumSize(169, 89);
    BitBtn1->setToolTip(tr("Open the donation page"));
    BitBtn1->setAccessibleName(tr("Donate"));
    BitBtn1->setAutoDefault(false);
    BitBtn1->setVisible(!Adressen.Spendenseite.isEmpty()); // no button that leads nowhere
    BAbbruch = new QPushButton(tr("Cancel"), this);
    BAbbruch->setAutoDefault(false);
    BOK = new QPushButton(tr("OK"), this);
    BOK->setDefault(true);

    // The counts read as one sentence: "Generate [n] different problem sheets and print each
    // [n] times", the second edit under the first.
    auto* anzahlen = new QGridLayout;
    anzahlen->addWidget(Label1, 0, 0);
    anzahlen->addWidget(EVerschBlaetter, 0, 1);
    anzahlen->addWidget(Label2, 0, 2);
    anzahlen->addWidget(EExemplare, 1, 1);
    anzahlen->addWidget(Label4, 1, 2);
    anzahlen->setColumnStretch(3, 1);

    auto* drucker = new QHBoxLayout;
    drucker->addWidget(BDruckereinstellungen);
    drucker->addStretch();

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BitBtn1);
    knoepfe->addStretch();
    knoepfe->addWidget(BAbbruch, 0, Qt::AlignBottom);
    knoepfe->addWidget(BOK, 0, Qt::AlignBottom);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(MSpendentext, 1);
    spalte->addSpacing(6);
    spalte->addLayout(drucker);
    spalte->addWidget(LDruckziel);
    spalte->addSpacing(6);
    spalte->addLayout(anzahlen);
    spalte->addWidget(CBNummerieren);
    spalte->addWidget(CBLoesungsblaetter);
    spalte->addSpacing(6);
    spalte->addLayout(knoepfe);
    resize(493, 551);

    connect(BDruckereinstellungen, &QPushButton::clicked, this,
            &TFDrucken::BDruckereinstellungenClick);
    connect(BOK, &QPushButton::clicked, this, &TFDrucken::BOKClick);
    connect(BAbbruch, &QPushButton::clicked, this, &TFDrucken::BAbbruchClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFDrucken::BitBtn1Click);
}

bool TFDrucken::EVerschBlaetterKeyPress(int taste) {
    return EnterAnwenden(EVerschBlaetter, taste);
}

bool TFDrucken::EExemplareKeyPress(int taste) {
    return EnterAnwenden(EExemplare, taste);
}

void TFDrucken::SetPrinter() {
    if (Aufrufe.SetPrinter)
        Aufrufe.SetPrinter();
}

void TFDrucken::BDruckereinstellungenClick() {
    if (!Aufrufe.Druckereinstellungen)
        return;
    // The system dialog's copies would multiply every sheet; they count here instead.
    const int kopien = Aufrufe.Druckereinstellungen();
    if (kopien > 1)
        EExemplare->setValue(std::min(kopien, TAnzahlEdit::Maximum));
}

void TFDrucken::DruckzielZeigen(const QString& text) {
    LDruckziel->setText(text);
}

void TFDrucken::BOKClick() {
    if (druckt_)
        return;
    druckt_ = true;
    const auto fertig = qScopeGuard([this] { druckt_ = false; });
    SetPrinter();
    EExemplare->Anwenden();
    EVerschBlaetter->Anwenden();
    if (Aufrufe.Print)
        Aufrufe.Print(EVerschBlaetter->value(), EExemplare->value(), CBNummerieren->isChecked(),
                      CBLoesungsblaetter->isChecked());
    accept();
}

void TFDrucken::BAbbruchClick() {
    SetPrinter();
    reject();
}

void TFDrucken::BitBtn1Click() {
    if (UrlOeffner && !Adressen.Spendenseite.isEmpty())
        UrlOeffner(QUrl(Adressen.Spendenseite));
}

bool TFDrucken::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(event)->key();
        if (watched == EVerschBlaetter && EVerschBlaetterKeyPress(taste))
            return true;
        if (watched == EExemplare && EExemplareKeyPress(taste))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
