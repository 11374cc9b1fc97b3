// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eingabetexte.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

std::optional<double> RandTextLesen(std::string_view text) {
    std::string rein;
    bool ziffer = false;
    int punkte = 0;
    for (char c : text) {
        if (c == ',')
            c = '.';
        if (c == '.') {
            ++punkte;
            rein += c;
        } else if (c >= '0' && c <= '9') {
            ziffer = true;
            rein += c;
        }
    }
    if (!ziffer || punkte > 1)
        return std::nullopt;
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(rein.data(), rein.data() + rein.size(), wert);
    if (fehler == std::errc::result_out_of_range)
        return std::numeric_limits<double>::infinity();
    if (fehler != std::errc() || ende != rein.data() + rein.size())
        return std::nullopt;
    return wert;
}

std::string RandTextAnzeigen(double wert, char trenner) {
    if (!std::isfinite(wert) || std::fabs(wert) >= 1e15)
        wert = 0; // no length comes near; keeps the hundredths below within 64 bits
    // Fifteen significant digits give the decimal digits a person would write for the value,
    // so halves such as 1.25 or 1.15 round up as on paper.
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%.14e", std::fabs(wert));
    const int d0 = puffer[0] - '0', d1 = puffer[2] - '0', d2 = puffer[3] - '0';
    const int exponent = std::atoi(puffer + 17);
    const std::int64_t zweiStellen = d0 * 10 + d1 + (d2 >= 5 ? 1 : 0);
    // The value in hundredths: zweiStellen x 10^(exponent - 1) x 100.
    const double hundertstel = zweiStellen * std::pow(10.0, exponent + 1);
    const auto ganz = static_cast<std::int64_t>(std::floor(hundertstel + 0.5));
    std::string s = ganz != 0 && wert < 0 ? "-" : "";
    s += std::to_string(ganz / 100);
    s += trenner;
    const std::int64_t rest = ganz % 100;
    s += static_cast<char>('0' + rest / 10);
    s += static_cast<char>('0' + rest % 10);
    return s + "cm";
}

std::optional<int> ZoomProzentLesen(std::string_view text) {
    std::int64_t n = 0;
    for (char c : text)
        if (c >= '0' && c <= '9')
            n = std::min<std::int64_t>(n * 10 + (c - '0'), 1'000'000);
    if (n > 10 && n < 1000)
        return static_cast<int>(n);
    return std::nullopt;
}
