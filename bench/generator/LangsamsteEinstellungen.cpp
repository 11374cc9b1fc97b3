// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the settings that make problem sets slowly: walks the settings window through random
// states a user can reach (the same walk as the long reliability run), times every problem set
// made from them, and prints the slowest with the generator's settings.
//   bench_generator_suche [--count=N] [--seed=S] [--top=K] [--plain]
// --plain also times the search without shortcuts for the slowest, to show what they save.
#include "Main.h"
#include "UGSAufgabe.h"
#include "Zufall.h"
#include "Zufallsbediener.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Messung {
    double ms = 0;
    std::int64_t schritt = 0;
    std::unique_ptr<TGSAufgabengenerator> generator; // a copy of the settings
};

double Millisekunden(TGSAufgabengenerator& g) {
    const auto start = std::chrono::steady_clock::now();
    g.ErzeugeAufgabenmenge();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The best of a few runs, so that a stray pause of the machine does not rank a setting.
double Bestzeit(TGSAufgabengenerator& g, int laeufe) {
    double best = Millisekunden(g);
    for (int i = 1; i < laeufe; ++i)
        best = std::min(best, Millisekunden(g));
    return best;
}

// Keeps the slowest sets; on "New set of problems" it times a set from the handed-over settings.
class TZeitnehmer : public TWeghauptfenster {
public:
    explicit TZeitnehmer(std::size_t behalten) : behalten_(behalten) {}

    std::int64_t schritt = 0;
    std::vector<Messung> langsamste;
    double summe = 0;
    std::int64_t saetze = 0;

protected:
    void NeueMenge(TGSAufgabengenerator& generator) override {
        const double ms = Millisekunden(generator);
        summe += ms;
        ++saetze;
        if (langsamste.size() >= behalten_ && ms <= langsamste.back().ms)
            return;
        langsamste.push_back({ms, schritt, std::make_unique<TGSAufgabengenerator>(generator)});
        std::sort(langsamste.begin(), langsamste.end(),
                  [](const Messung& a, const Messung& b) { return a.ms > b.ms; });
        if (langsamste.size() > behalten_)
            langsamste.pop_back();
    }

private:
    std::size_t behalten_;
};

int Zellen(const bool (&tabelle)[21][21]) {
    int n = 0;
    for (const auto& zeile : tabelle)
        n += static_cast<int>(std::count(std::begin(zeile), std::end(zeile), true));
    return n;
}

// The settings fields that the enabled operators read, as assignments one could paste.
std::string Einstellungen(const TGSAufgabengenerator& g) {
    std::ostringstream s;
    // Codes print as their numbers, as the worksheet file has them.
    auto feld = [&s](const char* name, auto wert) {
        s << name << "=" << static_cast<long long>(wert) << " ";
    };
    if (g.PlusKommtVor || g.MinusKommtVor) {
        s << (g.PlusKommtVor ? "Plus " : "") << (g.MinusKommtVor ? "Minus " : "");
        feld("Zahlenraum", g.Zahlenraum);
        feld("ZUModus", g.ZUModus);
        feld("HUModus", g.HUModus);
        feld("ErgZehner", g.ErgZehner);
        feld("ErgHunderter", g.ErgHunderter);
        feld("NullKommtVor", g.NullKommtVor);
        feld("NegativPlusMinus", g.NegativPlusMinus);
        if (g.NurStellenwerte) {
            s << "Stellenwert(may/has per place 1..7)=";
            for (int o = 1; o <= 2; ++o) {
                for (int p = 1; p <= 7; ++p)
                    s << (g.Stellenwert[o][2][p] ? 'H' : g.Stellenwert[o][1][p] ? 'M' : '-');
                s << (o == 1 ? "," : " ");
            }
        } else if (g.NurKombination) {
            feld("Reihenfolge", g.Reihenfolge);
            s << "Kombination=";
            for (int i = 1; i <= 7; ++i)
                for (int k = 1; k <= i; ++k)
                    if (g.Kombination[i][k])
                        s << i << k << ",";
            s << " ";
        }
    }
    if (g.MalKommtVor) {
        s << "Mal ";
        feld("MalArt", g.MalArt);
        if (g.MalArt == TMalArt::Einmaleins) {
            feld("MalZellen", Zellen(g.MalTabelle));
            feld("MalSchwereHaeufiger", g.MalSchwereHaeufiger);
            feld("Quadrataufgaben", g.Quadrataufgaben);
            feld("QuadrataufgabenBis", g.QuadrataufgabenBis);
        } else if (g.MalArt == TMalArt::Intervalle) {
            feld("Faktor1Von", g.Faktor1Von);
            feld("Faktor1Bis", g.Faktor1Bis);
            feld("Faktor2Von", g.Faktor2Von);
            feld("Faktor2Bis", g.Faktor2Bis);
        } else if (g.MalArt == TMalArt::Besondere) {
            feld("BesondereProdukteAnzahl", g.BesondereProdukteAnzahl);
        }
    }
    if (g.GeteiltKommtVor) {
        s << "Geteilt ";
        feld("GeteiltArt", g.GeteiltArt);
        feld("RestModus", g.RestModus);
        feld("MinErgebnisDivision", g.MinErgebnisDivision);
        if (g.GeteiltArt == TGeteiltArt::Einmaleins) {
            feld("GeteiltZellen", Zellen(g.GeteiltTabelle));
        }
    }
    if ((g.MalKommtVor && g.MalArt == TMalArt::Schriftlich) ||
        (g.GeteiltKommtVor && g.GeteiltArt == TGeteiltArt::Schriftlich)) {
        s << "Stellenintervall=";
        for (int t = 1; t <= 16; ++t)
            s << g.Stellenintervall[t] << (t % 4 == 0 ? "|" : ",");
        s << " ";
    }
    if (g.MalKommtVor || g.GeteiltKommtVor) {
        feld("NullMalGeteilt", g.NullMalGeteilt);
        feld("NegativMalGeteilt", g.NegativMalGeteilt);
    }
    feld("Platzhalter", g.PlatzhalterPlusMinus || g.PlatzhalterMalGeteilt);
    if (g.MinimalwertAktiv)
        feld("Minimalwert", g.Minimalwert);
    feld("Keine10HochN", g.Keine10HochN);
    return s.str();
}

// The problems of a set in a line: the first few and whether they failed.
std::string Inhalt(const TGSAufgabengenerator& g) {
    std::ostringstream s;
    s << g.Anzahl << " problems";
    for (int i = 1; i <= g.Anzahl && i <= 4; ++i) {
        const TGSAufgabe& p = g.Aufgaben[i];
        s << (i == 1 ? ": " : ", ");
        if (p.Meldung.empty())
            s << p.Operand1 << Rechenzeichen(p.Rechenart) << p.Operand2;
        else
            s << "\"" << p.Meldung << "\"";
    }
    return s.str();
}

} // namespace

int main(int argc, char** argv) {
    std::int64_t anzahl = 2000;
    std::uint64_t startwert = 1;
    std::size_t behalten = 15;
    bool ohneAbkuerzungen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a.rfind("--count=", 0) == 0)
            anzahl = std::strtoll(argv[i] + 8, nullptr, 10);
        else if (a.rfind("--seed=", 0) == 0)
            startwert = std::strtoull(argv[i] + 7, nullptr, 10);
        else if (a.rfind("--top=", 0) == 0)
            behalten = std::strtoull(argv[i] + 6, nullptr, 10);
        else if (a == "--plain")
            ohneAbkuerzungen = true;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    // The walk of the reliability run.
    TZeitnehmer zeitnehmer(behalten);
    Einstellungsweg(zeitnehmer, startwert, anzahl, [&](std::int64_t n) { zeitnehmer.schritt = n; });

    std::cout << zeitnehmer.saetze << " sets, mean "
              << zeitnehmer.summe / std::max<std::int64_t>(zeitnehmer.saetze, 1) << " ms\n";
    for (const Messung& m : zeitnehmer.langsamste) {
        TGSAufgabengenerator& g = *m.generator;
        std::cout << "state " << m.schritt << ": " << Bestzeit(g, 3) << " ms";
        if (ohneAbkuerzungen) {
            g.Abkuerzungen = false;
            std::cout << " (plain " << Bestzeit(g, 1) << " ms)";
            g.Abkuerzungen = true;
            g.ErzeugeAufgabenmenge();
        }
        std::cout << "\n  " << Einstellungen(g) << "\n  " << Inhalt(g) << "\n";
    }
    ZufallFreigeben();
    return 0;
}
