// The transfer of every problem-type setting from the controls into the generator.

#include "Referenz_Main.h"

#include <QCheckBox>
#include <QRadioButton>

// The settings window as it was before it became a view of a settings value: the reference
// the differential test compares the view with.
namespace referenz {

namespace {

// Three-way choice coded 0, 1, 2 by which of the first two radios is checked.
std::uint8_t Dreiwege(const QRadioButton* null, const QRadioButton* eins) {
    return null->isChecked() ? 0 : eins->isChecked() ? 1 : 2;
}

// The size classes of a times table: small x small, mixed, large x large.
struct Groessenklassen {
    bool kk, kg, gg;
    bool Gewuenscht(int r, int m) const {
        return (r <= 10 && m <= 10 && kk) ||
               (((r <= 10 && m >= 10) || (r >= 10 && m <= 10)) && kg) || (r >= 10 && m >= 10 && gg);
    }
};

void TabelleFuellen(bool tabelle[21][21], QCheckBox* const* reihen, const Groessenklassen& k,
                    bool vertauscht, int kleinster) {
    for (int r = 1; r <= 20; ++r) {
        if (!reihen[r]->isChecked())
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

void TMainForm::EinmaleinsTabellenUebertragen() {
    TGSAufgabengenerator& g = *Generator;
    const int kleinster = CBNullkommtvorMultDiv->isChecked() ? 0 : 1;
    for (int r = 0; r <= 20; ++r)
        for (int m = 0; m <= 20; ++m) {
            g.MalTabelle[r][m] = false;
            g.GeteiltTabelle[r][m] = false;
        }
    TabelleFuellen(
        g.MalTabelle, CBMalReihe,
        {CBMultkzmalkz->isChecked(), CBMultkzmalgz->isChecked(), CBMultgzmalgz->isChecked()},
        CBMalUA->isChecked(), kleinster);
    TabelleFuellen(
        g.GeteiltTabelle, CBGeteiltReihe,
        {CBDivkzdurchkz->isChecked(), CBDivgzdurchkz->isChecked(), CBDivgzdurchgz->isChecked()},
        CBGeteiltUA->isChecked(), kleinster);
}

void TMainForm::EinstellungenUebertragen() {
    TGSAufgabengenerator& g = *Generator;
    g.PlusKommtVor = CBPluskommtvor->isChecked();
    g.MinusKommtVor = CBMinuskommtvor->isChecked();
    g.Zahlenraum = Zahlenraum;
    g.QuadrataufgabenBis = QuadrataufgabenBis;
    g.Quadrataufgaben = CBQuadrataufgaben->isChecked();
    g.MinimalwertAktiv = CBMinimalWert->isChecked();
    g.Minimalwert = Minimalwert;
    g.Keine10HochN = CBKeine10HochN->isChecked();
    // A carry choice counts only while its group is usable.
    g.ZUModus = RBOhneZU->isEnabled() ? ZUModus : 1;
    g.HUModus = RBOhneHU->isEnabled() ? HUModus : 1;
    g.NurKombination = RBNichtAlle->isChecked();
    for (int i = 1; i <= 7; ++i)
        for (int k = 1; k <= i; ++k)
            g.Kombination[i][k] = CBOperandenkombination[i][k]->isChecked() &&
                                  CBOperandenkombination[i][k]->isEnabled();
    g.NullKommtVor = CBNullKommtVor->isChecked();
    g.PlatzhalterPlusMinus = CBPlatzhalteraufgaben->isChecked();

    g.BesondereProdukteAnzahl = 0;
    auto produkt = [&g](Operandenart a, Operandenart b) {
        ++g.BesondereProdukteAnzahl;
        g.BesondereProdukte[g.BesondereProdukteAnzahl][0] = a;
        g.BesondereProdukte[g.BesondereProdukteAnzahl][1] = b;
    };
    constexpr Operandenart O = 1, T = 2, TO = 3;
    if (CBEmalZ->isChecked()) {
        produkt(O, T);
        produkt(T, O);
    }
    if (CBZEmalZ->isChecked()) {
        produkt(TO, T);
        produkt(T, TO);
    }

    g.MalKommtVor = CBMalkommtvor->isChecked();
    g.GeteiltKommtVor = CBGeteiltkommtvor->isChecked();
    g.MalArt = RBEinmaleins->isChecked()                        ? 0
               : RBSchriftlich->isChecked()                     ? 1
               : RBFaktorenInnerhalbVonIntervallen->isChecked() ? 2
                                                                : 3;
    g.GeteiltArt = RBEinmaleinsdiv->isChecked() ? 0 : 1;
    EinmaleinsTabellenUebertragen();
    g.MalSchwereHaeufiger = CBSchwereEinmaleinshaeufiger->isChecked();
    g.GeteiltSchwereHaeufiger = CBDivSchwerehaeufiger->isChecked();
    g.NullMalGeteilt = CBNullkommtvorMultDiv->isChecked();
    g.PlatzhalterMalGeteilt = CBPlatzhalterkommenvormultdiv->isChecked();
    g.RestModus = Dreiwege(RBRestnie, RBRestJa);
    for (int t = 1; t <= 16; ++t)
        g.Stellenintervall[t] = UDStellenIntervall[t]->Position();
    g.MinErgebnisDivision = UDMinErgDivision->Position();
    g.NegativMalGeteilt = Dreiwege(RBMalGeteiltNegativeNie, RBMalGeteiltNegativeja);
    g.NegativPlusMinus = Dreiwege(RBPlusMinusohneNegative, RBPlusMinusmitNegative);
    g.PlatzhalterOp1 = CBPlatzhalterOp1->isChecked();
    g.PlatzhalterOp2 = CBPlatzhalterOp2->isChecked();
    g.PlatzhalterErg = CBPlatzhalterErg->isChecked();
    for (int o = 1; o <= 2; ++o)
        for (int r = 1; r <= 2; ++r)
            for (int p = 1; p <= 7; ++p)
                g.Stellenwert[o][r][p] = CBStellenwert[o][r][p]->isChecked();
    g.NurStellenwerte = CBNurFolgendeOperanden->isChecked();
    g.Reihenfolge = Dreiwege(RBZEplusE, RBEplusZE);
    CBPositiveZahlenKlammernPM->setVisible(g.NegativPlusMinus != 0);
    CBPositiveZahlenKlammernMG->setVisible(g.NegativMalGeteilt != 0);
    g.Faktor1Von = UDIntFaktor1Von->value();
    g.Faktor2Von = UDIntFaktor2Von->value();
    g.Faktor1Bis = UDIntFaktor1Bis->value();
    g.Faktor2Bis = UdIntFaktor2Bis->value();
    if (hauptfenster_)
        hauptfenster_->SetzePlusKlammern(PlusKlammernGewuenscht());
    g.ErgZehner = CBErgZehner->isChecked();
    g.ErgHunderter = CBErgHunderter->isChecked();
}

} // namespace referenz
