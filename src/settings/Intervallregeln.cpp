// SPDX-License-Identifier: GPL-3.0-or-later
#include "Intervallregeln.h"

#include <algorithm>

namespace {

// One rule: pos[klein] + abstand <= pos[gross].
struct TRegel {
    int klein, gross, abstand;
};

bool IstNullen(int t) {
    return (t - 1) % 4 >= 2;
}

// The rules that bind the group of t: its own four, and for dividend and divisor both groups
// and the two rules between them.
struct TRegeln {
    std::array<TRegel, 10> r;
    int anzahl = 0;
    TRegel* begin() { return r.data(); }
    TRegel* end() { return r.data() + anzahl; }

    explicit TRegeln(int t) {
        const int erste = ((t - 1) / 4) * 4 + 1;
        if (erste >= 9) {
            Gruppe(9);
            Gruppe(13);
            r[anzahl++] = {13, 9, 0};
            r[anzahl++] = {14, 10, 0};
        } else {
            Gruppe(erste);
        }
    }

private:
    void Gruppe(int erste) {
        const int d1 = erste, d2 = erste + 1, z1 = erste + 2, z2 = erste + 3;
        r[anzahl++] = {d1, d2, 0};
        r[anzahl++] = {z1, z2, 0};
        r[anzahl++] = {z1, d1, 1};
        r[anzahl++] = {z2, d2, 1};
    }
};

} // namespace

int IntervallMinimum(int t) {
    return IstNullen(t) ? 0 : 1;
}

int IntervallMaximum(int t) {
    return IstNullen(t) ? 6 : 7;
}

bool IntervalleStimmig(const TIntervallPositionen& pos, int t) {
    for (const TRegel& r : TRegeln(t))
        if (pos[r.klein] + r.abstand > pos[r.gross])
            return false;
    return true;
}

void IntervalleAbgleichen(TIntervallPositionen& pos, int t) {
    if (t < 1 || t > 16)
        return;
    TRegeln regeln(t);

    // How many rules away from the changed position each position is. The rules form a
    // bipartite graph, so the two ends of a rule never lie equally far from it.
    std::array<int, 17> abstand;
    abstand.fill(-1);
    abstand[t] = 0;
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (const TRegel& r : regeln)
            for (const auto& [von, nach] : {std::pair{r.klein, r.gross}, {r.gross, r.klein}})
                if (abstand[von] >= 0 && abstand[nach] < 0) {
                    abstand[nach] = abstand[von] + 1;
                    weiter = true;
                }
    }
    const auto ferneresEnde = [&abstand](const TRegel& r) {
        return std::max(abstand[r.klein], abstand[r.gross]);
    };
    std::sort(regeln.begin(), regeln.end(),
              [&](const TRegel& a, const TRegel& b) { return ferneresEnde(a) < ferneresEnde(b); });

    // A broken rule moves its end further from the change, so the changed value stands and
    // the positions close to it settle before those beyond them; the rules next to the change
    // are the settings window's table of adjustments. One pass in this order is enough; the
    // loop only makes sure that none applies any more.
    for (bool bewegt = true; bewegt;) {
        bewegt = false;
        for (const TRegel& r : regeln) {
            if (pos[r.klein] + r.abstand <= pos[r.gross])
                continue;
            if (abstand[r.gross] > abstand[r.klein])
                pos[r.gross] = pos[r.klein] + r.abstand;
            else
                pos[r.klein] = pos[r.gross] - r.abstand;
            bewegt = true;
        }
    }
}

namespace {

// The settings window's table for a change of position t: the first and the second adjustment
// of its group, then the one rule between dividend and divisor that belongs to it. It may leave
// a rule broken; the intervals it moves then run their own adjustments.
void Tabelle(TIntervallPositionen& pos, int t) {
    const int e = ((t - 1) / 4) * 4 + 1;
    int &d1 = pos[e], &d2 = pos[e + 1], &z1 = pos[e + 2], &z2 = pos[e + 3];
    switch ((t - 1) % 4) {
    case 0:
        d2 = std::max(d2, d1);
        z1 = std::min(z1, d1 - 1);
        break;
    case 1:
        d1 = std::min(d1, d2);
        z2 = std::min(z2, d2 - 1);
        break;
    case 2:
        d1 = std::max(d1, z1 + 1);
        z2 = std::max(z2, z1);
        break;
    default:
        z1 = std::min(z1, z2);
        d2 = std::max(d2, z2 + 1);
        break;
    }
    // The divisor never has more digits than the dividend; whichever changed wins.
    if (t == 9 || t == 10)
        pos[t + 4] = std::min(pos[t + 4], pos[t]);
    else if (t == 13 || t == 14)
        pos[t - 4] = std::max(pos[t - 4], pos[t]);
}

// The interval groups the rules bind: the two factors, and dividend with divisor.
int Verbund(int t) {
    return std::min((t - 1) / 4, 2);
}

} // namespace

void IntervalleOeffnen(TIntervallPositionen& pos, const TIntervallPositionen& gezeigt) {
    TIntervallPositionen angezeigt = gezeigt;
    std::array<int, 3> zuletzt{1, 5, 9};
    // The window wrote every edit from its position in turn, and each edit whose number
    // changed ran its adjustments and then the whole pass again, nested, before the outer pass
    // went on. The bound only guards against a table that would never settle.
    int aenderungen = 0;
    const auto zeigen = [&](const auto& selbst) -> void {
        for (int t = 1; t <= 16; ++t) {
            if (angezeigt[t] == pos[t])
                continue;
            if (++aenderungen > 1000)
                return;
            angezeigt[t] = pos[t];
            Tabelle(pos, t);
            zuletzt[Verbund(t)] = t;
            selbst(selbst);
        }
    };
    zeigen(zeigen);
    for (const int t : zuletzt)
        if (!IntervalleStimmig(pos, t))
            IntervalleAbgleichen(pos, t);
}
