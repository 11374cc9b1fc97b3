// SPDX-License-Identifier: GPL-3.0-or-later
// Where the shortcuts act on the strategies' draws: how many tries of a search can matter, where
// a call whose failure is thrown away ends, and where an exact sampler stands in for a search.
// Outside ErzeugeAufgabenmenge (abkuerzungen_ not valid) every search runs in full.
#include "Teilerwahl.h"
#include "UGSAufgabe.h"

#include "Regeln.h"
#include "Zufall.h"

#include <cmath>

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

bool TGSAufgabengenerator::Stichprobe(TSuchlauf& lauf) {
    switch (lauf.suche) {
    case TSuche::Aufrufe:
        if (!abkuerzungen_.Gueltig() || !abkuerzungen_.Aufrufe(lauf.strategie).stichprobe)
            return false;
        if (lauf.strategie == 2)
            MalSchriftlichZiehen(*abkuerzungen_.MalSchriftlichWahl(), *lauf.aufgabe, lauf.versuche);
        else
            SeltenZiehen(lauf.strategie == 1, abkuerzungen_.Aufrufe(lauf.strategie).erfolg,
                         *lauf.aufgabe);
        return true;
    case TSuche::PlusStellenwerte:
    case TSuche::MinusStellenwerte: {
        TStellenwertwahl* wahl =
            abkuerzungen_.Stellenwertwahl(lauf.suche == TSuche::MinusStellenwerte);
        if (!wahl)
            return false;
        std::int32_t a = 0, b = 0;
        lauf.angenommen =
            wahl->Ziehen(static_cast<double>(lauf.versuche) * zusammengefassteAufrufe_, a, b);
        lauf.x = a;
        lauf.y = b;
        return true;
    }
    case TSuche::Teiler: {
        // Only where a remainder is wanted is a divisor 1 chosen again.
        if (!abkuerzungen_.Gueltig() || lauf.versuche == 1)
            return false;
        std::int32_t d = 1, q = 0;
        TTeilerwahl::Ziehen(geteiltGewichte_, d, q);
        lauf.x = d;
        lauf.y = q;
        return true;
    }
    case TSuche::MitRest: {
        const TMitRestWahl* wahl = abkuerzungen_.MitRestWahl();
        if (!wahl)
            return false;
        const auto ende = wahl->Trefferlauf(lauf.versuche, [&] {
            wahl->TreffendesPaarZiehen(lauf.x, lauf.y);
            return Regeln::MitRestPasst(*this, lauf.x, lauf.y);
        });
        if (ende == TKastenverteilung::Laufende::letzterDaneben)
            wahl->DanebenliegendesPaarZiehen(lauf.x, lauf.y);
        lauf.angenommen = ende == TKastenverteilung::Laufende::angenommen;
        return true;
    }
    case TSuche::OhneRest: {
        const TOhneRestWahl* wahl = abkuerzungen_.OhneRestWahl();
        if (!wahl)
            return false;
        std::int64_t leer;
        const auto ende = wahl->Trefferlauf(lauf.versuche * zusammengefassteAufrufe_, [&] {
            wahl->TreffendesPaarZiehen(lauf.y, leer);
            return OhneRestRunde(lauf.y, lauf.x) >= MinErgebnisDivision;
        });
        if (ende == TKastenverteilung::Laufende::letzterDaneben) {
            wahl->DanebenliegendesPaarZiehen(lauf.y, leer);
            OhneRestRunde(lauf.y, lauf.x);
        }
        lauf.angenommen = ende == TKastenverteilung::Laufende::angenommen;
        return true;
    }
    default:
        return false;
    }
}

// The 99 calls of a draw: all fail with the chance (1 - p)^99, and the last failure stands.
void TGSAufgabengenerator::SeltenZiehen(bool minus, double erfolg, TGSAufgabe& a) {
    if (ZufallTreffer(erfolg)) {
        SeltenErfolgZiehen(minus, a);
        return;
    }
    // A call that fails, drawn as calls are, until one fails.
    do
        Aufruf(minus ? 1 : 0, a);
    while (a.Meldung.empty());
}

// A successful call of combination mode or of all problems, from its sampler.
void TGSAufgabengenerator::SeltenErfolgZiehen(bool minus, TGSAufgabe& aufgabe) {
    StrategieBeginnen(aufgabe, minus ? TRechenart::Minus : TRechenart::Plus, NullKommtVor);
    std::int32_t a = 0, b = 0;
    abkuerzungen_.SeltenErfolgZiehen(minus, a, b);
    if (minus)
        MinusAbschliessen(aufgabe, a, b);
    else
        PlusAbschliessen(aufgabe, a, b);
}

// The calls of a written multiplication: each is one try, accepted when its product fits.
void TGSAufgabengenerator::MalSchriftlichZiehen(const TMalSchriftlichWahl& wahl,
                                                TGSAufgabe& aufgabe, std::int64_t aufrufe) {
    std::int64_t a = 0, b = 0;
    auto aufruf = [&] {
        StrategieBeginnen(aufgabe, TRechenart::Mal, NullMalGeteilt);
        MalAbschliessen(aufgabe, static_cast<std::int32_t>(a), static_cast<std::int32_t>(b));
        return aufgabe.Meldung.empty();
    };
    const auto ende = wahl.Trefferlauf(aufrufe, [&] {
        wahl.TreffendesPaarZiehen(a, b);
        return aufruf();
    });
    if (ende == TKastenverteilung::Laufende::letzterDaneben) {
        wahl.DanebenliegendesPaarZiehen(a, b);
        aufruf();
    }
}
