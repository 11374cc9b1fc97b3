#include "Aufgabenwahl.h"

#include "Intervallregeln.h"
#include "SecureStrtoInt.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace {

using TE = TAufgabenEinstellungen;

// One radio button of the file and the choice it stands for in its group.
template <class E> struct TKnopf {
    bool TE::*feld;
    E wahl;
};

// The buttons of one group in file order, each set as opening a file always set them: a
// selected button takes the group (its handler runs only when it was not selected already),
// an unselected one that held the group leaves it without a selection.
template <class E, class Handler>
void Waehlen(std::optional<E>& gruppe, const TE& e, std::initializer_list<TKnopf<E>> knoepfe,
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
void Waehlen(std::optional<E>& gruppe, const TE& e, std::initializer_list<TKnopf<E>> knoepfe) {
    Waehlen(gruppe, e, knoepfe, [](E) {});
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
    w.CBNullKommtVor = e.CBNullKommtVor;
    w.CBSchwereEinmaleinshaeufiger = e.CBSchwereEinmaleinshaeufiger;
    w.CBDivSchwerehaeufiger = e.CBDivSchwerehaeufiger;
    w.CBEmalZ = e.CBEmalZ;
    w.CBZEmalZ = e.CBZEmalZ;
    w.CBNullkommtvorMultDiv = e.CBNullkommtvorMultDiv;
    w.CBMalUA = e.CBMalUA;
    w.CBGeteiltUA = e.CBGeteiltUA;
    w.CBPlatzhalterOp1 = e.CBPlatzhalterOp1;
    w.CBPlatzhalterOp2 = e.CBPlatzhalterOp2;
    w.CBPlatzhalterErg = e.CBPlatzhalterErg;
    w.CBMultkzmalkz = e.CBMultkzmalkz;
    w.CBMultkzmalgz = e.CBMultkzmalgz;
    w.CBMultgzmalgz = e.CBMultgzmalgz;
    w.CBDivkzdurchkz = e.CBDivkzdurchkz;
    w.CBDivgzdurchkz = e.CBDivgzdurchkz;
    w.CBDivgzdurchgz = e.CBDivgzdurchgz;

    using Z = TZahlenraumwahl;
    // Choosing "other:" reads the edit's text as it stands before the file's text replaces it.
    Waehlen<Z>(w.Zahlenraumwahl, e,
               {{&TE::RBZRbis10, Z::bis10},
                {&TE::RBZRbis20, Z::bis20},
                {&TE::RBZRbis100, Z::bis100},
                {&TE::RBZRbis1000, Z::bis1000},
                {&TE::RBZRbis10000, Z::bis10000},
                {&TE::RBZRbis100000, Z::bis100000},
                {&TE::RBZRbis1000000, Z::bis1000000},
                {&TE::RBManuelleEingabe, Z::andere}},
               [&w](Z z) {
                   w.Zahlenraum = z == Z::andere ? SecureStrtoInt(w.EZahlenraumbis, w.Zahlenraum)
                                                 : ZahlenraumVon(z);
               });
    using U = TUebergang;
    Waehlen<U>(w.Zehneruebergang, e,
               {{&TE::RBOhneZU, U::ohne}, {&TE::RBMitZU, U::mit}, {&TE::RBImmerZU, U::immer}},
               [&w](U u) { w.ZUModus = u; });
    Waehlen<TOperandenwahl>(w.Operandenwahl, e,
                            {{&TE::RBAlleRechenarten, TOperandenwahl::alle},
                             {&TE::RBNichtAlle, TOperandenwahl::nurKombination}});
    Waehlen<U>(w.Hunderteruebergang, e,
               {{&TE::RBOhneHU, U::ohne}, {&TE::RBMitHU, U::mit}, {&TE::RBImmerHU, U::immer}},
               [&w](U u) { w.HUModus = u; });
    Waehlen<TMalArt>(w.MalArt, e,
                     {{&TE::RBEinmaleins, TMalArt::Einmaleins},
                      {&TE::RBSchriftlich, TMalArt::Schriftlich},
                      {&TE::RBBesondereProdukte, TMalArt::Besondere}});
    Waehlen<TGeteiltArt>(w.GeteiltArt, e,
                         {{&TE::RBEinmaleinsdiv, TGeteiltArt::Einmaleins},
                          {&TE::RBSchriftlichdiv, TGeteiltArt::Schriftlich}});
    using D = TDreiwahl;
    Waehlen<D>(w.Rest, e,
               {{&TE::RBRestnie, D::nein}, {&TE::RBRestJa, D::ja}, {&TE::RBRestimmer, D::immer}});
    Waehlen<D>(w.NegativPlusMinus, e,
               {{&TE::RBPlusMinusohneNegative, D::nein},
                {&TE::RBPlusMinusmitNegative, D::ja},
                {&TE::RBPlusMinusNegativeImmer, D::immer}});
    Waehlen<D>(w.NegativMalGeteilt, e,
               {{&TE::RBMalGeteiltNegativeNie, D::nein},
                {&TE::RBMalGeteiltNegativeja, D::ja},
                {&TE::RBMalGeteiltNegativeImmer, D::immer}});

    for (int t = 1; t <= 16; ++t)
        w.UDStellenIntervall[t] =
            std::clamp(e.UDStellenIntervall[t], IntervallMinimum(t), IntervallMaximum(t));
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
    // The group has two items; an index from elsewhere takes the nearer one.
    w.RGPlatzhalterart = std::clamp(e.RGPlatzhalterart.value_or(0), 0, 1);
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
    e.CBNullKommtVor = w.CBNullKommtVor;
    e.CBSchwereEinmaleinshaeufiger = w.CBSchwereEinmaleinshaeufiger;
    e.CBDivSchwerehaeufiger = w.CBDivSchwerehaeufiger;
    e.CBEmalZ = w.CBEmalZ;
    e.CBZEmalZ = w.CBZEmalZ;
    e.CBNullkommtvorMultDiv = w.CBNullkommtvorMultDiv;
    e.CBMalUA = w.CBMalUA;
    e.CBGeteiltUA = w.CBGeteiltUA;
    e.CBPlatzhalterOp1 = w.CBPlatzhalterOp1;
    e.CBPlatzhalterOp2 = w.CBPlatzhalterOp2;
    e.CBPlatzhalterErg = w.CBPlatzhalterErg;
    e.CBMultkzmalkz = w.CBMultkzmalkz;
    e.CBMultkzmalgz = w.CBMultkzmalgz;
    e.CBMultgzmalgz = w.CBMultgzmalgz;
    e.CBDivkzdurchkz = w.CBDivkzdurchkz;
    e.CBDivgzdurchkz = w.CBDivgzdurchkz;
    e.CBDivgzdurchgz = w.CBDivgzdurchgz;

    using Z = TZahlenraumwahl;
    const auto& z = w.Zahlenraumwahl;
    e.RBZRbis10 = Ist(z, Z::bis10);
    e.RBZRbis20 = Ist(z, Z::bis20);
    e.RBZRbis100 = Ist(z, Z::bis100);
    e.RBZRbis1000 = Ist(z, Z::bis1000);
    e.RBZRbis10000 = Ist(z, Z::bis10000);
    e.RBZRbis100000 = Ist(z, Z::bis100000);
    e.RBZRbis1000000 = Ist(z, Z::bis1000000);
    e.RBManuelleEingabe = Ist(z, Z::andere);
    using U = TUebergang;
    e.RBOhneZU = Ist(w.Zehneruebergang, U::ohne);
    e.RBMitZU = Ist(w.Zehneruebergang, U::mit);
    e.RBImmerZU = Ist(w.Zehneruebergang, U::immer);
    e.RBAlleRechenarten = Ist(w.Operandenwahl, TOperandenwahl::alle);
    e.RBNichtAlle = Ist(w.Operandenwahl, TOperandenwahl::nurKombination);
    e.RBOhneHU = Ist(w.Hunderteruebergang, U::ohne);
    e.RBMitHU = Ist(w.Hunderteruebergang, U::mit);
    e.RBImmerHU = Ist(w.Hunderteruebergang, U::immer);
    e.RBEinmaleins = Ist(w.MalArt, TMalArt::Einmaleins);
    e.RBSchriftlich = Ist(w.MalArt, TMalArt::Schriftlich);
    e.RBBesondereProdukte = Ist(w.MalArt, TMalArt::Besondere);
    e.RBEinmaleinsdiv = Ist(w.GeteiltArt, TGeteiltArt::Einmaleins);
    e.RBSchriftlichdiv = Ist(w.GeteiltArt, TGeteiltArt::Schriftlich);
    using D = TDreiwahl;
    e.RBRestnie = Ist(w.Rest, D::nein);
    e.RBRestJa = Ist(w.Rest, D::ja);
    e.RBRestimmer = Ist(w.Rest, D::immer);
    e.RBPlusMinusohneNegative = Ist(w.NegativPlusMinus, D::nein);
    e.RBPlusMinusmitNegative = Ist(w.NegativPlusMinus, D::ja);
    e.RBPlusMinusNegativeImmer = Ist(w.NegativPlusMinus, D::immer);
    e.RBMalGeteiltNegativeNie = Ist(w.NegativMalGeteilt, D::nein);
    e.RBMalGeteiltNegativeja = Ist(w.NegativMalGeteilt, D::ja);
    e.RBMalGeteiltNegativeImmer = Ist(w.NegativMalGeteilt, D::immer);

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
    if (Ist(z, Z::andere) && GanzeZahl(w.EZahlenraumbis) != w.Zahlenraum)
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
    e.RGPlatzhalterart = w.RGPlatzhalterart;
    e.Quadrataufgaben = TQuadrataufgaben{w.CBQuadrataufgaben, w.QuadrataufgabenBis};
    e.Minimalwert = TMinimalwert{w.CBMinimalWert, w.Minimalwert, w.CBKeine10HochN};
    e.Ergaenzen = TErgaenzen{w.CBErgZehner, w.CBErgHunderter};
    e.FaktorIntervalle = TFaktorIntervalle{Ist(w.MalArt, TMalArt::Intervalle), w.UDIntFaktor1Von,
                                           w.UDIntFaktor1Bis, w.UDIntFaktor2Von, w.UdIntFaktor2Bis};
    return e;
}
