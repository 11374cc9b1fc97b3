// SPDX-License-Identifier: GPL-3.0-or-later
// Recorded random walks through the settings window. Zufallswege.txt holds, for a few fixed
// seeds, the user actions of a walk (clicks, typing, up-down steps, worksheet files opened over
// the settings in force, hand-overs to the generator) and, after each, what changed in the
// states compared: every control's enabled/hidden/checked/text/position state, the warnings,
// the main window's flags, every generator setting as integers, the problem set for a fixed
// seed and the saved block of settings. The test replays the actions on the window and
// compares it with the recording.
//
// The recording was made from the window before it became a view of a settings value; the
// disabled test below records the walks again from today's window
// (--gtest_also_run_disabled_tests --gtest_filter='*Aufnehmen*').

#include "Arbeitsblatt.h"
#include "Aufgabenwahl.h"
#include "Bedienung.h"
#include "Main.h"
#include "Main_Datei.h"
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

#include <cstdint>
#include <fstream>
#include <functional>
#include <iomanip>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Stands in for the main window: the worksheet the settings window is a view of, never shown
// and with no page; a check hands the settings over and makes a new set from a seed of its
// own, so that the set depends on the settings alone.
struct TStandIn {
    TArbeitsblatt dok;
    std::uint64_t startwert = 1;

    bool Schriftlich() const { return dok.Seitenwahl().CBSchriftlich; }
    void Schriftlich(bool an) {
        TSeitenwahl w = dok.Seitenwahl();
        w.CBSchriftlich = an;
        dok.SeitenwahlMerken(w);
    }
    // What a shown main window makes of the check's settings.
    void NeueMenge() {
        dok.Uebertragen();
        ZufallFesterStartwert(startwert);
        dok.Generator.ErzeugeAufgabenmenge();
    }
};

// What is compared, by key: "z0012" the 12th control, "g Name" a generator setting, "b0012"
// the 12th line of the saved settings, "m" the problem set, "k"/"p" the main window's
// parenthesis and placeholder flags, "f" whether a file was refused.
using TZustand = std::map<std::string, std::string>;

std::string Nummer(char art, std::size_t n) {
    std::ostringstream s;
    s << art << std::setw(4) << std::setfill('0') << n;
    return s.str();
}

// Every control's state, one per key, in the order the window holds them. The old window
// showed or hid the parenthesis boxes only when it handed its settings to the generator;
// mitKlammern false leaves their visibility out.
void Steuerelemente(TZustand& z, const QWidget& fenster, bool mitKlammern) {
    std::size_t n = 0;
    // The group chooser came after the recording, and no walk reaches it.
    const QWidget* gruppenwahl = fenster.findChild<QWidget*>(QStringLiteral("Gruppenwahl"));
    // The scroll area around the controls came after it too; the controls are inside.
    const QWidget* flaeche = fenster.findChild<QWidget*>(QStringLiteral("Flaeche"));
    const QWidget* inhalt = fenster.findChild<QWidget*>(QStringLiteral("Inhalt"));
    for (const QWidget* w : fenster.findChildren<QWidget*>()) {
        if (gruppenwahl && (w == gruppenwahl || gruppenwahl->isAncestorOf(w)))
            continue;
        if (flaeche && (w == flaeche || w == inhalt ||
                        (flaeche->isAncestorOf(w) && !(inhalt && inhalt->isAncestorOf(w)))))
            continue;
        std::ostringstream s;
        // The class only where no name tells the control.
        if (w->objectName().isEmpty())
            s << w->metaObject()->className();
        else
            s << w->objectName().toStdString();
        s << " e" << w->isEnabled();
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
        z[Nummer('z', ++n)] = s.str();
    }
}

// A setting as integers, whatever type holds it (flag, number, code, array of them).
template <class T> void Zahlen(std::ostream& s, const T& x) {
    if constexpr (std::is_enum_v<T>)
        s << ' ' << static_cast<long long>(x);
    else if constexpr (std::is_arithmetic_v<T>)
        s << ' ' << static_cast<long long>(x);
    else
        for (const auto& y : x)
            Zahlen(s, y);
}

// A setting under its name; arrays of arrays one key per first index ("g Name[3]").
template <class T> void Generatorwert(TZustand& z, const std::string& name, const T& wert) {
    if constexpr (std::is_array_v<T> && std::is_array_v<std::remove_extent_t<T>>) {
        for (std::size_t i = 0; i < std::extent_v<T>; ++i)
            Generatorwert(z, name + "[" + std::to_string(i) + "]", wert[i]);
    } else {
        std::ostringstream s;
        Zahlen(s, wert);
        z["g " + name] = s.str();
    }
}

void Generatorwerte(TZustand& z, const TGSAufgabengenerator& g) {
#define ZK_FELD(name) Generatorwert(z, #name, g.name)
    ZK_FELD(PlusKommtVor);
    ZK_FELD(MinusKommtVor);
    ZK_FELD(Zahlenraum);
    ZK_FELD(ZUModus);
    ZK_FELD(HUModus);
    ZK_FELD(ErgZehner);
    ZK_FELD(ErgHunderter);
    ZK_FELD(NurKombination);
    ZK_FELD(Kombination);
    ZK_FELD(Reihenfolge);
    ZK_FELD(NurStellenwerte);
    ZK_FELD(Stellenwert);
    ZK_FELD(NullKommtVor);
    ZK_FELD(NegativPlusMinus);
    ZK_FELD(PlatzhalterPlusMinus);
    ZK_FELD(MalKommtVor);
    ZK_FELD(GeteiltKommtVor);
    ZK_FELD(MalArt);
    ZK_FELD(GeteiltArt);
    ZK_FELD(MalTabelle);
    ZK_FELD(GeteiltTabelle);
    ZK_FELD(MalSchwereHaeufiger);
    ZK_FELD(GeteiltSchwereHaeufiger);
    ZK_FELD(Quadrataufgaben);
    ZK_FELD(QuadrataufgabenBis);
    ZK_FELD(BesondereProdukteAnzahl);
    ZK_FELD(Faktor1Von);
    ZK_FELD(Faktor1Bis);
    ZK_FELD(Faktor2Von);
    ZK_FELD(Faktor2Bis);
    ZK_FELD(Stellenintervall);
    ZK_FELD(RestModus);
    ZK_FELD(MinErgebnisDivision);
    ZK_FELD(NullMalGeteilt);
    ZK_FELD(NegativMalGeteilt);
    ZK_FELD(PlatzhalterMalGeteilt);
    ZK_FELD(PlatzhalterOp1);
    ZK_FELD(PlatzhalterOp2);
    ZK_FELD(PlatzhalterErg);
    ZK_FELD(MinimalwertAktiv);
    ZK_FELD(Minimalwert);
    ZK_FELD(Keine10HochN);
#undef ZK_FELD
    // Only the products in use count; the rest keeps what earlier settings left there.
    std::ostringstream s;
    for (int i = 1; i <= g.BesondereProdukteAnzahl && i <= 8; ++i)
        Zahlen(s, g.BesondereProdukte[i]);
    z["g BesondereProdukte"] = s.str();
}

// The problem set: its size, its first problem and a checksum of all of them.
std::string Menge(const TGSAufgabengenerator& g) {
    std::uint64_t summe = 14695981039346656037ull;
    std::string erste;
    for (int i = 1; i <= g.Anzahl; ++i) {
        const TGSAufgabe& a = g.Aufgaben[i];
        std::ostringstream s;
        s << a.Operand1 << ' ' << static_cast<long long>(a.Rechenart) << ' ' << a.Operand2 << ' '
          << a.Ergebnis << ' ' << a.Rest << ' ' << static_cast<long long>(a.PlatzhalterPos) << ' '
          << a.Meldung << ';';
        for (int z = 1; z <= 10; ++z)
            s << int(a.Ziffernwahl[z]);
        if (i == 1)
            erste = s.str();
        for (const char c : s.str() + '\n')
            summe = (summe ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    std::ostringstream s;
    s << g.Anzahl << " problems, first " << erste << ", checksum " << std::hex << summe;
    return s.str();
}

// The settings as a worksheet file stores them, word by word ("b0012" the 12th word).
void Gespeichert(TZustand& z, const TAufgabenEinstellungen& block) {
    TArbeitsblattDatei d;
    d.Einstellungen = block;
    std::istringstream s(serialize(d));
    std::size_t n = 0;
    for (std::string wort; s >> wort;)
        z[Nummer('b', ++n)] = wort;
}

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

// Buttons a damaged or hand-made file may state differently from what the program writes:
// groups left without a choice or with two chosen, mirrored boxes that disagree.
using TE = TAufgabenEinstellungen;
const std::pair<const char*, bool TE::*> Faelschbar[] = {
    {"RBMitZU", &TE::RBMitZU},
    {"RBImmerZU", &TE::RBImmerZU},
    {"RBOhneHU", &TE::RBOhneHU},
    {"RBZRbis100", &TE::RBZRbis100},
    {"RBManuelleEingabe", &TE::RBManuelleEingabe},
    {"RBNichtAlle", &TE::RBNichtAlle},
    {"RBEinmaleins", &TE::RBEinmaleins},
    {"RBSchriftlichdiv", &TE::RBSchriftlichdiv},
    {"RBRestJa", &TE::RBRestJa},
    {"RBPlusMinusohneNegative", &TE::RBPlusMinusohneNegative},
    {"RBMalGeteiltNegativeja", &TE::RBMalGeteiltNegativeja},
    {"CBPluskv", &TE::CBPluskv},
    {"CBMalkommtvor", &TE::CBMalkommtvor},
    {"CBPlatzhaleraddsub", &TE::CBPlatzhaleraddsub},
    {"CBPlatzhalterkommenvormultdiv", &TE::CBPlatzhalterkommenvormultdiv}};

// A button name flips that button; "EZahlenraumbis=text" puts text in the free range's edit.
void Verfaelschen(TE& e, const std::string& name) {
    if (name.rfind("EZahlenraumbis=", 0) == 0) {
        e.EZahlenraumbis = name.substr(name.find('=') + 1);
        return;
    }
    if (name == "RBPlusArtenbeide") {
        if (e.PlusArten)
            e.PlusArten->RBPlusArtenbeide = !e.PlusArten->RBPlusArtenbeide;
        return;
    }
    for (const auto& [n, feld] : Faelschbar)
        if (name == n)
            e.*feld = !(e.*feld);
}

// The window's own file functions.
bool Abgelehnt(const TE& e) {
    return ZahlenraumUnlesbar(e);
}
void Laden(TMainForm& f, const TE& e, int rang) {
    LoadSettings(f, e, rang);
}
TE Speichern(const TMainForm& f) {
    return SaveSettings(f);
}

// One walk's window, its main window and the settings saved so far; does one action at a time
// and tells the states it leaves.
template <class F> class TLauf {
public:
    std::unique_ptr<TStandIn> hw = std::make_unique<TStandIn>();
    std::unique_ptr<F> fenster;
    std::vector<TE> bloecke;
    std::vector<std::string> warnungen; // of the last action
    bool warnungenZaehlen = true;       // false: the last action's warnings are not compared

    // Does aktion and returns the states it is compared by; nothing for an action without.
    std::optional<TZustand> Tun(const std::string& aktion) {
        std::istringstream s(aktion);
        std::string art;
        s >> art;
        warnungen.clear();
        warnungenZaehlen = true;
        TZustand z;
        if (art == "windows") {
            fenster.reset();
            // A new window meets a main window that has known no other.
            hw = std::make_unique<TStandIn>();
            fenster = std::make_unique<F>(&hw->dok);
            fenster->WarnungZeigen = [this](const QString& t, const QString& x) {
                warnungen.push_back((t + " / " + x).toStdString());
            };
        } else if (art == "written") {
            bool schriftlich = false;
            s >> schriftlich;
            hw->Schriftlich(schriftlich);
            return std::nullopt;
        } else if (art == "click") {
            std::size_t i = 0;
            std::string name;
            s >> i >> name;
            QAbstractButton* b = Knoepfe().at(i);
            EXPECT_EQ(b->objectName().toStdString(), name);
            b->click();
        } else if (art == "type") {
            std::string name, ende;
            s >> name >> ende;
            std::string text;
            std::getline(s, text);
            Tippen(fenster->template findChild<QLineEdit*>(QString::fromStdString(name)),
                   QString::fromStdString(text.empty() ? text : text.substr(1)), ende == "enter");
        } else if (art == "step") {
            std::string name;
            int schritt = 0;
            s >> name >> schritt;
            fenster->template findChild<TUpDownEdit*>(QString::fromStdString(name))
                ->stepBy(schritt);
        } else if (art == "arrow") {
            int t = 0, n = 0;
            std::string richtung;
            s >> t >> richtung >> n;
            for (; n > 0; --n)
                fenster->UDStellenIntervall[t]->Pfeil(richtung == "up");
        } else if (art == "open") {
            std::size_t i = 0;
            int rang = 0;
            s >> i >> rang;
            TE e = bloecke.at(i);
            AufRangKuerzen(e, rang);
            for (std::string name; s >> name;)
                Verfaelschen(e, name);
            const bool abgelehnt = Abgelehnt(e);
            z["f"] = abgelehnt ? "refused" : "opened";
            if (abgelehnt)
                return z;
            Laden(*fenster, e, rang);
            // The old window warned box by box, also for a mirrored pair that a file gives two
            // states and that ends switched off; today's warns when an operator ends switched
            // on. The program never writes such a pair.
            warnungenZaehlen = e.CBMalkommtvor == e.CBMalkv && e.CBGeteiltkommtvor == e.CBGeteiltkv;
        } else if (art == "check") {
            s >> hw->startwert;
            fenster->LogikCheck();
            hw->NeueMenge();
            Steuerelemente(z, *fenster, true);
            z["k"] = std::to_string(hw->dok.Seitenwahl().PlusKlammern);
            z["p"] = std::to_string(static_cast<int>(hw->dok.Seitenwahl().Platzhalterart));
            Generatorwerte(z, fenster->Dokument().Generator);
            z["m"] = Menge(fenster->Dokument().Generator);
            bloecke.push_back(Speichern(*fenster));
            Gespeichert(z, bloecke.back());
            return z;
        } else {
            ADD_FAILURE() << "unknown action: " << aktion;
            return std::nullopt;
        }
        Steuerelemente(z, *fenster, false);
        return z;
    }

    std::vector<QAbstractButton*> Knoepfe() const {
        // The group chooser's buttons are no part of the recorded window.
        const QWidget* gruppenwahl =
            fenster->template findChild<QWidget*>(QStringLiteral("Gruppenwahl"));
        std::vector<QAbstractButton*> knoepfe;
        for (QAbstractButton* b : fenster->template findChildren<QAbstractButton*>())
            if (!gruppenwahl || !gruppenwahl->isAncestorOf(b))
                knoepfe.push_back(b);
        return knoepfe;
    }

private:
    static void Tippen(QLineEdit* e, const QString& text, bool enter) {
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
};

// Warnings in one line each.
std::string Einzeilig(std::string text) {
    for (std::size_t i = 0; (i = text.find('\n', i)) != std::string::npos; i += 2)
        text.replace(i, 1, "\\n");
    return text;
}

// --- recording ---

using bedienung::Sichtbar;
using bedienung::Texte;

// Plays a user: decides from the window's state what to do (click what is enabled and shown,
// type into the numeric edits, step the up-downs) and does it through tun.
template <class F> class TBediener {
public:
    TBediener(TLauf<F>& lauf, std::uint64_t startwert, std::function<void(const std::string&)> tun)
        : lauf_(lauf), zufall_(startwert), tun_(std::move(tun)) {}

    void Handeln() {
        const int w = Zahl(20);
        if (w < 12)
            Klicken();
        else if (w < 15)
            Tippen(Felder()[static_cast<std::size_t>(Zahl(static_cast<int>(Felder().size())))],
                   ZufallsText());
        else if (w < 16)
            AndererBereich();
        else if (w < 18)
            FaktorSchritt();
        else
            StellenVerschieben();
    }

    int Zahl(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall_); }

private:
    F& Fenster() { return *lauf_.fenster; }
    static const std::vector<std::string>& Felder() {
        static const std::vector<std::string> felder = [] {
            std::vector<std::string> v = {"EZahlenraumbis", "EQuadrataufgabenBis", "EMinimalwert",
                                          "EMinErgDivision"};
            for (int t = 1; t <= 16; ++t)
                v.push_back("EStellenIntervall[" + std::to_string(t) + "]");
            return v;
        }();
        return felder;
    }
    std::string ZufallsText() {
        if (Zahl(3) == 0) {
            static constexpr int Potenzen[] = {10, 100, 1000, 100000, 10000000, 1000000000};
            return std::to_string(Zahl(Potenzen[Zahl(6)]));
        }
        return Texte[Zahl(static_cast<int>(std::size(Texte)))];
    }
    void Klick(std::size_t i) {
        tun_("click " + std::to_string(i) + " " + lauf_.Knoepfe()[i]->objectName().toStdString());
    }
    void Klicken() {
        const std::vector<QAbstractButton*> knoepfe = lauf_.Knoepfe();
        std::vector<std::size_t> moeglich;
        for (std::size_t i = 0; i < knoepfe.size(); ++i) {
            QAbstractButton* b = knoepfe[i];
            // A click on the chosen "all" took the old window's choice away (the order buttons
            // inside its group counted as its group); today's keeps the choice.
            const bool gewaehlt = qobject_cast<QRadioButton*>(b) && b->isChecked();
            if (b != static_cast<QAbstractButton*>(Fenster().BitBtn1) && !gewaehlt &&
                b->isEnabled() && Sichtbar(b, &Fenster()))
                moeglich.push_back(i);
        }
        if (!moeglich.empty())
            Klick(moeglich[static_cast<std::size_t>(Zahl(static_cast<int>(moeglich.size())))]);
    }
    void Tippen(const std::string& feld, const std::string& text) {
        if (!Fenster().template findChild<QLineEdit*>(QString::fromStdString(feld))->isEnabled())
            return;
        tun_("type " + feld + (Zahl(2) == 0 ? " enter " : " leave ") + text);
    }
    void AndererBereich() {
        const std::vector<QAbstractButton*> knoepfe = lauf_.Knoepfe();
        for (std::size_t i = 0; i < knoepfe.size(); ++i)
            if (knoepfe[i] == static_cast<QAbstractButton*>(Fenster().RBManuelleEingabe))
                Klick(i);
        static const char* const Grenzen[] = {"0", "1", "2", "2000000000"};
        Tippen("EZahlenraumbis", Zahl(5) == 0 ? ZufallsText() : Grenzen[Zahl(4)]);
    }
    void FaktorSchritt() {
        static const char* const Namen[] = {"UDIntFaktor1Von", "UDIntFaktor1Bis", "UDIntFaktor2Von",
                                            "UdIntFaktor2Bis"};
        static constexpr int Schritte[] = {-100, -10, -1, 1, 10, 100};
        const char* name = Namen[Zahl(4)];
        const int schritt = Schritte[Zahl(6)];
        if (Fenster().template findChild<TUpDownEdit*>(name)->isEnabled())
            tun_(std::string("step ") + name + " " + std::to_string(schritt));
    }
    void StellenVerschieben() {
        const int t = 1 + Zahl(16);
        if (!Fenster().UDStellenIntervall[t]->isEnabled())
            return;
        const bool hoch = Zahl(3) != 0;
        tun_("arrow " + std::to_string(t) + (hoch ? " up " : " down ") +
             std::to_string(1 + Zahl(8)));
    }

    TLauf<F>& lauf_;
    std::mt19937_64 zufall_;
    std::function<void(const std::string&)> tun_;
};

// Writes each action and the state keys that differ from the state before into aus.
template <class F> class TAufnahme {
public:
    TLauf<F> lauf;

    explicit TAufnahme(std::ostream& aus) : aus_(aus) {}

    void Tun(const std::string& aktion) {
        aus_ << "> " << aktion << '\n';
        const std::optional<TZustand> z = lauf.Tun(aktion);
        if (!z)
            return;
        for (const auto& [schluessel, wert] : *z) {
            const auto alt = vorher_.find(schluessel);
            if (alt == vorher_.end() || alt->second != wert)
                aus_ << schluessel << '\t' << wert << '\n';
            vorher_[schluessel] = wert;
        }
        if (!lauf.warnungenZaehlen)
            aus_ << "! ?\n";
        for (const std::string& w : lauf.warnungen)
            aus_ << "! " << Einzeilig(w) << '\n';
    }

private:
    std::ostream& aus_;
    TZustand vorher_;
};

// Records a random walk of anzahl states from startwert.
template <class F> void Aufnehmen(std::uint64_t startwert, int anzahl, std::ostream& aus) {
    aus << "walk " << startwert << '\n';
    std::mt19937_64 zufall(startwert);
    TAufnahme<F> a(aus);
    TLauf<F>& lauf = a.lauf;
    auto tun = [&a](const std::string& aktion) { a.Tun(aktion); };
    std::unique_ptr<TBediener<F>> bediener;
    for (int n = 0; n < anzahl; ++n) {
        if (n % 40 == 0) {
            bediener.reset();
            tun("windows");
            bediener = std::make_unique<TBediener<F>>(lauf, zufall(), tun);
        }
        if (const bool schriftlich = zufall() % 4 == 0; schriftlich != lauf.hw->Schriftlich())
            tun(std::string("written ") + (schriftlich ? "1" : "0"));
        if (!lauf.bloecke.empty() && zufall() % 6 == 0) {
            // Opening a worksheet file of some rank over the settings in force.
            std::string aktion = "open " + std::to_string(zufall() % lauf.bloecke.size()) + " " +
                                 std::to_string(zufall() % 12);
            for (int k = static_cast<int>(zufall() % 4); k > 0; --k)
                aktion += std::string(" ") + Faelschbar[zufall() % std::size(Faelschbar)].first;
            if (zufall() % 4 == 0)
                aktion += " RBPlusArtenbeide";
            if (zufall() % 8 == 0)
                aktion += std::string(" EZahlenraumbis=") + Texte[zufall() % 20];
            tun(aktion);
        }
        for (int k = 1 + bediener->Zahl(12); k > 0; --k)
            bediener->Handeln();
        tun("check " + std::to_string(zufall()));
    }
    ZufallFreigeben();
}

// Damaged and hand-made files opened over known settings: a free range that is no whole number
// (refused), groups without a choice or with two, mirrored boxes that disagree, every rank.
template <class F> void FesteFaelleAufnehmen(std::ostream& aus) {
    aus << "walk files\n";
    TAufnahme<F> a(aus);
    for (const char* aktion : {"windows",
                               "check 1",
                               "open 0 11 RBManuelleEingabe EZahlenraumbis=x",
                               "open 0 11 RBManuelleEingabe EZahlenraumbis=7a",
                               "open 0 11 RBManuelleEingabe EZahlenraumbis=2147483648",
                               "open 0 11 RBManuelleEingabe EZahlenraumbis=-3",
                               "open 0 11 EZahlenraumbis=x",
                               "open 0 11 RBManuelleEingabe EZahlenraumbis=",
                               "open 0 11 RBManuelleEingabe EZahlenraumbis=+25",
                               "check 2",
                               "open 0 11 RBMitZU",
                               "open 0 11 RBImmerZU",
                               "open 0 11 RBOhneHU RBZRbis100",
                               "open 0 11 CBPluskv",
                               "open 0 11 CBMalkommtvor",
                               "open 0 11 CBPlatzhaleraddsub CBPlatzhalterkommenvormultdiv",
                               "open 0 11 RBNichtAlle RBEinmaleins RBSchriftlichdiv RBRestJa",
                               "open 0 11 RBPlusMinusohneNegative RBMalGeteiltNegativeja",
                               "open 0 11 RBPlusArtenbeide",
                               "type EZahlenraumbis enter 12",
                               "check 5",
                               "open 2 11 RBManuelleEingabe RBZRbis100",
                               "check 6",
                               "open 0 0",
                               "open 0 1",
                               "open 0 2 RBPlusArtenbeide",
                               "open 0 3",
                               "open 0 4",
                               "open 0 5",
                               "open 0 6",
                               "open 0 7",
                               "open 0 8",
                               "open 0 9",
                               "open 0 10",
                               "check 7"})
        a.Tun(aktion);
    ZufallFreigeben();
}

const std::uint64_t Saaten[] = {1, 2, 3};
constexpr int Zustaende = 60;

TEST(Zufallswege, DISABLED_Aufnehmen) {
    std::ofstream aus(ZK_WEGE_DATEI, std::ios::binary);
    aus << "# Random walks through the settings window: \"> action\", then each compared key\n"
           "# whose value changed (tab-separated), then \"! warning\" lines (\"! ?\": not\n"
           "# compared). Recorded by the disabled test Zufallswege.DISABLED_Aufnehmen.\n";
    FesteFaelleAufnehmen<TMainForm>(aus);
    for (const std::uint64_t s : Saaten)
        Aufnehmen<TMainForm>(s, Zustaende, aus);
    ASSERT_TRUE(aus.good());
}

// --- replay ---

TEST(Zufallswege, TheWindowReplaysTheRecordedWalks) {
    std::ifstream ein(ZK_WEGE_DATEI, std::ios::binary);
    ASSERT_TRUE(ein) << ZK_WEGE_DATEI;
    std::vector<std::string> zeilen;
    for (std::string z; std::getline(ein, z);)
        zeilen.push_back(z);

    std::unique_ptr<TLauf<TMainForm>> lauf;
    TZustand erwartet;
    int walks = 0, aktionen = 0;
    for (std::size_t i = 0; i < zeilen.size();) {
        const std::string& zeile = zeilen[i++];
        if (zeile.empty() || zeile[0] == '#')
            continue;
        if (zeile.rfind("walk ", 0) == 0) {
            lauf = std::make_unique<TLauf<TMainForm>>();
            ++walks;
            continue;
        }
        ASSERT_EQ(zeile.rfind("> ", 0), 0u) << "line " << i << ": " << zeile;
        ASSERT_TRUE(lauf);
        const std::string aktion = zeile.substr(2);
        SCOPED_TRACE(testing::Message() << "line " << i << ": " << aktion);
        ++aktionen;
        const std::optional<TZustand> z = lauf->Tun(aktion);
        std::vector<std::string> warnungen;
        bool warnungenZaehlen = true;
        for (;
             i < zeilen.size() && zeilen[i].rfind("> ", 0) != 0 && zeilen[i].rfind("walk ", 0) != 0;
             ++i) {
            if (zeilen[i] == "! ?")
                warnungenZaehlen = false;
            else if (zeilen[i].rfind("! ", 0) == 0)
                warnungen.push_back(zeilen[i].substr(2));
            else if (const std::size_t tab = zeilen[i].find('\t'); tab != std::string::npos)
                erwartet[zeilen[i].substr(0, tab)] = zeilen[i].substr(tab + 1);
        }
        if (!z)
            continue;
        for (const auto& [schluessel, wert] : *z) {
            const auto e = erwartet.find(schluessel);
            ASSERT_NE(e, erwartet.end()) << schluessel << " was not recorded";
            ASSERT_EQ(wert, e->second) << schluessel;
        }
        if (warnungenZaehlen) {
            std::vector<std::string> gezeigt;
            for (const std::string& w : lauf->warnungen)
                gezeigt.push_back(Einzeilig(w));
            ASSERT_EQ(gezeigt, warnungen);
        }
    }
    ZufallFreigeben();
    EXPECT_EQ(walks, static_cast<int>(std::size(Saaten)) + 1);
    EXPECT_GT(aktionen, 1000);
}

} // namespace
