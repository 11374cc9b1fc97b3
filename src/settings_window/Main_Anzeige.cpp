// SPDX-License-Identifier: GPL-3.0-or-later
// Showing a settings value: every control takes its state from the value and the check.

#include "Main.h"
#include "Wahltabelle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <tuple>

namespace {

// Enables or disables every control inside a group, leaving the group itself alone.
void KinderAktivieren(QWidget* gruppe, bool an) {
    for (QWidget* w : gruppe->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->setEnabled(an);
}

void TextZeigen(QLineEdit* e, const std::string& text) {
    const QString neu = QString::fromStdString(text);
    if (e->text() != neu) // keeps the cursor where the text stays
        e->setText(neu);
}

// The chosen button of a group is checked; a group without a choice has no button checked.
template <class E> void Waehlen(const std::optional<E>& wahl, QRadioButton* rb, E e) {
    if (wahl == e) {
        rb->setChecked(true);
    } else if (rb->isChecked()) {
        // The checked button of a group cannot be cleared while it guards its group.
        if (QButtonGroup* g = rb->group()) {
            g->setExclusive(false);
            rb->setChecked(false);
            g->setExclusive(true);
        } else {
            rb->setAutoExclusive(false);
            rb->setChecked(false);
            rb->setAutoExclusive(true);
        }
    }
}

} // namespace

void TMainForm::Anzeigen(const TAufgabenwahl* beruehrt) {
    using namespace wahltabelle;
    const QScopedValueRollback anzeigend(anzeigend_, true);
    const TAufgabenwahl& w = Ergebnis().Wahl;
    const TAktivierung& a = Ergebnis().Aktiv;
    // Setting a control costs even when it already shows the value; most actions change
    // one or two settings, so only those are set again.
    const TAufgabenwahl* g = gezeigt_ ? &gezeigt_->Wahl : nullptr;
    auto neu = [&](auto TAufgabenwahl::*feld) {
        return !g || !(w.*feld == g->*feld) || (beruehrt && !(beruehrt->*feld == g->*feld));
    };

    for (const TKasten& k : Kaesten())
        if (neu(k.feld))
            (this->*k.kasten)->setChecked(w.*k.feld);
    if (neu(&TAufgabenwahl::CBPositiveZahlenKlammernMG))
        for (QCheckBox* cb : {CBPositiveZahlenKlammernPM, CBPositiveZahlenKlammernMG})
            cb->setChecked(w.CBPositiveZahlenKlammernMG);
    std::apply(
        [&](const auto&... gruppe) {
            auto zeigen = [&](const auto& gr) {
                if (!neu(gr.feld))
                    return;
                for (const auto& k : gr.knoepfe)
                    Waehlen(w.*gr.feld, this->*k.knopf, k.wahl);
            };
            (zeigen(gruppe), ...);
        },
        Gruppen());
    if (neu(&TAufgabenwahl::RGPlatzhalterart))
        RGPlatzhalterart->SetzeItemIndex(static_cast<int>(w.RGPlatzhalterart));

    if (neu(&TAufgabenwahl::CBOperandenkombination))
        for (int i = 1; i <= 7; ++i)
            for (int k = 1; k <= i; ++k)
                CBOperandenkombination[i][k]->setChecked(w.CBOperandenkombination[i][k]);
    if (neu(&TAufgabenwahl::CBStellenwert))
        for (int j = 1; j <= 2; ++j)
            for (int r = 1; r <= 2; ++r)
                for (int p = 1; p <= 7; ++p)
                    CBStellenwert[j][r][p]->setChecked(w.CBStellenwert[j][r][p]);
    if (neu(&TAufgabenwahl::CBMalReihe))
        for (int n = 1; n <= 20; ++n)
            CBMalReihe[n]->setChecked(w.CBMalReihe[n]);
    if (neu(&TAufgabenwahl::CBGeteiltReihe))
        for (int n = 1; n <= 20; ++n)
            CBGeteiltReihe[n]->setChecked(w.CBGeteiltReihe[n]);
    if (stellenGetippt_ || neu(&TAufgabenwahl::UDStellenIntervall))
        for (int t = 1; t <= 16; ++t) {
            UDStellenIntervall[t]->SetzePosition(w.UDStellenIntervall[t]);
            TextZeigen(EStellenIntervall[t], std::to_string(UDStellenIntervall[t]->Position()));
        }
    stellenGetippt_ = false;
    for (const TZaehler& z : Zaehler())
        if (neu(z.feld))
            (this->*z.zaehler)->setValue(w.*z.feld);
    if (neu(&TAufgabenwahl::UDMinErgDivision))
        UDMinErgDivision->SetzePosition(w.UDMinErgDivision);
    for (const TZahlfeld& z : Zahlfelder())
        if (neu(z.text))
            TextZeigen(this->*z.feld, w.*z.text);
    if (neu(&TAufgabenwahl::EMinErgDivision))
        TextZeigen(EMinErgDivision, w.EMinErgDivision);

    // Groups enable all their controls, some of which have their own state after: all again.
    if (!gezeigt_ || !(a == gezeigt_->Aktiv)) {
        KinderAktivieren(GBZehneruebergang, a.GBZehneruebergang);
        KinderAktivieren(GBHunderteruebergang, a.GBHunderteruebergang);
        for (QRadioButton* rb : {RBZEplusE, RBEplusZE, RBPlusArtenbeide})
            rb->setEnabled(a.Reihenfolge);
        for (int i = 1; i <= 7; ++i) {
            BOperandenartOp1[i]->setEnabled(a.BOperandenart[i]);
            BOperandenartOp2[i]->setEnabled(a.BOperandenart[i]);
            for (int k = 1; k <= i; ++k)
                CBOperandenkombination[i][k]->setEnabled(a.CBOperandenkombination[i][k]);
        }
        EZahlenraumbis->setEnabled(a.EZahlenraumbis);
        KinderAktivieren(GBMultWelcheEinmalEins, a.GBMultWelcheEinmalEins);
        EQuadrataufgabenBis->setEnabled(a.EQuadrataufgabenBis);
        LBis->setEnabled(a.EQuadrataufgabenBis);
        KinderAktivieren(GBBesondereProdukte, a.GBBesondereProdukte);
        KinderAktivieren(GBZahlenraumFaktor1, a.MalSchriftlich);
        KinderAktivieren(GBZahlenraumFaktor2, a.MalSchriftlich);
        KinderAktivieren(GBIntervalle, a.GBIntervalle);
        KinderAktivieren(GBDivWelcheEinmaleins, a.GBDivWelcheEinmaleins);
        KinderAktivieren(GBDividendZahlenraum, a.GeteiltSchriftlich);
        KinderAktivieren(GBDivisorZahlenraum, a.GeteiltSchriftlich);
        for (int j = 1; j <= 2; ++j)
            for (int r = 1; r <= 2; ++r)
                for (int p = 1; p <= 7; ++p)
                    CBStellenwert[j][r][p]->setEnabled(a.CBStellenwert[j][r][p]);
        RBAlleRechenarten->setEnabled(a.Operandenwahl);
        RBNichtAlle->setEnabled(a.Operandenwahl);
        EMinimalwert->setEnabled(a.EMinimalwert);
    }
    CBPositiveZahlenKlammernPM->setVisible(Ergebnis().CBPositiveZahlenKlammernPMSichtbar);
    CBPositiveZahlenKlammernMG->setVisible(Ergebnis().CBPositiveZahlenKlammernMGSichtbar);
    gezeigt_ = Ergebnis();
}
