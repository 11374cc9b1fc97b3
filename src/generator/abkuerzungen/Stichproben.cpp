// SPDX-License-Identifier: GPL-3.0-or-later
// Where the shortcuts act on the strategies' draws: how many tries of a search can matter, where
// a call whose failure is thrown away ends, and where an exact sampler stands in for a search.
// Outside ErzeugeAufgabenmenge (machbar_ not valid) every search runs in full.
#include "UGSAufgabe.h"

#include "Regeln.h"
#include "Zufall.h"

#include <cmath>

// A search that cannot succeed is tried once only: its last failure comes out the same as any
// one failure. One whose failure is certain and thrown away is not tried at all.
std::int32_t TGSAufgabengenerator::Versuche(TSuche suche, std::int32_t n, TKombi kombi) const {
    if (!machbar_.gueltig)
        return n;
    switch (suche) {
    case TSuche::PlusKombiErster:
    case TSuche::MinusKombiErster: {
        const TKombiwahl& w = kombiwahl_[suche == TSuche::MinusKombiErster];
        if (verworfen_ && !w.PaarMoeglich(kombi.erste, kombi.zweite))
            return 0;
        return w.ErsterMoeglich(kombi.erste, kombi.zweite) ? n : 1;
    }
    case TSuche::PlusAlleErster:
        return machbar_.alleErster[0] ? n : 1;
    case TSuche::MinusAlleErster:
        return machbar_.alleErster[1] ? n : 1;
    case TSuche::PlusStellenwerte:
        return stellenwertwahl_[0].Moeglich() ? n : 1;
    case TSuche::MinusStellenwerte:
        return stellenwertwahl_[1].Moeglich() ? n : 1;
    case TSuche::MitRest:
        return machbar_.schriftlichMitRest ? n : 1;
    case TSuche::OhneRest:
        return machbar_.schriftlichOhneRest ? n : verworfen_ ? 0 : 1;
    default:
        return n;
    }
}

// An addition fails once a search for one of its operands fails, a subtraction once the search
// for its minuend does; the later steps of such a call cannot mend it.
bool TGSAufgabengenerator::Beendet(TSuche suche) {
    switch (suche) {
    case TSuche::PlusKombiErster:
    case TSuche::PlusAlleErster:
    case TSuche::PlusZweiter:
    case TSuche::MinusKombiErster:
    case TSuche::MinusAlleErster:
        return true;
    default:
        return false;
    }
}

void TGSAufgabengenerator::Beenden() {
    ende_ = ZufallStand();
    aufrufBeendet_ = true;
}

// Calls of a strategy that cannot succeed fail alike; the last one is all that counts, and any
// one call gives it. Exactly sampled place values and divisions without remainder take all tries
// of the 99 calls in one call. Rarely successful calls of addition and subtraction and written
// multiplications are sampled as a whole.
TGSAufgabengenerator::Machbarkeit::Aufrufweise
TGSAufgabengenerator::AufrufweiseBestimmen(int s) const {
    Machbarkeit::Aufrufweise weise;
    if (s == 2 && MalSchriftlichGenau()) {
        weise.stichprobe = true;
        return weise;
    }
    if (PlusMinusGenau(s)) {
        const double p = NurKombination ? kombiwahl_[s].P() : allewahl_[s].P();
        weise.stichprobe = true;
        weise.erfolg = -std::expm1(99 * std::log1p(-p));
        return weise;
    }
    const bool genau = StellenwertGenau(s) || OhneRestGenau(s);
    weise.zusammengefasst = genau ? 99 : 1;
    weise.aufrufe = machbar_.strategie[s] && !genau ? 99 : 1;
    return weise;
}

bool TGSAufgabengenerator::Stichprobe(TSuchlauf& lauf) {
    switch (lauf.suche) {
    case TSuche::Aufrufe:
        if (lauf.strategie == 2 && MalSchriftlichGenau()) {
            MalSchriftlichZiehen(*lauf.aufgabe, lauf.versuche);
            return true;
        }
        if (!PlusMinusGenau(lauf.strategie))
            return false;
        SeltenZiehen(lauf.strategie == 1, machbar_.aufrufweise[lauf.strategie].erfolg,
                     *lauf.aufgabe);
        return true;
    case TSuche::PlusStellenwerte:
    case TSuche::MinusStellenwerte: {
        const bool minus = lauf.suche == TSuche::MinusStellenwerte;
        if (!StellenwertGenau(minus))
            return false;
        std::int32_t a = 0, b = 0;
        lauf.angenommen = stellenwertwahl_[minus].Ziehen(
            static_cast<double>(lauf.versuche) * zusammengefassteAufrufe_, a, b);
        lauf.x = a;
        lauf.y = b;
        return true;
    }
    case TSuche::Teiler: {
        // Only where a remainder is wanted is a divisor 1 chosen again.
        if (!machbar_.gueltig || lauf.versuche == 1)
            return false;
        std::int32_t d = 1, q = 0;
        TTeilerwahl::Ziehen(geteiltGewichte_, d, q);
        lauf.x = d;
        lauf.y = q;
        return true;
    }
    case TSuche::MitRest: {
        if (!machbar_.gueltig || !mitRest_.Aktiv() || !machbar_.schriftlichMitRest)
            return false;
        const auto ende = mitRest_.Trefferlauf(lauf.versuche, [&] {
            mitRest_.TreffendesPaarZiehen(lauf.x, lauf.y);
            return Regeln::MitRestPasst(*this, lauf.x, lauf.y);
        });
        if (ende == TKastenverteilung::Laufende::letzterDaneben)
            mitRest_.DanebenliegendesPaarZiehen(lauf.x, lauf.y);
        lauf.angenommen = ende == TKastenverteilung::Laufende::angenommen;
        return true;
    }
    case TSuche::OhneRest: {
        if (!OhneRestGenau(3))
            return false;
        std::int64_t leer;
        const auto ende = ohneRest_.Trefferlauf(lauf.versuche * zusammengefassteAufrufe_, [&] {
            ohneRest_.TreffendesPaarZiehen(lauf.y, leer);
            return OhneRestRunde(lauf.y, lauf.x) >= MinErgebnisDivision;
        });
        if (ende == TKastenverteilung::Laufende::letzterDaneben) {
            ohneRest_.DanebenliegendesPaarZiehen(lauf.y, leer);
            OhneRestRunde(lauf.y, lauf.x);
        }
        lauf.angenommen = ende == TKastenverteilung::Laufende::angenommen;
        return true;
    }
    default:
        return false;
    }
}
