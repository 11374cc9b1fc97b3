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
