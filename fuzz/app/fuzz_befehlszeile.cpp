// SPDX-License-Identifier: GPL-3.0-or-later
// Any arguments: the reader never crashes, and what it accepts is within the promised ranges.
// The input is split at NUL bytes into the arguments.
#include "Befehlszeile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> argumente(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            argumente.emplace_back();
        else
            argumente.back() += static_cast<char>(data[i]);
    }
    const TBefehlErgebnis e = BefehlLesen(argumente);
    if (!e.Befehl) {
        if (e.Fehler.Leer())
            std::abort();
        return 0;
    }
    const TBefehl& b = *e.Befehl;
    if (b.Blaetter < 1 || b.Blaetter > HoechsteAnzahl || b.Exemplare < 1 ||
        b.Exemplare > HoechsteAnzahl || b.Zoom < 11 || b.Zoom > 999)
        std::abort();
    if ((b.Modus == TBefehl::Pdf || b.Modus == TBefehl::Png) && b.Ausgabe.empty())
        std::abort();
    if ((b.Modus == TBefehl::Hilfe || b.Modus == TBefehl::Version) && argumente.size() != 1)
        std::abort();
    return 0;
}
