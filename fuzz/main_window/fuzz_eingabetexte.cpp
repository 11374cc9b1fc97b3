// SPDX-License-Identifier: GPL-3.0-or-later
// Any typed text: the length and zoom readers never crash; a length that may be stored shows
// as a text that reads back to a length showing the same way.
#include "Eingabetexte.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const std::optional<double> wert = RandTextLesen(text)) {
        // Signs are dropped, so no reading is negative or not a number.
        if (std::isnan(*wert) || *wert < 0)
            std::abort();
        if (RandWertGueltig(*wert)) {
            for (const char trenner : {'.', ','}) {
                const std::string gezeigt = RandTextAnzeigen(*wert, trenner);
                const std::optional<double> wieder = RandTextLesen(gezeigt);
                if (!wieder || RandTextAnzeigen(*wieder, trenner) != gezeigt)
                    std::abort();
            }
        }
    }

    if (const std::optional<int> zoom = ZoomProzentLesen(text)) {
        if (*zoom <= 10 || *zoom >= 1000)
            std::abort();
    }
    return 0;
}
