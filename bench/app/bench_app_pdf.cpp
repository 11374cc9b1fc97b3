// SPDX-License-Identifier: GPL-3.0-or-later
// The whole batch process: start, sheets with a solution sheet each into a PDF, exit. Each run
// is a child process (Kindlauf.h), so the figures are its CPU time and its peak memory.
//
// With ZK_VERGLEICH naming another build of the program, BM_Vergleich runs both in turns on
// the same command, with and without solution sheets, and reports the CPU-time ratio; the two
// PDFs must look and read the same (every page rendered by pdftoppm and compared pixel by
// pixel, and the text pdftotext extracts), however their bytes differ. BM_Kurzlauf does the
// same, start to exit, for the two short runs a script makes most often: --problems (the same
// bytes) and a one-sheet --pdf, in wall time as well.

#include "Kindlauf.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Runs programm --pdf ausgabe --sheets blaetter [--solutions] --seed 1.
Lauf Ausfuehren(const std::string& programm, const std::string& ausgabe, int blaetter,
                const std::string& konfiguration, bool loesungen = true) {
    std::vector<std::string> argumente = {"--pdf",  ausgabe, "--sheets", std::to_string(blaetter),
                                          "--seed", "1"};
    if (loesungen)
        argumente.push_back("--solutions");
    return Starten(programm, argumente, konfiguration);
}

// This build's run and the other's, in turns: which goes first alternates from round to round,
// so neither always finds the caches warm.
template <class Neu, class Alt> std::pair<Lauf, Lauf> Abwechselnd(int& runde, Neu neu, Alt alt) {
    if (runde++ % 2 == 0) {
        const Lauf a = neu();
        return {a, alt()};
    }
    const Lauf b = alt();
    return {neu(), b};
}

std::string Lesen(const std::string& datei) {
    std::ifstream f(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Whether the PDFs a and b in ordner look and read the same: the same number of pages, each
// rendered alike pixel by pixel, and the same extracted text.
bool GleichGelesen(const std::string& ordner, const std::string& a, const std::string& b) {
    const std::string befehl =
        "cd '" + ordner + "' && rm -rf seiten && mkdir seiten && pdftoppm -r 100 '" + a +
        "' seiten/a && pdftoppm -r 100 '" + b + "' seiten/b && cd seiten && " +
        "[ \"$(ls a-*.ppm | wc -l)\" = \"$(ls b-*.ppm | wc -l)\" ] && " +
        "for f in a-*.ppm; do cmp -s \"$f\" \"b${f#a}\" || exit 1; done && " + "pdftotext '../" +
        a + "' a.txt && pdftotext '../" + b + "' b.txt && cmp -s a.txt b.txt";
    return std::system(befehl.c_str()) == 0;
}

// 1, 10, 100 and 1000 sheets: the cost per sheet and the peak memory, which must stay flat.
void BM_Stapel(benchmark::State& state) {
    const int blaetter = static_cast<int>(state.range(0));
    Ordner ordner;
    const std::string ausgabe = ordner.pfad + "/out.pdf";
    double cpu = 0;
    long spitze = 0;
    for (auto _ : state) {
        const Lauf lauf = Ausfuehren(ZK_PROGRAMM, ausgabe, blaetter, ordner.pfad);
        if (!lauf.ok) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(lauf.cpu);
        cpu += lauf.cpu;
        spitze = std::max(spitze, lauf.spitzeKb);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_per_sheet"] = cpu / n / blaetter * 1000;
    state.counters["peak_MB"] = spitze / 1024.0;
    state.counters["bytes_per_page"] =
        static_cast<double>(Lesen(ausgabe).size()) / (2.0 * blaetter);
}
BENCHMARK(BM_Stapel)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Args({1})
    ->Args({10})
    ->Args({100})
    ->Args({1000})
    ->Iterations(3);

// This build against ZK_VERGLEICH on 100 sheets, run in turns so both meet the same load.
void BM_Vergleich(benchmark::State& state) {
    const char* anderes = std::getenv("ZK_VERGLEICH");
    if (!anderes || !*anderes) {
        state.SkipWithError("set ZK_VERGLEICH to another build of ziffernkorb to compare");
        return;
    }
    const int blaetter = static_cast<int>(state.range(0));
    const bool loesungen = state.range(1) == 1;
    Ordner ordner;
    const std::string neu = ordner.pfad + "/neu.pdf", alt = ordner.pfad + "/alt.pdf";
    double cpuNeu = 0, cpuAlt = 0;
    int runde = 0;
    for (auto _ : state) {
        const auto [a, b] = Abwechselnd(
            runde, [&] { return Ausfuehren(ZK_PROGRAMM, neu, blaetter, ordner.pfad, loesungen); },
            [&] { return Ausfuehren(anderes, alt, blaetter, ordner.pfad, loesungen); });
        if (!a.ok || !b.ok) {
            state.SkipWithError("a program failed");
            return;
        }
        state.SetIterationTime(a.cpu);
        cpuNeu += a.cpu;
        cpuAlt += b.cpu;
    }
    if (!GleichGelesen(ordner.pfad, "neu.pdf", "alt.pdf")) {
        state.SkipWithError("the two builds wrote PDFs that look or read differently");
        return;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["this_ms"] = cpuNeu / n * 1000;
    state.counters["other_ms"] = cpuAlt / n * 1000;
    state.counters["ratio"] = cpuNeu / cpuAlt;
    state.counters["this_bytes"] = static_cast<double>(Lesen(neu).size());
    state.counters["other_bytes"] = static_cast<double>(Lesen(alt).size());
}
BENCHMARK(BM_Vergleich)
    ->ArgNames({"sheets", "solutions"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Args({100, 1})
    ->Args({100, 0})
    ->Iterations(10);

// The whole process, start to exit, of this build and of ZK_VERGLEICH in turns: 0 lists the
// page's problems (--problems), 1 prints one sheet (--pdf). Both must give the same output.
void BM_Kurzlauf(benchmark::State& state) {
    const char* anderes = std::getenv("ZK_VERGLEICH");
    if (!anderes || !*anderes) {
        state.SkipWithError("set ZK_VERGLEICH to another build of ziffernkorb to compare");
        return;
    }
    const bool pdf = state.range(0) == 1;
    Ordner ordner;
    const std::string neu = ordner.pfad + "/neu", alt = ordner.pfad + "/alt";
    const auto lauf = [&](const std::string& programm, const std::string& ausgabe) {
        if (pdf)
            return Starten(programm, {"--pdf", ausgabe, "--seed", "1"}, ordner.pfad);
        return Starten(programm, {"--problems", "--seed", "1"}, ordner.pfad, ausgabe);
    };
    double cpuNeu = 0, cpuAlt = 0, wandNeu = 0, wandAlt = 0;
    long spitzeNeu = 0, spitzeAlt = 0;
    int runde = 0;
    for (auto _ : state) {
        const auto [a, b] = Abwechselnd(
            runde, [&] { return lauf(ZK_PROGRAMM, neu); }, [&] { return lauf(anderes, alt); });
        if (!a.ok || !b.ok) {
            state.SkipWithError("a program failed");
            return;
        }
        state.SetIterationTime(a.wand);
        cpuNeu += a.cpu;
        cpuAlt += b.cpu;
        wandNeu += a.wand;
        wandAlt += b.wand;
        spitzeNeu = std::max(spitzeNeu, a.spitzeKb);
        spitzeAlt = std::max(spitzeAlt, b.spitzeKb);
    }
    if (pdf ? !GleichGelesen(ordner.pfad, "neu", "alt") : Lesen(neu) != Lesen(alt)) {
        state.SkipWithError("the two builds gave different output");
        return;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["this_cpu_ms"] = cpuNeu / n * 1000;
    state.counters["other_cpu_ms"] = cpuAlt / n * 1000;
    state.counters["this_wall_ms"] = wandNeu / n * 1000;
    state.counters["other_wall_ms"] = wandAlt / n * 1000;
    state.counters["cpu_ratio"] = cpuNeu / cpuAlt;
    state.counters["this_peak_MB"] = spitzeNeu / 1024.0;
    state.counters["other_peak_MB"] = spitzeAlt / 1024.0;
}
BENCHMARK(BM_Kurzlauf)
    ->ArgName("pdf")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Arg(0)
    ->Arg(1)
    ->Iterations(20);

} // namespace

BENCHMARK_MAIN();
