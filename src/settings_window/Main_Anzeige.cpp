// Showing a settings value: every control takes its state from the value and the check.

#include "Main.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>
#include <utility>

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
template <class E>
void Waehlen(const std::optional<E>& wahl,
             std::initializer_list<std::pair<QRadioButton*, E>> knoepfe) {
    for (const auto& [rb, e] : knoepfe) {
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
}

// Sets a flag for as long as it lives.
class Gesetzt {
public:
    explicit Gesetzt(bool& b) : b_(b) { b_ = true; }
    ~Gesetzt() { b_ = false; }
    Gesetzt(const Gesetzt&) = delete;
    Gesetzt& operator=(const Gesetzt&) = delete;

private:
    bool& b_;
};

} // namespace

void TMainForm::Anzeigen() {
    const Gesetzt anzeigend(anzeigend_);
    const TAufgabenwahl& w = ergebnis_.Wahl;
    const TAktivierung& a = ergebnis_.Aktiv;

    for (const auto& [cb, an] : {std::pair{CBPluskv, w.CBPluskommtvor},
                                 {CBPluskommtvor, w.CBPluskommtvor},
                                 {CBMinuskv, w.CBMinuskommtvor},
                                 {CBMinuskommtvor, w.CBMinuskommtvor},
                                 {CBMalkv, w.CBMalkommtvor},
                                 {CBMalkommtvor, w.CBMalkommtvor},
                                 {CBGeteiltkv, w.CBGeteiltkommtvor},
                                 {CBGeteiltkommtvor, w.CBGeteiltkommtvor},
                                 {CBPlatzhalteraufgaben, w.CBPlatzhalteraufgaben},
                                 {CBPlatzhaleraddsub, w.CBPlatzhalteraufgaben},
                                 {CBPlatzhalterkommenvormultdiv, w.CBPlatzhalterkommenvormultdiv},
                                 {CBPlatzhalterMultDiv, w.CBPlatzhalterkommenvormultdiv},
                                 {CBPositiveZahlenKlammernPM, w.CBPositiveZahlenKlammernMG},
                                 {CBPositiveZahlenKlammernMG, w.CBPositiveZahlenKlammernMG},
                                 {CBErgZehner, w.CBErgZehner},
                                 {CBErgHunderter, w.CBErgHunderter},
                                 {CBNullKommtVor, w.CBNullKommtVor},
                                 {CBNurFolgendeOperanden, w.CBNurFolgendeOperanden},
                                 {CBMalUA, w.CBMalUA},
                                 {CBGeteiltUA, w.CBGeteiltUA},
                                 {CBMultkzmalkz, w.CBMultkzmalkz},
                                 {CBMultkzmalgz, w.CBMultkzmalgz},
                                 {CBMultgzmalgz, w.CBMultgzmalgz},
                                 {CBDivkzdurchkz, w.CBDivkzdurchkz},
                                 {CBDivgzdurchkz, w.CBDivgzdurchkz},
                                 {CBDivgzdurchgz, w.CBDivgzdurchgz},
                                 {CBSchwereEinmaleinshaeufiger, w.CBSchwereEinmaleinshaeufiger},
                                 {CBDivSchwerehaeufiger, w.CBDivSchwerehaeufiger},
                                 {CBQuadrataufgaben, w.CBQuadrataufgaben},
                                 {CBEmalZ, w.CBEmalZ},
                                 {CBZEmalZ, w.CBZEmalZ},
                                 {CBNullkommtvorMultDiv, w.CBNullkommtvorMultDiv},
                                 {CBPlatzhalterOp1, w.CBPlatzhalterOp1},
                                 {CBPlatzhalterOp2, w.CBPlatzhalterOp2},
                                 {CBPlatzhalterErg, w.CBPlatzhalterErg},
                                 {CBMinimalWert, w.CBMinimalWert},
                                 {CBKeine10HochN, w.CBKeine10HochN}})
        cb->setChecked(an);

    using Z = TZahlenraumwahl;
    Waehlen<Z>(w.Zahlenraumwahl, {{RBZRbis10, Z::bis10},
                                  {RBZRbis20, Z::bis20},
                                  {RBZRbis100, Z::bis100},
                                  {RBZRbis1000, Z::bis1000},
                                  {RBZRbis10000, Z::bis10000},
                                  {RBZRbis100000, Z::bis100000},
                                  {RBZRbis1000000, Z::bis1000000},
                                  {RBManuelleEingabe, Z::andere}});
    using U = TUebergang;
    Waehlen<U>(w.Zehneruebergang, {{RBOhneZU, U::ohne}, {RBMitZU, U::mit}, {RBImmerZU, U::immer}});
    Waehlen<U>(w.Hunderteruebergang,
               {{RBOhneHU, U::ohne}, {RBMitHU, U::mit}, {RBImmerHU, U::immer}});
    Waehlen<TOperandenwahl>(w.Operandenwahl, {{RBAlleRechenarten, TOperandenwahl::alle},
                                              {RBNichtAlle, TOperandenwahl::nurKombination}});
    Waehlen<TReihenfolge>(w.Reihenfolge, {{RBZEplusE, TReihenfolge::gewaehlt},
                                          {RBEplusZE, TReihenfolge::vertauscht},
                                          {RBPlusArtenbeide, TReihenfolge::beide}});
    using D = TDreiwahl;
    Waehlen<D>(w.NegativPlusMinus, {{RBPlusMinusohneNegative, D::nein},
                                    {RBPlusMinusmitNegative, D::ja},
                                    {RBPlusMinusNegativeImmer, D::immer}});
    Waehlen<TMalArt>(w.MalArt, {{RBEinmaleins, TMalArt::Einmaleins},
                                {RBSchriftlich, TMalArt::Schriftlich},
                                {RBFaktorenInnerhalbVonIntervallen, TMalArt::Intervalle},
                                {RBBesondereProdukte, TMalArt::Besondere}});
    Waehlen<TGeteiltArt>(w.GeteiltArt, {{RBEinmaleinsdiv, TGeteiltArt::Einmaleins},
                                        {RBSchriftlichdiv, TGeteiltArt::Schriftlich}});
    Waehlen<D>(w.Rest, {{RBRestnie, D::nein}, {RBRestJa, D::ja}, {RBRestimmer, D::immer}});
    Waehlen<D>(w.NegativMalGeteilt, {{RBMalGeteiltNegativeNie, D::nein},
                                     {RBMalGeteiltNegativeja, D::ja},
                                     {RBMalGeteiltNegativeImmer, D::immer}});
    RGPlatzhalterart->SetzeItemIndex(w.RGPlatzhalterart);

    for (int i = 1; i <= 7; ++i)
        for (int k = 1; k <= i; ++k)
            CBOperandenkombination[i][k]->setChecked(w.CBOperandenkombination[i][k]);
    for (int j = 1; j <= 2; ++j)
        for (int r = 1; r <= 2; ++r)
            for (int p = 1; p <= 7; ++p)
                CBStellenwert[j][r][p]->setChecked(w.CBStellenwert[j][r][p]);
    for (int n = 1; n <= 20; ++n) {
        CBMalReihe[n]->setChecked(w.CBMalReihe[n]);
        CBGeteiltReihe[n]->setChecked(w.CBGeteiltReihe[n]);
    }
    for (int t = 1; t <= 16; ++t) {
        UDStellenIntervall[t]->SetzePosition(w.UDStellenIntervall[t]);
        TextZeigen(EStellenIntervall[t], std::to_string(UDStellenIntervall[t]->Position()));
    }
    UDIntFaktor1Von->setValue(w.UDIntFaktor1Von);
    UDIntFaktor1Bis->setValue(w.UDIntFaktor1Bis);
    UDIntFaktor2Von->setValue(w.UDIntFaktor2Von);
    UdIntFaktor2Bis->setValue(w.UdIntFaktor2Bis);
    UDMinErgDivision->SetzePosition(w.UDMinErgDivision);
    TextZeigen(EZahlenraumbis, w.EZahlenraumbis);
    TextZeigen(EQuadrataufgabenBis, w.EQuadrataufgabenBis);
    TextZeigen(EMinimalwert, w.EMinimalwert);
    TextZeigen(EMinErgDivision, w.EMinErgDivision);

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
    CBPositiveZahlenKlammernPM->setVisible(ergebnis_.CBPositiveZahlenKlammernPMSichtbar);
    CBPositiveZahlenKlammernMG->setVisible(ergebnis_.CBPositiveZahlenKlammernMGSichtbar);
}
