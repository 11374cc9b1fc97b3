#include "UGSAufgabe.h"

#include "Zufall.h"

#include <algorithm>
#include <utility>

namespace {

// Mode 0 forbids crossing, mode 2 demands it, mode 1 sets no rule. For addition the sum of the
// two place parts is compared with the step (10 or 100); for subtraction the parts themselves.
// With "reaching counts", a sum that just reaches the step (or a subtraction that lands on a
// round number) counts as crossing.
bool Uebergang(std::uint8_t modus, bool erreichenZaehlt, bool minus, std::int64_t u, std::int64_t v,
               std::int64_t schritt) {
    if (modus != 0 && modus != 2)
        return true;
    const bool ohne = modus == 0;
    if (!minus) {
        if (erreichenZaehlt)
            return ohne ? u + v < schritt : u + v >= schritt;
        return ohne ? u + v <= schritt : u + v > schritt;
    }
    if (erreichenZaehlt)
        return ohne ? (u > v || v == 0) : u <= v;
    return ohne ? u >= v : u < v;
}

} // namespace

bool TGSAufgabengenerator::KandidatZiehen(bool minus, std::int32_t a, std::int32_t grenze,
                                          Operandenart art, std::int32_t& b) {
    // Settings the window cannot produce could ask for more candidates than there are slots.
    grenze = std::min(grenze, 1000);
    // The rules depend on the candidate's last one or two digits only; decide each once.
    bool zehner[10], hunderter[100];
    for (int v = 0; v < 10; ++v)
        zehner[v] = Uebergang(ZUModus, ErgZehner, minus, a % 10, v, 10);
    for (int v = 0; v < 100; ++v)
        hunderter[v] = Uebergang(HUModus, ErgHunderter, minus, a % 100, v, 100);
    std::int32_t anzahl = 0;
    for (std::int32_t j = 0; j <= grenze; ++j) {
        Kandidat[j] = (art == 0 || ArtDerZahl[j] == art) && zehner[j % 10] && hunderter[j % 100];
        anzahl += Kandidat[j];
    }
    if (!NullKommtVor && grenze >= 0 && Kandidat[0]) {
        Kandidat[0] = false;
        --anzahl;
    }
    if (anzahl == 0)
        return false;
    std::int32_t r = Zufall(anzahl);
    for (std::int32_t j = 0; j <= grenze; ++j)
        if (Kandidat[j] && r-- == 0) {
            b = j;
            break;
        }
    return true;
}

std::int32_t TGSAufgabengenerator::ZahlDerArt(Operandenart k) {
    auto ziffer = [] { return 1 + Zufall(9); };
    switch (k) {
    case 1:
        return KleinsterOperand + Zufall(10 - KleinsterOperand);
    case 2:
        return 10 * ziffer();
    case 3: {
        const std::int32_t e = ziffer();
        return e + 10 * ziffer();
    }
    case 4:
        return 100 * ziffer();
    case 5: {
        const std::int32_t e = ziffer();
        return e + 100 * ziffer();
    }
    case 6: {
        const std::int32_t z = ziffer();
        return 10 * z + 100 * ziffer();
    }
    case 7: {
        const std::int32_t e = ziffer();
        const std::int32_t z = ziffer();
        return e + 10 * z + 100 * ziffer();
    }
    default:
        return 0;
    }
}

std::int32_t TGSAufgabengenerator::StellenwertZahl(std::int32_t o) {
    o = std::clamp(o, 1, 2);
    std::int32_t v = 0;
    for (int versuch = 1; versuch <= 101; ++versuch) {
        v = 0;
        std::int32_t stelle = 1;
        for (int p = 1; p <= 7; ++p, stelle *= 10) {
            if (!Stellenwert[o][1][p])
                continue;
            const std::int32_t d = Stellenwert[o][2][p] ? 1 + Zufall(9) : Zufall(10);
            v += d * stelle;
        }
        if (NullKommtVor || v != 0)
            break;
    }
    return v;
}

void TGSAufgabengenerator::PlusAufgabe(TGSAufgabe& aufgabe) {
    KleinsterOperand = NullKommtVor ? 0 : 1;
    StrategieBeginnen(aufgabe);
    aufgabe.Rechenart = 0;
    const std::int64_t raum = Zahlenraum;
    std::int32_t a = 0, b = 0;

    if (NurStellenwerte) {
        for (int versuch = 1; versuch <= 101; ++versuch) {
            a = StellenwertZahl(1);
            b = StellenwertZahl(2);
            if (std::int64_t{a} + b <= raum)
                break;
        }
        if (std::int64_t{a} + b > raum)
            Melde(aufgabe, "Couldn't find addition problem in chosen operand interval.");
    } else if (NurKombination) {
        if (PlusKombinationenAnzahl == 0)
            Melde(aufgabe, "Choose problem type for plus!");
        for (int versuch = 1; versuch <= 10 && PlusKombinationenAnzahl > 0; ++versuch) {
            const Kombi kombi = PlusKombinationen[Zufall(PlusKombinationenAnzahl) + 1];
            const std::int32_t hoechsteB = HoechsteZahlDerArt[kombi.zweite];
            std::int64_t lo = 0;
            if (HUModus == 2)
                lo = std::max(0, 101 - hoechsteB % 100);
            const std::int64_t hi = std::min<std::int64_t>(HUModus == 2 ? 899 : 1000, raum);
            bool gefunden = false;
            for (int zug = 1; zug <= 30 && !gefunden; ++zug) {
                a = ZahlDerArt(kombi.erste);
                gefunden = lo <= a && a <= hi &&
                           (ZUModus == 2   ? a % 10 >= 2
                            : HUModus == 2 ? a % 100 >= 2
                                           : true);
            }
            if (!gefunden)
                Melde(aufgabe, "Couldn't find augend for addition problem.");
            const std::int64_t grenze = std::min<std::int64_t>(hoechsteB, raum - a);
            if (!KandidatZiehen(false, a,
                                static_cast<std::int32_t>(std::max<std::int64_t>(grenze, -1)),
                                kombi.zweite, b))
                Melde(aufgabe, "Couldn't find addend for " + std::to_string(a) + ".");
            if (std::int64_t{a} + b <= raum)
                break;
        }
    } else {
        std::int64_t hi = raum;
        if (HUModus == 2)
            hi -= ErgHunderter ? 100 : 101;
        else if (ZUModus == 2)
            hi -= ErgZehner ? 10 : 11;
        else if (!NullKommtVor)
            hi -= 1;
        bool gefunden = false;
        for (int zug = 1; zug <= 100 && !gefunden; ++zug) {
            a = static_cast<std::int32_t>(KleinsterOperand +
                                          ZufallGross(hi - KleinsterOperand + 1));
            gefunden = ZUModus == 2   ? a % 10 >= (ErgZehner ? 1 : 2)
                       : HUModus == 2 ? a % 100 >= (ErgHunderter ? 1 : 2)
                                      : true;
        }
        if (!gefunden)
            Melde(aufgabe, "Couldn't find augend for addition problem.");
        if (ZUModus == 1 && HUModus == 1) {
            b = static_cast<std::int32_t>(KleinsterOperand +
                                          ZufallGross(raum - KleinsterOperand - a + 1));
        } else {
            const std::int64_t grenze = std::min(raum - a, std::int64_t{1000} - a);
            if (!KandidatZiehen(
                    false, a, static_cast<std::int32_t>(std::max<std::int64_t>(grenze, -1)), 0, b))
                Melde(aufgabe, "Couldn't find 2nd operand for " + std::to_string(a) + ".");
        }
    }

    // Only the sign of the value matters, so a sum beyond 32 bits is passed as its sign.
    const std::int64_t summe = std::int64_t{a} + b;
    VorzeichenVerteilen(a, b, NegativPlusMinus, summe >= 0 ? 0 : -1);
    Eintragen(aufgabe, a, b, std::int64_t{a} + b, 0, PlatzhalterPlusMinus);
}

void TGSAufgabengenerator::MinusAufgabe(TGSAufgabe& aufgabe) {
    KleinsterOperand = NullKommtVor ? 0 : 1;
    StrategieBeginnen(aufgabe);
    aufgabe.Rechenart = 1;
    const std::int64_t raum = Zahlenraum;
    const std::int32_t k = KleinsterOperand;
    std::int32_t a = 0, b = 0;
    auto zweiterFehlt = [&] {
        Melde(aufgabe, "Couldn't find 2nd operand suitable for " + std::to_string(a) + ".");
    };

    if (NurStellenwerte) {
        bool annehmbar = false;
        for (int versuch = 1; versuch <= 101 && !annehmbar; ++versuch) {
            a = StellenwertZahl(1);
            b = StellenwertZahl(2);
            annehmbar = NullKommtVor || a != b;
            if (NegativPlusMinus == 0 && a < b)
                std::swap(a, b);
            if (std::int64_t{a} - b > raum)
                annehmbar = false;
        }
        if (!annehmbar)
            Melde(aufgabe, "Couldn't find subtraction without negative numbers or zero.");
    } else if (NurKombination) {
        if (MinusKombinationenAnzahl == 0) {
            Melde(aufgabe, " Choose problem type for minus!");
        } else {
            const Kombi kombi = MinusKombinationen[Zufall(MinusKombinationenAnzahl) + 1];
            std::int32_t lo = 2 * k;
            if (ZUModus == 2)
                lo = ErgZehner ? 10 : 11;
            if (HUModus == 2)
                lo = ErgHunderter ? 100 : 101;
            const std::int32_t m = HoechsteZahlDerArt[kombi.zweite] % 100;
            bool gefunden = false;
            for (int zug = 1; zug <= 100 && !gefunden; ++zug) {
                a = ZahlDerArt(kombi.erste);
                if (lo > a || a > raum)
                    continue;
                if (ZUModus == 2)
                    gefunden = a % 10 >= 1 && a % 10 <= 8 && (HUModus != 2 || m > a % 100);
                else if (HUModus == 2)
                    gefunden = a % 100 >= 1 && m > a % 100;
                else
                    gefunden = true;
            }
            if (!gefunden)
                Melde(aufgabe, "Couldn't find minuend for subtraction.");
            std::int32_t grenze = HoechsteZahlDerArt[kombi.zweite];
            if (grenze > a && NegativPlusMinus == 0)
                grenze = NullKommtVor ? a : a - 1;
            if (grenze < 0) {
                zweiterFehlt();
                grenze = 0;
            }
            if (!KandidatZiehen(true, a, grenze, kombi.zweite, b))
                zweiterFehlt();
        }
    } else {
        std::int32_t lo = NullKommtVor ? 1 : 0;
        if (HUModus == 2)
            lo = ErgHunderter ? 100 : 101;
        else if (ZUModus == 2)
            lo = ErgZehner ? 10 : 11;
        bool gefunden = false;
        for (int zug = 1; zug <= 100 && !gefunden; ++zug) {
            a = static_cast<std::int32_t>(2 * k + ZufallGross(raum - 2 * k + 1));
            gefunden = a >= lo && (ZUModus == 2   ? a % 10 >= 1 && a % 10 <= 8
                                   : HUModus == 2 ? a % 100 >= 1
                                                  : true);
        }
        if (!gefunden)
            Melde(aufgabe, "Couldn't find minuend.");
        const std::int64_t oben = NegativPlusMinus == 0 ? a : raum + k;
        if (ZUModus == 1 && HUModus == 1) {
            b = static_cast<std::int32_t>(k + ZufallGross(oben - 2 * k + 1));
        } else {
            const std::int32_t grenze = NegativPlusMinus == 0 ? a - k : 999;
            if (!KandidatZiehen(true, a, grenze, 0, b))
                zweiterFehlt();
        }
    }

    const std::int64_t differenz = std::int64_t{a} - b;
    VorzeichenVerteilen(a, b, NegativPlusMinus, differenz >= 0 ? 0 : -1);
    Eintragen(aufgabe, a, b, std::int64_t{a} - b, 0, PlatzhalterPlusMinus);
}
