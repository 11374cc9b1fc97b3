#pragma once

#include <optional>
#include <string>
#include <string_view>

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::string> DateiLesen(const std::string& pfad);

// Replaces or creates the file at pfad with inhalt. The bytes go to a temporary file beside
// it, are flushed to the disk and only then renamed over the target, so the old file stays
// as it was unless the new one is complete. The result is empty on success, else a sentence
// that names the file and what went wrong.
[[nodiscard]] std::string DateiSicherSchreiben(const std::string& pfad, std::string_view inhalt);
