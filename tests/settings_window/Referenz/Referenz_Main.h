#pragma once

#include "Hauptfenster.h"
#include "Steuerelemente.h"
#include "UGSAufgabe.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>


class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The settings window as it was before it became a view of a settings value: the reference
// the differential test compares the view with.
namespace referenz {

// The problem-type settings window "choose problem type". Every problem-type setting lives in
// one of its controls or in one of the few fields below; it owns the program's one problem
// generator. Every control is a public member and carries its name as objectName (run-time
// arrays as "Name[i]" or "Name[i][k]"), so that the worksheet file can read and set it.
// Closing the window only hides it.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    // Builds every control with its default, makes the generator and runs LogikCheck once.
    explicit TMainForm(THauptfenster* hauptfenster = nullptr, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The main window this window reports to; null while there is none.
    void HauptfensterSetzen(THauptfenster* hauptfenster) { hauptfenster_ = hauptfenster; }
    THauptfenster* Hauptfenster() const { return hauptfenster_; }
    // Shows this window centred over the main window's frame (kept on its screen) and brings
    // it to the front; a window that is already shown keeps its place.
    void ZeigenUeber(const QWidget* hauptfenster);
    // The frame rahmen moved to the centre of ueber, then into frei (its top-left corner
    // first where it is larger).
    static QRect MittigUeber(QRect rahmen, const QRect& ueber, const QRect& frei);

    // --- fields ---
    std::int32_t Zahlenraum = 1000;
    std::uint8_t ZUModus = 1;
    std::uint8_t HUModus = 1;
    std::int32_t QuadrataufgabenBis = 10;
    std::int32_t Minimalwert = 0;
    // LogikCheck does nothing while false; bulk changes switch it off and run it once after.
    bool PruefungAktiv = true;
    // [first operand's kind i][second operand's kind k], recomputed by LogikCheck.
    bool OperandenkombinationErlaubt[8][8] = {};
    std::unique_ptr<TGSAufgabengenerator> Generator;

    // Shows a warning box (title, text). Replaceable so that tests need no modal box.
    std::function<void(const QString&, const QString&)> WarnungZeigen;

    // --- the consistency check and the transfer ---
    // Enables exactly the controls that make sense for the current choices, keeps the
    // place-value boxes consistent and, with the main window visible, makes a new problem set.
    void LogikCheck();
    // Tells the user that the written-form layout suits only addition and subtraction.
    void SchriftlichWarnung();
    // Copies every problem-type setting into the generator.
    void EinstellungenUebertragen();

    // --- handlers that have more to do than LogikCheck ---
    void VorschauClick();
    void ZahlenraumRBClicked(QRadioButton* rb);
    void RBManuelleEingabeClick();
    // Reads the free number range; run by Enter in the edit and by leaving it.
    void EZahlenraumbisExit();
    void EQuadrataufgabenBisExit();
    void EMinimalwertExit();
    void EMinErgDivisionChange();
    void UDMinErgDivisionClick();
    void CBPositiveZahlenKlammernPMClick();
    void RGPlatzhalterartClick();
    void OperandenartButtonClick(int tag);
    // Toggles a block of ten times-table rows, starting at row erste, with one check after.
    void ReihenUmschalten(QCheckBox* const* reihen, int erste);
    void IntervallEditChange(int t);
    void IntervallUDClick(int t);
    // Keeps the group of interval t consistent and the divisor's digits within the dividend's.
    void IntervallAbgleichen(int t);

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
    // Reads a numeric edit into a field on Enter or on leaving it, then shows the value.
    void ZahlFeldLesen(QLineEdit* edit, std::int32_t& feld);
    // Fills the generator's two times-table cell tables from the row boxes.
    void EinmaleinsTabellenUebertragen();
    // Parentheses around positive numbers: asked for and negative numbers can occur.
    bool PlusKlammernGewuenscht() const;
    THauptfenster* hauptfenster_ = nullptr;
};

} // namespace referenz
