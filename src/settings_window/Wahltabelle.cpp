// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wahltabelle.h"

namespace wahltabelle {

namespace {
using F = TMainForm;
using W = TAufgabenwahl;
} // namespace

std::span<const TKasten> Kaesten() {
    static const TKasten kaesten[] = {
        {&F::CBPluskv, &W::CBPluskommtvor},
        {&F::CBPluskommtvor, &W::CBPluskommtvor},
        {&F::CBMinuskv, &W::CBMinuskommtvor},
        {&F::CBMinuskommtvor, &W::CBMinuskommtvor},
        {&F::CBMalkv, &W::CBMalkommtvor},
        {&F::CBMalkommtvor, &W::CBMalkommtvor},
        {&F::CBGeteiltkv, &W::CBGeteiltkommtvor},
        {&F::CBGeteiltkommtvor, &W::CBGeteiltkommtvor},
        {&F::CBPlatzhalteraufgaben, &W::CBPlatzhalteraufgaben},
        {&F::CBPlatzhaleraddsub, &W::CBPlatzhalteraufgaben},
        {&F::CBPlatzhalterkommenvormultdiv, &W::CBPlatzhalterkommenvormultdiv},
        {&F::CBPlatzhalterMultDiv, &W::CBPlatzhalterkommenvormultdiv},
        {&F::CBErgZehner, &W::CBErgZehner},
        {&F::CBErgHunderter, &W::CBErgHunderter},
        {&F::CBNullKommtVor, &W::CBNullKommtVor},
        {&F::CBNurFolgendeOperanden, &W::CBNurFolgendeOperanden},
        {&F::CBMalUA, &W::CBMalUA},
        {&F::CBGeteiltUA, &W::CBGeteiltUA},
        {&F::CBMultkzmalkz, &W::CBMultkzmalkz},
        {&F::CBMultkzmalgz, &W::CBMultkzmalgz},
        {&F::CBMultgzmalgz, &W::CBMultgzmalgz},
        {&F::CBDivkzdurchkz, &W::CBDivkzdurchkz},
        {&F::CBDivgzdurchkz, &W::CBDivgzdurchkz},
        {&F::CBDivgzdurchgz, &W::CBDivgzdurchgz},
        {&F::CBSchwereEinmaleinshaeufiger, &W::CBSchwereEinmaleinshaeufiger},
        {&F::CBDivSchwerehaeufiger, &W::CBDivSchwerehaeufiger},
        {&F::CBQuadrataufgaben, &W::CBQuadrataufgaben},
        {&F::CBEmalZ, &W::CBEmalZ},
        {&F::CBZEmalZ, &W::CBZEmalZ},
        {&F::CBNullkommtvorMultDiv, &W::CBNullkommtvorMultDiv},
        {&F::CBPlatzhalterOp1, &W::CBPlatzhalterOp1},
        {&F::CBPlatzhalterOp2, &W::CBPlatzhalterOp2},
        {&F::CBPlatzhalterErg, &W::CBPlatzhalterErg},
        {&F::CBMinimalWert, &W::CBMinimalWert},
        {&F::CBKeine10HochN, &W::CBKeine10HochN}};
    return kaesten;
}

const TGruppen& Gruppen() {
    using Z = TZahlenraumwahl;
    using U = TUebergang;
    using D = TDreiwahl;
    static const TGruppen gruppen{
        {&W::Zahlenraumwahl,
         {{&F::RBZRbis10, Z::bis10},
          {&F::RBZRbis20, Z::bis20},
          {&F::RBZRbis100, Z::bis100},
          {&F::RBZRbis1000, Z::bis1000},
          {&F::RBZRbis10000, Z::bis10000},
          {&F::RBZRbis100000, Z::bis100000},
          {&F::RBZRbis1000000, Z::bis1000000},
          {&F::RBManuelleEingabe, Z::andere}},
         &ZahlenraumGewaehlt},
        // The window remembers the last crossing mode chosen.
        {&W::Zehneruebergang,
         {{&F::RBOhneZU, U::ohne}, {&F::RBMitZU, U::mit}, {&F::RBImmerZU, U::immer}},
         [](W& w, U u) { w.ZUModus = u; }},
        {&W::Hunderteruebergang,
         {{&F::RBOhneHU, U::ohne}, {&F::RBMitHU, U::mit}, {&F::RBImmerHU, U::immer}},
         [](W& w, U u) { w.HUModus = u; }},
        {&W::Operandenwahl,
         {{&F::RBAlleRechenarten, TOperandenwahl::alle},
          {&F::RBNichtAlle, TOperandenwahl::nurKombination}}},
        {&W::Reihenfolge,
         {{&F::RBZEplusE, TReihenfolge::gewaehlt},
          {&F::RBEplusZE, TReihenfolge::vertauscht},
          {&F::RBPlusArtenbeide, TReihenfolge::beide}}},
        {&W::NegativPlusMinus,
         {{&F::RBPlusMinusohneNegative, D::nein},
          {&F::RBPlusMinusmitNegative, D::ja},
          {&F::RBPlusMinusNegativeImmer, D::immer}}},
        {&W::MalArt,
         {{&F::RBEinmaleins, TMalArt::Einmaleins},
          {&F::RBSchriftlich, TMalArt::Schriftlich},
          {&F::RBFaktorenInnerhalbVonIntervallen, TMalArt::Intervalle},
          {&F::RBBesondereProdukte, TMalArt::Besondere}}},
        {&W::GeteiltArt,
         {{&F::RBEinmaleinsdiv, TGeteiltArt::Einmaleins},
          {&F::RBSchriftlichdiv, TGeteiltArt::Schriftlich}}},
        {&W::Rest, {{&F::RBRestnie, D::nein}, {&F::RBRestJa, D::ja}, {&F::RBRestimmer, D::immer}}},
        {&W::NegativMalGeteilt,
         {{&F::RBMalGeteiltNegativeNie, D::nein},
          {&F::RBMalGeteiltNegativeja, D::ja},
          {&F::RBMalGeteiltNegativeImmer, D::immer}}}};
    return gruppen;
}

std::span<const TZaehler> Zaehler() {
    static const TZaehler zaehler[] = {{&F::UDIntFaktor1Von, &W::UDIntFaktor1Von},
                                       {&F::UDIntFaktor1Bis, &W::UDIntFaktor1Bis},
                                       {&F::UDIntFaktor2Von, &W::UDIntFaktor2Von},
                                       {&F::UdIntFaktor2Bis, &W::UdIntFaktor2Bis}};
    return zaehler;
}

std::span<const TZahlfeld> Zahlfelder() {
    static const TZahlfeld felder[] = {
        {&F::EZahlenraumbis, &W::EZahlenraumbis, &W::Zahlenraum},
        {&F::EQuadrataufgabenBis, &W::EQuadrataufgabenBis, &W::QuadrataufgabenBis},
        {&F::EMinimalwert, &W::EMinimalwert, &W::Minimalwert}};
    return felder;
}

} // namespace wahltabelle
