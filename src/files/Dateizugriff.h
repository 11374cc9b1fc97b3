#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::string> DateiLesen(const std::string& pfad);

// The largest file opened as a worksheet. Real worksheets stay far below it; a larger file
// (or a device that never ends) is refused before it can fill the memory.
inline constexpr std::uintmax_t GroessteArbeitsblattdatei = 8u * 1024 * 1024;

// The content of a file, or no content and the reason.
struct TGelesen {
    std::optional<std::string> Inhalt;
    // Empty when the file cannot be opened or read (the caller stays silent then), else a
    // sentence that names the file and what is wrong with it.
    std::string Fehler;
};

// The whole content of a file of at most hoechstens bytes; a longer one gives an error
// without being read further than one byte past the limit.
TGelesen DateiLesenHoechstens(const std::string& pfad,
                              std::uintmax_t hoechstens = GroessteArbeitsblattdatei);

// Replaces or creates the file at pfad with inhalt. The bytes go to a temporary file beside
// it, are flushed to the disk and only then renamed over the target, so the old file stays
// as it was unless the new one is complete. The result is empty on success, else a sentence
// that names the file and what went wrong.
[[nodiscard]] std::string DateiSicherSchreiben(const std::string& pfad, std::string_view inhalt);
