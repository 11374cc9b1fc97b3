// SPDX-License-Identifier: GPL-3.0-or-later
// Parses any bytes as a worksheet file. What parses must write and read back to the same
// bytes: the writer's output is a file its reader fully understands.
#include "Arbeitsblattdatei.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    const TLeseErgebnis ergebnis = parse(bytes);
    if (ergebnis.Datei.has_value() == ergebnis.Fehler.has_value())
        std::abort();
    if (!ergebnis.Datei)
        return 0;
    const std::string geschrieben = serialize(*ergebnis.Datei);
    const TLeseErgebnis wieder = parse(geschrieben);
    if (!wieder.Datei || serialize(*wieder.Datei) != geschrieben)
        std::abort();
    return 0;
}
