// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Arbeitsblatt.h"
#include "Druckdienst.h"
#include "Druckziel.h"
#include "Seitenparameter.h"
#include "UBlatt.h"
#include "USeite.h"

#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <QMessageBox>
#include <QRectF>
#include <QString>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct TSeitenInhalt;

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QToolButton;
class TFEditAufgabe;
class TFInfo;
class TFNummerierung;
class TFUeberschrift;
class TMainForm;
class TPfeilpaar;
class TUpDownEdit;
class TVorschau;

// The windows the main window opens or talks to; all optional (null: that command does
// nothing). None is owned.
struct TFenster {
    TMainForm* Hauptformular = nullptr;
    TFInfo* Info = nullptr;
    TFUeberschrift* Ueberschrift = nullptr;
    TFNummerierung* Nummerierung = nullptr;
    TFEditAufgabe* EditAufgabe = nullptr;
};

// The program's main window: the layout settings in a strip of tabs, the command row with the
// zoom box, and the zoomable preview of the current page. It is a view of the worksheet
// (TArbeitsblatt): it shows the page settings and the page, and each user action on a control
// becomes a call on the worksheet, which lays the page out.
// Every control is a public member whose objectName is its member name (run-time arrays as
// "Name[i]"), so that the worksheet file can read and set it.
class TZeichnen : public QMainWindow {
    Q_OBJECT
    // First of all members: the sheet and page below name the worksheet's.
    std::unique_ptr<TArbeitsblatt> eigenes_; // the worksheet when none was handed in
    TArbeitsblatt& dokument_;

public:
    // Builds every control with its default; without a worksheet the window has one of its
    // own. There is no page until the first showing or a file.
    explicit TZeichnen(TArbeitsblatt* dokument = nullptr, QWidget* parent = nullptr);
    ~TZeichnen() override;

    // The worksheet this window is a view of.
    TArbeitsblatt& Dokument() const { return dokument_; }

    // Hands in the other windows; the heading dialog's changes and font buttons are wired here.
    void FensterSetzen(const TFenster& fenster);
    const TFenster& Fenster() const { return fenster_; }

    // Shows the main window and brings it to the front.
    void Zeigen();
    // "New set of problems": a new problem set and a new page.
    void BNeueAufgabeClick();
    // Lays out the current problems again with the current layout settings and repaints.
    void Seitenmetrik();
    // The page settings: what the controls, fonts, lengths and the heading dialog show.
    const TSeitenwahl& Seitenwahl() const { return dokument_.Seitenwahl(); }
    // Takes w as the page settings and shows it in the controls, fonts, lengths and the
    // heading dialog; a changed value lays the page out again (not while a worksheet is being
    // read). Switching written form on warns as a click does when the problem types multiply
    // or divide.
    void SeitenwahlZeigen(const TSeitenwahl& w);
    // w as this window keeps it: each font as the system draws it, the counts in their
    // ranges, the heading as its dialog keeps it.
    TSeitenwahl Darstellen(const TSeitenwahl& w);

    // --- commands ---
    // Shows the settings window and brings it to the front.
    void BHauptformularClick();
    // --- printing and the clipboard (UZeichnen_Drucken.cpp) ---
    // Runs the print dialog, made on first use and keeping its values. Each showing asks the
    // print server anew which printers there are; its OK prints on the printer, or, when there
    // is none, asks for a PDF file and prints into that.
    void BDruckenClick();
    // Puts the page on the clipboard as SVG and as an image, cut to what is drawn. On about
    // one copy in twenty, at most once a run, the About box is shown first.
    void Kopieren1Click();
    // Has the sheet measure the paper of Druckerwahl and re-lays the page for it.
    void SetPrinter();
    // Prints verschiedeneBlaetter different sheets (a new problem set after each when there
    // are two or more), each in exemplare copies; with loesungsblaetter a solution sheet goes
    // before the last copy, and with blattnummern the sheet number is printed on those two
    // (on every copy when there are no solution sheets). One job on the chosen printer (or
    // into the PDF file chosen instead), on the paper of Druckerwahl, sent only once every
    // page is drawn. Returns false without a page or when the run was cancelled; throws
    // std::runtime_error with a sentence naming the printer or file and the reason when
    // printing fails.
    bool Print(int verschiedeneBlaetter, int exemplare, bool blattnummern, bool loesungsblaetter);
    // Print into the PDF file datei on the paper of Druckerwahl, without any dialog. The file
    // is replaced only once the whole run is written.
    bool PdfDrucken(const QString& datei, int verschiedeneBlaetter, int exemplare,
                    bool blattnummern, bool loesungsblaetter);
    // Asks the print server for its printers off the window's thread (within Suchgrenze);
    // when it answers, the page is laid out on the paper of the printer it will print on.
    void DruckerSuchenNebenher();
    // Waits, with the window responsive, for the search running or a new one, and takes its
    // result over into Druckerwahl.
    TDruckerliste DruckerlisteAbwarten();
    // The system's printer settings dialog for choosing a printer (or a PDF file) and its
    // paper; it prints nothing. Shown only when the print server answers. Returns the copies
    // chosen there (1 when none) for the print dialog's own count.
    int Druckereinstellungen();
    // The name of a print job: "Ziffernkorb", followed by the worksheet's file name when
    // there is one.
    QString Auftragsname() const;
    // The printer and paper the page is laid out for: the printer's default paper until
    // another is chosen in the printer settings; without a printer the locale's paper.
    TDruckerwahl Druckerwahl;
    // How long a search for printers may take, and how long the print server may stay silent
    // while a job is sent.
    std::chrono::milliseconds Suchgrenze{5000};
    std::chrono::milliseconds Sendestille{30000};
    // Replaceable for tests and the command line: false means no print server is asked and
    // there is no printer. Unset: the print server is asked.
    std::function<bool()> DruckerVorhanden;
    // Asks for the PDF file to print into; empty for Cancel. Unset: a file dialog.
    std::function<QString()> PdfDateiFragen;
    // Asked between the pages of a run with the pages printed so far, and while the job is
    // sent; false cancels the rest. Unset: a progress dialog while the window is shown.
    std::function<bool(int gedruckt, int gesamt)> Druckfortschritt;
    class TFDrucken* DruckDialog = nullptr; // a child of the window, made by BDruckenClick
    // The measuring device and the running search; made on first use.
    std::shared_ptr<struct TDruckstand> Druckstand;
    // --- end of printing and the clipboard ---

    // --- worksheet files (UZeichnen_Datei.cpp) ---
    // Asks for a worksheet and opens it; Cancel changes nothing.
    void OeffnenClick();
    // Starts a new worksheet from the default settings, without a file name.
    void NeuClick();
    // "New from ready-made worksheet": lets the user choose one and starts a new, unsaved
    // worksheet from it; Cancel changes nothing.
    void VorlageClick();
    // Opens a worksheet of the Open Recent list; one that is gone is taken off it with a note.
    void ZuletztOeffnen(const QString& name);
    // True when the worksheet may be replaced or the program closed: there are no unsaved
    // changes, or the user saved or discarded them (Cancel, or a save that failed: false).
    bool AenderungenSichern();
    // Asks whether to save the changes of the worksheet name: Save, Discard or Cancel.
    // Unset: a message box.
    std::function<QMessageBox::StandardButton(const QString& name)> AenderungenFragen;
    // The worksheets opened or saved last, newest first, as the user's settings keep them.
    QStringList Zuletzt() const;
    // Where the open and save dialogs start: the worksheet's folder, else the folder used
    // last, else the user's documents folder.
    QString DialogOrdner() const;
    // The file of the user's own settings of the window (Open Recent, the last folder).
    QString Verlaufsdatei;
    // Asks for a name and saves the worksheet there; Cancel writes nothing.
    void SpeichernClick();
    // Saves the worksheet as the default settings and confirms it with a box.
    void StandardeinstellungenSpeichern1Click();
    // Start-up: opens the worksheet named by the first argument (the program's name excluded)
    // when it ends in ".zkb" in any letter case, else the default settings. A named worksheet
    // that cannot be read is not replaced by the default settings.
    void OpenFirst(const QStringList& argumente);
    // Writes the worksheet: every setting and the page's problems. True when written; a
    // failure is shown as an error naming the file.
    bool SaveFile(const QString& name);
    // Reads a worksheet and applies it. True when applied. A file that cannot be read changes
    // nothing silently; one that is no readable worksheet changes nothing and is reported.
    bool OpenFile(const QString& name);

    using TDateiErgebnis = ::TDateiErgebnis;
    // SaveFile without any box.
    TDateiErgebnis DateiSpeichern(const QString& name);
    // OpenFile without any box; NichtLesbar when the file cannot be read at all.
    TDateiErgebnis DateiOeffnen(const QString& name);
    // The default-settings file "Save default settings" writes: in the user's configuration.
    static QString StandardeinstellungenDatei();
    // The default-settings file opened at start: the user's own, else one beside the program.
    static QString StartStandarddatei();

    // Replaceable for tests: the save and open dialogs, given the name to propose, return the
    // chosen name or an empty one on Cancel (null: the file dialogs); the information box.
    std::function<QString(const QString& vorschlag)> SpeichernDialogZeigen;
    std::function<QString(const QString& vorschlag)> OeffnenDialogZeigen;
    std::function<void(const QString& titel, const QString& text)> HinweisZeigen;
    // Shows an information box (through HinweisZeigen when set).
    void Hinweis(const QString& titel, const QString& text);
    // The name last chosen in each dialog, proposed the next time.
    QString SaveDialogName;
    QString OpenDialogName;
    // --- end of worksheet files ---
    void InfoClick();
    void SchliessenClick();
    void BUeberschrifteditierenClick();
    // Runs the numbering dialog and takes over whatever it shows when it closes.
    void BNummerierungsartClick();
    // Lays the page out with the preferred row and column counts their up-downs show.
    void UDZeilenClick();
    // The keyboard shortcuts Ctrl+C/N/O/P/S (Shift and Alt may be held too). Returns whether
    // a command ran; the key goes on to the focused control either way.
    bool FormKeyDown(int taste, Qt::KeyboardModifiers umschalter);

    // --- lengths and fonts ---
    // Shows every length in its edit ("1.30cm").
    void RandWerteEditsSetzen();
    // Reads all nine edits back, shows them again and re-lays the page. Stops at the first
    // text that is not a number, with an error naming it; returns false then.
    bool RandWerteEditsLesen();
    // One arrow of the up-down for length tag: 0.1 cm up or down while it stays valid.
    void RandUDCLick(int tag, bool hoch);
    // Lets the user choose page font tag (1..5) and its size; Cancel keeps both. The dialog
    // opens on the font as the system draws it, and OK without a change keeps the font as it
    // was (a worksheet's "Arial" stays "Arial" where Arial is drawn by another face).
    void SchriftCLick(int tag);
    // Lets the user choose the colour of page font tag (1..5); Cancel keeps it.
    void FarbeCLick(int tag);
    // The colour a font's colour value (red in the lowest byte, then green, then blue) stands
    // for; system colours (negative values) are drawn black, as window text is.
    static QColor Schriftfarbe(std::int32_t wert) { return ::Schriftfarbe(wert); }
    // The colour value of farbe.
    static std::int32_t Farbwert(const QColor& farbe) { return ::Farbwert(farbe); }

    // --- page and preview ---
    // The one paint routine: the sheet's frame around the page drawing, on any painter.
    void PaintBoxPaint(QPainter& flaeche);
    // Gives the sheet the area below the command row and arranges the controls.
    void FormResize();
    // The problem under a paint-box pixel, or null.
    TAufgabe* FindeAufgabe(int x, int y) const;
    // Whether a paint-box pixel lies on the paper, across its full width, above the end of
    // the heading texts.
    bool KopfBereich(int x, int y) const;
    // A mouse press on the paint box with these buttons held.
    void PaintBoxMouseDown(Qt::MouseButtons knoepfe, int x, int y);
    void PaintBoxMouseMove(int x, int y);
    // Opens the edit dialog for p, as a right click on it does, and re-lays the page.
    void AufgabeBearbeiten(TAufgabe& p);
    // The problems of the page in reading order (rows top to bottom, each left to right),
    // "Error!" among them; what the preview offers the keyboard and a screen reader.
    std::vector<TAufgabe*> GezeigteAufgaben() const;
    struct TVorschauInhalt VorschauInhalt() const;
    // Scrolls the preview so that the rectangle (cm of the page) is in view.
    void Sichtbarmachen(const QRectF& rechteck);
    void FormMouseWheel(int delta);
    // The zoom box: a chosen entry, or Enter on the typed text.
    void ZoomGewaehlt(int index);
    void ZoomTaste();
    // The next larger (schritt > 0) or smaller zoom of the zoom box's list; none beyond its ends.
    void ZoomSchritt(int schritt);

    // --- replaceable for tests and the command line ---
    // Shows an error sentence to the user.
    std::function<void(const QString&)> FehlerZeigen;
    // The font dialog: returns the chosen font (with its point size), or vorgabe on Cancel.
    std::function<QFont(const QFont& vorgabe)> SchriftWaehlen;
    // The colour dialog: returns the chosen colour, or an invalid one on Cancel.
    std::function<QColor(const QColor& vorgabe, const QString& titel)> FarbeWaehlen;
    // Runs a modal dialog and returns its result.
    std::function<int(QDialog&)> ModalZeigen;

    // --- fields ---
    // The worksheet's sheet and page, as this window names them.
    TBlatt* const Blatt;
    std::unique_ptr<TSeite>& Seite;
    bool Zeichnet = false;
    bool KopierHinweisGezeigt = false;
    bool ErsteGroessenaenderung = true;
    // Counts the pages freed so far: whoever holds a problem of the page can tell whether it
    // still exists.
    std::uint64_t Seitenstand() const { return dokument_.Seitenstand(); }
    // The decimal separator of every length shown: the system's until a length is typed or a
    // worksheet is read, "." from then on.
    QChar Dezimaltrenner;
    // The edits of the nine lengths, indexed 1..9 like TSeitenwahl::RandWerte.
    std::array<QLineEdit*, 10> RandEdits{};
    std::array<TPfeilpaar*, 5> RandUpDowns{};
    std::array<QLabel*, 5> RandLabels{};

    // --- controls ---
    QTabWidget* PCEigenschaften;
    QWidget* TSLayout;
    QCheckBox* CBTrennlinien;
    QLineEdit* ESpaltenabstand;
    TPfeilpaar* UDSpaltenabstand;
    QLineEdit* EZeilenabstand;
    TPfeilpaar* UDZeilenabstand;
    QCheckBox* CBNurRechnung;
    QWidget* TSLayout2;
    QCheckBox* CBSchriftlich;
    QCheckBox* CBRechenkaestchen;
    QGroupBox* GBAusrichtung;
    QRadioButton* RBZentriert;
    QRadioButton* RBRechtsbuendig;
    QCheckBox* CBGespensterAufgaben;
    QCheckBox* CBX;
    QCheckBox* CBFragezeichen;
    QWidget* TSNummerierung;
    QCheckBox* CBNummerierung;
    QLineEdit* EAbstNummerAufgabe;
    TPfeilpaar* UDAbstNummerierungAufgabe;
    QCheckBox* CBVertikalNummerieren;
    QPushButton* BNumSchrift;
    QPushButton* BNummerierungsart;
    QToolButton* SBNumFarbe;
    QWidget* TSRaender;
    QWidget* TSSchriften;
    QPushButton* BAufgabenschrift;
    QPushButton* BLoesungsschrift;
    QPushButton* Button1;
    QPushButton* BUeberschrift;
    QPushButton* BArbeitsanweisungschrift;
    // The colour choice beside each font button, Tags as the font buttons'.
    QToolButton* SBAufgabenfarbe;
    QToolButton* SBLoesungsfarbe;
    QToolButton* SBNummernfarbe;
    QToolButton* SBUeberschriftfarbe;
    QToolButton* SBArbeitsanweisungfarbe;
    QWidget* TSRechnungsAnzahl;
    QRadioButton* RBSeiteFuellen;
    QRadioButton* RBGenauFestlegen;
    QLineEdit* EZeilen;
    TUpDownEdit* UDZeilen;
    QLineEdit* ESpalten;
    TUpDownEdit* UDSpalten;
    QWidget* TSKinderzeichen;
    QLineEdit* ESBreite;
    TPfeilpaar* UDSBreite;
    QLineEdit* ESHoehe;
    TPfeilpaar* UDShoehe;
    QWidget* TSUeberschrift;
    QPushButton* BUeberschrifteditieren;
    QWidget* TSLoesungen;
    QCheckBox* CBLoesungaufPlatzhalter;
    QCheckBox* CBQuersumme;
    QLineEdit* EQuersumme;
    QCheckBox* CBLoesungen;
    QCheckBox* CBLoesungenDurcheinander;
    QWidget* TSHilfe;
    QLabel* Label15;

    QLabel* LZoom;
    QComboBox* ZoomBox;
    QPushButton* BHauptformular;
    QPushButton* BNeueAufgabe;
    QPushButton* Button2;
    QPushButton* BDrucken;
    QToolButton* SBOpen;
    QToolButton* SpeedButton2;

    TVorschau* PaintBox;
    QScrollBar* ScrollBarHor;
    QScrollBar* ScrollBarVert;

    QMenu* Datei1;
    QAction* Neu;
    QAction* NeuAusVorlage;
    class TFVorlagen* VorlagenDialog = nullptr; // a child of the window, made on first use
    QAction* Oeffnen;
    QMenu* ZuletztGeoeffnet;
    QAction* Speichern;
    QAction* Drucken1;
    QAction* StandardeinstellungenSpeichern1;
    QAction* Schliessen;
    QMenu* Bearbeiten1;
    QAction* Kopieren1;
    QMenu* Aufgabe1;
    QAction* Aufgabenartwhlen1;
    QAction* Aufgabenneusuchen1;
    QMenu* Info1;
    QAction* Info;
    // Ctrl+plus, Ctrl+minus and Ctrl+0: the next larger or smaller zoom of the list, and 100 %.
    QAction* ZoomGroesser;
    QAction* ZoomKleiner;
    QAction* ZoomNormal;

signals:
    // The window was closed: the program ends.
    void Geschlossen();

public:
    // The worksheet's page is shown while this window is.
    void setVisible(bool sichtbar) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void TabsBauen();
    void TabLayoutBauen();
    void TabLayout2Bauen();
    void TabNummerierungBauen();
    void TabRaenderBauen();
    void TabSchriftenBauen();
    void TabAnzahlBauen();
    void TabKinderzeichenBauen();
    void TabsUeberschriftLoesungenHilfeBauen();
    void BefehlszeileBauen();
    void MenueBauen();
    void VorschauBauen();
    void HandlerVerbinden();
    // A check box for a switch of the page settings; with frei, enabled as Freigaben says.
    QCheckBox* Schalter(QWidget* eltern, const char* name, const QString& text,
                        bool TSeitenwahl::*feld, bool TSeitenfreigaben::*frei = nullptr);
    // A pair of radio buttons for a switch: ja selected when it is on, nein when it is off.
    // Choosing one lays the page out again; with nurMitSeite only when there is a page.
    void Radiopaar(QRadioButton* ja, QRadioButton* nein, bool TSeitenwahl::*feld,
                   bool TSeitenfreigaben::*freiJa, bool TSeitenfreigaben::*freiNein,
                   bool nurMitSeite);
    // Shows the worksheet's page settings: switches and counts (no handler runs) with the
    // enabled and shown states Freigaben gives, the lengths when they changed, the colours.
    void WahlAnzeigen();
    // A user action made w: the worksheet takes it and lays the page out again (with
    // nurMitSeite only when there is a page).
    void Aendern(const TSeitenwahl& w, bool nurMitSeite = false);
    // A length edit with its arrow pair for RandWerte[tag].
    void RandPaarBauen(int tag, QLineEdit*& edit, TPfeilpaar*& pfeile, QWidget* eltern);
    QPushButton* SchriftKnopf(const char* name, const QString& text, int tag, QWidget* eltern);
    QToolButton* FarbKnopf(const char* name, int tag, QWidget* eltern);
    // What the colour buttons of font tag choose, for their hint and the colour dialog.
    static QString FarbTitel(int tag);
    // What the font buttons of font tag choose, for a screen reader.
    static QString SchriftTitel(int tag);
    // Shows each font's colour on its colour buttons.
    void FarbknoepfeZeigen();
    // The caption: the worksheet's file name with the changed mark, then the program's.
    void TitelZeigen();
    // name was opened or saved: it is the worksheet's file and heads Open Recent.
    void Geoeffnet(const QString& name);
    void ZuletztMenueZeigen();
    // Copies the sheet's arrangement onto the paint box and the scroll bars.
    void VorschauAnordnen();
    // The first showing: caption, settings check and the first page.
    void ErstesZeigen();
    // Paints the preview now (after a layout), or schedules it while hidden.
    void VorschauZeichnen();
    void FormPaint(QPainter& flaeche);
    // Runs a handler, turning an exception into an error box instead of letting it escape.
    void Sicher(const std::function<void()>& handler);

    QWidget* flaeche_;
    QWidget* befehlszeile_;
    int zoomRad_ = 0;                      // Ctrl+wheel turns not yet a notch, in wheel units
    std::array<TPfeilpaar*, 10> pfeile_{}; // the arrow pairs of the nine lengths, by Tag
    std::vector<QToolButton*> farbknoepfe_;
    TFenster fenster_;
    // The lengths the edits show.
    std::array<double, 10> gezeigteLaengen_{};
    // The control <-> value table of the switches: a user action on Knopf sets Feld (its
    // opposite for the second radio button of a pair); showing a value sets Knopf from Feld
    // and its enabled state from Frei.
    struct TSchalterZeile {
        QAbstractButton* Knopf;
        bool TSeitenwahl::*Feld;
        bool Gegenteil;
        bool TSeitenfreigaben::*Frei;
        bool NurMitSeite;
    };
    std::vector<TSchalterZeile> schalter_;
    // The same for the preferred counts: a position shown or typed is the field at once;
    // the page follows on Enter, leaving, or an arrow.
    struct TZahlZeile {
        TUpDownEdit* UD;
        std::int32_t TSeitenwahl::*Feld;
        bool TSeitenfreigaben::*Frei;
    };
    std::array<TZahlZeile, 2> zahlen_{};
    bool liestRaender_ = false;
};
