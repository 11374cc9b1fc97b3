// The consistency check that every settings change ends in.

#include "Referenz_Main.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// The settings window as it was before it became a view of a settings value: the reference
// the differential test compares the view with.
namespace referenz {

namespace {

// Enables or disables every control inside a group, leaving the group itself alone.
void KinderAktivieren(QWidget* gruppe, bool an) {
    for (QWidget* w : gruppe->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->setEnabled(an);
}

// Which pairs of operand kinds [first][second] the carry choices leave possible.
void ErlaubteKombinationen(bool immerZU, bool immerHU, bool ohneZU, bool erlaubt[8][8]) {
    for (int i = 0; i < 8; ++i)
        for (int k = 0; k < 8; ++k)
            erlaubt[i][k] = true;
    auto kindSperren = [erlaubt](int art, bool wert) {
        for (int x = 1; x <= 7; ++x) {
            erlaubt[art][x] = wert;
            erlaubt[x][art] = wert;
        }
    };
    if (immerZU) {
        // T, H and HT have no ones digit that could cross a ten.
        for (int art : {2, 4, 6})
            kindSperren(art, false);
    }
    if (immerHU) {
        for (int art : {1, 4})
            kindSperren(art, false);
        kindSperren(5, true);
        erlaubt[5][4] = false;
        erlaubt[6][5] = false;
        erlaubt[3][1] = true;
        erlaubt[7][1] = true;
        erlaubt[5][3] = true;
        erlaubt[7][5] = true;
        if (ohneZU) {
            erlaubt[3][1] = false;
            erlaubt[7][1] = false;
        }
    }
}

} // namespace

void TMainForm::LogikCheck() {
    if (!PruefungAktiv)
        return;

    const bool nurStellen = CBNurFolgendeOperanden->isChecked();
    const bool nichtAlle = RBNichtAlle->isChecked();
    KinderAktivieren(GBZehneruebergang,
                     !nurStellen && ((Zahlenraum > 10 && Zahlenraum <= 1000) || nichtAlle));
    KinderAktivieren(GBHunderteruebergang,
                     !nurStellen && ((Zahlenraum > 100 && Zahlenraum <= 1000) || nichtAlle));

    ErlaubteKombinationen(RBImmerZU->isChecked(), RBImmerHU->isChecked(), RBOhneZU->isChecked(),
                          OperandenkombinationErlaubt);

    const bool matrix = nichtAlle && !nurStellen;
    for (QRadioButton* rb : {RBZEplusE, RBEplusZE, RBPlusArtenbeide})
        rb->setEnabled(matrix);
    for (int i = 1; i <= 7; ++i) {
        BOperandenartOp1[i]->setEnabled(matrix && OperandenkombinationErlaubt[7][i]);
        BOperandenartOp2[i]->setEnabled(matrix && OperandenkombinationErlaubt[7][i]);
        for (int k = 1; k <= i; ++k)
            CBOperandenkombination[i][k]->setEnabled(matrix && OperandenkombinationErlaubt[i][k]);
    }

    EZahlenraumbis->setEnabled(RBManuelleEingabe->isChecked());

    KinderAktivieren(GBMultWelcheEinmalEins, RBEinmaleins->isChecked());
    const bool quadrat = RBEinmaleins->isChecked() && CBQuadrataufgaben->isChecked();
    EQuadrataufgabenBis->setEnabled(quadrat);
    LBis->setEnabled(quadrat);
    KinderAktivieren(GBBesondereProdukte, RBBesondereProdukte->isChecked());
    KinderAktivieren(GBZahlenraumFaktor1, RBSchriftlich->isChecked());
    KinderAktivieren(GBZahlenraumFaktor2, RBSchriftlich->isChecked());
    KinderAktivieren(GBIntervalle, RBFaktorenInnerhalbVonIntervallen->isChecked());
    KinderAktivieren(GBDivWelcheEinmaleins, RBEinmaleinsdiv->isChecked());
    KinderAktivieren(GBDividendZahlenraum, RBSchriftlichdiv->isChecked());
    KinderAktivieren(GBDivisorZahlenraum, RBSchriftlichdiv->isChecked());

    for (int t = 1; t <= 16; ++t)
        EStellenIntervall[t]->setText(QString::number(UDStellenIntervall[t]->Position()));

    if (hauptfenster_ && hauptfenster_->IstSichtbar()) {
        EinstellungenUebertragen();
        hauptfenster_->GeneratorSetzen(Generator.get());
        hauptfenster_->BNeueAufgabeClick();
    }

    // Checking a box here runs the check again, nested, before this pass goes on.
    for (int j = 1; j <= 2; ++j)
        for (int p = 1; p <= 7; ++p)
            if (CBStellenwert[j][2][p]->isChecked() && !CBStellenwert[j][1][p]->isChecked())
                CBStellenwert[j][1][p]->setChecked(true);

    for (int j = 1; j <= 2; ++j)
        for (int p = 1; p <= 7; ++p) {
            CBStellenwert[j][1][p]->setEnabled(nurStellen && !CBStellenwert[j][2][p]->isChecked());
            CBStellenwert[j][2][p]->setEnabled(nurStellen);
        }

    RBAlleRechenarten->setEnabled(!nurStellen);
    RBNichtAlle->setEnabled(!nurStellen);

    if (hauptfenster_)
        hauptfenster_->SetzePlusKlammern(PlusKlammernGewuenscht());

    EMinimalwert->setEnabled(CBMinimalWert->isChecked());
}

} // namespace referenz
