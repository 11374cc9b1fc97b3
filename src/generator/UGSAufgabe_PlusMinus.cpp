// SPDX-License-Identifier: GPL-3.0-or-later
#include "Chance.h"
#include "Meldungen.h"
#include "Regeln.h"
#include "UGSAufgabe.h"

#include "Zufall.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

bool TGSAufgabengenerator::KandidatZiehen(bool minus, std::int32_t a, std::int32_t grenze,
                                          Operandenart art, std::int32_t& b) {
    if (aufrufBeendet_)
        return true;
    if (kandidaten_.Ziehen(*this, minus, a, grenze, art, b))
        return true;
    Gescheitert(minus ? TSuche::MinusZweiter : TSuche::PlusZweiter, 1);
    return false;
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

void TGSAufgabengenerator::PlusAufgabe(TGSAufgabe& aufgabe) {
    StrategieBeginnen(aufgabe, TRechenart::Plus, NullKommtVor);
    const std::int64_t raum = Zahlenraum;
    std::int32_t a = 0, b = 0;

    if (NurStellenwerte) {
        if (!StellenwertVersuche(false, a, b))
            Melden(aufgabe,
                   QT_TRANSLATE_NOOP("Generator",
                                     "Couldn't find addition problem in chosen operand interval."));
    } else if (NurKombination) {
        if (PlusKombinationenAnzahl == 0)
            Melden(aufgabe, QT_TRANSLATE_NOOP("Generator", "Choose problem type for plus!"));
        else
            // A message set in one attempt fails the call whatever the later attempts find.
            Suchen(TSuche::PlusVersuch, 10, [&] {
                const Kombi kombi = PlusKombinationen[Zufall(PlusKombinationenAnzahl) + 1];
                const bool gefunden = Suchen(
                    TSuche::PlusKombiErster, 30,
                    [&] {
                        a = ZahlDerArt(kombi.erste);
                        return Regeln::PlusKombiErsterPasst(*this, a, kombi.zweite);
                    },
                    kombi);
                if (!gefunden)
                    Melden(aufgabe, QT_TRANSLATE_NOOP(
                                        "Generator", "Couldn't find augend for addition problem."));
                const std::int64_t grenze = Regeln::PlusKombiGrenze(*this, a, kombi.zweite);
                if (!KandidatZiehen(false, a,
                                    static_cast<std::int32_t>(std::max<std::int64_t>(grenze, -1)),
                                    kombi.zweite, b))
                    Melden(aufgabe, Meldungen::KeinSummand, a);
                return std::int64_t{a} + b <= raum;
            });
    } else {
        const std::int64_t hi = Regeln::PlusAlleErsterBis(*this);
        if (!Suchen(TSuche::PlusAlleErster, 100, [&] {
                a = static_cast<std::int32_t>(KleinsterOperand +
                                              ZufallGross(hi - KleinsterOperand + 1));
                return Regeln::PlusAlleErsterPasst(*this, a);
            }))
            Melden(aufgabe,
                   QT_TRANSLATE_NOOP("Generator", "Couldn't find augend for addition problem."));
        if (Regeln::OhneUebergangsregel(*this)) {
            b = static_cast<std::int32_t>(KleinsterOperand +
                                          ZufallGross(raum - KleinsterOperand - a + 1));
        } else {
            const std::int64_t grenze = Regeln::PlusAlleGrenze(*this, a);
            if (!KandidatZiehen(
                    false, a, static_cast<std::int32_t>(std::max<std::int64_t>(grenze, -1)), 0, b))
                Melden(aufgabe, Meldungen::KeinZweiterOperand, a);
        }
    }

    PlusAbschliessen(aufgabe, a, b);
}

void TGSAufgabengenerator::PlusAbschliessen(TGSAufgabe& aufgabe, std::int32_t a, std::int32_t b) {
    if (aufrufBeendet_)
        return;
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
    auto zweiterFehlt = [&] { Melden(aufgabe, Meldungen::KeinPassenderZweiterOperand, a); };

    if (NurStellenwerte) {
        if (!StellenwertVersuche(true, a, b))
            Melden(aufgabe,
                   QT_TRANSLATE_NOOP(
                       "Generator", "Couldn't find subtraction without negative numbers or zero."));
    } else if (NurKombination) {
        if (MinusKombinationenAnzahl == 0) {
            Melden(aufgabe, QT_TRANSLATE_NOOP("Generator", " Choose problem type for minus!"));
        } else {
            const Kombi kombi = MinusKombinationen[Zufall(MinusKombinationenAnzahl) + 1];
            if (!Suchen(
                    TSuche::MinusKombiErster, 100,
                    [&] {
                        a = ZahlDerArt(kombi.erste);
                        return Regeln::MinusKombiErsterPasst(*this, a, kombi.zweite);
                    },
                    kombi))
                Melden(aufgabe,
                       QT_TRANSLATE_NOOP("Generator", "Couldn't find minuend for subtraction."));
            std::int64_t grenze = Regeln::MinusKombiGrenze(*this, a, kombi.zweite);
            if (grenze < 0) {
                zweiterFehlt();
                grenze = 0;
            }
            if (!KandidatZiehen(true, a, static_cast<std::int32_t>(grenze), kombi.zweite, b))
                zweiterFehlt();
        }
    } else {
        if (!Suchen(TSuche::MinusAlleErster, 100, [&] {
                a = static_cast<std::int32_t>(2 * k + ZufallGross(raum - 2 * k + 1));
                return Regeln::MinusAlleErsterPasst(*this, a);
            }))
            Melden(aufgabe, QT_TRANSLATE_NOOP("Generator", "Couldn't find minuend."));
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
    if (aufrufBeendet_)
        return;
    const std::int64_t differenz = std::int64_t{a} - b;
    VorzeichenVerteilen(a, b, NegativPlusMinus, differenz >= 0 ? 0 : -1);
    Eintragen(aufgabe, a, b, std::int64_t{a} - b, 0, PlatzhalterPlusMinus);
}
