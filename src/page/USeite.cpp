// SPDX-License-Identifier: GPL-3.0-or-later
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
    const double oberlaenge = b.TextOberlaenge();
    // A horizontal problem's text stands centred in a box that leaves more than its descent
    // free below it, where it would float above its line; in a box it about fills it keeps to
    // the top.
    const double frei = Zellenhoehe - Ziffernhoehe;
    Textversatz = !Schriftlich && frei > Ziffernhoehe - oberlaenge ? frei / 2 : 0.0;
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
    Aufgabenversatz = 0;
    Nummernversatz = 0;
    if (MitNummerierung) {
        b.MessSchriftSetzen(SchriftNummerierung, GroesseNummerierung);
        // The label stands on the problem's baseline; one that reaches higher than the row
        // moves the problem down by as much.
        Nummernversatz = oberlaenge - b.TextOberlaenge();
        const double oben = (Aufgabenhoehe - Ziffernhoehe) / 2 + Textversatz + Nummernversatz;
        Aufgabenversatz = std::max(0.0, -oben);
        Zeilenhoehe = std::max(Zeilenhoehe + Aufgabenversatz,
                               oben + Aufgabenversatz + b.TextHoehe(QStringLiteral("0123456789")));
    }
    Zeilenhoehe = std::max(Zeilenhoehe, Mindestzeilenhoehe);

    Satzbreite = b.PapierBreite - (RandLinks + RandRechts);
    Satzhoehe = b.PapierHoehe - (RandOben + RandUnten);

    KopfSetzen();
    Ueberschrifthoehe =
        Kopfblockhoehe(SchriftUeberschrift, GroesseUeberschrift, UeberschriftGesetzt);
    Anweisungshoehe = Kopfblockhoehe(SchriftAnweisung, GroesseAnweisung, AnweisungGesetzt);
    Kopfhoehe = Ueberschrifthoehe + Anweisungshoehe;

    Spaltenmaxima.clear();
    Spaltenzahl = 10000; // above any real count; each row lowers it
    Spaltenbreitensumme = 0;
    ErsteMeldung.clear();
}

void TSeite::ZeilenAnordnen(bool neueAufgaben, const std::vector<std::vector<TGSAufgabe>>* gelesen,
                            std::int32_t ersteNummer, std::int32_t wunsch, std::int32_t vorher,
                            double belegt, double dicht) {
    std::int32_t nummer = ersteNummer;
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
        if (r + vorher >= HoechsteZeilen)
            break;
        if (wunsch > 0) {
            if (r >= wunsch)
                break;
            // A group's wanted rows on a maximised page: those that fit at all, below the
            // captions and rows before them without their gaps.
            if (!AnzahlFest && !ZeilePasst(dicht + Zeilenhoehe * r))
                break;
        } else if (AnzahlFest) {
            if (r + vorher >= ZeilenWunsch)
                break;
        } else if (Satzhoehe - Kopfhoehe - belegt - (Zeilenhoehe + Zeilenabstand) * (r + 1) <
                   Zeilenhoehe) {
            break;
        }
    }
    Zeilenzahl = r;
}

void TSeite::Zeilenabschluss() {
    Zeilenluecke = AnzahlFest ? Zeilenabstand : (Satzhoehe - Kopfhoehe) / Zeilenzahl - Zeilenhoehe;
    TrennlinienEnde = RandOben + Kopfhoehe + (Zeilenhoehe + Zeilenluecke) * Zeilenzahl;
}

std::uint64_t TSeite::Mischsaat(std::int32_t n) const {
    std::uint64_t h = 0xCBF29CE484222325ULL;
    const auto dazu = [&h](std::int64_t wert) {
        h = (h ^ static_cast<std::uint64_t>(wert)) * 0x100000001B3ULL;
        h ^= h >> 29;
    };
    dazu(n);
    if (Gruppen.empty())
        dazu(Spaltenzahl);
    for (const TSeitengruppe& g : Gruppen)
        dazu(g.Spaltenzahl);
    for (std::int32_t nummer = 1; nummer <= n; ++nummer) {
        const TGSAufgabe& a = GezeigteAufgabe(nummer).Daten;
        for (const std::int64_t wert :
             {std::int64_t{a.Operand1}, std::int64_t{a.Operand2}, std::int64_t{a.Ergebnis},
              std::int64_t{a.Rest}, static_cast<std::int64_t>(a.Rechenart),
              static_cast<std::int64_t>(a.PlatzhalterPos)})
            dazu(wert);
    }
    return h;
}

void TSeite::Mischen(std::int32_t n) {
    // The order follows from the problems shown and their columns alone: the same set in the
    // same columns gives the same order on the screen, on every sheet printed from it and
    // whenever its file is opened again.
    TZufallsfolge folge(Mischsaat(n));
    Mischung.assign(static_cast<std::size_t>(n) + 1, 0);
    std::iota(Mischung.begin() + 1, Mischung.end(), 1);
    for (std::int32_t k = 0; k < n; ++k) {
        const int a = folge.Zahl(n) + 1;
        const int b = folge.Zahl(n) + 1;
        std::swap(Mischung[a], Mischung[b]);
    }
    // The program's source still gives the numbers each layout's shuffle once took from it, so
    // that a seed gives the problem sets it always gave.
    for (std::int32_t k = 0; k < 2 * n; ++k)
        Zufall(n);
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
    if (!Gruppen.empty())
        return GruppenAnordnen(neueAufgaben, nullptr);
    const std::vector<std::int32_t> gezeigt = std::move(gezeigt_);
    Masse();
    // The problem the last row handed back stays there as its hidden last one; a row that grows
    // now would show it a second time, so the generator's next one comes instead.
    if (!neueAufgaben && Generator->LetzteNochmal) {
        TGSAufgabe zurueckgegeben;
        Generator->NaechsteAufgabe(zurueckgegeben);
    }
    ZeilenAnordnen(neueAufgaben, nullptr);
    Zeilenabschluss();
    // Each row keeps the problem handed back to the next row as its hidden last one; when more
    // columns show than before, it would stand on the page twice. A new problem takes its place
    // and the page is laid out again; a few rounds suffice unless the set is nearly all twins.
    for (int runde = 0; !neueAufgaben && runde < 3 && RueckgabenErsetzen(gezeigt); ++runde) {
        const QString meldung = ErsteMeldung;
        Masse();
        ErsteMeldung = meldung;
        ZeilenAnordnen(false, nullptr);
        Zeilenabschluss();
    }
    Mischen(Zeilenzahl * Spaltenzahl);
    gezeigtGesamt_ = Zeilenzahl * Spaltenzahl;
    gezeigt_.assign(static_cast<std::size_t>(Zeilenzahl), Spaltenzahl);
    HinweiseSammeln();
    return ErsteMeldung;
}

QString TSeite::AnordnenGeladen(const std::vector<std::vector<TGSAufgabe>>& zeilen) {
    if (!Gruppen.empty())
        return GruppenAnordnen(false, &zeilen);
    Masse();
    ZeilenAnordnen(false, &zeilen);
    Zeilenabschluss();
    gezeigtGesamt_ = Zeilenzahl * Spaltenzahl;
    gezeigt_.assign(static_cast<std::size_t>(Zeilenzahl), Spaltenzahl);
    for (std::size_t r = 0; r < zeilen.size() && r < gezeigt_.size(); ++r)
        gezeigt_[r] = std::clamp(static_cast<std::int32_t>(zeilen[r].size()) - 1, 0, Spaltenzahl);
    HinweiseSammeln();
    return ErsteMeldung;
}

double TSeite::Antwortbreite(int spalte, int spalten) const {
    if (!LoesungenDurcheinander)
        return Spaltenmaxima[spalte]->Loesungsbreite;
    double breite = 0;
    // Shuffled answers of several groups come from every group's columns.
    if (!Gruppen.empty()) {
        for (int k = 0; k < static_cast<int>(Gruppen.size()); ++k) {
            const auto& maxima = k == aktiv_ ? Spaltenmaxima : Gruppen[k].Spaltenmaxima;
            const int n = k == aktiv_ ? Spaltenzahl : Gruppen[k].Spaltenzahl;
            for (int j = 0; j < n && j < static_cast<int>(maxima.size()); ++j)
                breite = std::max(breite, maxima[j]->Loesungsbreite);
        }
        return breite;
    }
    for (int j = 0; j < spalten; ++j)
        breite = std::max(breite, Spaltenmaxima[j]->Loesungsbreite);
    return breite;
}

// --- pages of several groups ---

void TSeite::GruppenzahlSetzen(std::size_t n) {
    if (n == Gruppen.size())
        return;
    if (n == 0) {
        Zeilen = std::move(Gruppen.front().Zeilen);
        gezeigt_ = std::move(Gruppen.front().Gezeigt);
        Gruppen.clear();
        return;
    }
    const bool eigene = Gruppen.empty();
    Gruppen.resize(n);
    if (eigene) {
        Gruppen.front().Zeilen = std::move(Zeilen);
        Gruppen.front().Gezeigt = std::move(gezeigt_);
        Zeilen.clear();
        gezeigt_.clear();
    }
}

void TSeite::GruppeTauschen(TSeitengruppe& g) {
    std::swap(Zeilen, g.Zeilen);
    std::swap(Spaltenmaxima, g.Spaltenmaxima);
    std::swap(Zeilenzahl, g.Zeilenzahl);
    std::swap(Spaltenzahl, g.Spaltenzahl);
    std::swap(Generator, g.Generator);
    std::swap(PlusKlammern, g.PlusKlammern);
    std::swap(Platzhalterart, g.Platzhalterart);
    std::swap(Zeilenhoehe, g.Zeilenhoehe);
    std::swap(TrennlinienEnde, g.TrennlinienEnde);
    std::swap(gezeigt_, g.Gezeigt);
}

bool TSeite::ZeilePasst(double belegt) const {
    return belegt + Zeilenhoehe <= Satzhoehe - Kopfhoehe;
}

QString TSeite::GruppenAnordnen(bool neueAufgaben,
                                const std::vector<std::vector<TGSAufgabe>>* gelesen) {
    gruppenHinweise_.clear();
    QString meldung;
    std::int32_t nummer = 1, zeilen = 0;
    std::size_t dateizeile = 0;
    double belegt = 0; // below the heading, by the groups before (rows with minimum gaps)
    double zeilenhoehen = 0, beschriftungen = 0;
    for (std::size_t k = 0; k < Gruppen.size(); ++k) {
        TSeitengruppe& g = Gruppen[k];
        const bool letzte = k + 1 == Gruppen.size();
        GruppeTauschen(g);
        aktiv_ = static_cast<int>(k);
        // The worksheet may hand a group another generator between layouts.
        for (auto& zeile : Zeilen)
            zeile->Generator = Generator;
        Masse();
        const qsizetype hinweise = gruppenHinweise_.size();
        BeschriftungSetzen(g, static_cast<int>(k) + 1);
        const std::int32_t wunsch = letzte ? g.Zeilenwunsch : std::max(1, g.Zeilenwunsch);
        std::size_t dateizeilen = 0;
        if (gelesen)
            dateizeilen = letzte ? gelesen->size() - std::min(dateizeile, gelesen->size())
                                 : static_cast<std::size_t>(std::max(0, g.Dateizeilen));
        // On a maximised page a group below the first whose caption and first row do not fit
        // even without gaps is left off, as the rows that do not fit are; the page keeps its
        // first row always.
        const double dicht = beschriftungen + zeilenhoehen + g.Beschriftungshoehe;
        if (!AnzahlFest && k > 0 && !ZeilePasst(dicht)) {
            gruppenHinweise_.resize(hinweise); // its caption is not drawn
            FehlendeZeilenMerken(static_cast<int>(k) + 1, 0, wunsch);
            g.BeschriftungGesetzt.clear();
            g.Beschriftungshoehe = 0;
            Zeilenzahl = Spaltenzahl = 0;
            gezeigt_.clear();
            dateizeile += dateizeilen;
            GruppeTauschen(g);
            aktiv_ = -1;
            g.ErsteNummer = nummer;
            continue;
        }
        belegt += g.Beschriftungshoehe;
        std::vector<std::vector<TGSAufgabe>> eigene;
        if (gelesen) {
            for (std::size_t r = dateizeile; r < dateizeile + dateizeilen && r < gelesen->size();
                 ++r)
                eigene.push_back((*gelesen)[r]);
            dateizeile += dateizeilen;
            ZeilenAnordnen(false, &eigene, nummer, wunsch, zeilen, belegt, dicht);
            gezeigt_.assign(static_cast<std::size_t>(Zeilenzahl), Spaltenzahl);
            for (std::size_t r = 0; r < eigene.size() && r < gezeigt_.size(); ++r)
                gezeigt_[r] =
                    std::clamp(static_cast<std::int32_t>(eigene[r].size()) - 1, 0, Spaltenzahl);
        } else {
            const std::vector<std::int32_t> gezeigt = std::move(gezeigt_);
            if (!neueAufgaben && Generator->LetzteNochmal) {
                TGSAufgabe zurueckgegeben;
                Generator->NaechsteAufgabe(zurueckgegeben);
            }
            ZeilenAnordnen(neueAufgaben, nullptr, nummer, wunsch, zeilen, belegt, dicht);
            for (int runde = 0; !neueAufgaben && runde < 3 && RueckgabenErsetzen(gezeigt);
                 ++runde) {
                const QString vorher = ErsteMeldung;
                Masse();
                ErsteMeldung = vorher;
                ZeilenAnordnen(false, nullptr, nummer, wunsch, zeilen, belegt, dicht);
            }
            gezeigt_.assign(static_cast<std::size_t>(Zeilenzahl), Spaltenzahl);
        }
        if (!AnzahlFest && wunsch > 0 && Zeilenzahl < wunsch)
            FehlendeZeilenMerken(static_cast<int>(k) + 1, Zeilenzahl, wunsch);
        if (meldung.isEmpty())
            meldung = ErsteMeldung;
        belegt += (Zeilenhoehe + Zeilenabstand) * Zeilenzahl;
        zeilenhoehen += Zeilenhoehe * Zeilenzahl;
        beschriftungen += g.Beschriftungshoehe;
        zeilen += Zeilenzahl;
        GruppeTauschen(g);
        aktiv_ = -1;
        g.ErsteNummer = nummer;
        nummer += g.Zeilenzahl * g.Spaltenzahl;
    }
    Zeilenzahl = zeilen;
    Spaltenzahl = Gruppen.front().Spaltenzahl;
    // With a maximised count the rows of all groups with their gaps fill the page evenly; where
    // they fit only closer than the minimum spacing the gaps shrink, but never below none (a
    // first row taller than the page).
    Zeilenluecke =
        AnzahlFest
            ? Zeilenabstand
            : std::max(0.0, (Satzhoehe - Kopfhoehe - beschriftungen - zeilenhoehen) / zeilen);
    double y = RandOben + Kopfhoehe;
    for (TSeitengruppe& g : Gruppen) {
        g.Oben = y;
        y += g.Beschriftungshoehe + (g.Zeilenhoehe + Zeilenluecke) * g.Zeilenzahl;
        g.TrennlinienEnde = y;
    }
    TrennlinienEnde = y;
    gezeigtGesamt_ = nummer - 1;
    if (!gelesen)
        Mischen(gezeigtGesamt_);
    ErsteMeldung = meldung;
    HinweiseSammeln();
    return meldung;
}

const TAufgabe& TSeite::GezeigteAufgabe(std::int32_t nummer) const {
    if (Gruppen.empty())
        return *Zeilen[(nummer - 1) / Spaltenzahl]->Aufgabenliste[(nummer - 1) % Spaltenzahl];
    for (int k = static_cast<int>(Gruppen.size()) - 1; k >= 0; --k) {
        const TSeitengruppe& g = Gruppen[k];
        if (nummer < g.ErsteNummer)
            continue;
        const bool aktiv = k == aktiv_;
        const auto& zeilen = aktiv ? Zeilen : g.Zeilen;
        const std::int32_t spalten = aktiv ? Spaltenzahl : g.Spaltenzahl;
        const std::int32_t i = nummer - g.ErsteNummer;
        return *zeilen[i / spalten]->Aufgabenliste[i % spalten];
    }
    return *Zeilen.front()->Aufgabenliste.front();
}

std::vector<TSeite::TGezeigteZeile> TSeite::GezeigteZeilen() const {
    std::vector<TGezeigteZeile> liste;
    const auto dazu = [&](const std::vector<std::unique_ptr<TAufgabenZeile>>& zeilen,
                          std::int32_t zahl, std::int32_t spalten, std::int32_t gruppe) {
        for (std::int32_t r = 0; r < zahl && r < static_cast<std::int32_t>(zeilen.size()); ++r)
            liste.push_back(
                {zeilen[r].get(),
                 std::min(spalten, static_cast<std::int32_t>(zeilen[r]->Aufgabenliste.size())),
                 gruppe});
    };
    if (Gruppen.empty())
        dazu(Zeilen, Zeilenzahl, Spaltenzahl, 0);
    for (std::size_t k = 0; k < Gruppen.size(); ++k)
        dazu(Gruppen[k].Zeilen, Gruppen[k].Zeilenzahl, Gruppen[k].Spaltenzahl,
             static_cast<std::int32_t>(k));
    return liste;
}

std::vector<const TAufgabenZeile*> TSeite::AlleZeilen() const {
    std::vector<const TAufgabenZeile*> liste;
    for (const auto& z : Zeilen)
        liste.push_back(z.get());
    for (const TSeitengruppe& g : Gruppen)
        for (const auto& z : g.Zeilen)
            liste.push_back(z.get());
    return liste;
}

int TSeite::GruppeVon(const TAufgabe* p) const {
    const auto haelt = [p](const std::vector<std::unique_ptr<TAufgabenZeile>>& zeilen) {
        for (const auto& z : zeilen)
            for (const auto& a : z->Aufgabenliste)
                if (a.get() == p)
                    return true;
        return false;
    };
    if (Gruppen.empty())
        return haelt(Zeilen) ? 0 : -1;
    for (std::size_t k = 0; k < Gruppen.size(); ++k)
        if (haelt(Gruppen[k].Zeilen))
            return static_cast<int>(k);
    return -1;
}
