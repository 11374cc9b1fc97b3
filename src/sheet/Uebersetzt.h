// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Messages of standard-library code in the user's language.

#include <QString>

#include <span>
#include <string_view>

// The translation of text in kontext: first as a text of its own, else as one of vorlagen
// (templates with %1..%9, each standing for any text) filled with the parts text has there.
// A text that is neither comes back as it is.
QString Uebersetzt(const char* kontext, const QString& text,
                   std::span<const char* const> vorlagen = {});
QString Uebersetzt(const char* kontext, std::string_view text,
                   std::span<const char* const> vorlagen = {});

// A message of the problem generator.
QString GeneratormeldungUebersetzt(std::string_view text);

// A message of the file codec: reading a worksheet, or writing or saving a file (with the
// reason it gives translated too). Its file names and the system's own texts stay as they are;
// they come in the encoding of the locale.
QString DateimeldungUebersetzt(std::string_view text);
