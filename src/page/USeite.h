// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UBlatt.h"
#include "UGSAufgabe.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TSeite;

// n in groups of three digits separated by blanks: 1 005, -2 500, 0.
QString ZahlText(std::int64_t n);
// n as an operand of the horizontal form: "( -5 )" for negatives; with the page's PlusKlammern
// every operand in parentheses and positives with "+".
QString OperandText(const TSeite& seite, std::int32_t n);
// The numbering label of the n-th problem (n from 1): "7." with digits, "a".."z", "a2".. with
// letters, followed by zeichen.
QString NummerText(bool mitZiffern, const QString& zeichen, std::int32_t n);
// The most characters of the text after the number that the page shows and that the numbering
// dialog takes from typing: far more than fit beside a problem, and few enough that every
// label of a page is measured at once.
constexpr qsizetype HoechsteZeichenNachNummer = 100;
// The part of zeichen, the text after each number, that a numbering label shows: all of it, or
// its first HoechsteZeichenNachNummer characters.
QString GezeigteZeichenNachNummer(const QString& zeichen);
// The operator sign of a Rechenart: "+", "-", "x", ":" ("?" for an unknown code).
QString ZeichenText(TRechenart rechenart);
// Number of decimal digits of |n| (1 for 0).
std::int32_t Stellenzahl(std::int64_t n);

// One problem as placed on a page: the record, its texts and widths in cm, and the rectangle
// in which it was last drawn. The page also uses one per column as the column's maxima.
class TAufgabe {
public:
    // An empty problem of seite; the record and every measure start at zero.
    explicit TAufgabe(TSeite* seite);

    double Links = 0, Oben = 0, Rechts = 0, Unten = 0;
    TGSAufgabe Daten;
    TSeite* Seite;
    double Nummernbreite = 0;
    double Platz1 = 0;
    double PlatzZeichen = 0;
    double Platz2 = 0;
    double PlatzErgebnis = 0;
    double Text1Breite = 0;
    double Text2Breite = 0;
    double ErgebnisTextBreite = 0;
    double Gesamtbreite = 0;
    QString Loesungstext;
    QString Ergebnistext;
    QString Text1;
    QString Text2;
    double Loesungsbreite = 0;
    std::int32_t Stellen = 0;
    // Written form: the room in front of the digit places for a minus sign, where the column
    // has a negative number (0 otherwise).
    double Vorzeichenbreite = 0;
    // Width of what is written below the problem (its cross sum) or in its place ("Error!").
    double Beschriftungsbreite = 0;

    // Takes the generator's next problem, passes its message to the page, computes its cross
    // sum.
    void NeueAufgabe(TGSAufgabengenerator& generator);
    // Sets Daten.Quersumme: the digit sum of the hidden digits (empty-digit problems) or of the
    // placeholder's value.
    void QuersummeBerechnen();
    // Digit sum of |n|.
    static std::int32_t Ziffernsumme(std::int64_t n);
    // Builds texts and widths for the running number nummer in column spalte and widens the
    // column's maximum record. The page's fonts must be set up as Anordnen does.
    void Ausmessen(std::int32_t nummer, std::int32_t spalte);

    // True for a problem the generator could not make; it is drawn as "Error!".
    bool IstFehler() const { return !Daten.Meldung.empty(); }
    // The cross-sum label: the page's caption, ": " and the cross sum.
    QString Quersummentext() const;
};

// One row of a page: its problems left to right, always one more than the row shows.
class TAufgabenZeile {
public:
    TAufgabenZeile(TSeite* seite, TGSAufgabengenerator* generator);

    std::vector<std::unique_ptr<TAufgabe>> Aufgabenliste;
    TGSAufgabengenerator* Generator;
    TSeite* Seite;
    std::int32_t AnzahlPassend = 0;

    // Fills and measures the row from the left until the next problem does not fit (maximise)
    // or the wanted column count is passed (fixed). Held problems stay unless neueAufgaben; a
    // problem equal to the one above it in vorzeile is replaced once.
    void Fuellen(bool neueAufgaben, std::int32_t ersteNummer, const TAufgabenZeile* vorzeile);
    // The same, with the first problems taken from gelesen (records read from a file) instead
    // of the generator; positions beyond them get new problems.
    void Laden(const std::vector<TGSAufgabe>& gelesen, std::int32_t ersteNummer);

private:
    void Auffuellen(bool neueAufgaben, std::int32_t ersteNummer, const TAufgabenZeile* vorzeile,
                    const std::vector<TGSAufgabe>* gelesen);
};

// The layout settings of a page, filled by the main window before every layout. Lengths are
// cm, font sizes points.
struct TSeitenEinstellungen {
    QFont SchriftAufgaben{"Arial"};
    QFont SchriftLoesungen{"Arial"};
    QFont SchriftUeberschrift{"Arial", -1, QFont::Bold};
    QFont SchriftNummerierung{"Arial", -1, QFont::Bold};
    QFont SchriftAnweisung{"Arial", -1, -1, true};
    std::int32_t GroesseAufgaben = 16;
    std::int32_t GroesseLoesungen = 8;
    std::int32_t GroesseUeberschrift = 24;
    std::int32_t GroesseNummerierung = 16;
    std::int32_t GroesseAnweisung = 12;
    // The colour each font's texts are drawn in.
    QColor FarbeAufgaben = Qt::black;
    QColor FarbeLoesungen = Qt::black;
    QColor FarbeUeberschrift = Qt::black;
    QColor FarbeNummerierung = Qt::black;
    QColor FarbeAnweisung = Qt::black;

    double RandLinks = 1.0, RandRechts = 1.0, RandOben = 2.0, RandUnten = 2.0;
    double Spaltenabstand = 0.8;
    double Kaestchenbreite = 0.5;
    double Kaestchenhoehe = 0.7;
    double Zeilenabstand = 0.3;
    double AbstandNummerAufgabe = 0.4;

    bool MitLoesungsspalte = false;
    bool AnzahlFest = false;
    std::int32_t SpaltenWunsch = 1;
    std::int32_t ZeilenWunsch = 1;
    bool MitNummerierung = false;
    bool MitTrennlinien = false;
    bool NummerierungMitZiffern = true;
    QString ZeichenNachNummer = ".";
    bool NurRechnung = false;
    bool Schriftlich = false;
    bool Gespensteraufgaben = false;
    bool MitX = true;
    bool MitFragezeichen = true;
    bool MitQuersumme = false;
    QString QuersummeText = "Quersumme";
    bool LoesungAufPlatzhalter = false;
    bool PlusKlammern = false;
    TPlatzhalterlinie Platzhalterart = TPlatzhalterlinie::einfach;
    bool LoesungenDurcheinander = false;
    bool VertikalNummerieren = false;
    bool Rechtsbuendig = false;
    bool Rechenkaestchen = false;

    // The heading lines and the lines of text below the heading.
    QStringList Ueberschrift;
    QStringList Arbeitsanweisung;
};

// One group of problems on a page of several: what the worksheet wants of it, its rows, and
// where the last layout put them. Each group has its own generator and its own columns.
struct TSeitengruppe {
    TGSAufgabengenerator* Generator = nullptr; // not owned
    std::int32_t Zeilenwunsch = 0;             // rows; 0: the rest of the page
    QString Beschriftung;                      // caption line above its rows; empty: none
    bool PlusKlammern = false;
    TPlatzhalterlinie Platzhalterart = TPlatzhalterlinie::einfach;
    // Rows of the page read from a file that are this group's (the last takes the rest).
    std::int32_t Dateizeilen = 0;

    // Every row the group holds, also those the last layout no longer shows.
    std::vector<std::unique_ptr<TAufgabenZeile>> Zeilen;
    std::vector<std::unique_ptr<TAufgabe>> Spaltenmaxima;
    std::int32_t Zeilenzahl = 0, Spaltenzahl = 0;
    std::int32_t ErsteNummer = 1; // number of its first problem
    double Zeilenhoehe = 0;
    // The caption as the page sets it into the type area, and its height; both empty when the
    // group does not fit on the paper and is left off.
    QStringList BeschriftungGesetzt;
    double Beschriftungshoehe = 0;
    double Oben = 0; // y of its caption, or of its first row without one
    double TrennlinienEnde = 0;
    std::vector<std::int32_t> Gezeigt;
};

// One worksheet page: its settings, its rows of problems and every measure of its layout.
class TSeite : public TSeitenEinstellungen {
public:
    // The most rows and columns a page lays out, whatever its fonts and lengths: twice the
    // largest preferred count of rows and five times that of columns, more than a page of
    // fonts that can still be read takes on A3, and few enough that a page is laid out and
    // drawn at once.
    static constexpr std::int32_t HoechsteZeilen = 200;
    static constexpr std::int32_t HoechsteSpalten = 100;
    // The least height of a row, one point: rows without height would never fill the paper.
    static constexpr double Mindestzeilenhoehe = 2.54 / 72;

    // An empty page on blatt; has the generator make a new problem set.
    TSeite(TGSAufgabengenerator& generator, TBlatt& blatt);

    // Replaces every setting by einstellungen; call Anordnen afterwards.
    void EinstellungenSetzen(const TSeitenEinstellungen& einstellungen) {
        static_cast<TSeitenEinstellungen&>(*this) = einstellungen;
    }

    // Lays the page out into rows and columns; with neueAufgaben every held problem is
    // replaced. Returns the first generator message met during the layout (empty if none).
    QString Anordnen(bool neueAufgaben);
    // Lays the page out with the rows read from a worksheet file: row r takes the records
    // zeilen[r - 1] as they are; rows beyond them get new problems. Builds no Mischung.
    QString AnordnenGeladen(const std::vector<std::vector<TGSAufgabe>>& zeilen);
    // Draws the laid-out page on the sheet's current drawing surface, between the sheet's
    // Vorbereiten and Abschliessen; records each problem's rectangle and KopfEnde.
    void SeiteZeichnen();

    // The numbering label of the n-th problem as the page prints it: NummerText with the part
    // of ZeichenNachNummer a label shows.
    QString Nummernbeschriftung(std::int32_t n) const;

    // Width of the results-column slot of column spalte: the column's widest answer, or with
    // shuffled answers the widest of the first spalten columns, so the answers line up.
    double Antwortbreite(int spalte, int spalten) const;

    // The shown problem at row zeile, column spalte.
    TAufgabe& Aufgabe(int zeile, int spalte) { return *Zeilen[zeile]->Aufgabenliste[spalte]; }

    // The groups of a page of several, in order; empty for a page of one group, which holds
    // its rows and columns itself. While a group is laid out or drawn, its rows, columns,
    // generator and row height stand in the page's own fields.
    std::vector<TSeitengruppe> Gruppen;
    // Makes the page one of n groups (0: a page of one group of its own). The rows of a page
    // of one group become its first group's and back; groups that are new start empty.
    void GruppenzahlSetzen(std::size_t n);
    // The shown rows in page order, each with how many of its problems show.
    struct TGezeigteZeile {
        const TAufgabenZeile* Zeile;
        std::int32_t Spalten;
        std::int32_t Gruppe; // index into Gruppen, 0 for a page of one group
    };
    std::vector<TGezeigteZeile> GezeigteZeilen() const;
    // Every row the page holds in page order, group after group.
    std::vector<const TAufgabenZeile*> AlleZeilen() const;
    // The group p belongs to (0 for a page of one group), or -1 when it is none of the page's.
    int GruppeVon(const TAufgabe* p) const;

    std::vector<std::unique_ptr<TAufgabenZeile>> Zeilen;
    TGSAufgabengenerator* Generator;
    std::vector<std::unique_ptr<TAufgabe>> Spaltenmaxima;
    double Spaltenbreitensumme = 0;
    std::int32_t Zeilenzahl = 0;
    std::int32_t Spaltenzahl = 0;
    double Kopfhoehe = 0;
    double Leerbreite = 0;
    double Zeilenhoehe = 0;
    double Zeilenluecke = 0;
    double Gleichbreite = 0;
    double LoesungLeerbreite = 0;
    double Ziffernhoehe = 0;
    // Width of the widest character a digit place can show ("0".."9", "?", "-").
    double Ziffernbreite = 0;
    // One digit place of the written form and the height of a text line with its placeholder
    // line below: the box, or the printed character where that is larger.
    double Zellenbreite = 0;
    double Zellenhoehe = 0;
    double LoesungZiffernhoehe = 0;
    double Aufgabenhoehe = 0;
    // How far the text of a horizontal problem stands below the top of its box.
    double Textversatz = 0;
    // How far the top of a numbering label stands below the top of its problem's text line
    // (negative: above), so that both share a baseline.
    double Nummernversatz = 0;
    // How far a problem stands below the top of its row, to make room for a taller label.
    double Aufgabenversatz = 0;
    double Ueberschrifthoehe = 0;
    double Anweisungshoehe = 0;
    double Satzbreite = 0;
    double Satzhoehe = 0;
    double TrennlinienEnde = 0;
    TBlatt* Blatt;
    std::int32_t Blattnummer = -1; // printed in the corner when >= 1
    // Mischung[1..Zeilenzahl x Spaltenzahl]: the shown problems in shuffled order (index 0
    // unused); the same for the same problems in the same columns.
    std::vector<std::int32_t> Mischung;
    double KopfEnde = 0;
    // The first generator message of the current layout.
    QString ErsteMeldung;
    // The heading's lines and those of the text below it as the page sets them: each line
    // that is wider than the type area wrapped into lines that fit, at blanks, and within a
    // word only where the word alone is wider.
    QStringList UeberschriftGesetzt, AnweisungGesetzt;
    // What the last layout tells the teacher of the page beside the generator's message: each
    // line that was wrapped, and how many rows and columns lie outside the paper.
    QStringList Hinweise;

private:
    friend class TAufgabe;
    // Swaps group g's rows, columns, generator and switches with the page's own fields.
    void GruppeTauschen(TSeitengruppe& g);
    QString GruppenAnordnen(bool neueAufgaben, const std::vector<std::vector<TGSAufgabe>>* gelesen);
    // Draws the rows standing in the page from y, numbered from ersteNummer; separating lines
    // run from oben.
    void ZeilenZeichnen(double y, int ersteNummer, double oben);
    void Masse();
    // Lays out the rows of the page, or of the group standing in it: numbered from ersteNummer,
    // wunsch rows (0: the rest of the page below belegt cm, after vorher rows of other groups;
    // on a maximised page only those of the wunsch that fit below dicht cm, what the captions
    // and rows above take without their gaps).
    void ZeilenAnordnen(bool neueAufgaben, const std::vector<std::vector<TGSAufgabe>>* gelesen,
                        std::int32_t ersteNummer = 1, std::int32_t wunsch = 0,
                        std::int32_t vorher = 0, double belegt = 0, double dicht = 0);
    // The rows and columns of the layout just made, without the rows' gaps and ends.
    void Zeilenabschluss();
    // Gives a problem that repeats the next row's first a new one, at the places of each row
    // behind the first gezeigt[row] (all of a row beyond gezeigt). True when any was replaced.
    bool RueckgabenErsetzen(const std::vector<std::int32_t>& gezeigt);
    void Mischen(std::int32_t n);
    // The seed of the shuffle of the n shown problems: their records in page order and the
    // columns they stand in.
    std::uint64_t Mischsaat(std::int32_t n) const;
    // The shown problem with running number nummer (from 1), in whichever group it stands.
    const TAufgabe& GezeigteAufgabe(std::int32_t nummer) const;
    int aktiv_ = -1;                 // the group standing in the page's fields, or -1
    std::int32_t gezeigtGesamt_ = 0; // shown problems of all groups
    double Kopfblockhoehe(const QFont& schrift, int groesse, const QStringList& zeilen);
    // The step from one heading or caption line to the next, in the font last set on Blatt.
    double Kopfvorschub() const { return 1.1 * Blatt->TextHoehe(QStringLiteral("Mg")); }
    // The lines set into the type area in their font; for each one that had to be wrapped,
    // hinweise takes zuBreit(its index, its text).
    QStringList Setzen(const QFont& schrift, int groesse, const QStringList& zeilen,
                       QStringList& hinweise,
                       const std::function<QString(qsizetype, const QString&)>& zuBreit);
    // Sets the heading and the text below it into the type area (UeberschriftGesetzt,
    // AnweisungGesetzt), the wrapped lines noted in kopfHinweise_.
    void KopfSetzen();
    // Sets group g's caption into the type area with its height, the wrap noted in
    // gruppenHinweise_; nummer counts the groups from 1.
    void BeschriftungSetzen(TSeitengruppe& g, int nummer);
    // Notes in gruppenHinweise_ that group nummer (from 1) shows only gezeigt of the wunsch rows
    // it asks for (0: the rest of the page), or, with none shown, that it is left off.
    void FehlendeZeilenMerken(int nummer, std::int32_t gezeigt, std::int32_t wunsch);
    // Whether a row fits on the maximised page below belegt cm under the heading.
    bool ZeilePasst(double belegt) const;
    QStringList kopfHinweise_;    // of the heading, from the last Masse
    QStringList gruppenHinweise_; // of the groups' captions and rows, from the last layout
    // The gap between the columns the drawing leaves; sets Spaltenbreitensumme.
    double Spaltenluecke();
    // Raises ausserhalb to the number of the shown columns (the results column one of them)
    // that end beyond the paper's right edge, and alle to the number of columns.
    void SpaltenPruefen(int& ausserhalb, int& alle);
    // The width the widest first problem of the shown rows standing in the page needs.
    double Erstbreite() const;
    // Hinweise of the layout just made.
    void HinweiseSammeln();
    // How many places of each row the last layout showed. For rows read from a file, those its
    // own layout showed: a stored row always ends with the hidden problem it handed on.
    std::vector<std::int32_t> gezeigt_;
    void WaagrechtZeichnen(const TAufgabe& p, const TAufgabe& m, double x, double u, double a,
                           double q);
    void SchriftlichZeichnen(const TAufgabe& p, const TAufgabe& m, double x, double y);
    // One line of the written form: the digits of text right-aligned in n places from x0, with
    // a minus sign in front of them when negativ.
    void Ziffernzeile(const TAufgabe& p, const QString& text, bool negativ, int h, double x0,
                      double t, double d, int n);
    void Platzhalterlinien(double x, double breite, double a);
    void QuersummeZeichnen(const TAufgabe& p, double x, double y);
    void Loesungen(int zeile, double x, double y, int ersteNummer);
};
