// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Worksheet files store text as bytes. A text is written in Windows-1252 when every character
// fits (so older programs read it unchanged), otherwise in UTF-8; the reader tells the two apart.

// The file bytes for a UTF-8 text. Reading them back with AusDateitext gives the text again.
// A text that is not valid UTF-8 is passed through unchanged.
std::string AlsDateitext(std::string_view utf8);

// The UTF-8 text for bytes read from a file: taken as UTF-8 when they are valid UTF-8 holding
// at least one multi-byte sequence, else as Windows-1252.
std::string AusDateitext(std::string_view bytes);

// Whether c is a control character (U+0000 to U+001F, U+007F to U+009F). No worksheet text
// holds one: byte 26 ends a file for every reader, and the others are invisible on the page.
bool IstSteuerzeichen(char32_t c);

// A UTF-8 text without control characters: a tab becomes a blank, every other one is
// dropped. Bytes that are no valid UTF-8 are kept, except the control bytes among them.
std::string OhneSteuerzeichen(std::string_view utf8);
