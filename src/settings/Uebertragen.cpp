// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uebertragen.h"

#include "LogikCheck.h"

namespace {

// The size classes of a times table: small x small, mixed, large x large.
struct TGroessenklassen {
    bool kk, kg, gg;
    bool Gewuenscht(int r, int m) const {
        return (r <= 10 && m <= 10 && kk) ||
               (((r <= 10 && m >= 10) || (r >= 10 && m <= 10)) && kg) || (r >= 10 && m >= 10 && gg);
    }
};

void TabelleFuellen(bool tabelle[21][21], const std::array<bool, 21>& reihen,
                    const TGroessenklassen& k, bool vertauscht, int kleinster) {
    for (int r = 0; r <= 20; ++r)
        for (int m = 0; m <= 20; ++m)
            tabelle[r][m] = false;
    for (int r = 1; r <= 20; ++r) {
        if (!reihen[r])
            continue;
        for (int m = kleinster; m <= 20; ++m) {
            if (!k.Gewuenscht(r, m))
                continue;
            tabelle[r][m] = true;
            if (vertauscht)
                tabelle[m][r] = true;
        }
    }
}

} // namespace

void EinstellungenUebertragen(const TAufgabenwahl& w, TGeneratoreinstellungen& g) {
    g.PlusKommtVor = w.CBPluskommtvor;
    g.MinusKommtVor = w.CBMinuskommtvor;
    g.Zahlenraum = w.Zahlenraum;
    g.QuadrataufgabenBis = w.QuadrataufgabenBis;
    g.Quadrataufgaben = w.CBQuadrataufgaben;
    g.MinimalwertAktiv = w.CBMinimalWert;
    g.Minimalwert = w.Minimalwert;
    g.Keine10HochN = w.CBKeine10HochN;
    g.ZUModus = ZehneruebergangNutzbar(w) ? w.ZUModus : TUebergang::mit;
    g.HUModus = HunderteruebergangNutzbar(w) ? w.HUModus : TUebergang::mit;
    g.NurKombination = w.Operandenwahl == TOperandenwahl::nurKombination;
    const bool matrix = KombinationGewaehlt(w);
    const auto erlaubt = OperandenkombinationErlaubt(w);
    for (int i = 1; i <= 7; ++i)
        for (int k = 1; k <= i; ++k)
            g.Kombination[i][k] = w.CBOperandenkombination[i][k] && matrix && erlaubt[i][k];
    g.NullKommtVor = w.CBNullKommtVor;
    g.PlatzhalterPlusMinus = w.CBPlatzhalteraufgaben;

    g.BesondereProdukteAnzahl = 0;
    auto produkt = [&g](Operandenart a, Operandenart b) {
        ++g.BesondereProdukteAnzahl;
        g.BesondereProdukte[g.BesondereProdukteAnzahl][0] = a;
        g.BesondereProdukte[g.BesondereProdukteAnzahl][1] = b;
    };
    constexpr Operandenart O = 1, T = 2, TO = 3;
    if (w.CBEmalZ) {
        produkt(O, T);
        produkt(T, O);
    }
    if (w.CBZEmalZ) {
        produkt(TO, T);
        produkt(T, TO);
    }

    g.MalKommtVor = w.CBMalkommtvor;
    g.GeteiltKommtVor = w.CBGeteiltkommtvor;
    // A group without a chosen button counts as its last one, as it always did.
    g.MalArt = w.MalArt.value_or(TMalArt::Besondere);
    g.GeteiltArt = w.GeteiltArt.value_or(TGeteiltArt::Schriftlich);
    const int kleinster = w.CBNullkommtvorMultDiv ? 0 : 1;
    TabelleFuellen(g.MalTabelle, w.CBMalReihe, {w.CBMultkzmalkz, w.CBMultkzmalgz, w.CBMultgzmalgz},
                   w.CBMalUA, kleinster);
    TabelleFuellen(g.GeteiltTabelle, w.CBGeteiltReihe,
                   {w.CBDivkzdurchkz, w.CBDivgzdurchkz, w.CBDivgzdurchgz}, w.CBGeteiltUA,
                   kleinster);
    g.MalSchwereHaeufiger = w.CBSchwereEinmaleinshaeufiger;
    g.GeteiltSchwereHaeufiger = w.CBDivSchwerehaeufiger;
    g.NullMalGeteilt = w.CBNullkommtvorMultDiv;
    g.PlatzhalterMalGeteilt = w.CBPlatzhalterkommenvormultdiv;
    g.RestModus = w.Rest.value_or(TDreiwahl::immer);
    for (int t = 1; t <= 16; ++t)
        g.Stellenintervall[t] = w.UDStellenIntervall[t];
    g.MinErgebnisDivision = w.UDMinErgDivision;
    g.NegativMalGeteilt = w.NegativMalGeteilt.value_or(TDreiwahl::immer);
    g.NegativPlusMinus = w.NegativPlusMinus.value_or(TDreiwahl::immer);
    g.PlatzhalterOp1 = w.CBPlatzhalterOp1;
    g.PlatzhalterOp2 = w.CBPlatzhalterOp2;
    g.PlatzhalterErg = w.CBPlatzhalterErg;
    for (int o = 1; o <= 2; ++o)
        for (int r = 1; r <= 2; ++r)
            for (int p = 1; p <= 7; ++p)
                g.Stellenwert[o][r][p] = w.CBStellenwert[o][r][p];
    g.NurStellenwerte = w.CBNurFolgendeOperanden;
    g.Reihenfolge = w.Reihenfolge.value_or(TReihenfolge::beide);
    g.Faktor1Von = w.UDIntFaktor1Von;
    g.Faktor2Von = w.UDIntFaktor2Von;
    g.Faktor1Bis = w.UDIntFaktor1Bis;
    g.Faktor2Bis = w.UdIntFaktor2Bis;
    g.ErgZehner = w.CBErgZehner;
    g.ErgHunderter = w.CBErgHunderter;
}
