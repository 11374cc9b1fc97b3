// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Aufgabenwahl.h"
#include "LogikCheck.h"
#include "Steuerelemente.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TArbeitsblatt;
class TGruppenwahl;

// The problem-type settings window "choose problem type": a view of the worksheet's
// problem-type settings (a TAufgabenwahl). It shows the value, and each user action makes a
// new value, which the worksheet checks and takes before the window shows it again (with the
// page shown, the worksheet makes a new set of problems from it). Every control is a public
// member and carries its name as objectName (run-time arrays as "Name[i]" or "Name[i][k]").
// Closing the window only hides it.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    // Builds every control and shows the worksheet's settings, checked; without a worksheet
    // the window has one of its own.
    explicit TMainForm(TArbeitsblatt* dokument = nullptr, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The worksheet this window is a view of.
    TArbeitsblatt& Dokument() const { return dokument_; }
    // Shows this window centred over the main window's frame (kept on its screen) and brings
    // it to the front; a window that is already shown keeps its place.
    void ZeigenUeber(const QWidget* hauptfenster);
    // The frame rahmen moved to the centre of ueber, then into frei (its top-left corner
    // first where it is larger).
    static QRect MittigUeber(QRect rahmen, const QRect& ueber, const QRect& frei);

    // The settings shown, and what the check last made of them.
    const TAufgabenwahl& Wahl() const;
    const TLogikErgebnis& Ergebnis() const;
    // Shows other settings (the defaults) as one change: checked, shown, and with the page
    // shown a new set of problems is made from them.
    void WahlSetzen(const TAufgabenwahl& wahl);

    // Shows a warning box (title, text). Replaceable so that tests need no modal box.
    std::function<void(const QString&, const QString&)> WarnungZeigen;

    // Checks the settings in force again and shows them; with the page shown the generator
    // gets them and a new set of problems is made.
    void LogikCheck();
    // Copies every problem-type setting into the generator.
    void EinstellungenUebertragen();
    // "to main window...": hands the settings over and asks for the main window; a page that
    // comes into view that way gets a new set of problems.
    void VorschauClick();
    // Reads a typed number into the settings; run by Enter in the edit and by leaving it.
    void EZahlenraumbisExit();
    void EQuadrataufgabenBisExit();
    void EMinimalwertExit();

signals:
    // "to main window...": the main window is wanted in front.
    void VorschauGewuenscht();

public:
    // --- the group chooser at the top ---
    TGruppenwahl* Gruppenwahl;

    // --- common left column ---
    QPushButton* BitBtn1;
    QLabel* Label28;
    QPlainTextEdit* Memo1;
    QLabel* Label36;
    QCheckBox* CBPluskv;
    QCheckBox* CBMinuskv;
    QCheckBox* CBMalkv;
    QCheckBox* CBGeteiltkv;
    QTabWidget* PageControl1;

    // --- tab "addition (+), subtraction (-)" ---
    QWidget* GSPlusMinus;
    QGroupBox* GBPlusMinus;
    QCheckBox* CBPluskommtvor;
    QCheckBox* CBMinuskommtvor;
    QGroupBox* GBZahlenraumbis;
    QRadioButton* RBZRbis10;
    QRadioButton* RBZRbis20;
    QRadioButton* RBZRbis100;
    QRadioButton* RBZRbis1000;
    QRadioButton* RBZRbis10000;
    QRadioButton* RBZRbis100000;
    QRadioButton* RBZRbis1000000;
    QRadioButton* RBManuelleEingabe;
    QLineEdit* EZahlenraumbis;
    QGroupBox* GBZehneruebergang;
    QRadioButton* RBOhneZU;
    QRadioButton* RBMitZU;
    QRadioButton* RBImmerZU;
    QCheckBox* CBErgZehner;
    QGroupBox* GBHunderteruebergang;
    QRadioButton* RBOhneHU;
    QRadioButton* RBMitHU;
    QRadioButton* RBImmerHU;
    QCheckBox* CBErgHunderter;
    QGroupBox* GBSpezielleRechnungen;
    QRadioButton* RBAlleRechenarten;
    QRadioButton* RBNichtAlle;
    QGroupBox* GroupBox1;
    QRadioButton* RBZEplusE;
    QRadioButton* RBEplusZE;
    QRadioButton* RBPlusArtenbeide;
    QGroupBox* GBAllgemein;
    QCheckBox* CBNullKommtVor;
    QCheckBox* CBPlatzhalteraufgaben;
    QLabel* Label26;
    QRadioButton* RBPlusMinusohneNegative;
    QRadioButton* RBPlusMinusmitNegative;
    QRadioButton* RBPlusMinusNegativeImmer;
    QCheckBox* CBPositiveZahlenKlammernPM;
    QGroupBox* GBKlasse4Aufgaben;
    QCheckBox* CBNurFolgendeOperanden;
    QGroupBox* GBOp1;
    QGroupBox* GBOp2;

    // --- tab "multiplication (x), division (/)" ---
    QWidget* GSMalGeteilt;
    QGroupBox* GBMal;
    QCheckBox* CBMalkommtvor;
    QGroupBox* GBMultArt;
    QRadioButton* RBEinmaleins;
    QRadioButton* RBSchriftlich;
    QRadioButton* RBFaktorenInnerhalbVonIntervallen;
    QRadioButton* RBBesondereProdukte;
    QGroupBox* GBMultWelcheEinmalEins;
    QPushButton* BMult1bis10;
    QPushButton* BMult11bis20;
    QCheckBox* CBMalUA;
    QCheckBox* CBMultkzmalkz;
    QCheckBox* CBMultkzmalgz;
    QCheckBox* CBMultgzmalgz;
    QCheckBox* CBSchwereEinmaleinshaeufiger;
    QCheckBox* CBQuadrataufgaben;
    QLabel* LBis;
    QLineEdit* EQuadrataufgabenBis;
    QGroupBox* GBBesondereProdukte;
    QCheckBox* CBEmalZ;
    QCheckBox* CBZEmalZ;
    QGroupBox* GBZahlenraumFaktor1;
    QGroupBox* GBZahlenraumFaktor2;
    QGroupBox* GBIntervalle;
    QLineEdit* EIntFaktor1Von;
    TUpDownEdit* UDIntFaktor1Von;
    QLineEdit* EFaktor1Bis;
    TUpDownEdit* UDIntFaktor1Bis;
    QLineEdit* EIntFaktor2Von;
    TUpDownEdit* UDIntFaktor2Von;
    QLineEdit* EIntFaktor2Bis;
    TUpDownEdit* UdIntFaktor2Bis;

    QGroupBox* GBGeteilt;
    QCheckBox* CBGeteiltkommtvor;
    QGroupBox* GBDivArt;
    QRadioButton* RBEinmaleinsdiv;
    QRadioButton* RBSchriftlichdiv;
    QGroupBox* GBDivisionsrest;
    QRadioButton* RBRestnie;
    QRadioButton* RBRestJa;
    QRadioButton* RBRestimmer;
    QGroupBox* GBDivWelcheEinmaleins;
    QPushButton* Button1;
    QPushButton* Button2;
    QCheckBox* CBGeteiltUA;
    QCheckBox* CBDivkzdurchkz;
    QCheckBox* CBDivgzdurchkz;
    QCheckBox* CBDivgzdurchgz;
    QCheckBox* CBDivSchwerehaeufiger;
    QGroupBox* GBDividendZahlenraum;
    QGroupBox* GBDivisorZahlenraum;
    QGroupBox* GBAllgEigenschaften;
    QCheckBox* CBNullkommtvorMultDiv;
    QCheckBox* CBPlatzhalterkommenvormultdiv;
    QLabel* Label27;
    QRadioButton* RBMalGeteiltNegativeNie;
    QRadioButton* RBMalGeteiltNegativeja;
    QRadioButton* RBMalGeteiltNegativeImmer;
    QCheckBox* CBPositiveZahlenKlammernMG;
    QGroupBox* GBErgDiv;
    QLineEdit* EMinErgDivision;
    TPfeilpaar* UDMinErgDivision;

    // --- tab "placeholders..." ---
    QWidget* TSPlatzhalterauswahl;
    QGroupBox* GroupBox2;
    QCheckBox* CBPlatzhalterOp1;
    QCheckBox* CBPlatzhalterOp2;
    QCheckBox* CBPlatzhalterErg;
    QGroupBox* GroupBox3;
    QCheckBox* CBPlatzhaleraddsub;
    QCheckBox* CBPlatzhalterMultDiv;
    TRadioGroup* RGPlatzhalterart;

    // --- tab "avoid trivial problems" ---
    QWidget* TabSheet1;
    QCheckBox* CBMinimalWert;
    QLineEdit* EMinimalwert;
    QCheckBox* CBKeine10HochN;

    // --- run-time arrays, 1-based ---
    // Column header i (first operand's kind i, Tag i) and row header k (Tag k + 100).
    QPushButton* BOperandenartOp1[8] = {};
    QPushButton* BOperandenartOp2[8] = {};
    // [column i][row k] for k <= i only.
    QCheckBox* CBOperandenkombination[8][8] = {};
    // [operand 1..2][1 may include, 2 has to include][place 1 ones .. 7 millions].
    QCheckBox* CBStellenwert[3][3][8] = {};
    QCheckBox* CBMalReihe[21] = {};
    QCheckBox* CBGeteiltReihe[21] = {};
    // Four groups of four: multiplicand, multiplier, dividend, divisor; each digits from,
    // digits up to, zeroes from, zeroes up to.
    QLineEdit* EStellenIntervall[17] = {};
    TPfeilpaar* UDStellenIntervall[17] = {};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TabPlusMinusBauen();
    void TabMalGeteiltBauen();
    void TabPlatzhalterBauen();
    void TabTrivialBauen();
    void LinkeSpalteBauen(QWidget* spalte);
    void LaufzeitelementeBauen();
    void HandlerVerbinden();
    void LaufzeitHandlerVerbinden();

    // One user action: aenderung makes the new settings from the old; then the worksheet
    // checks and takes them (with pruefen as a check that may make a new set), and the window
    // shows them. Changes the window makes while showing settings are no user actions and are
    // ignored.
    void Aendern(const std::function<void(TAufgabenwahl&)>& aenderung, bool pruefen = true);
    // Has the worksheet check w (umfeld: the settings before, for the warnings); the window
    // shows the result. beruehrt: what the controls show after a user's action, before the
    // check.
    void Pruefen(const TAufgabenwahl& w, const TUmfeld& umfeld,
                 const TAufgabenwahl* beruehrt = nullptr);
    // Sets the controls from the worksheet's checked settings, the user's actions ignored
    // meanwhile. Only settings that differ from those last shown, or from beruehrt (what a
    // user's action changed), are set again; the enabled states only when one of them changed.
    void Anzeigen(const TAufgabenwahl* beruehrt = nullptr);
    // Reads a numeric edit into a field on Enter or on leaving it, then shows the value.
    void ZahlFeldLesen(std::string TAufgabenwahl::*text, std::int32_t TAufgabenwahl::*feld);

    std::unique_ptr<TArbeitsblatt> eigenes_; // the worksheet when none was handed in
    TArbeitsblatt& dokument_;
    std::optional<TLogikErgebnis> gezeigt_;   // what the controls show
    const TAufgabenwahl* beruehrt_ = nullptr; // during a user's action: what it changed
    bool stellenGetippt_ = false; // a digit-count edit was typed into: show its position again
    bool anzeigend_ = false;
};
