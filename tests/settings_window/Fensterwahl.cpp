/*
 * Reads the state of the reference window into plain values and names the differences between two
 * such values. WahlAusFenster collects what the controls and number fields hold,
 * AktivierungAusFenster which of them are usable. Neither changes the window. The two comparison
 * functions return an empty string for equal input and otherwise the names of the differing
 * fields, so that a failing comparison says where to look. They work from hand-kept lists: a new
 * setting has to be entered there as well, or a difference in it goes unnoticed.
 */
#include "Fensterwahl.h"

#include "Referenz_Main.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstring>
#include <initializer_list>
#include <utility>

namespace {

// Turns a set of radio buttons into the enum value of the first checked one, or into an empty
// optional if none is checked. The callers have to name E, since it cannot be deduced from nested
// braces.
template <class E>
std::optional<E> Gewaehlt(std::initializer_list<std::pair<const QRadioButton*, E>> knoepfe) {
    for (const auto& [rb, wahl] : knoepfe)
        if (rb->isChecked())
            return wahl;
    return std::nullopt;
}

// Gives the text as typed, in UTF-8, without trimming it or reading it as a number.
std::string Text(const QLineEdit* e) {
    return e->text().toStdString();
}

// Whether every control inside a group is usable; they are switched together.
bool Kinder(const QWidget* gruppe) {
    // Looks at direct children alone, so controls nested deeper are not asked. A child also
    // reports itself as disabled when the group around it is, and a group without child widgets
    // counts as usable.
    for (const QWidget* w : gruppe->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isEnabled())
            return false;
    return true;
}

} // namespace

TAufgabenwahl WahlAusFenster(const referenz::TMainForm& f) {
    // Starts from the defaults; a member that is not assigned below keeps its default and says
    // nothing about the window.
    TAufgabenwahl w;
    w.CBPluskommtvor = f.CBPluskommtvor->isChecked();
    w.CBMinuskommtvor = f.CBMinuskommtvor->isChecked();
    w.CBMalkommtvor = f.CBMalkommtvor->isChecked();
    w.CBGeteiltkommtvor = f.CBGeteiltkommtvor->isChecked();
    w.CBNullKommtVor = f.CBNullKommtVor->isChecked();
    w.CBPlatzhalteraufgaben = f.CBPlatzhalteraufgaben->isChecked();
    w.CBErgZehner = f.CBErgZehner->isChecked();
    w.CBErgHunderter = f.CBErgHunderter->isChecked();
    w.CBNurFolgendeOperanden = f.CBNurFolgendeOperanden->isChecked();
    w.CBPositiveZahlenKlammernMG = f.CBPositiveZahlenKlammernMG->isChecked();
    w.CBMalUA = f.CBMalUA->isChecked();
    w.CBMultkzmalkz = f.CBMultkzmalkz->isChecked();
    w.CBMultkzmalgz = f.CBMultkzmalgz->isChecked();
    w.CBMultgzmalgz = f.CBMultgzmalgz->isChecked();
    w.CBSchwereEinmaleinshaeufiger = f.CBSchwereEinmaleinshaeufiger->isChecked();
    w.CBQuadrataufgaben = f.CBQuadrataufgaben->isChecked();
    w.CBEmalZ = f.CBEmalZ->isChecked();
    w.CBZEmalZ = f.CBZEmalZ->isChecked();
    w.CBGeteiltUA = f.CBGeteiltUA->isChecked();
    w.CBDivkzdurchkz = f.CBDivkzdurchkz->isChecked();
    w.CBDivgzdurchkz = f.CBDivgzdurchkz->isChecked();
    w.CBDivgzdurchgz = f.CBDivgzdurchgz->isChecked();
    w.CBDivSchwerehaeufiger = f.CBDivSchwerehaeufiger->isChecked();
    w.CBNullkommtvorMultDiv = f.CBNullkommtvorMultDiv->isChecked();
    w.CBPlatzhalterkommenvormultdiv = f.CBPlatzhalterkommenvormultdiv->isChecked();
    w.CBPlatzhalterOp1 = f.CBPlatzhalterOp1->isChecked();
    w.CBPlatzhalterOp2 = f.CBPlatzhalterOp2->isChecked();
    w.CBPlatzhalterErg = f.CBPlatzhalterErg->isChecked();
    w.CBMinimalWert = f.CBMinimalWert->isChecked();
    w.CBKeine10HochN = f.CBKeine10HochN->isChecked();

    using Z = TZahlenraumwahl;
    // The last button stands for a typed limit. The number itself is not part of this choice but
    // is read from Zahlenraum further down.
    w.Zahlenraumwahl = Gewaehlt<Z>({{f.RBZRbis10, Z::bis10},
                                    {f.RBZRbis20, Z::bis20},
                                    {f.RBZRbis100, Z::bis100},
                                    {f.RBZRbis1000, Z::bis1000},
                                    {f.RBZRbis10000, Z::bis10000},
                                    {f.RBZRbis100000, Z::bis100000},
                                    {f.RBZRbis1000000, Z::bis1000000},
                                    {f.RBManuelleEingabe, Z::andere}});
    using U = TUebergang;
    // This is the button as shown. The mode in force is a separate field of the window and is read
    // near the end, so a mismatch between the two stays visible.
    w.Zehneruebergang =
        Gewaehlt<U>({{f.RBOhneZU, U::ohne}, {f.RBMitZU, U::mit}, {f.RBImmerZU, U::immer}});
    w.Hunderteruebergang =
        Gewaehlt<U>({{f.RBOhneHU, U::ohne}, {f.RBMitHU, U::mit}, {f.RBImmerHU, U::immer}});
    w.Operandenwahl = Gewaehlt<TOperandenwahl>({{f.RBAlleRechenarten, TOperandenwahl::alle},
                                                {f.RBNichtAlle, TOperandenwahl::nurKombination}});
    w.Reihenfolge = Gewaehlt<TReihenfolge>({{f.RBZEplusE, TReihenfolge::gewaehlt},
                                            {f.RBEplusZE, TReihenfolge::vertauscht},
                                            {f.RBPlusArtenbeide, TReihenfolge::beide}});
    using D = TDreiwahl;
    w.NegativPlusMinus = Gewaehlt<D>({{f.RBPlusMinusohneNegative, D::nein},
                                      {f.RBPlusMinusmitNegative, D::ja},
                                      {f.RBPlusMinusNegativeImmer, D::immer}});
    w.MalArt = Gewaehlt<TMalArt>({{f.RBEinmaleins, TMalArt::Einmaleins},
                                  {f.RBSchriftlich, TMalArt::Schriftlich},
                                  {f.RBFaktorenInnerhalbVonIntervallen, TMalArt::Intervalle},
                                  {f.RBBesondereProdukte, TMalArt::Besondere}});
    w.GeteiltArt = Gewaehlt<TGeteiltArt>({{f.RBEinmaleinsdiv, TGeteiltArt::Einmaleins},
                                          {f.RBSchriftlichdiv, TGeteiltArt::Schriftlich}});
    w.Rest = Gewaehlt<D>({{f.RBRestnie, D::nein}, {f.RBRestJa, D::ja}, {f.RBRestimmer, D::immer}});
    w.NegativMalGeteilt = Gewaehlt<D>({{f.RBMalGeteiltNegativeNie, D::nein},
                                       {f.RBMalGeteiltNegativeja, D::ja},
                                       {f.RBMalGeteiltNegativeImmer, D::immer}});
    // Taken over as a bare index, without conversion to an enum.
    w.RGPlatzhalterart = f.RGPlatzhalterart->ItemIndex();

    // The boxes form a triangle: row i has i of them, 1 + 2 + ... + 7 = 28 in total. Entries with
    // k greater than i are left at their defaults, and a loop that read them would go past the
    // triangle.
    for (int i = 1; i <= 7; ++i)
        for (int k = 1; k <= i; ++k)
            w.CBOperandenkombination[i][k] = f.CBOperandenkombination[i][k]->isChecked();
    // Two by two by seven gives 28 boxes, with indexes that start at 1 in each dimension.
    for (int j = 1; j <= 2; ++j)
        for (int r = 1; r <= 2; ++r)
            for (int p = 1; p <= 7; ++p)
                w.CBStellenwert[j][r][p] = f.CBStellenwert[j][r][p]->isChecked();
    for (int n = 1; n <= 20; ++n) {
        w.CBMalReihe[n] = f.CBMalReihe[n]->isChecked();
        w.CBGeteiltReihe[n] = f.CBGeteiltReihe[n]->isChecked();
    }
    // The arrows' position is the value here; no text is read for these sixteen.
    for (int t = 1; t <= 16; ++t)
        w.UDStellenIntervall[t] = f.UDStellenIntervall[t]->Position();
    w.UDIntFaktor1Von = f.UDIntFaktor1Von->value();
    w.UDIntFaktor1Bis = f.UDIntFaktor1Bis->value();
    w.UDIntFaktor2Von = f.UDIntFaktor2Von->value();
    w.UdIntFaktor2Bis = f.UdIntFaktor2Bis->value();
    // Position and text of this setting are both read because they can differ: typing 12 leaves
    // the arrows where they were, since the window passes on 0 to 10 only.
    w.UDMinErgDivision = f.UDMinErgDivision->Position();
    // Raw texts, so an unfinished entry is seen as it stands. The matching numbers follow below
    // and may lag behind, as the window reads its number fields when Enter is pressed or the focus
    // leaves.
    w.EZahlenraumbis = Text(f.EZahlenraumbis);
    w.EQuadrataufgabenBis = Text(f.EQuadrataufgabenBis);
    w.EMinimalwert = Text(f.EMinimalwert);
    w.EMinErgDivision = Text(f.EMinErgDivision);
    w.Zahlenraum = f.Zahlenraum;
    // The window stores the tag of the clicked button as a small number. The cast relies on those
    // tags having the same numbering as TUebergang.
    w.ZUModus = static_cast<TUebergang>(f.ZUModus);
    w.HUModus = static_cast<TUebergang>(f.HUModus);
    w.QuadrataufgabenBis = f.QuadrataufgabenBis;
    w.Minimalwert = f.Minimalwert;
    return w;
}

TAktivierung AktivierungAusFenster(const referenz::TMainForm& f) {
    // Groups whose controls are switched together get one flag. It comes either from Kinder, which
    // asks every direct child, or from a single control that stands for its group.
    TAktivierung a;
    a.GBZehneruebergang = Kinder(f.GBZehneruebergang);
    a.GBHunderteruebergang = Kinder(f.GBHunderteruebergang);
    // The first button of each of these two groups answers for the others; a button disabled on
    // its own would not be noticed.
    a.Reihenfolge = f.RBZEplusE->isEnabled();
    a.Operandenwahl = f.RBAlleRechenarten->isEnabled();
    for (int i = 1; i <= 7; ++i) {
        // Asks the button in the column of the first operand, which stands for the whole index i.
        a.BOperandenart[i] = f.BOperandenartOp1[i]->isEnabled();
        // The same triangle as in WahlAusFenster; entries with k above i keep their default.
        for (int k = 1; k <= i; ++k)
            a.CBOperandenkombination[i][k] = f.CBOperandenkombination[i][k]->isEnabled();
    }
    for (int j = 1; j <= 2; ++j)
        for (int r = 1; r <= 2; ++r)
            for (int p = 1; p <= 7; ++p)
                a.CBStellenwert[j][r][p] = f.CBStellenwert[j][r][p]->isEnabled();
    a.EZahlenraumbis = f.EZahlenraumbis->isEnabled();
    // Row 1 answers for the whole group of multiplication rows, whereas the division rows further
    // down are checked child by child.
    a.GBMultWelcheEinmalEins = f.CBMalReihe[1]->isEnabled();
    a.EQuadrataufgabenBis = f.EQuadrataufgabenBis->isEnabled();
    a.GBBesondereProdukte = Kinder(f.GBBesondereProdukte);
    // One of the boxes for written multiplication is enough here; its children give the flag for
    // that kind of exercise.
    a.MalSchriftlich = Kinder(f.GBZahlenraumFaktor1);
    a.GBIntervalle = Kinder(f.GBIntervalle);
    a.GBDivWelcheEinmaleins = Kinder(f.GBDivWelcheEinmaleins);
    // Likewise, the box for the dividend gives the flag for written division.
    a.GeteiltSchriftlich = Kinder(f.GBDividendZahlenraum);
    a.EMinimalwert = f.EMinimalwert->isEnabled();
    return a;
}

// Compares byte by byte, field by field. Each name is added with a blank in front, so a difference
// in Zahlenraum alone gives " Zahlenraum".
std::string GeneratorUnterschiede(const TGSAufgabengenerator& a, const TGSAufgabengenerator& b) {
    std::string s;
// The name serves twice, as the member and, through #name, as its text. memcmp also covers
// built-in arrays, where == would compare addresses. It suits plain data alone: for a member such
// as std::string it would compare internals instead of contents.
#define ZK_FELD(name)                                                                              \
    if (std::memcmp(&a.name, &b.name, sizeof a.name) != 0)                                         \
        s += " " #name;
    // BesondereProdukte is not in this list, since slots beyond the count carry no meaning. The
    // loop after the list compares the slots in use, from 1 to the count of a and at most 8. If
    // the counts differ, BesondereProdukteAnzahl reports it.
    ZK_FELD(PlusKommtVor)
    ZK_FELD(MinusKommtVor)
    ZK_FELD(Zahlenraum)
    ZK_FELD(ZUModus) ZK_FELD(HUModus) ZK_FELD(ErgZehner) ZK_FELD(ErgHunderter)
        ZK_FELD(NurKombination) ZK_FELD(Kombination) ZK_FELD(Reihenfolge) ZK_FELD(NurStellenwerte)
            ZK_FELD(Stellenwert) ZK_FELD(NullKommtVor) ZK_FELD(NegativPlusMinus) ZK_FELD(
                PlatzhalterPlusMinus) ZK_FELD(MalKommtVor) ZK_FELD(GeteiltKommtVor) ZK_FELD(MalArt)
                ZK_FELD(GeteiltArt) ZK_FELD(MalTabelle) ZK_FELD(GeteiltTabelle) ZK_FELD(
                    MalSchwereHaeufiger) ZK_FELD(GeteiltSchwereHaeufiger) ZK_FELD(Quadrataufgaben)
                    ZK_FELD(QuadrataufgabenBis) ZK_FELD(BesondereProdukteAnzahl) ZK_FELD(Faktor1Von)
                        ZK_FELD(Faktor1Bis) ZK_FELD(Faktor2Von) ZK_FELD(Faktor2Bis)
                            ZK_FELD(Stellenintervall) ZK_FELD(RestModus)
                                ZK_FELD(MinErgebnisDivision) ZK_FELD(NullMalGeteilt)
                                    ZK_FELD(NegativMalGeteilt) ZK_FELD(PlatzhalterMalGeteilt)
                                        ZK_FELD(PlatzhalterOp1) ZK_FELD(PlatzhalterOp2)
                                            ZK_FELD(PlatzhalterErg) ZK_FELD(MinimalwertAktiv)
                                                ZK_FELD(Minimalwert) ZK_FELD(Keine10HochN)
#undef ZK_FELD
                                                    for (int i = 1;
                                                         i <= a.BesondereProdukteAnzahl && i <= 8;
                                                         ++i) if (a.BesondereProdukte[i][0] !=
                                                                      b.BesondereProdukte[i][0] ||
                                                                  a.BesondereProdukte[i][1] !=
                                                                      b.BesondereProdukte[i][1])
                                                        s += " BesondereProdukte";
    // A name can occur more than once: with products 1 and 3 differing, " BesondereProdukte" is
    // added twice.
    return s;
}

// Uses the == of each member instead of memcmp, because the choice contains strings and optionals
// whose bytes do not show equality. The fields follow the order in which WahlAusFenster fills
// them, except that the two division entries stand with their kind, which makes it easier to check
// both lists against each other.
std::string WahlUnterschiede(const TAufgabenwahl& a, const TAufgabenwahl& b) {
    std::string s;
    if (!(a.CBPluskommtvor == b.CBPluskommtvor))
        s += " CBPluskommtvor";
    if (!(a.CBMinuskommtvor == b.CBMinuskommtvor))
        s += " CBMinuskommtvor";
    if (!(a.CBMalkommtvor == b.CBMalkommtvor))
        s += " CBMalkommtvor";
    if (!(a.CBGeteiltkommtvor == b.CBGeteiltkommtvor))
        s += " CBGeteiltkommtvor";
    if (!(a.CBNullKommtVor == b.CBNullKommtVor))
        s += " CBNullKommtVor";
    if (!(a.CBPlatzhalteraufgaben == b.CBPlatzhalteraufgaben))
        s += " CBPlatzhalteraufgaben";
    if (!(a.CBErgZehner == b.CBErgZehner))
        s += " CBErgZehner";
    if (!(a.CBErgHunderter == b.CBErgHunderter))
        s += " CBErgHunderter";
    if (!(a.CBNurFolgendeOperanden == b.CBNurFolgendeOperanden))
        s += " CBNurFolgendeOperanden";
    if (!(a.CBPositiveZahlenKlammernMG == b.CBPositiveZahlenKlammernMG))
        s += " CBPositiveZahlenKlammernMG";
    if (!(a.CBMalUA == b.CBMalUA))
        s += " CBMalUA";
    if (!(a.CBMultkzmalkz == b.CBMultkzmalkz))
        s += " CBMultkzmalkz";
    if (!(a.CBMultkzmalgz == b.CBMultkzmalgz))
        s += " CBMultkzmalgz";
    if (!(a.CBMultgzmalgz == b.CBMultgzmalgz))
        s += " CBMultgzmalgz";
    if (!(a.CBSchwereEinmaleinshaeufiger == b.CBSchwereEinmaleinshaeufiger))
        s += " CBSchwereEinmaleinshaeufiger";
    if (!(a.CBQuadrataufgaben == b.CBQuadrataufgaben))
        s += " CBQuadrataufgaben";
    if (!(a.CBEmalZ == b.CBEmalZ))
        s += " CBEmalZ";
    if (!(a.CBZEmalZ == b.CBZEmalZ))
        s += " CBZEmalZ";
    if (!(a.CBGeteiltUA == b.CBGeteiltUA))
        s += " CBGeteiltUA";
    if (!(a.CBDivkzdurchkz == b.CBDivkzdurchkz))
        s += " CBDivkzdurchkz";
    if (!(a.CBDivgzdurchkz == b.CBDivgzdurchkz))
        s += " CBDivgzdurchkz";
    if (!(a.CBDivgzdurchgz == b.CBDivgzdurchgz))
        s += " CBDivgzdurchgz";
    if (!(a.CBDivSchwerehaeufiger == b.CBDivSchwerehaeufiger))
        s += " CBDivSchwerehaeufiger";
    if (!(a.CBNullkommtvorMultDiv == b.CBNullkommtvorMultDiv))
        s += " CBNullkommtvorMultDiv";
    if (!(a.CBPlatzhalterkommenvormultdiv == b.CBPlatzhalterkommenvormultdiv))
        s += " CBPlatzhalterkommenvormultdiv";
    if (!(a.CBPlatzhalterOp1 == b.CBPlatzhalterOp1))
        s += " CBPlatzhalterOp1";
    if (!(a.CBPlatzhalterOp2 == b.CBPlatzhalterOp2))
        s += " CBPlatzhalterOp2";
    if (!(a.CBPlatzhalterErg == b.CBPlatzhalterErg))
        s += " CBPlatzhalterErg";
    if (!(a.CBMinimalWert == b.CBMinimalWert))
        s += " CBMinimalWert";
    if (!(a.CBKeine10HochN == b.CBKeine10HochN))
        s += " CBKeine10HochN";
    // From here on optionals are compared: two groups without a choice are equal, while an empty
    // one differs from any chosen value.
    if (!(a.Zahlenraumwahl == b.Zahlenraumwahl))
        s += " Zahlenraumwahl";
    if (!(a.Zehneruebergang == b.Zehneruebergang))
        s += " Zehneruebergang";
    if (!(a.Hunderteruebergang == b.Hunderteruebergang))
        s += " Hunderteruebergang";
    if (!(a.Operandenwahl == b.Operandenwahl))
        s += " Operandenwahl";
    if (!(a.Reihenfolge == b.Reihenfolge))
        s += " Reihenfolge";
    if (!(a.NegativPlusMinus == b.NegativPlusMinus))
        s += " NegativPlusMinus";
    if (!(a.MalArt == b.MalArt))
        s += " MalArt";
    if (!(a.GeteiltArt == b.GeteiltArt))
        s += " GeteiltArt";
    if (!(a.Rest == b.Rest))
        s += " Rest";
    if (!(a.NegativMalGeteilt == b.NegativMalGeteilt))
        s += " NegativMalGeteilt";
    if (!(a.RGPlatzhalterart == b.RGPlatzhalterart))
        s += " RGPlatzhalterart";
    // Arrays are compared as a whole and reported by one name, without the index. Entries outside
    // the triangle take part too, but values from WahlAusFenster hold defaults there.
    if (!(a.CBOperandenkombination == b.CBOperandenkombination))
        s += " CBOperandenkombination";
    if (!(a.CBStellenwert == b.CBStellenwert))
        s += " CBStellenwert";
    if (!(a.CBMalReihe == b.CBMalReihe))
        s += " CBMalReihe";
    if (!(a.CBGeteiltReihe == b.CBGeteiltReihe))
        s += " CBGeteiltReihe";
    if (!(a.UDStellenIntervall == b.UDStellenIntervall))
        s += " UDStellenIntervall";
    if (!(a.UDIntFaktor1Von == b.UDIntFaktor1Von))
        s += " UDIntFaktor1Von";
    if (!(a.UDIntFaktor1Bis == b.UDIntFaktor1Bis))
        s += " UDIntFaktor1Bis";
    if (!(a.UDIntFaktor2Von == b.UDIntFaktor2Von))
        s += " UDIntFaktor2Von";
    if (!(a.UdIntFaktor2Bis == b.UdIntFaktor2Bis))
        s += " UdIntFaktor2Bis";
    if (!(a.UDMinErgDivision == b.UDMinErgDivision))
        s += " UDMinErgDivision";
    // Texts must match character by character: "010" and "10" differ here even if both lead to the
    // same number.
    if (!(a.EZahlenraumbis == b.EZahlenraumbis))
        s += " EZahlenraumbis";
    if (!(a.EQuadrataufgabenBis == b.EQuadrataufgabenBis))
        s += " EQuadrataufgabenBis";
    if (!(a.EMinimalwert == b.EMinimalwert))
        s += " EMinimalwert";
    if (!(a.EMinErgDivision == b.EMinErgDivision))
        s += " EMinErgDivision";
    // The numbers in force are compared apart from texts and buttons, so a window that shows the
    // right thing but calculates with something else is caught.
    if (!(a.Zahlenraum == b.Zahlenraum))
        s += " Zahlenraum";
    if (!(a.ZUModus == b.ZUModus))
        s += " ZUModus";
    if (!(a.HUModus == b.HUModus))
        s += " HUModus";
    if (!(a.QuadrataufgabenBis == b.QuadrataufgabenBis))
        s += " QuadrataufgabenBis";
    if (!(a.Minimalwert == b.Minimalwert))
        s += " Minimalwert";
    return s;
}
