// The whole batch process: start, 100 different sheets with a solution sheet each into a
// PDF, exit.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

void PdfHundertBlaetter(benchmark::State& state) {
    char vorlage[] = "/tmp/bench_app_pdfXXXXXX";
    const char* ordner = mkdtemp(vorlage);
    if (!ordner) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string befehl = std::string("QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=") + ordner +
                               " '" ZK_PROGRAMM "' --pdf " + ordner +
                               "/out.pdf --sheets 100 --solutions --seed 1";
    for (auto _ : state) {
        if (std::system(befehl.c_str()) != 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    std::system((std::string("rm -rf ") + ordner).c_str());
}
BENCHMARK(PdfHundertBlaetter)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

BENCHMARK_MAIN();
