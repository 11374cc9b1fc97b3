// The settings window as a view of a settings value against the window it replaced: over
// random walks through the settings a user can reach, both show the same state of every
// control, tell the main window the same, warn alike, hand the generator the same settings
// (so that a seed gives the same problems) and save and open worksheet files alike.

#include "Fensterwahl.h"
#include "Main.h"
#include "Main_Datei.h"
#include "Referenz_Main.h"
#include "Referenz_Main_Datei.h"
#include "Steuerelemente.h"
#include "Zufall.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

namespace {

// Stands in for the main window: shown only while a state is checked; each new set is made
// from a seed of its own, so that a set made twice for one state (as the old window's nested
// checks did) is the same set.
class TStandIn : public THauptfenster {
public:
    bool sichtbar = false;
    bool schriftlich = false;
    bool plusKlammern = false;
    int platzhalterart = 0;
    std::uint64_t startwert = 1;
    TGSAufgabengenerator* generator = nullptr;

    bool IstSichtbar() const override { return sichtbar; }
    void Zeigen() override { sichtbar = true; }
    void GeneratorSetzen(TGSAufgabengenerator* g) override { generator = g; }
    void BNeueAufgabeClick() override {
        ZufallFesterStartwert(startwert);
        generator->ErzeugeAufgabenmenge();
    }
    void Seitenmetrik() override {}
    void ParameterUebergeben() override {}
    bool PlusKlammern() const override { return plusKlammern; }
    void SetzePlusKlammern(bool an) override { plusKlammern = an; }
    int Platzhalterart() const override { return platzhalterart; }
    void SetzePlatzhalterart(int art) override { platzhalterart = art; }
    bool SchriftlichGewaehlt() const override { return schriftlich; }
};

std::string Menge(const TGSAufgabengenerator& g) {
    std::ostringstream s;
    for (int i = 1; i <= g.Anzahl; ++i) {
        const TGSAufgabe& a = g.Aufgaben[i];
        s << a.Operand1 << ' ' << int(a.Rechenart) << ' ' << a.Operand2 << ' ' << a.Ergebnis << ' '
          << a.Rest << ' ' << a.PlatzhalterPos << ' ' << a.Meldung << ';';
        for (int z = 1; z <= 10; ++z)
            s << int(a.Ziffernwahl[z]);
        s << '\n';
    }
    return s.str();
}

// Every control's state, one line each, in the order the window holds them. The old window
// showed or hid the parenthesis boxes only when it handed its settings to the generator; the
// view does so at once: mitKlammern false leaves their visibility out.
std::string Zustand(const QWidget& fenster, bool mitKlammern = true) {
    std::ostringstream s;
    for (const QWidget* w : fenster.findChildren<QWidget*>()) {
        s << w->metaObject()->className() << ' ' << w->objectName().toStdString() << " e"
          << w->isEnabled();
        if (mitKlammern || !w->objectName().startsWith(QStringLiteral("CBPositiveZahlenKlammern")))
            s << " h" << w->isHidden();
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            s << " c" << b->isChecked();
        if (const auto* e = qobject_cast<const QLineEdit*>(w))
            s << " t" << e->text().toStdString();
        if (const auto* p = qobject_cast<const TPfeilpaar*>(w))
            s << " p" << p->Position();
        if (const auto* b = qobject_cast<const QSpinBox*>(w))
            s << " v" << b->value();
        s << '\n';
    }
    return s.str();
}

// The first line in which two texts differ.
std::string ErsterUnterschied(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string lx, ly;
    while (true) {
        const bool mx = static_cast<bool>(std::getline(x, lx));
        const bool my = static_cast<bool>(std::getline(y, ly));
        if (!mx && !my)
            return "";
        if (lx != ly || mx != my)
            return "reference: " + lx + "\nview:      " + ly;
    }
}

// Shown as soon as its tab is: hidden by nothing but the tab control's page switching.
bool Sichtbar(const QWidget* w, const QWidget* fenster) {
    for (; w && w != fenster; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return false;
    return true;
}

// What users type: the edges of every range, too long and non-numeric texts.
const char* const Texte[] = {
    "0",          "1",           "2",   "5",    "7",     "9",      "10",         "12",
    "20",         "99",          "100", "1000", "65535", "999999", "2000000000", "2147483647",
    "2147483648", "99999999999", "-3",  "x",    "",      "1 000",  "7a"};

// Plays a user of both windows at once: decides on the reference window what to do (click
// what is enabled and shown, type into the numeric edits, step the up-downs) and does the same
// to the control at the same place of the view.
class TDoppelbediener {
public:
    TDoppelbediener(referenz::TMainForm& alt, TMainForm& neu, std::uint64_t startwert)
        : zufall_(startwert) {
        for (QAbstractButton* b : alt.findChildren<QAbstractButton*>())
            knoepfe_.first.push_back(b);
        for (QAbstractButton* b : neu.findChildren<QAbstractButton*>())
            knoepfe_.second.push_back(b);
        for (const char* name :
             {"EZahlenraumbis", "EQuadrataufgabenBis", "EMinimalwert", "EMinErgDivision"})
            felder_.push_back({alt.findChild<QLineEdit*>(name), neu.findChild<QLineEdit*>(name)});
        for (int t = 1; t <= 16; ++t)
            felder_.push_back({alt.EStellenIntervall[t], neu.EStellenIntervall[t]});
        alt_ = &alt;
        neu_ = &neu;
    }

    std::string letzte;
    void Handeln() {
        letzte = "other";
        const int w = Zahl(20);
        if (w < 12)
            Klicken();
        else if (w < 15)
            Tippen(felder_[static_cast<std::size_t>(Zahl(static_cast<int>(felder_.size())))],
                   ZufallsText());
        else if (w < 16)
            AndererBereich();
        else if (w < 18)
            FaktorSchritt();
        else
            StellenVerschieben();
    }

private:
    using Paar = std::pair<QLineEdit*, QLineEdit*>;
    int Zahl(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall_); }
    QString ZufallsText() {
        if (Zahl(3) == 0) {
            static constexpr int Potenzen[] = {10, 100, 1000, 100000, 10000000, 1000000000};
            return QString::number(Zahl(Potenzen[Zahl(6)]));
        }
        return QString::fromLatin1(Texte[Zahl(static_cast<int>(std::size(Texte)))]);
    }
    void Klicken() {
        std::vector<std::size_t> moeglich;
        for (std::size_t i = 0; i < knoepfe_.first.size(); ++i) {
            QAbstractButton* b = knoepfe_.first[i];
            // A click on the chosen "all" took the old window's choice away (the order buttons
            // inside its group counted as its group); the view keeps the choice.
            const bool gewaehlt = qobject_cast<QRadioButton*>(b) && b->isChecked();
            if (b != static_cast<QAbstractButton*>(alt_->BitBtn1) && !gewaehlt && b->isEnabled() &&
                Sichtbar(b, alt_))
                moeglich.push_back(i);
        }
        if (moeglich.empty())
            return;
        const std::size_t i =
            moeglich[static_cast<std::size_t>(Zahl(static_cast<int>(moeglich.size())))];
        letzte = "click " + knoepfe_.first[i]->objectName().toStdString() + " " +
                 knoepfe_.first[i]->text().toStdString();
        knoepfe_.first[i]->click();
        knoepfe_.second[i]->click();
    }
    void Tippen(const Paar& p, const QString& text) {
        if (!p.first->isEnabled())
            return;
        const bool enter = Zahl(2) == 0;
        for (QLineEdit* e : {p.first, p.second}) {
            // Character by character, as typed over a selected text; then Enter or leaving.
            e->setText(QString());
            for (qsizetype i = 1; i <= text.size(); ++i)
                e->setText(text.left(i));
            if (enter) {
                QKeyEvent ereignis(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(e, &ereignis);
            } else {
                QFocusEvent ereignis(QEvent::FocusOut);
                QCoreApplication::sendEvent(e, &ereignis);
            }
        }
    }
    void AndererBereich() {
        alt_->RBManuelleEingabe->click();
        neu_->RBManuelleEingabe->click();
        static const char* const Grenzen[] = {"0", "1", "2", "2000000000"};
        Tippen(felder_[0], Zahl(5) == 0 ? ZufallsText() : QString::fromLatin1(Grenzen[Zahl(4)]));
    }
    void FaktorSchritt() {
        static const char* const Namen[] = {"UDIntFaktor1Von", "UDIntFaktor1Bis", "UDIntFaktor2Von",
                                            "UdIntFaktor2Bis"};
        static constexpr int Schritte[] = {-100, -10, -1, 1, 10, 100};
        const char* name = Namen[Zahl(4)];
        const int schritt = Schritte[Zahl(6)];
        auto* a = alt_->findChild<TUpDownEdit*>(name);
        if (!a->isEnabled())
            return;
        a->stepBy(schritt);
        neu_->findChild<TUpDownEdit*>(name)->stepBy(schritt);
    }
    void StellenVerschieben() {
        const int t = 1 + Zahl(16);
        if (!alt_->UDStellenIntervall[t]->isEnabled())
            return;
        const bool hoch = Zahl(3) != 0;
        for (int n = 1 + Zahl(8); n > 0; --n) {
            alt_->UDStellenIntervall[t]->Pfeil(hoch);
            neu_->UDStellenIntervall[t]->Pfeil(hoch);
        }
    }

    std::mt19937_64 zufall_;
    referenz::TMainForm* alt_;
    TMainForm* neu_;
    std::pair<std::vector<QAbstractButton*>, std::vector<QAbstractButton*>> knoepfe_;
    std::vector<Paar> felder_;
};

// The groups a file of rank r holds; the others are absent, as the reader leaves them.
void AufRangKuerzen(TAufgabenEinstellungen& e, int r) {
    if (r < 1) {
        e.CBNurFolgendeOperanden.reset();
        e.CBStellenwert.reset();
    }
    if (r < 2)
        e.PlusArten.reset();
    if (r < 3)
        e.CBPositiveZahlenKlammernMG.reset();
    if (r < 5)
        e.RGPlatzhalterart.reset();
    if (r < 6)
        e.Quadrataufgaben.reset();
    if (r < 7)
        e.Minimalwert.reset();
    if (r < 8)
        e.Ergaenzen.reset();
    if (r < 11)
        e.FaktorIntervalle.reset();
}

// Flips a few buttons, so that files with groups left without a choice or with two chosen,
// and mirrored boxes that disagree, are read too.
void Verfaelschen(TAufgabenEinstellungen& e, std::mt19937_64& z) {
    using TE = TAufgabenEinstellungen;
    static constexpr bool TE::*Felder[] = {&TE::RBMitZU,
                                           &TE::RBImmerZU,
                                           &TE::RBOhneHU,
                                           &TE::RBZRbis100,
                                           &TE::RBManuelleEingabe,
                                           &TE::RBNichtAlle,
                                           &TE::RBEinmaleins,
                                           &TE::RBSchriftlichdiv,
                                           &TE::RBRestJa,
                                           &TE::RBPlusMinusohneNegative,
                                           &TE::RBMalGeteiltNegativeja,
                                           &TE::CBPluskv,
                                           &TE::CBMalkommtvor,
                                           &TE::CBPlatzhaleraddsub,
                                           &TE::CBPlatzhalterkommenvormultdiv};
    for (int n = static_cast<int>(z() % 4); n > 0; --n) {
        bool& b = e.*Felder[z() % std::size(Felder)];
        b = !b;
    }
    if (e.PlusArten && z() % 4 == 0)
        e.PlusArten->RBPlusArtenbeide = !e.PlusArten->RBPlusArtenbeide;
}

struct TFensterpaar {
    TStandIn hwAlt, hwNeu;
    std::unique_ptr<referenz::TMainForm> alt;
    std::unique_ptr<TMainForm> neu;
    std::vector<std::string> warnungenAlt, warnungenNeu;

    void Neu() {
        neu.reset();
        alt.reset();
        // A new pair of windows meets a main window that has known no other.
        hwAlt = hwNeu = TStandIn{};
        alt = std::make_unique<referenz::TMainForm>(&hwAlt);
        neu = std::make_unique<TMainForm>(&hwNeu);
        alt->WarnungZeigen = [this](const QString& t, const QString& x) {
            warnungenAlt.push_back((t + x).toStdString());
        };
        neu->WarnungZeigen = [this](const QString& t, const QString& x) {
            warnungenNeu.push_back((t + x).toStdString());
        };
    }
};

void Vergleichen(std::uint64_t startwert, std::int64_t anzahl) {
    std::mt19937_64 zufall(startwert);
    TFensterpaar p;
    std::unique_ptr<TDoppelbediener> bediener;
    std::vector<TAufgabenEinstellungen> bloecke;
    for (std::int64_t n = 0; n < anzahl; ++n) {
        SCOPED_TRACE(testing::Message() << "seed " << startwert << ", state " << n);
        if (n % 40 == 0) {
            bediener.reset();
            p.Neu();
            bediener = std::make_unique<TDoppelbediener>(*p.alt, *p.neu, zufall());
        }
        p.hwAlt.schriftlich = p.hwNeu.schriftlich = zufall() % 4 == 0;
        if (!bloecke.empty() && zufall() % 6 == 0) {
            // Opening a worksheet file of some rank over the settings in force.
            TAufgabenEinstellungen e = bloecke[zufall() % bloecke.size()];
            const int rang = static_cast<int>(zufall() % 12);
            AufRangKuerzen(e, rang);
            Verfaelschen(e, zufall);
            ASSERT_EQ(referenz::EinstellungenFehler(e), EinstellungenFehler(e));
            if (!EinstellungenFehler(e)) {
                referenz::LoadSettings(*p.alt, e, rang);
                LoadSettings(*p.neu, e, rang);
                ASSERT_EQ(ErsterUnterschied(Zustand(*p.alt, false), Zustand(*p.neu, false)), "")
                    << "opened at rank " << rang;
                // The old window warned box by box, also for a mirrored pair that a file gives
                // two states and that ends switched off; the view warns when an operator ends
                // switched on. The program never writes such a pair.
                if (e.CBMalkommtvor != e.CBMalkv || e.CBGeteiltkommtvor != e.CBGeteiltkv)
                    p.warnungenAlt = p.warnungenNeu;
                ASSERT_EQ(p.warnungenAlt, p.warnungenNeu) << "opened at rank " << rang;
            }
        }
        for (int k = std::uniform_int_distribution<int>(1, 12)(zufall); k > 0; --k) {
            bediener->Handeln();
            ASSERT_EQ(ErsterUnterschied(Zustand(*p.alt, false), Zustand(*p.neu, false)), "")
                << bediener->letzte;
            ASSERT_EQ(p.warnungenAlt, p.warnungenNeu) << bediener->letzte;
        }
        ASSERT_EQ(p.warnungenAlt, p.warnungenNeu);
        p.hwAlt.startwert = p.hwNeu.startwert = zufall();
        p.hwAlt.sichtbar = p.hwNeu.sichtbar = true;
        p.alt->LogikCheck();
        p.neu->LogikCheck();
        p.hwAlt.sichtbar = p.hwNeu.sichtbar = false;

        ASSERT_EQ(ErsterUnterschied(Zustand(*p.alt), Zustand(*p.neu)), "");
        ASSERT_EQ(WahlUnterschiede(WahlAusFenster(*p.alt), p.neu->Wahl()), "");
        ASSERT_EQ(AktivierungAusFenster(*p.alt), p.neu->Ergebnis().Aktiv);
        ASSERT_EQ(p.hwAlt.plusKlammern, p.hwNeu.plusKlammern);
        ASSERT_EQ(p.hwAlt.platzhalterart, p.hwNeu.platzhalterart);
        ASSERT_EQ(GeneratorUnterschiede(*p.alt->Generator, *p.neu->Generator), "");
        ASSERT_EQ(Menge(*p.alt->Generator), Menge(*p.neu->Generator));
        const TAufgabenEinstellungen block = referenz::SaveSettings(*p.alt);
        ASSERT_EQ(SaveSettings(*p.neu), block);
        bloecke.push_back(block);
    }
    ZufallFreigeben();
}

// ZK_VERGLEICH_ZUSTAENDE=n (per seed) and ZK_VERGLEICH_SAATEN=k make a long run.
std::int64_t Umgebung(const char* name, std::int64_t vorgabe) {
    const char* wert = std::getenv(name);
    return wert ? std::atoll(wert) : vorgabe;
}

TEST(Vergleich, ViewAgreesWithTheOldWindowOverRandomWalks) {
    const std::int64_t zustaende = Umgebung("ZK_VERGLEICH_ZUSTAENDE", 150);
    const std::int64_t saaten = Umgebung("ZK_VERGLEICH_SAATEN", 3);
    for (std::int64_t s = 1; s <= saaten; ++s)
        ASSERT_NO_FATAL_FAILURE(Vergleichen(static_cast<std::uint64_t>(s), zustaende));
}

} // namespace
