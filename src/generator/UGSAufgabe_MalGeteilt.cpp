// SPDX-License-Identifier: GPL-3.0-or-later
#include "Meldungen.h"
#include "Regeln.h"
#include "UGSAufgabe.h"

#include "Zehnerpotenzen.h"
#include "Zufall.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

using zehner::Stellenindex;

// Draws the number of digits, then how many of them are trailing zeros, then the significant part
// in front. With d = 4 and z = 2, a two-digit part such as 37 becomes 3700. KleinsterOperand goes
// into the lower bound of that part, so callers must have set it before.
std::int32_t TGSAufgabengenerator::SchriftlichZahl(std::int32_t k) {
    k = std::clamp(k, 1, 13);
    const std::int32_t d1 = Stellenintervall[k], d2 = Stellenintervall[k + 1];
    const std::int32_t d = Stellenindex(d1 + Zufall(d2 - d1 + 1));
    std::int32_t zLo, zHi;
    Regeln::SchriftlichNullen(*this, k, d, zLo, zHi);
    const std::int32_t z = std::max(zLo + Zufall(zHi - zLo + 1), 0);
    const std::int32_t n = d - z;
    const std::int32_t lo = Regeln::KleinsteSignifikante(n, KleinsterOperand);
    const std::int32_t hi = GroessteZahlMitStellen[n];
    return static_cast<std::int32_t>((lo + Zufall(hi - lo + 1)) * zehner::Hoch(z));
}

void TGSAufgabengenerator::MalAufgabe(TGSAufgabe& aufgabe) {
    StrategieBeginnen(aufgabe, TRechenart::Mal, NullMalGeteilt);
    std::int32_t a = 0, b = 0;

    switch (MalArt) {
    case TMalArt::Einmaleins: {
        malGewichte_.Aktualisieren(MalTabelle, MalSchwereHaeufiger, Quadrataufgaben,
                                   QuadrataufgabenBis, Schwierigkeit);
        std::int32_t reihe = 0, faktor = 0;
        // Without a selectable cell a and b stay 0 and the call still runs through
        // MalAbschliessen. Eintragen leaves a message that is already set alone.
        if (malGewichte_.Waehlen(reihe, faktor)) {
            a = faktor;
            b = reihe;
        } else {
            Melden(aufgabe, QT_TRANSLATE_NOOP("Generator", "Choose times table entries!"));
        }
        break;
    }
    case TMalArt::Schriftlich:
        a = SchriftlichZahl(1);
        b = SchriftlichZahl(5);
        break;
    case TMalArt::Intervalle: {
        auto imIntervall = [](std::int32_t von, std::int32_t bis) {
            // The width is taken in 64 bits because the difference of two 32-bit bounds can
            // overflow. The bounds may stand in either order: 9 and 3 give a width of 7 and the
            // numbers 3 to 9.
            const std::int64_t breite = std::llabs(std::int64_t{bis} - von) + 1;
            return static_cast<std::int32_t>(std::min(von, bis) + ZufallGross(breite));
        };
        a = imIntervall(Faktor1Von, Faktor1Bis);
        b = imIntervall(Faktor2Von, Faktor2Bis);
        break;
    }
    default:
        if (BesondereProdukteAnzahl <= 0) {
            Melden(aufgabe, QT_TRANSLATE_NOOP("Generator", "Choose multiplication problem type."));
        } else {
            const auto& paar = BesondereProdukte[Zufall(std::min(BesondereProdukteAnzahl, 8)) + 1];
            a = ZahlDerArt(paar[0]);
            b = ZahlDerArt(paar[1]);
        }
        break;
    }

    MalAbschliessen(aufgabe, a, b);
}

void TGSAufgabengenerator::MalAbschliessen(TGSAufgabe& aufgabe, std::int32_t a, std::int32_t b) {
    // The value 1 tells that no number is negative yet.
    VorzeichenVerteilen(a, b, NegativMalGeteilt, 1);
    // Multiplying in 64 bits lets Eintragen see a product that is too large: 99999 x 99999 is
    // rejected with a message instead of wrapping around.
    Eintragen(aufgabe, a, b, std::int64_t{a} * b, 0, PlatzhalterMalGeteilt);
}

void TGSAufgabengenerator::GeteiltAufgabe(TGSAufgabe& aufgabe) {
    StrategieBeginnen(aufgabe, TRechenart::Geteilt, NullMalGeteilt);
    std::int64_t a = 0, b = 1;

    bool tabelleLeer = false;
    if (GeteiltArt == TGeteiltArt::Einmaleins) {
        // This must come before Aktualisieren, which makes the weights from the table as it stands
        // then.
        Regeln::GeteiltZellenLoeschen(GeteiltTabelle, MinErgebnisDivision);
        geteiltGewichte_.Aktualisieren(GeteiltTabelle, GeteiltSchwereHaeufiger, false, 0,
                                       Schwierigkeit);
        tabelleLeer = geteiltGewichte_.Gesamt() == 0;
        if (tabelleLeer)
            Melden(aufgabe,
                   QT_TRANSLATE_NOOP("Generator", "Choose times table entries for division!"));
    }

    TDreiwahl restModus = RestModus;
    if (restModus == TDreiwahl::ja)
        restModus = Zufall(10) < 5 ? TDreiwahl::nein : TDreiwahl::immer;
    const bool mitRest = restModus == TDreiwahl::immer;

    if (GeteiltArt == TGeteiltArt::Einmaleins) {
        if (!tabelleLeer) {
            // Up to 50 choices of a cell: a divisor of 1 leaves no remainder, so while one is
            // wanted it is chosen again, and the 50th choice stands.
            std::int64_t d = 1, q = 0;
            Suchen(TSuche::Teiler, mitRest ? 50 : 1, d, q, [&] {
                std::int32_t zeile, spalte;
                geteiltGewichte_.Waehlen(zeile, spalte);
                d = zeile;
                q = spalte;
                return !(mitRest && d == 1);
            });
            b = d;
            a = d * q;
            if (mitRest) {
                // The dividend is moved off the multiple d * q by a nonzero r, within
                // KleinsterOperand and 100. For d = 7 and q = 8, lo is -6 and hi is 5; draws from
                // 0 up are raised by one, so r is -6 to -1 or 1 to 6 and the dividend 50 to 62
                // without 56. A negative r lowers the quotient: 50 : 7 is 7 remainder 1.
                const std::int64_t lo = std::max<std::int64_t>(-(d - 1), -a + KleinsterOperand);
                std::int64_t hi = std::min<std::int64_t>(d - 1, 100 - a) - 1;
                if (hi < lo)
                    hi = lo;
                std::int64_t r = lo + ZufallGross(hi - lo + 1);
                if (r >= 0)
                    ++r;
                a += r;
            }
        }
    } else if (mitRest) {
        // The result is not tested: when the tries run out, the pair of the last one stays in a
        // and b.
        Suchen(TSuche::MitRest, 501, a, b, [&] {
            a = SchriftlichZahl(9);
            b = SchriftlichZahl(13);
            return Regeln::MitRestPasst(*this, a, b);
        });
        // With zero allowed the last try may leave the divisor 0, which has no quotient.
        if (b == 0)
            Melden(aufgabe,
                   QT_TRANSLATE_NOOP("Generator",
                                     "Couldn't find division with a divisor other than 0."));
    } else {
        Suchen(TSuche::OhneRest, 101, a, b, [&] {
            // The divisor is never 0.
            const std::int32_t gemerkt = KleinsterOperand;
            // SchriftlichZahl reads its minimum from this field, so it is raised for the divisor
            // alone and put back before the dividend is made. A divisor of 0 would keep
            // OhneRestRunde counting zeros forever.
            KleinsterOperand = 1;
            b = SchriftlichZahl(13);
            KleinsterOperand = gemerkt;
            return OhneRestRunde(b, a) >= MinErgebnisDivision;
        });
        if (!Regeln::QuotientReicht(*this, a, b))
            Melden(aufgabe, Meldungen::KeinRestAb, MinErgebnisDivision);
    }

    // The symmetric limits leave out -2147483648, whose negation and whose division by -1
    // overflow. Quotient and remainder are computed from x and y after the signs are set, so they
    // match the record; the remainder takes the dividend's sign, as in -17 : 5 = -3 remainder -2.
    std::int32_t x =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(a, -2147483647, 2147483647));
    std::int32_t y = static_cast<std::int32_t>(b);
    VorzeichenVerteilen(x, y, NegativMalGeteilt, 1);
    if (y == 0)
        Eintragen(aufgabe, x, y, 0, 0, PlatzhalterMalGeteilt);
    else
        Eintragen(aufgabe, x, y, x / y, x % y, PlatzhalterMalGeteilt);
}

// One turn of a written division without remainder for the divisor b (never 0).
std::int64_t TGSAufgabengenerator::OhneRestRunde(std::int64_t b, std::int64_t& a) {
    std::int32_t nullen = 0;
    for (std::int64_t rest = b; rest % 10 == 0; rest /= 10)
        ++nullen;
    // Zeros of the divisor carry over to the dividend, so the quotient needs only the rest. If 3
    // to 4 are wanted and the divisor is 1200, the quotient gets 1 to 2.
    const std::int32_t zLo = std::max(Stellenintervall[11] - nullen, 0);
    const std::int32_t zHi = std::max(Stellenintervall[12] - nullen, zLo);
    // More zeros than a 7-digit dividend can hold change nothing but the range of p.
    std::int32_t z = std::min(zLo + Zufall(zHi - zLo + 1), 9);

    // Give up the quotient's zeros one at a time until its significant part has more than 11
    // values to choose from.
    std::int64_t p = 1, qLo = 0, qHi = 0;
    // The range belongs to the p of the same pass, so both are renewed together. If p = 100 allows
    // only 3 to 9, the spread of 6 is too small and p = 10 is tried; z drops below 0 once p = 1
    // has been used.
    do {
        p = zehner::Hoch(z);
        Regeln::Quotientenbereich(*this, b, p, qLo, qHi);
        --z;
    } while (!(qHi - qLo > 10 || z < 0));

    // A minimum above qHi is left out here; the caller then rejects the turn by the returned
    // quotient.
    if (MinErgebnisDivision <= qHi && MinErgebnisDivision > qLo)
        qLo = MinErgebnisDivision;
    const std::int64_t quotient = (qLo + ZufallGross(qHi - qLo + 1)) * p;
    a = b * quotient;
    return quotient;
}
