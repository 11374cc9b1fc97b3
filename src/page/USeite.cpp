#include "USeite.h"

#include "Zufall.h"

#include <algorithm>
#include <numeric>

TAufgabenZeile::TAufgabenZeile(TSeite* seite, TGSAufgabengenerator* generator)
    : Generator(generator), Seite(seite) {}

void TAufgabenZeile::Fuellen(bool neueAufgaben, std::int32_t ersteNummer,
                             const TAufgabenZeile* vorzeile) {
    Auffuellen(neueAufgaben, ersteNummer, vorzeile, nullptr);
}

void TAufgabenZeile::Laden(const std::vector<TGSAufgabe>& gelesen, std::int32_t ersteNummer) {
    for (std::size_t k = 0; k < gelesen.size(); ++k) {
        if (k == Aufgabenliste.size())
            Aufgabenliste.push_back(std::make_unique<TAufgabe>(Seite));
        Aufgabenliste[k]->Daten = gelesen[k];
    }
    Auffuellen(false, ersteNummer, nullptr, &gelesen);
}

void TAufgabenZeile::Auffuellen(bool neueAufgaben, std::int32_t ersteNummer,
                                const TAufgabenZeile* vorzeile,
                                const std::vector<TGSAufgabe>* gelesen) {
    TSeite& s = *Seite;
    std::size_t i = 0;
    double summe = 0;
    std::int32_t nummer = ersteNummer;
    for (;;) {
        if (i >= Aufgabenliste.size()) {
            Aufgabenliste.push_back(std::make_unique<TAufgabe>(Seite));
            Aufgabenliste.back()->NeueAufgabe(*Generator);
        } else if (!gelesen) {
            Aufgabenliste[i]->QuersummeBerechnen();
            if (neueAufgaben)
                Aufgabenliste[i]->NeueAufgabe(*Generator);
        }
        TAufgabe& p = *Aufgabenliste[i];
        if (!gelesen && vorzeile && i < vorzeile->Aufgabenliste.size() &&
            TGSAufgabengenerator::GleicheAufgabe(p.Daten, vorzeile->Aufgabenliste[i]->Daten))
            p.NeueAufgabe(*Generator);
        p.Ausmessen(nummer, static_cast<std::int32_t>(i));
        summe += p.Gesamtbreite + p.Loesungsbreite;
        ++i;
        ++nummer;
        if (static_cast<std::int64_t>(i) - 1 >= TSeite::HoechsteSpalten)
            break;
        if (s.AnzahlFest) {
            if (static_cast<std::int64_t>(i) - 1 >= s.SpaltenWunsch)
                break;
        } else {
            // The last column needs no spacing behind it unless the results follow.
            const double e = s.MitLoesungsspalte ? 0.0 : -s.Spaltenabstand;
            if (summe + e > s.Satzbreite)
                break;
        }
    }
    if (neueAufgaben)
        Generator->LetzteWiederholen();
    AnzahlPassend = s.AnzahlFest ? std::clamp(s.SpaltenWunsch, 0, TSeite::HoechsteSpalten)
                                 : static_cast<std::int32_t>(i) - 1;
}

TSeite::TSeite(TGSAufgabengenerator& generator, TBlatt& blatt)
    : Generator(&generator), Blatt(&blatt) {
    LoesungenDurcheinander = false;
    generator.ErzeugeAufgabenmenge();
}

double TSeite::Kopfblockhoehe(const QFont& schrift, int groesse, const QStringList& zeilen) {
    Blatt->MessSchriftSetzen(schrift, groesse);
    double h = zeilen.size() * Blatt->TextHoehe(QStringLiteral("Mg")) * 1.1;
    if (h > 0.1)
        h += Blatt->TextHoehe(QStringLiteral("m")) / 2;
    return h;
}

void TSeite::Masse() {
    TBlatt& b = *Blatt;
    b.MessSchriftSetzen(SchriftAufgaben, GroesseAufgaben);
    Gleichbreite = b.TextBreite(QStringLiteral("="));
    Leerbreite = b.TextBreite(QStringLiteral(" "));
    Ziffernhoehe = b.TextHoehe(QStringLiteral("1234567890E"));
    Ziffernbreite = 0;
    for (const QChar c : QStringLiteral("0123456789?-"))
        Ziffernbreite = std::max(Ziffernbreite, b.TextBreite(QString(c)));
    // A character larger than its box widens the place, so that nothing runs over the lines.
    Zellenbreite = std::max(Kaestchenbreite, Ziffernbreite);
    Zellenhoehe = std::max(Kaestchenhoehe, Ziffernhoehe);
    Aufgabenhoehe = Schriftlich ? 3 * Ziffernhoehe : Ziffernhoehe;
    // The row holds everything drawn for it: the three lines of the written form with the bar
    // gap and the double rule, or the text line with its placeholder lines.
    if (Schriftlich)
        Zeilenhoehe = 3 * Zellenhoehe + 1.4 * Leerbreite;
    else
        Zeilenhoehe =
            Zellenhoehe + (Platzhalterart == TPlatzhalterlinie::doppelt ? 0.4 * Leerbreite : 0.0);

    b.MessSchriftSetzen(SchriftLoesungen, GroesseLoesungen);
    LoesungZiffernhoehe = b.TextHoehe(QStringLiteral("1234567890"));
    if (MitQuersumme)
        Zeilenhoehe += 1.1 * LoesungZiffernhoehe;
    if (MitLoesungsspalte)
        Zeilenhoehe = std::max(Zeilenhoehe, LoesungZiffernhoehe);
    LoesungLeerbreite = b.TextBreite(QStringLiteral(" "));
    if (MitNummerierung) {
        b.MessSchriftSetzen(SchriftNummerierung, GroesseNummerierung);
        Zeilenhoehe = std::max(Zeilenhoehe, (Aufgabenhoehe - Ziffernhoehe) / 2 +
                                                b.TextHoehe(QStringLiteral("0123456789")));
    }
    Zeilenhoehe = std::max(Zeilenhoehe, Mindestzeilenhoehe);

    Satzbreite = b.PapierBreite - (RandLinks + RandRechts);
    Satzhoehe = b.PapierHoehe - (RandOben + RandUnten);

    Ueberschrifthoehe = Kopfblockhoehe(SchriftUeberschrift, GroesseUeberschrift, Ueberschrift);
    Anweisungshoehe = Kopfblockhoehe(SchriftAnweisung, GroesseAnweisung, Arbeitsanweisung);
    Kopfhoehe = Ueberschrifthoehe + Anweisungshoehe;

    Spaltenmaxima.clear();
    Spaltenzahl = 10000; // above any real count; each row lowers it
    Spaltenbreitensumme = 0;
    ErsteMeldung.clear();
}

void TSeite::ZeilenAnordnen(bool neueAufgaben,
                            const std::vector<std::vector<TGSAufgabe>>* gelesen) {
    std::int32_t nummer = 1;
    std::int32_t r = 0;
    for (;;) {
        ++r;
        if (static_cast<std::int32_t>(Zeilen.size()) < r)
            Zeilen.push_back(std::make_unique<TAufgabenZeile>(this, Generator));
        TAufgabenZeile& zeile = *Zeilen[r - 1];
        const TAufgabenZeile* vorzeile = r > 1 ? Zeilen[r - 2].get() : nullptr;
        if (gelesen && r <= static_cast<std::int32_t>(gelesen->size()))
            zeile.Laden((*gelesen)[r - 1], nummer);
        else
            zeile.Fuellen(neueAufgaben || gelesen, nummer, vorzeile);
        Spaltenzahl = std::min(Spaltenzahl, zeile.AnzahlPassend);
        nummer += Spaltenzahl;
        if (r >= HoechsteZeilen)
            break;
        if (AnzahlFest) {
            if (r >= ZeilenWunsch)
                break;
        } else if (Satzhoehe - Kopfhoehe - (Zeilenhoehe + Zeilenabstand) * (r + 1) < Zeilenhoehe) {
            break;
        }
    }
    Zeilenzahl = r;
    Zeilenluecke = AnzahlFest ? Zeilenabstand : (Satzhoehe - Kopfhoehe) / Zeilenzahl - Zeilenhoehe;
    TrennlinienEnde = RandOben + Kopfhoehe + (Zeilenhoehe + Zeilenluecke) * Zeilenzahl;
}

void TSeite::Mischen() {
    const std::int32_t n = Zeilenzahl * Spaltenzahl;
    Mischung.assign(static_cast<std::size_t>(n) + 1, 0);
    std::iota(Mischung.begin() + 1, Mischung.end(), 1);
    for (std::int32_t k = 0; k < n; ++k) {
        const int a = Zufall(n) + 1;
        const int b = Zufall(n) + 1;
        std::swap(Mischung[a], Mischung[b]);
    }
}

bool TSeite::RueckgabenErsetzen(const std::vector<std::int32_t>& gezeigt) {
    bool ersetzt = false;
    for (int i = 0; i + 1 < Zeilenzahl && Spaltenzahl > 0; ++i) {
        const TAufgabe& erste = Aufgabe(i + 1, 0);
        if (erste.IstFehler())
            continue;
        // A place shown before keeps its problem even if it is a twin: the teacher saw it, and
        // where the set is nearly all twins no new problem would differ.
        for (int j = i < static_cast<int>(gezeigt.size()) ? gezeigt[i] : 0; j < Spaltenzahl; ++j) {
            TAufgabe& p = Aufgabe(i, j);
            if (!p.IstFehler() && TGSAufgabengenerator::GleicheAufgabe(p.Daten, erste.Daten)) {
                p.NeueAufgabe(*Generator);
                ersetzt = true;
            }
        }
    }
    return ersetzt;
}

QString TSeite::Anordnen(bool neueAufgaben) {
    const std::vector<std::int32_t> gezeigt = std::move(gezeigt_);
    Masse();
    // The problem the last row handed back stays there as its hidden last one; a row that grows
    // now would show it a second time, so the generator's next one comes instead.
    if (!neueAufgaben && Generator->LetzteNochmal) {
        TGSAufgabe zurueckgegeben;
        Generator->NaechsteAufgabe(zurueckgegeben);
    }
    ZeilenAnordnen(neueAufgaben, nullptr);
    // Each row keeps the problem handed back to the next row as its hidden last one; when more
    // columns show than before, it would stand on the page twice. A new problem takes its place
    // and the page is laid out again; a few rounds suffice unless the set is nearly all twins.
    for (int runde = 0; !neueAufgaben && runde < 3 && RueckgabenErsetzen(gezeigt); ++runde) {
        const QString meldung = ErsteMeldung;
        Masse();
        ErsteMeldung = meldung;
        ZeilenAnordnen(false, nullptr);
    }
    Mischen();
    gezeigt_.assign(static_cast<std::size_t>(Zeilenzahl), Spaltenzahl);
    return ErsteMeldung;
}

QString TSeite::AnordnenGeladen(const std::vector<std::vector<TGSAufgabe>>& zeilen) {
    Masse();
    ZeilenAnordnen(false, &zeilen);
    gezeigt_.assign(static_cast<std::size_t>(Zeilenzahl), Spaltenzahl);
    for (std::size_t r = 0; r < zeilen.size() && r < gezeigt_.size(); ++r)
        gezeigt_[r] = std::clamp(static_cast<std::int32_t>(zeilen[r].size()) - 1, 0, Spaltenzahl);
    return ErsteMeldung;
}

double TSeite::Antwortbreite(int spalte, int spalten) const {
    if (!LoesungenDurcheinander)
        return Spaltenmaxima[spalte]->Loesungsbreite;
    double breite = 0;
    for (int j = 0; j < spalten; ++j)
        breite = std::max(breite, Spaltenmaxima[j]->Loesungsbreite);
    return breite;
}
