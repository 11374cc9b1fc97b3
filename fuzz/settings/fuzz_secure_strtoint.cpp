// SPDX-License-Identifier: GPL-3.0-or-later
// Any text: the readers never crash, and they agree with a plain reading of the digits.
#include "SecureStrtoInt.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string ziffern;
    for (char c : text)
        if (c >= '0' && c <= '9')
            ziffern += c;
    const std::int32_t fallback = -7;
    const std::int32_t wert = SecureStrtoInt(text, fallback);
    const std::int32_t mitVorzeichen = SecureStrtoIntMitVorzeichen(text, fallback);

    if (ziffern.empty()) {
        if (wert != fallback || mitVorzeichen != fallback)
            std::abort();
        return 0;
    }
    const std::size_t erste = ziffern.find_first_not_of('0');
    if (erste == std::string::npos || ziffern.size() - erste <= 9) {
        const long erwartet = std::stol(ziffern);
        if (wert != erwartet || (mitVorzeichen != erwartet && mitVorzeichen != -erwartet))
            std::abort();
    }
    if (wert != fallback && wert < 0)
        std::abort();
    return 0;
}
