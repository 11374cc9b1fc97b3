#include "Chance.h"
#include "Meldungen.h"
#include "Regeln.h"
#include "UGSAufgabe.h"

#include "Zufall.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

std::int32_t TGSAufgabengenerator::KleinsterKandidat(bool minus, std::int32_t a, Operandenart art) {
    const std::uint32_t schluessel = static_cast<std::uint32_t>(ZUModus) |
                                     static_cast<std::uint32_t>(HUModus) << 2 | ErgZehner << 4 |
                                     ErgHunderter << 5 | NullKommtVor << 6;
    if (schluessel != kandidatenSchluessel_) {
        std::fill_n(&kleinsterKandidat_[0][0][0], 2 * 8 * 100, std::int16_t{-2});
        for (auto& sorte : kandidatenzahlen_)
            for (auto& art : sorte)
                for (auto& zahlen : art)
                    zahlen.clear();
        kandidatenSchluessel_ = schluessel;
    }
    std::int16_t& kleinster = kleinsterKandidat_[minus][art & 7][a % 100];
    if (kleinster == -2) {
        // The rule sees a candidate's last two digits and whether it has hundreds (its kind
        // follows from these), so the smallest candidate of each sort lies below 200.
        const Regeln::TKandidatenregel regel(*this, minus, a, art);
        kleinster = -1;
        for (std::int16_t j = 0; j < 200 && kleinster < 0; ++j)
            if (regel.passt(j))
                kleinster = j;
    }
    return kleinster;
}

// How many candidates of each sort lie in 0..j, for every j up to 1000, made when first needed
// while the crossing and zero settings stay the same.
const std::vector<std::int16_t>& TGSAufgabengenerator::Kandidatenzahlen(bool minus, std::int32_t a,
                                                                        Operandenart art) {
    KleinsterKandidat(minus, a, art); // drops the tables when the settings have changed
    std::vector<std::int16_t>& zahlen = kandidatenzahlen_[minus][art & 7][a % 100];
    if (zahlen.empty()) {
        const Regeln::TKandidatenregel regel(*this, minus, a, art);
        zahlen.resize(1001);
        std::int16_t n = 0;
        for (std::int32_t j = 0; j <= 1000; ++j)
            zahlen[static_cast<std::size_t>(j)] = n += regel.passt(j);
    }
    return zahlen;
}

bool TGSAufgabengenerator::KandidatZiehen(bool minus, std::int32_t a, std::int32_t grenze,
                                          Operandenart art, std::int32_t& b) {
    // Settings the window cannot produce could ask for more candidates than there are slots.
    grenze = std::min(grenze, 1000);
    const std::int32_t kleinster = KleinsterKandidat(minus, a, art);
    if (kleinster < 0 || kleinster > grenze)
        return false;
    // Every candidate up to the limit alike: the (r + 1)-th in ascending order.
    const auto& zahlen = Kandidatenzahlen(minus, a, art);
    const auto ende = zahlen.begin() + grenze + 1;
    const std::int16_t r = static_cast<std::int16_t>(Zufall(*(ende - 1)));
    b = static_cast<std::int32_t>(std::upper_bound(zahlen.begin(), ende, r) - zahlen.begin());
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

// Which first operands of kind ka a combination accepts, and which of them have a candidate
// below their limit; from these the chance that a call with the kinds succeeds.
void TGSAufgabengenerator::KombiZaehlen(bool minus, Operandenart ka, Operandenart kb) {
    std::vector<std::int32_t>& gute = kombiGute_[minus][ka][kb];
    gute.clear();
    std::int32_t art = 0, annehmbar = 0;
    for (std::int16_t a = 0; a < 1000; ++a) {
        if (!Regeln::KannZahlDerArt(a, ka, KleinsterOperand))
            continue;
        ++art;
        if (!(minus ? Regeln::MinusKombiErsterPasst(*this, a, kb)
                    : Regeln::PlusKombiErsterPasst(*this, a, kb)))
            continue;
        ++annehmbar;
        const std::int64_t grenze = std::min<std::int64_t>(
            minus ? Regeln::MinusKombiGrenze(*this, a, kb) : Regeln::PlusKombiGrenze(*this, a, kb),
            1000);
        const std::int32_t kleinster = KleinsterKandidat(minus, a, kb);
        if (grenze >= 0 && kleinster >= 0 && kleinster <= grenze)
            gute.push_back(a);
    }
    machbar_.kombiErster[minus][ka][kb] = annehmbar > 0;
    machbar_.kombi[minus][ka][kb] = !gute.empty();
    // Addition draws its first operand up to 30 times, subtraction up to 100 times.
    const double zuege = minus ? 100 : 30;
    kombiErfolg_[minus][ka][kb] =
        annehmbar == 0 ? 0
                       : Chance(-std::expm1(zuege * std::log1p(-double(annehmbar) / art)) *
                                static_cast<double>(gute.size()) / annehmbar);
}

// The rules on the first operand see only its last two digits, and a larger one leaves a larger
// (subtraction) or smaller (addition) limit for the second; so the largest (smallest) hundred
// values of the drawn range stand for all.
bool TGSAufgabengenerator::AlleMachbar(bool minus, bool& ersterMoeglich) {
    const std::int64_t k = KleinsterOperand;
    const std::int64_t unten = minus ? 2 * k : k;
    const std::int64_t oben =
        std::max(unten, minus ? std::int64_t{Zahlenraum} : Regeln::PlusAlleErsterBis(*this));
    const std::int64_t von = minus ? std::max(unten, oben - 99) : unten;
    const std::int64_t bis = minus ? oben : std::min(oben, unten + 99);
    ersterMoeglich = false;
    for (std::int64_t a = von; a <= bis; ++a) {
        if (!(minus ? Regeln::MinusAlleErsterPasst(*this, a)
                    : Regeln::PlusAlleErsterPasst(*this, a)))
            continue;
        ersterMoeglich = true;
        if (Regeln::OhneUebergangsregel(*this))
            return true;
        const std::int64_t grenze =
            minus ? Regeln::MinusAlleGrenze(*this, a) : Regeln::PlusAlleGrenze(*this, a);
        const std::int32_t kleinster = KleinsterKandidat(minus, static_cast<std::int32_t>(a), 0);
        if (kleinster >= 0 && kleinster <= grenze)
            return true;
    }
    return false;
}

bool TGSAufgabengenerator::PlusMinusMachbar(bool minus) {
    KleinsterOperand = NullKommtVor ? 0 : 1;
    if (NurStellenwerte) {
        stellenwertwahl_[minus].Vorbereiten(*this, minus);
        return stellenwertwahl_[minus].Moeglich();
    }
    if (!NurKombination) {
        AllewahlVorbereiten(minus);
        return AlleMachbar(minus, machbar_.alleErster[minus]);
    }
    KombiwahlVorbereiten(minus);
    return kombiwahl_[minus].p > 0;
}

void TGSAufgabengenerator::PlusAufgabe(TGSAufgabe& aufgabe) {
    StrategieBeginnen(aufgabe, TRechenart::Plus, NullKommtVor);
    const std::int64_t raum = Zahlenraum;
    std::int32_t a = 0, b = 0;

    if (NurStellenwerte) {
        if (!StellenwertVersuche(false, a, b))
            aufgabe.Meldung = QT_TRANSLATE_NOOP(
                "Generator", "Couldn't find addition problem in chosen operand interval.");
    } else if (NurKombination) {
        if (PlusKombinationenAnzahl == 0)
            aufgabe.Meldung = QT_TRANSLATE_NOOP("Generator", "Choose problem type for plus!");
        for (int versuch = 1; versuch <= 10 && PlusKombinationenAnzahl > 0; ++versuch) {
            const Kombi kombi = PlusKombinationen[Zufall(PlusKombinationenAnzahl) + 1];
            if (!Kann(machbar_.kombi[0][kombi.erste][kombi.zweite]) && Verworfen(aufgabe))
                return;
            const int zuege = Kann(machbar_.kombiErster[0][kombi.erste][kombi.zweite]) ? 30 : 1;
            bool gefunden = false;
            for (int zug = 1; zug <= zuege && !gefunden; ++zug) {
                a = ZahlDerArt(kombi.erste);
                gefunden = Regeln::PlusKombiErsterPasst(*this, a, kombi.zweite);
            }
            if (!gefunden && Verworfen(aufgabe))
                return;
            if (!gefunden)
                aufgabe.Meldung =
                    QT_TRANSLATE_NOOP("Generator", "Couldn't find augend for addition problem.");
            const std::int64_t grenze = Regeln::PlusKombiGrenze(*this, a, kombi.zweite);
            if (!KandidatZiehen(false, a,
                                static_cast<std::int32_t>(std::max<std::int64_t>(grenze, -1)),
                                kombi.zweite, b)) {
                if (Verworfen(aufgabe))
                    return;
                aufgabe.Meldung = Einsetzen(Meldungen::KeinSummand, {std::to_string(a)});
            }
            // A message set in one attempt fails the call whatever the later attempts find.
            if (std::int64_t{a} + b <= raum || Verworfen(aufgabe))
                break;
        }
    } else {
        const std::int64_t hi = Regeln::PlusAlleErsterBis(*this);
        const int zuege = Kann(machbar_.alleErster[0]) ? 100 : 1;
        bool gefunden = false;
        for (int zug = 1; zug <= zuege && !gefunden; ++zug) {
            a = static_cast<std::int32_t>(KleinsterOperand +
                                          ZufallGross(hi - KleinsterOperand + 1));
            gefunden = Regeln::PlusAlleErsterPasst(*this, a);
        }
        if (!gefunden && Verworfen(aufgabe))
            return;
        if (!gefunden)
            aufgabe.Meldung =
                QT_TRANSLATE_NOOP("Generator", "Couldn't find augend for addition problem.");
        if (Regeln::OhneUebergangsregel(*this)) {
            b = static_cast<std::int32_t>(KleinsterOperand +
                                          ZufallGross(raum - KleinsterOperand - a + 1));
        } else {
            const std::int64_t grenze = Regeln::PlusAlleGrenze(*this, a);
            if (!KandidatZiehen(false, a,
                                static_cast<std::int32_t>(std::max<std::int64_t>(grenze, -1)), 0,
                                b)) {
                if (Verworfen(aufgabe))
                    return;
                aufgabe.Meldung = Einsetzen(Meldungen::KeinZweiterOperand, {std::to_string(a)});
            }
        }
    }

    PlusAbschliessen(aufgabe, a, b);
}

void TGSAufgabengenerator::PlusAbschliessen(TGSAufgabe& aufgabe, std::int32_t a, std::int32_t b) {
    // Only the sign of the value matters, so a sum beyond 32 bits is passed as its sign.
    const std::int64_t summe = std::int64_t{a} + b;
    VorzeichenVerteilen(a, b, NegativPlusMinus, summe >= 0 ? 0 : -1);
    Eintragen(aufgabe, a, b, std::int64_t{a} + b, 0, PlatzhalterPlusMinus);
}

void TGSAufgabengenerator::MinusAufgabe(TGSAufgabe& aufgabe) {
    StrategieBeginnen(aufgabe, TRechenart::Minus, NullKommtVor);
    const std::int64_t raum = Zahlenraum;
    const std::int32_t k = KleinsterOperand;
    std::int32_t a = 0, b = 0;
    auto zweiterFehlt = [&] {
        if (!Verworfen(aufgabe))
            aufgabe.Meldung =
                Einsetzen(Meldungen::KeinPassenderZweiterOperand, {std::to_string(a)});
    };

    if (NurStellenwerte) {
        if (!StellenwertVersuche(true, a, b))
            aufgabe.Meldung = QT_TRANSLATE_NOOP(
                "Generator", "Couldn't find subtraction without negative numbers or zero.");
    } else if (NurKombination) {
        if (MinusKombinationenAnzahl == 0) {
            aufgabe.Meldung = QT_TRANSLATE_NOOP("Generator", " Choose problem type for minus!");
        } else {
            const Kombi kombi = MinusKombinationen[Zufall(MinusKombinationenAnzahl) + 1];
            if (!Kann(machbar_.kombi[1][kombi.erste][kombi.zweite]) && Verworfen(aufgabe))
                return;
            const int zuege = Kann(machbar_.kombiErster[1][kombi.erste][kombi.zweite]) ? 100 : 1;
            bool gefunden = false;
            for (int zug = 1; zug <= zuege && !gefunden; ++zug) {
                a = ZahlDerArt(kombi.erste);
                gefunden = Regeln::MinusKombiErsterPasst(*this, a, kombi.zweite);
            }
            if (!gefunden && Verworfen(aufgabe))
                return;
            if (!gefunden)
                aufgabe.Meldung =
                    QT_TRANSLATE_NOOP("Generator", "Couldn't find minuend for subtraction.");
            std::int64_t grenze = Regeln::MinusKombiGrenze(*this, a, kombi.zweite);
            if (grenze < 0) {
                zweiterFehlt();
                grenze = 0;
            }
            if (!KandidatZiehen(true, a, static_cast<std::int32_t>(grenze), kombi.zweite, b))
                zweiterFehlt();
        }
    } else {
        const int zuege = Kann(machbar_.alleErster[1]) ? 100 : 1;
        bool gefunden = false;
        for (int zug = 1; zug <= zuege && !gefunden; ++zug) {
            a = static_cast<std::int32_t>(2 * k + ZufallGross(raum - 2 * k + 1));
            gefunden = Regeln::MinusAlleErsterPasst(*this, a);
        }
        if (!gefunden && Verworfen(aufgabe))
            return;
        if (!gefunden)
            aufgabe.Meldung = QT_TRANSLATE_NOOP("Generator", "Couldn't find minuend.");
        const std::int64_t oben = NegativPlusMinus == TDreiwahl::nein ? a : raum + k;
        if (Regeln::OhneUebergangsregel(*this)) {
            b = static_cast<std::int32_t>(k + ZufallGross(oben - 2 * k + 1));
        } else {
            const auto grenze = static_cast<std::int32_t>(Regeln::MinusAlleGrenze(*this, a));
            if (!KandidatZiehen(true, a, grenze, 0, b))
                zweiterFehlt();
        }
    }

    MinusAbschliessen(aufgabe, a, b);
}

void TGSAufgabengenerator::MinusAbschliessen(TGSAufgabe& aufgabe, std::int32_t a, std::int32_t b) {
    const std::int64_t differenz = std::int64_t{a} - b;
    VorzeichenVerteilen(a, b, NegativPlusMinus, differenz >= 0 ? 0 : -1);
    Eintragen(aufgabe, a, b, std::int64_t{a} - b, 0, PlatzhalterPlusMinus);
}

// Where calls rarely succeed, whether any of the 99 calls of a draw succeeds is decided at once.
void TGSAufgabengenerator::KombiwahlVorbereiten(bool minus) {
    Kombiwahl& w = kombiwahl_[minus];
    const Kombi* liste = minus ? MinusKombinationen : PlusKombinationen;
    const std::int32_t anzahl = minus ? MinusKombinationenAnzahl : PlusKombinationenAnzahl;
    bool gezaehlt[8][8] = {};
    double summe = 0;
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        const Kombi k = liste[i];
        if (!gezaehlt[k.erste][k.zweite])
            KombiZaehlen(minus, k.erste, k.zweite);
        gezaehlt[k.erste][k.zweite] = true;
        w.bis[i] = summe += kombiErfolg_[minus][k.erste][k.zweite];
    }
    w.p = anzahl > 0 ? Chance(summe / anzahl) : 0;
    w.genau = w.p > 0 && w.p < 0.5;
}

bool TGSAufgabengenerator::PlusMinusGenau(int strategie) const {
    if (!machbar_.gueltig || strategie >= 2 || NurStellenwerte)
        return false;
    return NurKombination ? kombiwahl_[strategie].genau : allewahl_[strategie].genau;
}

// A successful call: its kinds by their chance of success, then an accepted first operand that
// has a candidate, then the candidate.
void TGSAufgabengenerator::KombiErfolgZiehen(bool minus, TGSAufgabe& aufgabe) {
    StrategieBeginnen(aufgabe, minus ? TRechenart::Minus : TRechenart::Plus, NullKommtVor);
    const Kombiwahl& w = kombiwahl_[minus];
    const Kombi* liste = minus ? MinusKombinationen : PlusKombinationen;
    const std::int32_t anzahl = minus ? MinusKombinationenAnzahl : PlusKombinationenAnzahl;
    const double ziel = ZufallAnteil() * w.bis[anzahl];
    std::int32_t i = 1;
    while (i < anzahl && w.bis[i] <= ziel)
        ++i;
    const Kombi k = liste[i];
    const auto& gute = kombiGute_[minus][k.erste][k.zweite];
    const std::int32_t a = gute[static_cast<std::size_t>(Zufall(static_cast<int>(gute.size())))];
    const std::int64_t grenze = minus ? Regeln::MinusKombiGrenze(*this, a, k.zweite)
                                      : Regeln::PlusKombiGrenze(*this, a, k.zweite);
    std::int32_t b = 0;
    KandidatZiehen(minus, a, static_cast<std::int32_t>(std::min<std::int64_t>(grenze, 1000)),
                   k.zweite, b);
    if (minus)
        MinusAbschliessen(aufgabe, a, b);
    else
        PlusAbschliessen(aufgabe, a, b);
}

// The 99 calls of a draw: all fail with the chance (1 - p)^99, and the last failure stands.
void TGSAufgabengenerator::SeltenZiehen(bool minus, TGSAufgabe& a, bool fehlschlagVerworfen) {
    const double p = NurKombination ? kombiwahl_[minus].p : allewahl_[minus].p;
    if (ZufallTreffer(-std::expm1(99 * std::log1p(-p)))) {
        if (NurKombination)
            KombiErfolgZiehen(minus, a);
        else
            AlleErfolgZiehen(minus, a);
        return;
    }
    // A call that fails, drawn as calls are, until one fails.
    do {
        fehlschlagVerworfen_ = fehlschlagVerworfen;
        if (minus)
            MinusAufgabe(a);
        else
            PlusAufgabe(a);
    } while (a.Meldung.empty());
    fehlschlagVerworfen_ = false;
}

// Every pair of a listed first operand and its candidates is trivial; given up after 20000.
bool TGSAufgabengenerator::PaareNurTrivial(bool minus, const std::vector<std::int32_t>& erste,
                                           Operandenart art, std::int64_t& geprueft) {
    auto paareTrivial = [&](std::int32_t a) {
        const std::int64_t grenze =
            std::min<std::int64_t>(NurKombination ? (minus ? Regeln::MinusKombiGrenze(*this, a, art)
                                                           : Regeln::PlusKombiGrenze(*this, a, art))
                                                  : (minus ? Regeln::MinusAlleGrenze(*this, a)
                                                           : Regeln::PlusAlleGrenze(*this, a)),
                                   1000);
        const Regeln::TKandidatenregel regel(*this, minus, a, art);
        for (std::int32_t b = 0; b <= grenze; ++b) {
            if (!regel.passt(b))
                continue;
            // The sign of b decides between sum and difference, so both are looked at.
            const std::int64_t zweiter = minus ? -std::int64_t{b} : b;
            if (!Regeln::PaarTrivial(*this, a, zweiter) || ++geprueft > 20000)
                return false;
        }
        return true;
    };
    return std::all_of(erste.begin(), erste.end(), paareTrivial);
}

// Every problem of the combinations is trivial; looked at only where they are few.
bool TGSAufgabengenerator::KombiNurTrivial(bool minus) {
    const Kombi* liste = minus ? MinusKombinationen : PlusKombinationen;
    const std::int32_t anzahl = minus ? MinusKombinationenAnzahl : PlusKombinationenAnzahl;
    std::int64_t geprueft = 0;
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        const Kombi k = liste[i];
        // A kind whose every number is trivial makes the combination's problems trivial; the
        // second operand is any candidate of its kind up to 1000.
        bool zweiteTrivial = true;
        for (std::int32_t j = 0; j <= 1000 && zweiteTrivial; ++j)
            zweiteTrivial = ArtDerZahl[j] != k.zweite || (j == 0 && !NullKommtVor) ||
                            Regeln::ZahlTrivial(*this, j);
        if (zweiteTrivial || ArtTrivial(k.erste))
            continue;
        if (!PaareNurTrivial(minus, kombiGute_[minus][k.erste][k.zweite], k.zweite, geprueft))
            return false;
    }
    return true;
}

bool TGSAufgabengenerator::AlleNurTrivial(bool minus) {
    const Allewahl& w = allewahl_[minus];
    std::int64_t geprueft = 0;
    return w.alleGelistet && PaareNurTrivial(minus, w.gute, 0, geprueft);
}

// An acceptable first operand with a candidate below its limit.
bool TGSAufgabengenerator::AlleGut(bool minus, std::int64_t a) {
    if (!(minus ? Regeln::MinusAlleErsterPasst(*this, a) : Regeln::PlusAlleErsterPasst(*this, a)))
        return false;
    const std::int64_t grenze = std::min<std::int64_t>(
        minus ? Regeln::MinusAlleGrenze(*this, a) : Regeln::PlusAlleGrenze(*this, a), 1000);
    const std::int32_t kleinster = KleinsterKandidat(minus, static_cast<std::int32_t>(a % 1000), 0);
    return grenze >= 0 && kleinster >= 0 && kleinster <= grenze;
}

void TGSAufgabengenerator::AllewahlVorbereiten(bool minus) {
    Allewahl& w = allewahl_[minus];
    w.genau = false;
    w.p = 0;
    w.gute.clear();
    w.alleGelistet = false;
    if (Regeln::OhneUebergangsregel(*this))
        return;
    // The first operand is drawn alike from von to bis, up to 100 times until acceptable.
    const std::int64_t k = KleinsterOperand;
    const std::int64_t von = minus ? 2 * k : k;
    const std::int64_t bis =
        std::max(von, minus ? std::int64_t{Zahlenraum} : Regeln::PlusAlleErsterBis(*this));
    const std::int64_t ab = std::max(von, Periode);
    // How many numbers from ab to bis end in r.
    auto inKlasse = [&](std::int64_t r) {
        const std::int64_t erste = ab + ((r - ab % 100) % 100 + 100) % 100;
        return erste > bis ? 0 : (bis - erste) / 100 + 1;
    };
    std::int64_t annehmbar = 0;
    for (std::int64_t a = von; a <= std::min(bis, Periode - 1); ++a) {
        annehmbar +=
            minus ? Regeln::MinusAlleErsterPasst(*this, a) : Regeln::PlusAlleErsterPasst(*this, a);
        if (AlleGut(minus, a))
            w.gute.push_back(static_cast<std::int32_t>(a));
    }
    auto gute = static_cast<std::int64_t>(w.gute.size());
    for (std::int64_t r = 0; r < 100 && ab <= bis; ++r) {
        const std::int64_t n = inKlasse(r);
        annehmbar += (minus ? Regeln::MinusAlleErsterPasst(*this, Periode + r)
                            : Regeln::PlusAlleErsterPasst(*this, Periode + r)) *
                     n;
        gute += AlleGut(minus, Periode + r) ? n : 0;
    }
    if (annehmbar == 0)
        return;
    w.alleGelistet = gute == static_cast<std::int64_t>(w.gute.size());
    const double gezogen = static_cast<double>(bis - von + 1);
    w.p = Chance(-std::expm1(100 * std::log1p(-static_cast<double>(annehmbar) / gezogen)) *
                 static_cast<double>(gute) / static_cast<double>(annehmbar));
    // Sampled only where every good first operand is listed; beyond the list most endings have
    // a candidate, so calls there seldom fail.
    w.genau = w.p > 0 && w.p < 0.5 && w.alleGelistet;
}

// A successful call: any acceptable first operand with a candidate alike, then the candidate.
void TGSAufgabengenerator::AlleErfolgZiehen(bool minus, TGSAufgabe& aufgabe) {
    StrategieBeginnen(aufgabe, minus ? TRechenart::Minus : TRechenart::Plus, NullKommtVor);
    const Allewahl& w = allewahl_[minus];
    const std::int32_t x =
        w.gute[static_cast<std::size_t>(Zufall(static_cast<int>(w.gute.size())))];
    std::int32_t b = 0;
    KandidatZiehen(
        minus, x,
        static_cast<std::int32_t>(std::min<std::int64_t>(
            minus ? Regeln::MinusAlleGrenze(*this, x) : Regeln::PlusAlleGrenze(*this, x), 1000)),
        0, b);
    if (minus)
        MinusAbschliessen(aufgabe, x, b);
    else
        PlusAbschliessen(aufgabe, x, b);
}
