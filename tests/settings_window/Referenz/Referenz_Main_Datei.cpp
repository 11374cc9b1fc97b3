// The problem-type settings in and out of a worksheet file.

#include "Referenz_Main_Datei.h"

#include "Aufbauhilfen.h"
#include "Referenz_Main.h"
#include "SecureStrtoInt.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdint>
#include <iterator>

// The settings window as it was before it became a view of a settings value: the reference
// the differential test compares the view with.
namespace referenz {

namespace {

using TE = TAufgabenEinstellungen;

// The check boxes of the first group, in file order, with the record field of each.
struct TKastenFeld {
    bool TE::*feld;
    QCheckBox* TMainForm::*kasten;
};
constexpr TKastenFeld Kaesten[] = {
    {&TE::CBPluskommtvor, &TMainForm::CBPluskommtvor},
    {&TE::CBMinuskommtvor, &TMainForm::CBMinuskommtvor},
    {&TE::CBMalkommtvor, &TMainForm::CBMalkommtvor},
    {&TE::CBGeteiltkommtvor, &TMainForm::CBGeteiltkommtvor},
    {&TE::CBNullKommtVor, &TMainForm::CBNullKommtVor},
    {&TE::CBSchwereEinmaleinshaeufiger, &TMainForm::CBSchwereEinmaleinshaeufiger},
    {&TE::CBDivSchwerehaeufiger, &TMainForm::CBDivSchwerehaeufiger},
    {&TE::CBEmalZ, &TMainForm::CBEmalZ},
    {&TE::CBZEmalZ, &TMainForm::CBZEmalZ},
    {&TE::CBNullkommtvorMultDiv, &TMainForm::CBNullkommtvorMultDiv},
    {&TE::CBPlatzhalterkommenvormultdiv, &TMainForm::CBPlatzhalterkommenvormultdiv},
    {&TE::CBMalUA, &TMainForm::CBMalUA},
    {&TE::CBGeteiltUA, &TMainForm::CBGeteiltUA},
    {&TE::CBPlatzhalterOp1, &TMainForm::CBPlatzhalterOp1},
    {&TE::CBPlatzhalterOp2, &TMainForm::CBPlatzhalterOp2},
    {&TE::CBPlatzhalterErg, &TMainForm::CBPlatzhalterErg},
    {&TE::CBPlatzhaleraddsub, &TMainForm::CBPlatzhaleraddsub},
    {&TE::CBPlatzhalterMultDiv, &TMainForm::CBPlatzhalterMultDiv},
    {&TE::CBPluskv, &TMainForm::CBPluskv},
    {&TE::CBMinuskv, &TMainForm::CBMinuskv},
    {&TE::CBGeteiltkv, &TMainForm::CBGeteiltkv},
    {&TE::CBMalkv, &TMainForm::CBMalkv},
    {&TE::CBMultkzmalkz, &TMainForm::CBMultkzmalkz},
    {&TE::CBMultkzmalgz, &TMainForm::CBMultkzmalgz},
    {&TE::CBMultgzmalgz, &TMainForm::CBMultgzmalgz},
    {&TE::CBDivkzdurchkz, &TMainForm::CBDivkzdurchkz},
    {&TE::CBDivgzdurchkz, &TMainForm::CBDivgzdurchkz},
    {&TE::CBDivgzdurchgz, &TMainForm::CBDivgzdurchgz},
};
static_assert(std::size(Kaesten) == 28);

struct TRadioFeld {
    bool TE::*feld;
    QRadioButton* TMainForm::*radio;
};
constexpr TRadioFeld Radios[] = {
    {&TE::RBZRbis10, &TMainForm::RBZRbis10},
    {&TE::RBZRbis20, &TMainForm::RBZRbis20},
    {&TE::RBZRbis100, &TMainForm::RBZRbis100},
    {&TE::RBZRbis1000, &TMainForm::RBZRbis1000},
    {&TE::RBZRbis10000, &TMainForm::RBZRbis10000},
    {&TE::RBZRbis100000, &TMainForm::RBZRbis100000},
    {&TE::RBZRbis1000000, &TMainForm::RBZRbis1000000},
    {&TE::RBManuelleEingabe, &TMainForm::RBManuelleEingabe},
    {&TE::RBOhneZU, &TMainForm::RBOhneZU},
    {&TE::RBMitZU, &TMainForm::RBMitZU},
    {&TE::RBImmerZU, &TMainForm::RBImmerZU},
    {&TE::RBAlleRechenarten, &TMainForm::RBAlleRechenarten},
    {&TE::RBNichtAlle, &TMainForm::RBNichtAlle},
    {&TE::RBOhneHU, &TMainForm::RBOhneHU},
    {&TE::RBMitHU, &TMainForm::RBMitHU},
    {&TE::RBImmerHU, &TMainForm::RBImmerHU},
    {&TE::RBEinmaleins, &TMainForm::RBEinmaleins},
    {&TE::RBSchriftlich, &TMainForm::RBSchriftlich},
    {&TE::RBBesondereProdukte, &TMainForm::RBBesondereProdukte},
    {&TE::RBEinmaleinsdiv, &TMainForm::RBEinmaleinsdiv},
    {&TE::RBSchriftlichdiv, &TMainForm::RBSchriftlichdiv},
    {&TE::RBRestnie, &TMainForm::RBRestnie},
    {&TE::RBRestJa, &TMainForm::RBRestJa},
    {&TE::RBRestimmer, &TMainForm::RBRestimmer},
    {&TE::RBPlusMinusohneNegative, &TMainForm::RBPlusMinusohneNegative},
    {&TE::RBPlusMinusmitNegative, &TMainForm::RBPlusMinusmitNegative},
    {&TE::RBPlusMinusNegativeImmer, &TMainForm::RBPlusMinusNegativeImmer},
    {&TE::RBMalGeteiltNegativeNie, &TMainForm::RBMalGeteiltNegativeNie},
    {&TE::RBMalGeteiltNegativeja, &TMainForm::RBMalGeteiltNegativeja},
    {&TE::RBMalGeteiltNegativeImmer, &TMainForm::RBMalGeteiltNegativeImmer},
};
static_assert(std::size(Radios) == 30);

// The range buttons in the order of the first group; the free range follows them.
constexpr QRadioButton* TMainForm::*Zahlenraumknoepfe[] = {
    &TMainForm::RBZRbis10,     &TMainForm::RBZRbis20,    &TMainForm::RBZRbis100,
    &TMainForm::RBZRbis1000,   &TMainForm::RBZRbis10000, &TMainForm::RBZRbis100000,
    &TMainForm::RBZRbis1000000};

std::string Text(const QLineEdit* e) {
    return e->text().toStdString();
}

// A radio button becomes selected; one that is not chosen is left alone, as the group
// deselects it by itself.
// Each radio button takes its value: true selects it, false takes its selection away (so a
// group the file shows without a selection has none again; no handler runs for that).
void Waehlen(QRadioButton* rb, bool gewaehlt) {
    if (gewaehlt || !rb->isChecked()) {
        rb->setChecked(gewaehlt);
        return;
    }
    // The selected button of a group cannot be cleared while it guards its group.
    rb->setAutoExclusive(false);
    rb->setChecked(false);
    rb->setAutoExclusive(true);
}

// Switches the consistency check off for as long as it lives, also when an error ends the
// reading early.
class PruefungAus {
public:
    explicit PruefungAus(TMainForm& f) : f_(f) { f_.PruefungAktiv = false; }
    ~PruefungAus() { f_.PruefungAktiv = true; }
    PruefungAus(const PruefungAus&) = delete;
    PruefungAus& operator=(const PruefungAus&) = delete;

private:
    TMainForm& f_;
};

} // namespace

std::optional<std::int32_t> GanzeZahl(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negativ = text[i++] == QLatin1Char('-');
    if (i == text.size())
        return std::nullopt;
    std::int64_t wert = 0;
    for (; i < text.size(); ++i) {
        const char16_t z = text[i].unicode();
        if (z < u'0' || z > u'9')
            return std::nullopt;
        wert = wert * 10 + (z - u'0');
        if (wert > std::int64_t{INT32_MAX} + 1)
            return std::nullopt;
    }
    if (negativ)
        wert = -wert;
    if (wert < INT32_MIN || wert > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(wert);
}

std::optional<QString> EinstellungenFehler(const TAufgabenEinstellungen& e) {
    const QString text = QString::fromStdString(e.EZahlenraumbis);
    if (e.RBManuelleEingabe && !text.isEmpty() && !GanzeZahl(text))
        return TMainForm::tr("the number range \"%1\" for \"other:\" is not a whole number.")
            .arg(text);
    return std::nullopt;
}

TAufgabenEinstellungen SaveSettings(const TMainForm& f) {
    TAufgabenEinstellungen e;
    for (const TKastenFeld& k : Kaesten)
        e.*k.feld = (f.*k.kasten)->isChecked();
    for (const TRadioFeld& r : Radios)
        e.*r.feld = (f.*r.radio)->isChecked();
    for (int t = 1; t <= 16; ++t)
        e.UDStellenIntervall[t] = f.UDStellenIntervall[t]->Position();
    for (int n = 1; n <= 20; ++n) {
        e.CBMalReihe[n] = f.CBMalReihe[n]->isChecked();
        e.CBGeteiltReihe[n] = f.CBGeteiltReihe[n]->isChecked();
    }
    for (int i = 1; i <= 7; ++i)
        for (int k = 1; k <= i; ++k)
            e.CBOperandenkombination[i][k] = f.CBOperandenkombination[i][k]->isChecked();
    e.EZahlenraumbis = Text(f.EZahlenraumbis);
    // With "other:" the file has no place for the range but the edit's text, which may not
    // hold the range in force: empty after the button was chosen, or typed and not yet taken.
    // The range in force is what the sheet uses, so that is what the file keeps.
    if (f.RBManuelleEingabe->isChecked() && GanzeZahl(f.EZahlenraumbis->text()) != f.Zahlenraum)
        e.EZahlenraumbis = std::to_string(f.Zahlenraum);
    e.EMinErgDivision = Text(f.EMinErgDivision);
    // The lowest result of a division lives in its up-down, which the file does not hold
    // either: the text must give it.
    const std::int32_t kleinstes = f.UDMinErgDivision->Position();
    if (SecureStrtoInt(e.EMinErgDivision, -1) != kleinstes)
        e.EMinErgDivision = std::to_string(kleinstes);
    e.CBNurFolgendeOperanden = f.CBNurFolgendeOperanden->isChecked();
    auto& stellen = e.CBStellenwert.emplace();
    for (int j = 1; j <= 2; ++j)
        for (int r = 1; r <= 2; ++r)
            for (int p = 1; p <= 7; ++p)
                stellen[j][r][p] = f.CBStellenwert[j][r][p]->isChecked();
    e.PlusArten = TPlusArten{f.RBZEplusE->isChecked(), f.RBEplusZE->isChecked(),
                             f.RBPlusArtenbeide->isChecked()};
    e.CBPositiveZahlenKlammernMG = f.CBPositiveZahlenKlammernMG->isChecked();
    e.RGPlatzhalterart = f.RGPlatzhalterart->ItemIndex();
    e.Quadrataufgaben = TQuadrataufgaben{f.CBQuadrataufgaben->isChecked(), f.QuadrataufgabenBis};
    e.Minimalwert =
        TMinimalwert{f.CBMinimalWert->isChecked(), f.Minimalwert, f.CBKeine10HochN->isChecked()};
    e.Ergaenzen = TErgaenzen{f.CBErgZehner->isChecked(), f.CBErgHunderter->isChecked()};
    e.FaktorIntervalle = TFaktorIntervalle{f.RBFaktorenInnerhalbVonIntervallen->isChecked(),
                                           f.UDIntFaktor1Von->value(), f.UDIntFaktor1Bis->value(),
                                           f.UDIntFaktor2Von->value(), f.UdIntFaktor2Bis->value()};
    return e;
}

void LoadSettings(TMainForm& f, const TAufgabenEinstellungen& e, std::int32_t dateiversion) {
    {
        const PruefungAus still(f);
        for (const TKastenFeld& k : Kaesten)
            (f.*k.kasten)->setChecked(e.*k.feld);
        for (const TRadioFeld& r : Radios)
            Waehlen(f.*r.radio, e.*r.feld);
        for (int t = 1; t <= 16; ++t)
            f.UDStellenIntervall[t]->SetzePosition(e.UDStellenIntervall[t]);
        for (int n = 1; n <= 20; ++n) {
            f.CBMalReihe[n]->setChecked(e.CBMalReihe[n]);
            f.CBGeteiltReihe[n]->setChecked(e.CBGeteiltReihe[n]);
        }
        for (int i = 1; i <= 7; ++i)
            for (int k = 1; k <= i; ++k)
                f.CBOperandenkombination[i][k]->setChecked(e.CBOperandenkombination[i][k]);

        f.EZahlenraumbis->setText(QString::fromStdString(e.EZahlenraumbis));
        f.EMinErgDivision->setText(QString::fromStdString(e.EMinErgDivision));
        // As its change handler does, also when the text was already there.
        if (const std::int32_t v = SecureStrtoInt(e.EMinErgDivision, -1); v >= 0 && v <= 10)
            f.UDMinErgDivision->SetzePosition(v);
        // The range follows the selected button; the free range's text only counts when
        // "other:" is the selected one.
        if (f.RBManuelleEingabe->isChecked()) {
            if (!f.EZahlenraumbis->text().isEmpty())
                f.Zahlenraum = GanzeZahl(f.EZahlenraumbis->text()).value_or(f.Zahlenraum);
        } else {
            for (auto knopf : Zahlenraumknoepfe)
                if ((f.*knopf)->isChecked())
                    f.Zahlenraum = aufbau::Tag(f.*knopf);
        }

        f.CBNurFolgendeOperanden->setChecked(e.CBNurFolgendeOperanden.value_or(false));
        if (e.CBStellenwert)
            for (int j = 1; j <= 2; ++j)
                for (int r = 1; r <= 2; ++r)
                    for (int p = 1; p <= 7; ++p)
                        f.CBStellenwert[j][r][p]->setChecked((*e.CBStellenwert)[j][r][p]);
        if (e.PlusArten) {
            Waehlen(f.RBZEplusE, e.PlusArten->RBZEplusE);
            Waehlen(f.RBEplusZE, e.PlusArten->RBEplusZE);
            Waehlen(f.RBPlusArtenbeide, e.PlusArten->RBPlusArtenbeide);
        }
        f.CBPositiveZahlenKlammernMG->setChecked(false);
        f.CBPositiveZahlenKlammernPM->setChecked(false);
        if (dateiversion >= 3 && e.CBPositiveZahlenKlammernMG) {
            f.CBPositiveZahlenKlammernMG->setChecked(*e.CBPositiveZahlenKlammernMG);
            f.CBPositiveZahlenKlammernPM->setChecked(*e.CBPositiveZahlenKlammernMG);
        }
        // The group has two items; an index from elsewhere takes the nearer one.
        f.RGPlatzhalterart->SetzeItemIndex(std::clamp(e.RGPlatzhalterart.value_or(0), 0, 1));
        const TQuadrataufgaben quadrat = e.Quadrataufgaben.value_or(TQuadrataufgaben{});
        f.CBQuadrataufgaben->setChecked(quadrat.CBQuadrataufgaben);
        f.QuadrataufgabenBis = quadrat.QuadrataufgabenBis;
        f.EQuadrataufgabenBis->setText(QString::number(quadrat.QuadrataufgabenBis));
        const TMinimalwert minimal = e.Minimalwert.value_or(TMinimalwert{});
        f.CBMinimalWert->setChecked(minimal.CBMinimalWert);
        f.Minimalwert = minimal.Minimalwert;
        f.EMinimalwert->setText(QString::number(minimal.Minimalwert));
        f.CBKeine10HochN->setChecked(minimal.CBKeine10HochN);
        const TErgaenzen ergaenzen = e.Ergaenzen.value_or(TErgaenzen{});
        f.CBErgZehner->setChecked(ergaenzen.CBErgZehner);
        f.CBErgHunderter->setChecked(ergaenzen.CBErgHunderter);
        if (e.FaktorIntervalle) {
            const TFaktorIntervalle& g = *e.FaktorIntervalle;
            Waehlen(f.RBFaktorenInnerhalbVonIntervallen, g.RBFaktorenInnerhalbVonIntervallen);
            const struct {
                TUpDownEdit* ud;
                std::int32_t wert;
            } positionen[] = {{f.UDIntFaktor1Von, g.UDIntFaktor1Von},
                              {f.UDIntFaktor1Bis, g.UDIntFaktor1Bis},
                              {f.UDIntFaktor2Von, g.UDIntFaktor2Von},
                              {f.UdIntFaktor2Bis, g.UdIntFaktor2Bis}};
            for (const auto& p : positionen) {
                const QSignalBlocker still(p.ud); // positions set from a file run no handler
                p.ud->setValue(p.wert);
            }
        }
    }
    f.LogikCheck();
}

} // namespace referenz
