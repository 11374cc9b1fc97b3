// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets that once took all the memory or minutes, each run through the whole program as a
// child process (CPU time, peak memory, exit status), beside the built-in worksheet as the
// yardstick of a normal page:
//   BM_Grenzblatt     the worksheets of tests/page/blaetter in every batch mode
//   BM_Folgeblaetter  slow-next-sheet.zkb printed as 1, 2, 3 and 10 different sheets
//   BM_Nummerntext    a text after the number of 1 MB and 8 MB of "x" on a fixed 6 x 12 page,
//                     and 8 MB of soft hyphens with the number of problems maximised (--png)

#include "Kindlauf.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char* const Blaetter[] = {"", "rows-without-end.zkb", "slow-next-sheet.zkb",
                                "tiny-font-page.zkb"};
const char* const Arten[] = {"--problems", "--pdf", "--png", "--save"};

std::string Blatt(int nummer) {
    return nummer == 0 ? std::string() : std::string(ZK_BLAETTER) + "/" + Blaetter[nummer];
}

// Runs the program in state's iterations and reports its figures; false when it did not end
// with exit status 0 or 1. What it says goes to the folder's "fehler".
bool Messen(benchmark::State& state, const std::vector<std::string>& argumente,
            const Ordner& ordner, const std::string& aus = "/dev/null") {
    double cpu = 0;
    long spitze = 0;
    int code = 0;
    for (auto _ : state) {
        const Lauf lauf =
            Starten(ZK_PROGRAMM, argumente, ordner.pfad, aus, ordner.pfad + "/fehler");
        if (lauf.code != 0 && lauf.code != 1) {
            state.SkipWithError("the program did not end with exit status 0 or 1");
            return false;
        }
        state.SetIterationTime(lauf.cpu);
        cpu += lauf.cpu;
        spitze = std::max(spitze, lauf.spitzeKb);
        code = lauf.code;
    }
    state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations()) * 1000;
    state.counters["peak_MB"] = spitze / 1024.0;
    state.counters["exit"] = code;
    return true;
}

// Fixture 0 is the built-in worksheet.
void BM_Grenzblatt(benchmark::State& state) {
    Ordner ordner;
    const std::string art = Arten[state.range(1)];
    std::vector<std::string> argumente{art};
    if (art != "--problems")
        argumente.push_back(ordner.pfad + "/aus");
    if (const std::string blatt = Blatt(static_cast<int>(state.range(0))); !blatt.empty())
        argumente.push_back(blatt);
    Messen(state, argumente, ordner);
}
BENCHMARK(BM_Grenzblatt)
    ->ArgNames({"sheet", "mode"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_Folgeblaetter(benchmark::State& state) {
    Ordner ordner;
    const int blaetter = static_cast<int>(state.range(0));
    if (Messen(state,
               {"--pdf", ordner.pfad + "/aus.pdf", "--sheets", std::to_string(blaetter), Blatt(2)},
               ordner))
        state.counters["ms_per_sheet"] = state.counters["cpu_ms"] / blaetter;
}
BENCHMARK(BM_Folgeblaetter)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// The built-in worksheet with numbering on and the text after the number replaced by text:
// on a fixed page of 6 x 12 problems, or with as many as the paper takes.
bool Nummernblatt(const Ordner& ordner, const std::string& datei, const std::string& text,
                  bool fest) {
    const std::string vorlage = ordner.pfad + "/vorlage.zkb";
    if (Starten(ZK_PROGRAMM, {"--save", vorlage}, ordner.pfad).code != 0)
        return false;
    std::ifstream ein(vorlage, std::ios::binary);
    std::string blatt{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    // Switches D3 to D6: results column, fixed count, columns, rows, numbering, separating
    // lines, digits, and the text after the number.
    const std::string alt = " false  false  1  1  false  false  true [.]";
    const std::size_t stelle = blatt.find(alt);
    if (stelle == std::string::npos)
        return false;
    blatt.replace(stelle, alt.size(),
                  std::string(fest ? " false  true  6  12" : " false  false  1  1") +
                      "  true  false  true [" + text + "]");
    std::ofstream(datei, std::ios::binary) << blatt;
    return true;
}

void BM_Nummerntext(benchmark::State& state) {
    Ordner ordner;
    // Worksheets stay below 8 MB: a few kilobytes go to everything else.
    const std::size_t laenge = state.range(0) == 0 ? 1u << 20 : (8u << 20) - 8000;
    const bool weich = state.range(1) == 1;
    const std::string datei = ordner.pfad + "/nummern.zkb";
    // A soft hyphen is one byte in the file's Windows-1252.
    if (!Nummernblatt(ordner, datei, std::string(laenge, weich ? '\xAD' : 'x'), !weich)) {
        state.SkipWithError("the built-in worksheet could not be changed");
        return;
    }
    Messen(state, {"--png", ordner.pfad + "/aus.png", datei}, ordner);
}
BENCHMARK(BM_Nummerntext)
    ->ArgNames({"8MB", "soft_hyphens"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
