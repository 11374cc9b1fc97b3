// SPDX-License-Identifier: GPL-3.0-or-later
#include "UGSAufgabe.h"
#include "Meldungen.h"
#include "Regeln.h"

#include "Zufall.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

constexpr int MaxRunden = 1000;
constexpr int MaxZuegeJeRunde = 31;
constexpr int ZiffernwahlSpalten = 10;

// Difficulty of a x b in the times table; symmetric, 7 x 8 heaviest.
constexpr std::int32_t SchwierigkeitTabelle[11][11] = {
    {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},  {3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {3, 1, 4, 4, 4, 4, 5, 5, 5, 5, 3},  {3, 1, 4, 4, 5, 4, 5, 6, 6, 6, 3},
    {3, 1, 4, 5, 5, 4, 5, 6, 6, 6, 3},  {3, 1, 4, 4, 4, 4, 4, 4, 4, 4, 3},
    {3, 1, 5, 5, 5, 4, 4, 7, 7, 7, 3},  {3, 1, 5, 6, 6, 4, 7, 5, 10, 9, 3},
    {3, 1, 5, 6, 6, 4, 7, 10, 5, 8, 3}, {3, 1, 5, 6, 6, 4, 7, 9, 8, 5, 3},
    {3, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3},
};

std::int32_t Laenge(std::int32_t x) {
    std::int64_t v = x;
    std::int32_t n = 1;
    if (v < 0) {
        v = -v;
        ++n;
    }
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

} // namespace

TGSAufgabengenerator::TGSAufgabengenerator() {
    for (int v = 0; v <= 1000; ++v)
        ArtDerZahl[v] = Regeln::ArtDerZahl(v);
    for (int a = 0; a <= 10; ++a)
        for (int b = 0; b <= 10; ++b)
            Schwierigkeit[a][b] = SchwierigkeitTabelle[a][b];
    ZufallUhrzeitStart();
}

void TGSAufgabengenerator::ErzeugeAufgabenmenge() {
    ZufallUhrzeitStart();
    Anzahl = 0;
    Naechste = 1;
    std::fill(std::begin(schluesselPlatz_), std::end(schluesselPlatz_), std::int16_t{0});
    // The times table of multiplication stays as it is through the set: its weights are made
    // once.
    malGewichte_.Aktualisieren(MalTabelle, MalSchwereHaeufiger, Quadrataufgaben, QuadrataufgabenBis,
                               Schwierigkeit);
    malGewichte_.Festhalten(true);
    if (Abkuerzungen) {
        KombinationslistenBilden();
        abkuerzungen_.Vorbereiten(*this, PlusKombinationen, PlusKombinationenAnzahl,
                                  MinusKombinationen, MinusKombinationenAnzahl,
                                  Einstellungsfehler(), kandidaten_, malGewichte_, geteiltGewichte_,
                                  Schwierigkeit);
    } else {
        abkuerzungen_.Vergessen();
    }
    // When every draw fails, a trivial failure is drawn again up to 31 times and the last one
    // stands; it is distributed like the first, so one draw is enough.
    const bool scheiternTrivial = abkuerzungen_.Gueltig() && IstTrivial(TGSAufgabe{});
    // The same holds when every problem, failed or not, is trivial: the last of 31 draws is
    // distributed like the first.
    bool jedeTrivial = true;
    const bool an[4] = {PlusKommtVor, MinusKommtVor, MalKommtVor, GeteiltKommtVor};
    for (int s = 0; s < 4; ++s)
        jedeTrivial =
            jedeTrivial && (!an[s] || !abkuerzungen_.Moeglich(s) || abkuerzungen_.NurTrivial(s));
    const bool allesTrivial = abkuerzungen_.Gueltig() && scheiternTrivial && jedeTrivial;
    const int zuege = abkuerzungen_.Gueltig() && (abkuerzungen_.ZugScheitert() || allesTrivial)
                          ? 1
                          : MaxZuegeJeRunde;
    for (int runde = 1; runde <= MaxRunden && Naechste <= MaxAufgaben; ++runde) {
        TGSAufgabe p;
        // A failed draw reads 0 + 0; when that is trivial, only the last draw's failure stands.
        // Hidden digits are chosen only for the draw that stands.
        Ziehen(p, scheiternTrivial && zuege > 1, false);
        for (int zug = 1; zug < zuege && IstTrivial(p); ++zug)
            Ziehen(p, scheiternTrivial && zug + 1 < zuege, false);
        if (p.Meldung.empty())
            ZiffernwahlBestimmen(p);
        if (SchluesselEintragen(SchluesselVon(p), Naechste))
            Aufgaben[Naechste++] = std::move(p);
    }
    Anzahl = Naechste - 1;

    // Swapped twins of the additions, kept apart from the originals at the end of the set.
    for (int j = 1; j <= Anzahl && Naechste <= MaxAufgaben; ++j) {
        const TGSAufgabe& original = Aufgaben[j];
        if (original.Rechenart != TRechenart::Plus || original.Operand1 == original.Operand2)
            continue;
        TGSAufgabe zwilling = original;
        std::swap(zwilling.Operand1, zwilling.Operand2);
        for (auto& c : zwilling.Ziffernwahl)
            c = c == 0 ? 1 : c == 1 ? 0 : c;
        Aufgaben[Naechste++] = std::move(zwilling);
    }
    Anzahl = Naechste - 1;
    Naechste = 1;
    LetzteNochmal = false;
    malGewichte_.Festhalten(false);
    abkuerzungen_.Vergessen();
}

void TGSAufgabengenerator::KombinationslistenBilden() {
    PlusKombinationenAnzahl = 0;
    MinusKombinationenAnzahl = 0;
    const bool wieGewaehlt =
        Reihenfolge == TReihenfolge::gewaehlt || Reihenfolge == TReihenfolge::beide;
    const bool vertauscht =
        Reihenfolge == TReihenfolge::vertauscht || Reihenfolge == TReihenfolge::beide;
    for (Operandenart i = 1; i <= 7; ++i) {
        for (Operandenart k = 1; k <= i; ++k) {
            if (!Kombination[i][k])
                continue;
            if (wieGewaehlt)
                PlusKombinationen[++PlusKombinationenAnzahl] = {i, k};
            if (vertauscht)
                PlusKombinationen[++PlusKombinationenAnzahl] = {k, i};
            // O - O cannot cross a ten; O - O and T - O cannot cross a hundred.
            if ((i * k == 1 && ZUModus == TUebergang::immer) ||
                (i * k <= 2 && HUModus == TUebergang::immer))
                continue;
            if (StellenDerArt[i] >= StellenDerArt[k] && wieGewaehlt)
                MinusKombinationen[++MinusKombinationenAnzahl] = {i, k};
            if (StellenDerArt[k] >= StellenDerArt[i] && vertauscht)
                MinusKombinationen[++MinusKombinationenAnzahl] = {k, i};
        }
    }
}

// The checks of the addition and subtraction settings that fail every draw.
const char* TGSAufgabengenerator::Einstellungsfehler() const {
    if (!PlusKommtVor && !MinusKommtVor)
        return nullptr;
    bool s1 = false, s2 = false;
    for (int p = 1; p <= 7; ++p) {
        s1 = s1 || Stellenwert[1][1][p];
        s2 = s2 || Stellenwert[2][1][p];
    }
    if (NurStellenwerte && !(s1 && s2))
        return QT_TRANSLATE_NOOP(
            "Generator", "In +/- (on bottom) there is at least one operand without chosen digits.");
    if (PlusKommtVor && NurKombination && !NurStellenwerte && PlusKombinationenAnzahl == 0)
        return QT_TRANSLATE_NOOP("Generator", "Choose problem type for plus!");
    if (MinusKommtVor && NurKombination && !NurStellenwerte && MinusKombinationenAnzahl == 0)
        return QT_TRANSLATE_NOOP("Generator", " Choose problem type for minus!");
    return nullptr;
}

void TGSAufgabengenerator::ZieheAufgabe(TGSAufgabe& a) {
    Ziehen(a, false, true);
}

void TGSAufgabengenerator::Ziehen(TGSAufgabe& a, bool fehlschlagVerworfen, bool ziffernwahl) {
    // Copied from one empty record: clearing a temporary costs more, once a draw at a time.
    static const TGSAufgabe leer;
    a = leer;
    // Within a problem set the lists were made with the settings, which stay the same.
    if (!abkuerzungen_.Gueltig())
        KombinationslistenBilden();
    if (const char* f =
            abkuerzungen_.Gueltig() ? abkuerzungen_.Einstellungsfehler() : Einstellungsfehler())
        a.Melden(f);

    if (a.Meldung.empty()) {
        const bool an[4] = {PlusKommtVor, MinusKommtVor, MalKommtVor, GeteiltKommtVor};
        int strategien[4];
        int anzahl = 0;
        for (int s = 0; s < 4; ++s)
            if (an[s])
                strategien[anzahl++] = s;
        if (anzahl == 0)
            a.Melden(QT_TRANSLATE_NOOP("Generator", "Choose problem type!"));
        else
            Aufrufen(strategien[Zufall(anzahl)], a, fehlschlagVerworfen);
    }

    // A failed problem's hidden digits belong to the numbers it had before they are cleared.
    if (a.Meldung.empty() ? ziffernwahl : !fehlschlagVerworfen)
        ZiffernwahlBestimmen(a);
    if (!a.Meldung.empty()) {
        a.Operand1 = 0;
        a.Operand2 = 0;
        a.Rechenart = TRechenart::Plus;
    }
}

void TGSAufgabengenerator::Aufrufen(int s, TGSAufgabe& a, bool fehlschlagVerworfen) {
    const bool abkuerzen = abkuerzungen_.Gueltig();
    const TAbkuerzungen::Aufrufweise weise =
        abkuerzen ? abkuerzungen_.Aufrufe(s) : TAbkuerzungen::Aufrufweise{};
    verworfen_ = abkuerzen && fehlschlagVerworfen;
    if (weise.stichprobe) {
        TSuchlauf lauf{TSuche::Aufrufe, weise.aufrufe};
        lauf.strategie = s;
        lauf.aufgabe = &a;
        Stichprobe(lauf);
    } else {
        zusammengefassteAufrufe_ = weise.zusammengefasst;
        for (int aufruf = 1; aufruf <= weise.aufrufe; ++aufruf) {
            verworfen_ = abkuerzen && (fehlschlagVerworfen || aufruf < weise.aufrufe);
            Aufruf(s, a);
            if (a.Meldung.empty())
                break;
        }
    }
    verworfen_ = false;
    zusammengefassteAufrufe_ = 1;
}

void TGSAufgabengenerator::Aufruf(int s, TGSAufgabe& a) {
    using Strategie = void (TGSAufgabengenerator::*)(TGSAufgabe&);
    static constexpr Strategie alle[4] = {
        &TGSAufgabengenerator::PlusAufgabe, &TGSAufgabengenerator::MinusAufgabe,
        &TGSAufgabengenerator::MalAufgabe, &TGSAufgabengenerator::GeteiltAufgabe};
    (this->*alle[s])(a);
    // Every search that ends a call is followed by its message.
    if (aufrufBeendet_) {
        ZufallZurueck(ende_);
        aufrufBeendet_ = false;
    }
}

void TGSAufgabengenerator::ZiffernwahlBestimmen(TGSAufgabe& a) {
    const std::int32_t laengen[3] = {Laenge(a.Operand1), Laenge(a.Operand2), Laenge(a.Ergebnis)};
    // A number is blank in column j when its text is shorter than j.
    auto leer = [&](int c, int j) { return laengen[c] < j; };
    // Only a minus sign can stand beyond the tenth column; it is never hidden.
    const int w = std::min<int>(Stellenbreite(a), ZiffernwahlSpalten);
    for (int j = 1; j <= w; ++j) {
        int c = Zufall(3);
        if (c == 0 && leer(0, j))
            c = 1;
        if (c == 1 && leer(1, j))
            c = 2;
        if (c == 2 && leer(2, j))
            c = 0;
        if (c == 0 && leer(0, j))
            c = 1;
        if (c == 1 && leer(1, j))
            c = 2;
        a.Ziffernwahl[j] = static_cast<std::uint8_t>(c);
    }
}

bool TGSAufgabengenerator::GleicheAufgabe(const TGSAufgabe& a, const TGSAufgabe& b) {
    if (a.Rechenart != b.Rechenart || a.PlatzhalterPos != b.PlatzhalterPos)
        return false;
    if (a.Operand1 == b.Operand1 && a.Operand2 == b.Operand2)
        return true;
    return a.Rechenart == TRechenart::Plus && a.Operand1 == b.Operand2 && a.Operand2 == b.Operand1;
}

// Equal keys exactly when GleicheAufgabe holds: an addition keeps its operands in order of size.
TGSAufgabengenerator::Schluessel TGSAufgabengenerator::SchluesselVon(const TGSAufgabe& p) {
    Schluessel k{p.Operand1, p.Operand2, p.PlatzhalterPos, p.Rechenart};
    if (p.Rechenart == TRechenart::Plus && k.erster > k.zweiter)
        std::swap(k.erster, k.zweiter);
    return k;
}

// Among a few problems a look at each is quicker than the hash.
bool TGSAufgabengenerator::SchluesselEintragen(const Schluessel& k, std::int32_t index) {
    const bool wenige = index <= 8;
    if (wenige && std::find(schluessel_ + 1, schluessel_ + index, k) != schluessel_ + index)
        return false;
    const std::uint32_t h =
        static_cast<std::uint32_t>(k.erster) * 0x9E3779B1u ^
        static_cast<std::uint32_t>(k.zweiter) * 0x85EBCA77u ^
        (static_cast<std::uint32_t>(k.platzhalter) << 2 | static_cast<std::uint32_t>(k.rechenart)) *
            0xC2B2AE3Du;
    for (std::uint32_t platz = h >> 22;; platz = (platz + 1) % SchluesselPlaetze) {
        std::int16_t& eintrag = schluesselPlatz_[platz];
        if (eintrag == 0) {
            eintrag = static_cast<std::int16_t>(index);
            schluessel_[index] = k;
            return true;
        }
        if (!wenige && schluessel_[eintrag] == k)
            return false;
    }
}

bool TGSAufgabengenerator::IstTrivial(const TGSAufgabe& p) const {
    return Regeln::IstTrivial(*this, p);
}

void TGSAufgabengenerator::NaechsteAufgabe(TGSAufgabe& a) {
    if (LetzteNochmal) {
        a = LetzteAufgabe;
        LetzteNochmal = false;
        return;
    }
    if (Naechste > Anzahl) {
        // Each half is mixed within itself so that swapped twins stay far from their originals.
        const std::int32_t h = Anzahl / 2;
        if (h > 2) {
            for (int i = 0; i < 301; ++i) {
                std::int32_t x = Zufall(h) + 1;
                std::int32_t y = Zufall(h) + 1;
                if (x != y)
                    std::swap(Aufgaben[x], Aufgaben[y]);
                x = Zufall(Anzahl - h) + h + 1;
                y = Zufall(Anzahl - h) + h + 1;
                if (x != y)
                    std::swap(Aufgaben[x], Aufgaben[y]);
            }
            const std::int32_t t = Anzahl / 3;
            if (t > 2) {
                for (int i = 0; i < 101; ++i) {
                    const std::int32_t x = Zufall(t) + t;
                    const std::int32_t y = Zufall(t) + t;
                    if (x != y)
                        std::swap(Aufgaben[x], Aufgaben[y]);
                }
            }
        }
        Naechste = 1;
    }
    // Before the first set Anzahl is 0; the empty record at index 1 is handed out then.
    a = Aufgaben[std::clamp<std::int32_t>(Naechste, 1, MaxAufgaben)];
    LetzteAufgabe = a;
    ++Naechste;
}

void TGSAufgabengenerator::LetzteWiederholen() {
    LetzteNochmal = true;
}

std::int32_t TGSAufgabengenerator::Stellenbreite(const TGSAufgabe& p) {
    return std::max({Laenge(p.Operand1), Laenge(p.Operand2), Laenge(p.Ergebnis)});
}

void TGSAufgabengenerator::VorzeichenVerteilen(std::int32_t& a, std::int32_t& b, TDreiwahl mode,
                                               std::int32_t value) {
    if (mode == TDreiwahl::nein)
        return;
    if (Zufall(10) <= 3)
        a = -a;
    if (mode == TDreiwahl::ja) {
        if (Zufall(10) <= 3)
            b = -b;
    } else if (a >= 0 && value >= 0) {
        b = -b;
    } else if (Zufall(10) <= 3) {
        b = -b;
    }
}

TPlatzhalterPos TGSAufgabengenerator::PlatzhalterWaehlen(bool enabled) {
    if (!enabled)
        return TPlatzhalterPos::Ergebnis;
    TPlatzhalterPos liste[3];
    int n = 0;
    if (PlatzhalterOp1)
        liste[n++] = TPlatzhalterPos::Operand1;
    if (PlatzhalterOp2)
        liste[n++] = TPlatzhalterPos::Operand2;
    if (PlatzhalterErg)
        liste[n++] = TPlatzhalterPos::Ergebnis;
    return n == 0 ? TPlatzhalterPos::Ergebnis : liste[Zufall(n)];
}

void TGSAufgabengenerator::StrategieBeginnen(TGSAufgabe& a, TRechenart rechenart, bool null) {
    KleinsterOperand = null ? 0 : 1;
    a.MeldungLoeschen();
    a.Rechenart = rechenart;
}

void TGSAufgabengenerator::Melden(TGSAufgabe& a, const char* vorlage, std::int32_t zahl) const {
    if (verworfen_)
        Melden(a, vorlage);
    else
        a.Melden(vorlage, {zahl});
}

void TGSAufgabengenerator::Eintragen(TGSAufgabe& a, std::int64_t x, std::int64_t y,
                                     std::int64_t erg, std::int64_t rest, bool platzhalter) {
    a.PlatzhalterPos = PlatzhalterWaehlen(platzhalter);
    if (!Regeln::PasstIn32Bit(x) || !Regeln::PasstIn32Bit(y) || !Regeln::PasstIn32Bit(erg)) {
        // The record holds 32-bit numbers; a problem beyond them would show a wrong result.
        // A failure that is thrown away need not write out its numbers.
        if (a.Meldung.empty() && verworfen_)
            Melden(a, Meldungen::ZahlenZuGross);
        else if (a.Meldung.empty())
            a.Melden(Meldungen::ZahlenZuGross, {x, Rechenzeichen(a.Rechenart), y, erg});
        x = y = erg = rest = 0;
    }
    a.Operand1 = static_cast<std::int32_t>(x);
    a.Operand2 = static_cast<std::int32_t>(y);
    a.Ergebnis = static_cast<std::int32_t>(erg);
    a.Rest = static_cast<std::int32_t>(rest);
}
