// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogikCheck.h"

#include "Uebersetzbar.h"

bool ZehneruebergangNutzbar(const TAufgabenwahl& w) {
    return !w.CBNurFolgendeOperanden && ((w.Zahlenraum > 10 && w.Zahlenraum <= 1000) ||
                                         w.Operandenwahl == TOperandenwahl::nurKombination);
}

bool HunderteruebergangNutzbar(const TAufgabenwahl& w) {
    return !w.CBNurFolgendeOperanden && ((w.Zahlenraum > 100 && w.Zahlenraum <= 1000) ||
                                         w.Operandenwahl == TOperandenwahl::nurKombination);
}

bool KombinationGewaehlt(const TAufgabenwahl& w) {
    return w.Operandenwahl == TOperandenwahl::nurKombination && !w.CBNurFolgendeOperanden;
}

std::array<std::array<bool, 8>, 8> OperandenkombinationErlaubt(const TAufgabenwahl& w) {
    std::array<std::array<bool, 8>, 8> erlaubt;
    for (auto& zeile : erlaubt)
        zeile.fill(true);
    auto art = [&erlaubt](int a, bool wert) {
        for (int x = 1; x <= 7; ++x) {
            erlaubt[a][x] = wert;
            erlaubt[x][a] = wert;
        }
    };
    if (w.Zehneruebergang == TUebergang::immer) {
        // T, H and HT have no ones digit that could cross a ten.
        for (int a : {2, 4, 6})
            art(a, false);
    }
    if (w.Hunderteruebergang == TUebergang::immer) {
        for (int a : {1, 4})
            art(a, false);
        art(5, true);
        erlaubt[5][4] = false;
        erlaubt[6][5] = false;
        erlaubt[3][1] = true;
        erlaubt[7][1] = true;
        erlaubt[5][3] = true;
        erlaubt[7][5] = true;
        if (w.Zehneruebergang == TUebergang::ohne) {
            erlaubt[3][1] = false;
            erlaubt[7][1] = false;
        }
    }
    return erlaubt;
}

THinweis SchriftlichWarnung() {
    return {QT_TRANSLATE_NOOP("TMainForm", "Warning:"),
            QT_TRANSLATE_NOOP("TMainForm",
                              "Layout \"written form\" is only applicable for addition and "
                              "subtraction.")};
}

TLogikErgebnis LogikCheck(const TAufgabenwahl& wahl, const TUmfeld& umfeld) {
    TLogikErgebnis e;
    e.Wahl = wahl;
    TAufgabenwahl& w = e.Wahl;
    TAktivierung& a = e.Aktiv;

    // "Has to include" a place value implies "may include" it.
    for (int j = 1; j <= 2; ++j)
        for (int p = 1; p <= 7; ++p)
            if (w.CBStellenwert[j][2][p])
                w.CBStellenwert[j][1][p] = true;

    a.GBZehneruebergang = ZehneruebergangNutzbar(w);
    a.GBHunderteruebergang = HunderteruebergangNutzbar(w);
    const auto erlaubt = OperandenkombinationErlaubt(w);
    const bool matrix = KombinationGewaehlt(w);
    a.Reihenfolge = matrix;
    for (int i = 1; i <= 7; ++i) {
        a.BOperandenart[i] = matrix && erlaubt[7][i];
        for (int k = 1; k <= i; ++k)
            a.CBOperandenkombination[i][k] = matrix && erlaubt[i][k];
    }
    a.EZahlenraumbis = w.Zahlenraumwahl == TZahlenraumwahl::andere;
    a.GBMultWelcheEinmalEins = w.MalArt == TMalArt::Einmaleins;
    a.EQuadrataufgabenBis = a.GBMultWelcheEinmalEins && w.CBQuadrataufgaben;
    a.GBBesondereProdukte = w.MalArt == TMalArt::Besondere;
    a.MalSchriftlich = w.MalArt == TMalArt::Schriftlich;
    a.GBIntervalle = w.MalArt == TMalArt::Intervalle;
    a.GBDivWelcheEinmaleins = w.GeteiltArt == TGeteiltArt::Einmaleins;
    a.GeteiltSchriftlich = w.GeteiltArt == TGeteiltArt::Schriftlich;
    for (int j = 1; j <= 2; ++j)
        for (int p = 1; p <= 7; ++p) {
            a.CBStellenwert[j][1][p] = w.CBNurFolgendeOperanden && !w.CBStellenwert[j][2][p];
            a.CBStellenwert[j][2][p] = w.CBNurFolgendeOperanden;
        }
    a.Operandenwahl = !w.CBNurFolgendeOperanden;
    a.EMinimalwert = w.CBMinimalWert;

    // A group without a chosen button counts as its last choice, as the generator takes it.
    const bool negativPM = w.NegativPlusMinus != TDreiwahl::nein;
    const bool negativMG = w.NegativMalGeteilt != TDreiwahl::nein;
    e.CBPositiveZahlenKlammernPMSichtbar = negativPM;
    e.CBPositiveZahlenKlammernMGSichtbar = negativMG;
    e.PlusKlammern = w.CBPositiveZahlenKlammernMG && (negativPM || negativMG);

    // One warning for each operator switched on.
    if (umfeld.vorher && umfeld.schriftlichesLayout)
        for (const bool TAufgabenwahl::*op :
             {&TAufgabenwahl::CBMalkommtvor, &TAufgabenwahl::CBGeteiltkommtvor})
            if (w.*op && !(umfeld.vorher->*op))
                e.Hinweise.push_back(SchriftlichWarnung());
    return e;
}
