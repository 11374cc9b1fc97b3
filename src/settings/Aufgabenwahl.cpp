// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aufgabenwahl.h"

#include "Intervallregeln.h"
#include "SecureStrtoInt.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

namespace {

using TE = TAufgabenEinstellungen;

// One radio button of the file and the choice it stands for in its group.
template <class E> struct TKnopf {
    bool TE::*feld;
    E wahl;
};

// The radio groups of the file, their buttons in file order; both directions use them.
using Z = TZahlenraumwahl;
using U = TUebergang;
using D = TDreiwahl;
constexpr TKnopf<Z> Zahlenraumknoepfe[] = {
    {&TE::RBZRbis10, Z::bis10},           {&TE::RBZRbis20, Z::bis20},
    {&TE::RBZRbis100, Z::bis100},         {&TE::RBZRbis1000, Z::bis1000},
    {&TE::RBZRbis10000, Z::bis10000},     {&TE::RBZRbis100000, Z::bis100000},
    {&TE::RBZRbis1000000, Z::bis1000000}, {&TE::RBManuelleEingabe, Z::andere}};
constexpr TKnopf<U> Zehnerknoepfe[] = {
    {&TE::RBOhneZU, U::ohne}, {&TE::RBMitZU, U::mit}, {&TE::RBImmerZU, U::immer}};
constexpr TKnopf<TOperandenwahl> Operandenknoepfe[] = {
    {&TE::RBAlleRechenarten, TOperandenwahl::alle},
    {&TE::RBNichtAlle, TOperandenwahl::nurKombination}};
constexpr TKnopf<U> Hunderterknoepfe[] = {
    {&TE::RBOhneHU, U::ohne}, {&TE::RBMitHU, U::mit}, {&TE::RBImmerHU, U::immer}};
// "within intervals" is stored in a later group of its own.
constexpr TKnopf<TMalArt> Malknoepfe[] = {{&TE::RBEinmaleins, TMalArt::Einmaleins},
                                          {&TE::RBSchriftlich, TMalArt::Schriftlich},
                                          {&TE::RBBesondereProdukte, TMalArt::Besondere}};
constexpr TKnopf<TGeteiltArt> Geteiltknoepfe[] = {
    {&TE::RBEinmaleinsdiv, TGeteiltArt::Einmaleins},
    {&TE::RBSchriftlichdiv, TGeteiltArt::Schriftlich}};
constexpr TKnopf<D> Restknoepfe[] = {
    {&TE::RBRestnie, D::nein}, {&TE::RBRestJa, D::ja}, {&TE::RBRestimmer, D::immer}};
constexpr TKnopf<D> NegativPMKnoepfe[] = {{&TE::RBPlusMinusohneNegative, D::nein},
                                          {&TE::RBPlusMinusmitNegative, D::ja},
                                          {&TE::RBPlusMinusNegativeImmer, D::immer}};
constexpr TKnopf<D> NegativMGKnoepfe[] = {{&TE::RBMalGeteiltNegativeNie, D::nein},
                                          {&TE::RBMalGeteiltNegativeja, D::ja},
                                          {&TE::RBMalGeteiltNegativeImmer, D::immer}};

// The buttons of one group in file order, each set as opening a file always set them: a
// selected button takes the group (its handler runs only when it was not selected already),
// an unselected one that held the group leaves it without a selection.
template <class E, class Handler>
void Waehlen(std::optional<E>& gruppe, const TE& e, std::span<const TKnopf<E>> knoepfe,
             Handler handler) {
    for (const TKnopf<E>& k : knoepfe) {
        if (e.*k.feld) {
            if (gruppe != k.wahl) {
                gruppe = k.wahl;
                handler(k.wahl);
            }
        } else if (gruppe == k.wahl) {
            gruppe.reset();
        }
    }
}

template <class E>
void Waehlen(std::optional<E>& gruppe, const TE& e, std::span<const TKnopf<E>> knoepfe) {
    Waehlen(gruppe, e, knoepfe, [](E) {});
}

// The file's flags of a group: only the chosen button is selected.
template <class E>
void Schreiben(TE& e, const std::optional<E>& gruppe, std::span<const TKnopf<E>> knoepfe) {
    for (const TKnopf<E>& k : knoepfe)
        e.*k.feld = gruppe == k.wahl;
}

// One selected flag for the file: whether the group's choice is w.
template <class E> bool Ist(const std::optional<E>& gruppe, E w) {
    return gruppe == w;
}

} // namespace

std::int32_t ZahlenraumVon(TZahlenraumwahl wahl) {
    static constexpr std::int32_t Grenzen[] = {10, 20, 100, 1000, 10000, 100000, 1000000, 0};
    return Grenzen[static_cast<int>(wahl)];
}

TPlatzhalterlinie Platzhalterlinie(std::optional<std::int32_t> index) {
    return index.value_or(0) >= 1 ? TPlatzhalterlinie::doppelt : TPlatzhalterlinie::einfach;
}

std::optional<std::int32_t> GanzeZahl(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negativ = text[i++] == '-';
    if (i == text.size())
        return std::nullopt;
    std::int64_t wert = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        wert = wert * 10 + (text[i] - '0');
        if (wert > std::int64_t{INT32_MAX} + 1)
            return std::nullopt;
    }
    if (negativ)
        wert = -wert;
    if (wert < INT32_MIN || wert > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(wert);
}

void ZahlenraumGewaehlt(TAufgabenwahl& w, TZahlenraumwahl z) {
    w.Zahlenraum = z == TZahlenraumwahl::andere ? SecureStrtoInt(w.EZahlenraumbis, w.Zahlenraum)
                                                : ZahlenraumVon(z);
}

bool ZahlenraumUnlesbar(const TE& e) {
    return e.RBManuelleEingabe && !e.EZahlenraumbis.empty() && !GanzeZahl(e.EZahlenraumbis);
}

TAufgabenwahl AufgabenwahlAusDatei(const TE& e, std::int32_t dateiversion,
                                   const TAufgabenwahl& bisher) {
    TAufgabenwahl w = bisher;
    // A mirrored pair ends with the state of the box that comes later in the file.
    w.CBPluskommtvor = e.CBPluskv;
    w.CBMinuskommtvor = e.CBMinuskv;
    w.CBMalkommtvor = e.CBMalkv;
    w.CBGeteiltkommtvor = e.CBGeteiltkv;
    w.CBPlatzhalteraufgaben = e.CBPlatzhaleraddsub;
    w.CBPlatzhalterkommenvormultdiv = e.CBPlatzhalterMultDiv;
    static_cast<TEinzelkaesten&>(w) = e;

    // Choosing "other:" reads the edit's text as it stands before the file's text replaces it.
    Waehlen<Z>(w.Zahlenraumwahl, e, Zahlenraumknoepfe, [&w](Z z) { ZahlenraumGewaehlt(w, z); });
    Waehlen<U>(w.Zehneruebergang, e, Zehnerknoepfe, [&w](U u) { w.ZUModus = u; });
    Waehlen<TOperandenwahl>(w.Operandenwahl, e, Operandenknoepfe);
    Waehlen<U>(w.Hunderteruebergang, e, Hunderterknoepfe, [&w](U u) { w.HUModus = u; });
    Waehlen<TMalArt>(w.MalArt, e, Malknoepfe);
    Waehlen<TGeteiltArt>(w.GeteiltArt, e, Geteiltknoepfe);
    Waehlen<D>(w.Rest, e, Restknoepfe);
    Waehlen<D>(w.NegativPlusMinus, e, NegativPMKnoepfe);
    Waehlen<D>(w.NegativMalGeteilt, e, NegativMGKnoepfe);

    for (int t = 1; t <= 16; ++t)
        w.UDStellenIntervall[t] =
            std::clamp(e.UDStellenIntervall[t], IntervallMinimum(t), IntervallMaximum(t));
    IntervalleOeffnen(w.UDStellenIntervall, bisher.UDStellenIntervall);
    for (int n = 1; n <= 20; ++n) {
        w.CBMalReihe[n] = e.CBMalReihe[n];
        w.CBGeteiltReihe[n] = e.CBGeteiltReihe[n];
    }
    for (int i = 1; i <= 7; ++i)
        for (int k = 1; k <= i; ++k)
            w.CBOperandenkombination[i][k] = e.CBOperandenkombination[i][k];

    w.EZahlenraumbis = e.EZahlenraumbis;
    w.EMinErgDivision = e.EMinErgDivision;
    if (const std::int32_t v = SecureStrtoInt(e.EMinErgDivision, -1); v >= 0 && v <= 10)
        w.UDMinErgDivision = v;
    // The range follows the selected button; the free range's text only counts when "other:"
    // is the selected one.
    if (w.Zahlenraumwahl == Z::andere) {
        if (!w.EZahlenraumbis.empty())
            w.Zahlenraum = GanzeZahl(w.EZahlenraumbis).value_or(w.Zahlenraum);
    } else if (w.Zahlenraumwahl) {
        w.Zahlenraum = ZahlenraumVon(*w.Zahlenraumwahl);
    }

    w.CBNurFolgendeOperanden = e.CBNurFolgendeOperanden.value_or(false);
    if (e.CBStellenwert) {
        for (int j = 1; j <= 2; ++j)
            for (int r = 1; r <= 2; ++r)
                for (int p = 1; p <= 7; ++p)
                    w.CBStellenwert[j][r][p] = (*e.CBStellenwert)[j][r][p];
    }
    if (e.PlusArten) {
        using R = TReihenfolge;
        const TPlusArten& p = *e.PlusArten;
        for (const auto& [an, wahl] : {std::pair{p.RBZEplusE, R::gewaehlt},
                                       {p.RBEplusZE, R::vertauscht},
                                       {p.RBPlusArtenbeide, R::beide}}) {
            if (an)
                w.Reihenfolge = wahl;
            else if (w.Reihenfolge == wahl)
                w.Reihenfolge.reset();
        }
    }
    w.CBPositiveZahlenKlammernMG =
        dateiversion >= 3 && e.CBPositiveZahlenKlammernMG.value_or(false);
    w.RGPlatzhalterart = Platzhalterlinie(e.RGPlatzhalterart);
    const TQuadrataufgaben quadrat = e.Quadrataufgaben.value_or(TQuadrataufgaben{});
    w.CBQuadrataufgaben = quadrat.CBQuadrataufgaben;
    w.QuadrataufgabenBis = quadrat.QuadrataufgabenBis;
    w.EQuadrataufgabenBis = std::to_string(quadrat.QuadrataufgabenBis);
    const TMinimalwert minimal = e.Minimalwert.value_or(TMinimalwert{});
    w.CBMinimalWert = minimal.CBMinimalWert;
    w.Minimalwert = minimal.Minimalwert;
    w.EMinimalwert = std::to_string(minimal.Minimalwert);
    w.CBKeine10HochN = minimal.CBKeine10HochN;
    const TErgaenzen ergaenzen = e.Ergaenzen.value_or(TErgaenzen{});
    w.CBErgZehner = ergaenzen.CBErgZehner;
    w.CBErgHunderter = ergaenzen.CBErgHunderter;
    if (e.FaktorIntervalle) {
        const TFaktorIntervalle& g = *e.FaktorIntervalle;
        if (g.RBFaktorenInnerhalbVonIntervallen)
            w.MalArt = TMalArt::Intervalle;
        else if (w.MalArt == TMalArt::Intervalle)
            w.MalArt.reset();
        // The up-downs hold their range.
        w.UDIntFaktor1Von = std::clamp(g.UDIntFaktor1Von, 0, 100);
        w.UDIntFaktor1Bis = std::clamp(g.UDIntFaktor1Bis, 0, 100);
        w.UDIntFaktor2Von = std::clamp(g.UDIntFaktor2Von, 0, 100);
        w.UdIntFaktor2Bis = std::clamp(g.UdIntFaktor2Bis, 0, 100);
    }
    return w;
}

TE DateiAusAufgabenwahl(const TAufgabenwahl& w) {
    TE e;
    e.CBPluskommtvor = e.CBPluskv = w.CBPluskommtvor;
    e.CBMinuskommtvor = e.CBMinuskv = w.CBMinuskommtvor;
    e.CBMalkommtvor = e.CBMalkv = w.CBMalkommtvor;
    e.CBGeteiltkommtvor = e.CBGeteiltkv = w.CBGeteiltkommtvor;
    e.CBPlatzhaleraddsub = w.CBPlatzhalteraufgaben;
    e.CBPlatzhalterkommenvormultdiv = e.CBPlatzhalterMultDiv = w.CBPlatzhalterkommenvormultdiv;
    static_cast<TEinzelkaesten&>(e) = w;

    Schreiben<Z>(e, w.Zahlenraumwahl, Zahlenraumknoepfe);
    Schreiben<U>(e, w.Zehneruebergang, Zehnerknoepfe);
    Schreiben<TOperandenwahl>(e, w.Operandenwahl, Operandenknoepfe);
    Schreiben<U>(e, w.Hunderteruebergang, Hunderterknoepfe);
    Schreiben<TMalArt>(e, w.MalArt, Malknoepfe);
    Schreiben<TGeteiltArt>(e, w.GeteiltArt, Geteiltknoepfe);
    Schreiben<D>(e, w.Rest, Restknoepfe);
    Schreiben<D>(e, w.NegativPlusMinus, NegativPMKnoepfe);
    Schreiben<D>(e, w.NegativMalGeteilt, NegativMGKnoepfe);

    e.UDStellenIntervall = w.UDStellenIntervall;
    e.CBMalReihe = w.CBMalReihe;
    e.CBGeteiltReihe = w.CBGeteiltReihe;
    for (int i = 1; i <= 7; ++i)
        for (int k = 1; k <= i; ++k)
            e.CBOperandenkombination[i][k] = w.CBOperandenkombination[i][k];
    // With "other:" the file has no place for the range but the edit's text, which may not
    // hold the range in force (empty after the button was chosen, or typed and not yet taken);
    // the range in force is what the sheet uses, so that is what the file keeps. The same holds
    // for the lowest result of a division, which lives in an up-down the file does not store.
    e.EZahlenraumbis = w.EZahlenraumbis;
    if (Ist(w.Zahlenraumwahl, Z::andere) && GanzeZahl(w.EZahlenraumbis) != w.Zahlenraum)
        e.EZahlenraumbis = std::to_string(w.Zahlenraum);
    e.EMinErgDivision = w.EMinErgDivision;
    if (SecureStrtoInt(w.EMinErgDivision, -1) != w.UDMinErgDivision)
        e.EMinErgDivision = std::to_string(w.UDMinErgDivision);

    e.CBNurFolgendeOperanden = w.CBNurFolgendeOperanden;
    e.CBStellenwert = w.CBStellenwert;
    e.PlusArten = TPlusArten{Ist(w.Reihenfolge, TReihenfolge::gewaehlt),
                             Ist(w.Reihenfolge, TReihenfolge::vertauscht),
                             Ist(w.Reihenfolge, TReihenfolge::beide)};
    e.CBPositiveZahlenKlammernMG = w.CBPositiveZahlenKlammernMG;
    e.RGPlatzhalterart = static_cast<std::int32_t>(w.RGPlatzhalterart);
    e.Quadrataufgaben = TQuadrataufgaben{w.CBQuadrataufgaben, w.QuadrataufgabenBis};
    e.Minimalwert = TMinimalwert{w.CBMinimalWert, w.Minimalwert, w.CBKeine10HochN};
    e.Ergaenzen = TErgaenzen{w.CBErgZehner, w.CBErgHunderter};
    e.FaktorIntervalle = TFaktorIntervalle{Ist(w.MalArt, TMalArt::Intervalle), w.UDIntFaktor1Von,
                                           w.UDIntFaktor1Bis, w.UDIntFaktor2Von, w.UdIntFaktor2Bis};
    return e;
}
