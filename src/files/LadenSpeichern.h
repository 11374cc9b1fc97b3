// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Meldung.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A worksheet file that does not hold what its reader expects: says what was expected and
// where (1-based line and column of the bytes).
class TDateiFehler : public std::runtime_error {
public:
    TDateiFehler(std::size_t zeile, std::size_t spalte, const TMeldung& beschreibung);

    std::size_t Zeile;
    std::size_t Spalte;
    TMeldung Beschreibung;  // the sentence without the position
    bool Dateiende = false; // the file ended where a token should have begun
};

// A font as a worksheet file stores it.
struct TSchrift {
    std::string Name;             // face name
    std::int32_t Groesse = 0;     // points
    std::int32_t Stil = 0;        // bits: 1 bold, 2 italic, 4 underline, 8 strike-out
    std::int32_t Farbe = 0;       // RGB with red lowest; negative for a system colour
    std::int32_t Zeichensatz = 0; // character set code 0..255

    bool operator==(const TSchrift&) const = default;
};

// The token reader and writer of worksheet files. A file is nothing but a fixed sequence of
// tokens, so reader and writer call the operations in the same order. One instance either
// reads the bytes it was given or writes into its own buffer.
class TLoadSave {
public:
    // A writer with an empty buffer.
    TLoadSave() = default;
    // A reader over bytes that must outlive it; a byte 26 counts as the end of the file, and a
    // UTF-8 byte-order mark at the start is skipped.
    explicit TLoadSave(std::string_view daten);

    // The bytes written so far.
    const std::string& Text() const { return Ausgabe_; }

    // Skips blanks, CR and LF, consumes the next byte and tells whether it is c; false at the
    // end of the file.
    bool Expect(char c);

    // Writes "[" text "]" with "[", "]" and "\" escaped by a "\", without control characters
    // (see OhneSteuerzeichen).
    void WriteString(std::string_view text);
    // Reads a string token; the empty text when the next non-blank byte is not "[" (that byte
    // is consumed). The end of the file ends the string. Control characters are dropped.
    std::string ReadString();
    // Reads the next string token when it is text and says so; otherwise reads nothing.
    bool StringFolgt(std::string_view text);

    // Writes a blank, the decimal value and a blank.
    void WriteInt(std::int32_t wert);
    // Skips to the next digit or "-" and reads a 32-bit decimal integer; the byte after it is
    // consumed. Throws TDateiFehler for a lone "-", a value outside 32 bits, or no number
    // before the end of the file.
    std::int32_t ReadInt();

    // Writes a blank, the 23-character scientific form and a blank. Throws std::domain_error
    // for infinities and NaN, which no reader could take back.
    void WriteReal(double wert);
    // Skips to the next digit, "-" or "+" and reads up to a blank or CR (consumed) a finite
    // number with "." as the decimal separator. Throws TDateiFehler otherwise.
    double ReadReal();

    // Writes a blank, "true" or "false" and a blank.
    void WriteBool(bool wert);
    // Skips to the next lower-case word; true exactly when it is "true", false at the end.
    bool ReadBool();

    // Writes " [", the name as a string, the four integers, "] " and a line end.
    void WriteFont(const TSchrift& schrift);
    // Reads what WriteFont writes.
    TSchrift ReadFont();

    // Writes CR LF.
    void NewLine();

    // Bytes left to read, an upper bound on the tokens still to come.
    std::size_t Rest() const { return Eingabe_.size() - Pos_; }
    // An error located at the start of the token read last.
    TDateiFehler FehlerAmToken(const TMeldung& beschreibung) const;

    // The 23-character scientific form of a finite value: sign position (blank or "-"), one
    // digit, ".", 14 digits, "E", exponent sign, 4 exponent digits.
    static std::string RealText(double wert);

private:
    int Naechstes(); // next byte 0..255, or -1 at the end
    TDateiFehler FehlerBei(std::size_t pos, const TMeldung& beschreibung) const;

    std::string_view Eingabe_;
    std::size_t Pos_ = 0;
    std::size_t TokenAnfang_ = 0;
    std::string Ausgabe_;
};
