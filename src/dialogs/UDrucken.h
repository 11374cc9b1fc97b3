// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Adressen.h"

#include <QDialog>
#include <QSpinBox>
#include <QUrl>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// What the print dialog asks of the window that owns it. Any of them may be empty; then that
// step does nothing. None may throw.
struct TDruckAufrufe {
    // Runs the printer set-up dialog on the owner's printer. Returns the copies chosen there,
    // which become the dialog's own count when more than 1.
    std::function<int()> Druckereinstellungen;
    // Measures the current printer's paper again and lays the page out for it.
    std::function<void()> SetPrinter;
    // Prints the given number of different sheets, each in the given number of copies (both
    // at least 1), with sheet numbers and extra solution sheets as asked.
    std::function<void(int verschiedeneBlaetter, int exemplare, bool blattnummern,
                       bool loesungsblaetter)>
        Print;
};

// An edit with an attached up-down for a count from 1 to 10000. It shows its position with
// the locale's thousands separator and lets the user type anything; typed text becomes the
// position only through SecureStrtoInt (so "1.500", "1,500" and "1 500" all mean 1500).
class TAnzahlEdit : public QSpinBox {
    Q_OBJECT
public:
    static constexpr int Minimum = 1;
    static constexpr int Maximum = 10000;

    explicit TAnzahlEdit(QWidget* parent = nullptr);

    // The count the text stands for: its digits, 1 when there are none, held within range.
    static int Anzahl(const QString& text);
    // Makes the typed text the position and shows the position again.
    void Anwenden();
    // The edit part, for typing into it.
    QLineEdit* Eingabe() const { return lineEdit(); }

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    int valueFromText(const QString& text) const override;
};

// The modal print dialog: how many different sheets and copies, sheet numbers and solution
// sheets, the printer set-up, and the makers' donation request. It keeps its values from one
// showing to the next; the printing itself is the owner's.
class TFDrucken : public QDialog {
    Q_OBJECT
public:
    // Opens a web address with the desktop's browser; replaceable so nothing is opened in tests.
    using TUrlOeffner = std::function<bool(const QUrl&)>;

    explicit TFDrucken(TDruckAufrufe aufrufe = {}, QWidget* parent = nullptr,
                       TAdressen adressen = TAdressen::Gebaut());

    // Enter in one of the count edits applies its text; the key is swallowed then. Returns
    // whether the key was swallowed (other keys pass on).
    bool EVerschBlaetterKeyPress(int taste);
    bool EExemplareKeyPress(int taste);
    // Re-measures the paper and re-lays the page for the printer now chosen.
    void SetPrinter();
    // Runs the printer set-up; copies chosen there become the count of copies ("times").
    void BDruckereinstellungenClick();
    // Shows where the sheets go: the printer and paper, or why they go into a PDF file.
    void DruckzielZeigen(const QString& text);
    // Re-measures, applies both edits, prints and closes.
    void BOKClick();
    // Re-measures and closes without printing.
    void BAbbruchClick();
    // Opens the donation web page; a page that cannot be opened is not reported.
    void BitBtn1Click();

    TDruckAufrufe Aufrufe;
    TUrlOeffner UrlOeffner;
    const TAdressen Adressen;

    QPlainTextEdit* MSpendentext;
    QPushButton* BDruckereinstellungen;
    QLabel* LDruckziel;
    QLabel* Label1;
    TAnzahlEdit* EVerschBlaetter; // edit and its up-down in one
    QLabel* Label2;
    TAnzahlEdit* EExemplare;
    QLabel* Label4;
    QCheckBox* CBNummerieren;
    QCheckBox* CBLoesungsblaetter;
    QPushButton* BitBtn1;
    QPushButton* BAbbruch;
    QPushButton* BOK;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool druckt_ = false; // OK is at work; a second click waits for it
};
