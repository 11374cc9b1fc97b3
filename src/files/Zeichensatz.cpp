// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zeichensatz.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// Code points of the bytes 0x80..0x9F. The five bytes Windows-1252 leaves undefined map to the
// C1 control of the same value, as Windows itself does, so that every byte has a character.
constexpr std::array<char32_t, 32> Cp1252Hoch = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t AusCp1252(unsigned char b) {
    return b >= 0x80 && b <= 0x9F ? Cp1252Hoch[b - 0x80] : char32_t(b);
}

std::optional<unsigned char> NachCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < Cp1252Hoch.size(); ++i)
        if (Cp1252Hoch[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

void Utf8Anhaengen(std::string& s, char32_t c) {
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xF0 | (c >> 18)));
        s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The code points of a strict UTF-8 text (no overlong forms, no surrogates), or nothing.
std::optional<std::vector<char32_t>> Utf8Dekodieren(std::string_view s) {
    std::vector<char32_t> zeichen;
    zeichen.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int folge = 0;
        char32_t c = 0;
        char32_t kleinster = 0;
        if (b < 0x80) {
            c = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            folge = 1, c = b & 0x1F, kleinster = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            folge = 2, c = b & 0x0F, kleinster = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            folge = 3, c = b & 0x07, kleinster = 0x10000;
        } else {
            return std::nullopt;
        }
        if (s.size() - i <= static_cast<std::size_t>(folge))
            return std::nullopt;
        for (int k = 1; k <= folge; ++k) {
            const auto f = static_cast<unsigned char>(s[i + k]);
            if ((f & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (f & 0x3F);
        }
        if (c < kleinster || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        zeichen.push_back(c);
        i += folge + 1;
    }
    return zeichen;
}

bool IstMehrbyteUtf8(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return Utf8Dekodieren(s).has_value();
    return false;
}

} // namespace

std::string AlsDateitext(std::string_view utf8) {
    const auto zeichen = Utf8Dekodieren(utf8);
    if (!zeichen)
        return std::string(utf8);
    std::string cp1252;
    cp1252.reserve(zeichen->size());
    for (char32_t c : *zeichen) {
        const auto b = NachCp1252(c);
        if (!b)
            return std::string(utf8);
        cp1252.push_back(static_cast<char>(*b));
    }
    // Windows-1252 bytes that happen to form UTF-8 would be read back as UTF-8: keep UTF-8 then.
    if (IstMehrbyteUtf8(cp1252))
        return std::string(utf8);
    return cp1252;
}

std::string AusDateitext(std::string_view bytes) {
    if (IstMehrbyteUtf8(bytes))
        return std::string(bytes);
    std::string utf8;
    utf8.reserve(bytes.size());
    for (char b : bytes)
        Utf8Anhaengen(utf8, AusCp1252(static_cast<unsigned char>(b)));
    return utf8;
}

bool IstSteuerzeichen(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

std::string OhneSteuerzeichen(std::string_view utf8) {
    std::string sauber;
    sauber.reserve(utf8.size());
    const auto zeichen = Utf8Dekodieren(utf8);
    if (!zeichen) {
        // Not UTF-8: only the single-byte controls can be told apart from the rest.
        for (char b : utf8) {
            const auto u = static_cast<unsigned char>(b);
            if (u == '\t')
                sauber += ' ';
            else if (u >= 0x80 || !IstSteuerzeichen(u))
                sauber += b;
        }
        return sauber;
    }
    for (char32_t c : *zeichen)
        if (c == U'\t')
            sauber += ' ';
        else if (!IstSteuerzeichen(c))
            Utf8Anhaengen(sauber, c);
    return sauber;
}
