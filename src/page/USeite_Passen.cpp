// SPDX-License-Identifier: GPL-3.0-or-later
// What of a page fits on its paper: heading lines set into the type area, and the rows and
// columns a preferred count puts beyond the paper's edges, told to the teacher.

#include "USeite.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

constexpr const char* UeberschriftZuBreit = QT_TRANSLATE_NOOP(
    "TSeite", "Line %1 of the heading, \"%2\", is wider than the space between the margins; it "
              "is wrapped.");
constexpr const char* AnweisungZuBreit = QT_TRANSLATE_NOOP(
    "TSeite", "Line %1 of the text below the heading, \"%2\", is wider than the space between "
              "the margins; it is wrapped.");
constexpr const char* BeschriftungZuBreit = QT_TRANSLATE_NOOP(
    "TSeite", "The caption of group %1, \"%2\", is wider than the space between the margins; it "
              "is wrapped.");
constexpr const char* GruppeWeg =
    QT_TRANSLATE_NOOP("TSeite", "Group %1 does not fit on the paper; it is left off.");
constexpr const char* GruppenzeilenWeg = QT_TRANSLATE_NOOP(
    "TSeite", "Only %1 of the %2 rows of group %3 fit on the paper; the others are left off.");
constexpr const char* KeineSpalte = QT_TRANSLATE_NOOP(
    "TSeite", "No problem fits between the margins, so the page shows none: the problems need "
              "%1 cm, the space between the margins is only %2 cm.");
constexpr const char* KeineGruppenspalte = QT_TRANSLATE_NOOP(
    "TSeite", "No problem of group %1 fits between the margins, so the group shows none: its "
              "problems need %2 cm, the space between the margins is only %3 cm.");
constexpr const char* Ausserhalb = QT_TRANSLATE_NOOP(
    "TSeite", "The page does not fit on the paper: %1 of the %2 rows and %3 of the %4 columns "
              "lie outside it.");

// Lengths a drawing may pass the paper's edge by without losing anything (rounding).
constexpr double Spielraum = 0.001;

// The start of a long line, enough to find it by.
QString Anfang(const QString& zeile) {
    constexpr qsizetype laenge = 40;
    if (zeile.size() <= laenge)
        return zeile;
    qsizetype n = laenge - 3;
    if (zeile[n - 1].isHighSurrogate())
        --n;
    return zeile.left(n) + QStringLiteral("...");
}

QString Uebersetzt(const char* text) {
    return QCoreApplication::translate("TSeite", text);
}

// A length for a sentence, in the user's way of writing numbers.
QString Laenge(double cm) {
    return QLocale::system().toString(cm, 'f', 2);
}

} // namespace

void TSeite::KopfSetzen() {
    kopfHinweise_.clear();
    const auto hinweis = [](const char* text) {
        return [text](qsizetype k, const QString& zeile) {
            return Uebersetzt(text).arg(k + 1).arg(Anfang(zeile));
        };
    };
    UeberschriftGesetzt = Setzen(SchriftUeberschrift, GroesseUeberschrift, Ueberschrift,
                                 kopfHinweise_, hinweis(UeberschriftZuBreit));
    AnweisungGesetzt = Setzen(SchriftAnweisung, GroesseAnweisung, Arbeitsanweisung, kopfHinweise_,
                              hinweis(AnweisungZuBreit));
}

void TSeite::BeschriftungSetzen(TSeitengruppe& g, int nummer) {
    g.BeschriftungGesetzt.clear();
    if (!g.Beschriftung.isEmpty())
        g.BeschriftungGesetzt =
            Setzen(SchriftAnweisung, GroesseAnweisung, {g.Beschriftung}, gruppenHinweise_,
                   [nummer](qsizetype, const QString& zeile) {
                       return Uebersetzt(BeschriftungZuBreit).arg(nummer).arg(Anfang(zeile));
                   });
    g.Beschriftungshoehe =
        g.BeschriftungGesetzt.isEmpty()
            ? 0.0
            : Kopfblockhoehe(SchriftAnweisung, GroesseAnweisung, g.BeschriftungGesetzt);
}

void TSeite::FehlendeZeilenMerken(int nummer, std::int32_t gezeigt, std::int32_t wunsch) {
    if (gezeigt == 0)
        gruppenHinweise_ << Uebersetzt(GruppeWeg).arg(nummer);
    else
        gruppenHinweise_ << Uebersetzt(GruppenzeilenWeg).arg(gezeigt).arg(wunsch).arg(nummer);
}

QStringList TSeite::Setzen(const QFont& schrift, int groesse, const QStringList& zeilen,
                           QStringList& hinweise,
                           const std::function<QString(qsizetype, const QString&)>& zuBreit) {
    TBlatt& b = *Blatt;
    b.MessSchriftSetzen(schrift, groesse);
    const auto passt = [&](const QString& s) { return b.TextBreite(s) <= Satzbreite; };
    // A line wrapped into more pieces than the paper has lines for runs below the paper.
    const double vorschub = Kopfvorschub();
    const qsizetype grenze =
        zeilen.size() +
        (vorschub > 0 ? static_cast<qsizetype>(std::min(b.PapierHoehe / vorschub, 10000.0)) + 1
                      : 1);
    QStringList gesetzt;
    for (qsizetype k = 0; k < zeilen.size(); ++k) {
        QString rest = zeilen[k];
        if (passt(rest)) {
            gesetzt << rest;
            continue;
        }
        hinweise << zuBreit(k, rest);
        while (!rest.isEmpty() && gesetzt.size() < grenze) {
            // The longest start that fits, at least one character: found by doubling, then
            // halving, so a long line is measured in pieces about as long as what fits.
            qsizetype n = 1;
            while (n < rest.size() && passt(rest.left(std::min(2 * n, rest.size()))))
                n = std::min(2 * n, rest.size());
            if (n < rest.size()) {
                qsizetype zuLang = std::min(2 * n, rest.size());
                while (zuLang - n > 1) {
                    const qsizetype mitte = (n + zuLang) / 2;
                    (passt(rest.left(mitte)) ? n : zuLang) = mitte;
                }
                if (n == 1 && !passt(rest.left(1)) && rest[0].isHighSurrogate())
                    n = 2;
            }
            // At the last blank within what fits; within a word only where it alone is wider.
            qsizetype ende = n;
            if (n < rest.size() && rest[n] != u' ') {
                const qsizetype blank = rest.lastIndexOf(u' ', n - 1);
                if (blank > 0)
                    ende = blank;
                else if (rest[n - 1].isHighSurrogate() && n > 1)
                    ende = n - 1;
            }
            QString stueck = rest.left(ende);
            while (!stueck.isEmpty() && stueck.back() == u' ')
                stueck.chop(1);
            rest.remove(0, ende);
            while (!rest.isEmpty() && rest.front() == u' ')
                rest.remove(0, 1);
            if (!stueck.isEmpty())
                gesetzt << stueck;
        }
    }
    return gesetzt;
}

double TSeite::Spaltenluecke() {
    // With a maximised count the free width is spread evenly between the columns (and before
    // the results column), so the page ends at the right margin.
    Spaltenbreitensumme = 0;
    if (AnzahlFest)
        return Spaltenabstand;
    for (int j = 0; j < Spaltenzahl; ++j) {
        const TAufgabe& m = *Spaltenmaxima[j];
        Spaltenbreitensumme += m.Gesamtbreite;
        if (MitLoesungsspalte)
            Spaltenbreitensumme += Antwortbreite(j, Spaltenzahl);
        if (MitNummerierung)
            Spaltenbreitensumme += m.Nummernbreite + AbstandNummerAufgabe;
    }
    const int luecken = std::max(1, Spaltenzahl - 1 + (MitLoesungsspalte ? 1 : 0));
    return (Satzbreite - (Spaltenbreitensumme - Spaltenzahl * Spaltenabstand)) / luecken;
}

void TSeite::SpaltenPruefen(int& ausserhalb, int& alle) {
    if (Spaltenzahl <= 0)
        return;
    const double rand = Blatt->PapierBreite + Spielraum;
    const double g = Spaltenluecke();
    int aus = 0;
    double x = RandLinks;
    for (int j = 0; j < Spaltenzahl; ++j) {
        const TAufgabe& m = *Spaltenmaxima[j];
        if (MitNummerierung)
            x += m.Nummernbreite + AbstandNummerAufgabe;
        x += m.Gesamtbreite - Spaltenabstand;
        if (x > rand)
            ++aus;
        x += g;
    }
    // The results column counts as one column more.
    if (MitLoesungsspalte) {
        for (int p = 0; p < Spaltenzahl; ++p)
            x += Antwortbreite(p, Spaltenzahl);
        if (x > rand)
            ++aus;
    }
    ausserhalb = std::max(ausserhalb, aus);
    alle = std::max(alle, Spaltenzahl + (MitLoesungsspalte ? 1 : 0));
}

double TSeite::Erstbreite() const {
    // As a row measures what fits: the last column needs no spacing unless the results follow.
    double breite = 0;
    for (int i = 0; i < Zeilenzahl && i < static_cast<int>(Zeilen.size()); ++i)
        if (!Zeilen[i]->Aufgabenliste.empty()) {
            const TAufgabe& p = *Zeilen[i]->Aufgabenliste.front();
            breite = std::max(breite, p.Gesamtbreite + p.Loesungsbreite);
        }
    return breite - (MitLoesungsspalte ? 0.0 : Spaltenabstand);
}

void TSeite::HinweiseSammeln() {
    Hinweise = kopfHinweise_;
    if (!Gruppen.empty())
        Hinweise += gruppenHinweise_;
    // A maximised page too narrow for one problem shows none; a preferred count always shows
    // its columns.
    const auto keineSpalte = [&](int gruppe) {
        if (AnzahlFest || Zeilenzahl <= 0 || Spaltenzahl > 0)
            return;
        if (gruppe == 0)
            Hinweise << Uebersetzt(KeineSpalte).arg(Laenge(Erstbreite()), Laenge(Satzbreite));
        else
            Hinweise << Uebersetzt(KeineGruppenspalte)
                            .arg(gruppe)
                            .arg(Laenge(Erstbreite()), Laenge(Satzbreite));
    };
    const double unten = Blatt->PapierHoehe + Spielraum;
    int zeilenAus = 0, zeilen = 0, spaltenAus = 0, spalten = 0;
    const auto zeilenPruefen = [&](double oben, double hoehe, int zahl, int spaltenzahl) {
        if (spaltenzahl <= 0)
            return;
        zeilen += zahl;
        for (int i = 0; i < zahl; ++i)
            if (oben + i * (hoehe + Zeilenluecke) + hoehe > unten)
                ++zeilenAus;
    };
    if (Gruppen.empty()) {
        zeilenPruefen(RandOben + Kopfhoehe, Zeilenhoehe, Zeilenzahl, Spaltenzahl);
        SpaltenPruefen(spaltenAus, spalten);
        keineSpalte(0);
    }
    for (std::size_t k = 0; k < Gruppen.size(); ++k) {
        TSeitengruppe& g = Gruppen[k];
        zeilenPruefen(g.Oben + g.Beschriftungshoehe, g.Zeilenhoehe, g.Zeilenzahl, g.Spaltenzahl);
        GruppeTauschen(g);
        aktiv_ = static_cast<int>(k);
        SpaltenPruefen(spaltenAus, spalten);
        keineSpalte(static_cast<int>(k) + 1);
        GruppeTauschen(g);
        aktiv_ = -1;
    }
    if (zeilenAus > 0 || spaltenAus > 0)
        Hinweise << Uebersetzt(Ausserhalb).arg(zeilenAus).arg(zeilen).arg(spaltenAus).arg(spalten);
}
