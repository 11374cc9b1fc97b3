// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UGSAufgabe.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The outcome of computing a problem's result from its operands and operator.
struct TRechnung {
    bool Gueltig = false;
    std::int32_t Ergebnis = 0;
    std::int32_t Rest = 0;
    QString Fehler; // why there is no result, as a sentence for the user; empty when valid
};

// Computes the result (and for division the remainder, with the dividend's sign) of
// a op b in 64 bits; refuses a divisor of 0 and results outside the 32-bit range.
TRechnung Ausrechnen(std::int32_t a, std::int32_t b, TRechenart rechenart);

// Modal dialog that edits one problem of the page by hand. The caller sets Aufgabe (and
// QuersummeBerechnen), runs Einrichten and shows the dialog; OK writes the problem back.
class TFEditAufgabe : public QDialog {
    Q_OBJECT
public:
    explicit TFEditAufgabe(QWidget* parent = nullptr);
    // The edits lose the focus while QDialog tears them down, after this class is gone: their
    // signals must not reach it then.
    ~TFEditAufgabe() override;

    // The problem being edited; not owned. Nothing is written without OK.
    TGSAufgabe* Aufgabe = nullptr;
    // Run after OK has written the problem, so the page recomputes its cross sum.
    std::function<void()> QuersummeBerechnen;

    // The digits 0-9 of text, in order, as a 32-bit integer, negative when the first
    // character that is not a blank is "-"; vorgabe when there are no digits or the
    // number does not fit.
    static std::int32_t secureStrtoInt(const QString& text, std::int32_t vorgabe);

    // Copies the problem into the working copy and checks its placeholder radio.
    void AufgabeLesen();
    // Shows the working copy and its computed result.
    void Anzeigen();
    // AufgabeLesen, then Anzeigen.
    void Einrichten();
    // Takes the fields into the working copy (falling back to the stored operands) and shows it.
    void einlesen();
    // Exchanges the two operands of the working copy; the placeholder stays where it is.
    void Button1Click();
    // Takes the fields and, when they make a valid problem, writes it back and closes.
    void BUebernehmenClick();
    // Closes without writing.
    void BAbbrechenClick();
    // Writes the working copy into the problem and has its cross sum recomputed.
    void AufgabeSchreiben();

    // Working copy of the problem.
    std::int32_t Operand1 = 0;
    std::int32_t Operand2 = 0;
    TRechenart Rechenart = TRechenart::Plus;
    std::int32_t Ergebnis = 0;
    std::int32_t Rest = 0;
    TPlatzhalterPos PlatzhalterPos = TPlatzhalterPos::Ergebnis;

    QLineEdit* EOp1;
    QComboBox* ComboBox1;
    QLineEdit* EOp2;
    QLabel* Label1;
    QLineEdit* EErg;
    QRadioButton* RBPlatzhalterOp1;
    QRadioButton* RBPlatzhalterOp2;
    QRadioButton* RBPlatzhalterErg;
    QLabel* LFehler; // why the problem cannot be taken, shown beside the fields
    QPushButton* Button1;
    QPushButton* BAbbrechen;
    QPushButton* BUebernehmen;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TGSAufgabe gespeicherte() const;
    void ErgebnisZeigen();
    void RechnungZeigen(const TRechnung& r);
    void Mitrechnen();

    bool auswaehlen_ = false; // the first operand's next focus selects it
};
