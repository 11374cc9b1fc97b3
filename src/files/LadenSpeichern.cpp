// SPDX-License-Identifier: GPL-3.0-or-later
#include "LadenSpeichern.h"

#include "Dateimeldungen.h"
#include "Zeichensatz.h"

#include <charconv>
#include <cmath>

namespace {

using Dateimeldungen::Dateimeldung;

constexpr char DateiEnde = 26; // Ctrl+Z ends the text, as in old DOS files
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IstZiffer(int z) {
    return z >= '0' && z <= '9';
}
bool IstKleinbuchstabe(int z) {
    return z >= 'a' && z <= 'z';
}

// A token text as it may appear in a message: quoted, and shortened when long.
std::string Zitat(std::string_view text) {
    constexpr std::size_t Hoechstens = 30;
    if (text.size() > Hoechstens)
        return "\"" + std::string(text.substr(0, Hoechstens)) + "...\"";
    return "\"" + std::string(text) + "\"";
}

} // namespace

TDateiFehler::TDateiFehler(std::size_t zeile, std::size_t spalte, const TMeldung& beschreibung)
    : std::runtime_error("Line " + std::to_string(zeile) + ", column " + std::to_string(spalte) +
                         ": " + beschreibung.Englisch()),
      Zeile(zeile), Spalte(spalte), Beschreibung(beschreibung) {}

TLoadSave::TLoadSave(std::string_view daten) : Eingabe_(daten.substr(0, daten.find(DateiEnde))) {
    // Some editors put a UTF-8 byte-order mark in front; it is no token, and read as one it
    // would swallow the header and shift every setting after it. Columns are counted after
    // it, as an editor shows them.
    if (Eingabe_.starts_with(ByteOrderMark))
        Eingabe_.remove_prefix(ByteOrderMark.size());
}

bool TLoadSave::StringFolgt(std::string_view text) {
    const std::size_t pos = Pos_, anfang = TokenAnfang_;
    if (ReadString() == text)
        return true;
    Pos_ = pos;
    TokenAnfang_ = anfang;
    return false;
}

int TLoadSave::Naechstes() {
    if (Pos_ >= Eingabe_.size())
        return -1;
    return static_cast<unsigned char>(Eingabe_[Pos_++]);
}

TDateiFehler TLoadSave::FehlerBei(std::size_t pos, const TMeldung& beschreibung) const {
    std::size_t zeile = 1;
    std::size_t zeilenAnfang = 0;
    for (std::size_t i = 0; i < pos && i < Eingabe_.size(); ++i) {
        if (Eingabe_[i] == '\n') {
            ++zeile;
            zeilenAnfang = i + 1;
        }
    }
    return TDateiFehler(zeile, pos - zeilenAnfang + 1, beschreibung);
}

TDateiFehler TLoadSave::FehlerAmToken(const TMeldung& beschreibung) const {
    return FehlerBei(TokenAnfang_, beschreibung);
}

bool TLoadSave::Expect(char c) {
    int z = Naechstes();
    while (z == ' ' || z == '\r' || z == '\n')
        z = Naechstes();
    TokenAnfang_ = Pos_ > 0 ? Pos_ - 1 : 0;
    return z == static_cast<unsigned char>(c);
}

void TLoadSave::WriteString(std::string_view text) {
    Ausgabe_ += '[';
    for (char c : AlsDateitext(OhneSteuerzeichen(text))) {
        if (c == '[' || c == ']' || c == '\\')
            Ausgabe_ += '\\';
        Ausgabe_ += c;
    }
    Ausgabe_ += ']';
}

std::string TLoadSave::ReadString() {
    if (!Expect('['))
        return {};
    std::string bytes;
    for (;;) {
        int z = Naechstes();
        if (z < 0 || z == ']')
            break;
        // A backslash takes the next byte literally, "]" included; files of older versions
        // never hold "\]" because their writer doubled every backslash.
        if (z == '\\') {
            z = Naechstes();
            if (z < 0)
                break;
        }
        bytes += static_cast<char>(z);
    }
    return OhneSteuerzeichen(AusDateitext(bytes));
}

void TLoadSave::WriteInt(std::int32_t wert) {
    Ausgabe_ += ' ';
    Ausgabe_ += std::to_string(wert);
    Ausgabe_ += ' ';
}

std::int32_t TLoadSave::ReadInt() {
    int z = Naechstes();
    while (z >= 0 && !IstZiffer(z) && z != '-')
        z = Naechstes();
    if (z < 0) {
        TokenAnfang_ = Pos_;
        TDateiFehler ende = FehlerAmToken(Dateimeldung(Dateimeldungen::GanzzahlEnde));
        ende.Dateiende = true;
        throw ende;
    }
    TokenAnfang_ = Pos_ - 1;
    const bool negativ = z == '-';
    std::int64_t betrag = negativ ? 0 : z - '0';
    bool ziffern = !negativ;
    bool zuGross = false;
    for (z = Naechstes(); IstZiffer(z); z = Naechstes()) {
        ziffern = true;
        // Stop accumulating once past the range; the digits are still consumed.
        if (!zuGross) {
            betrag = betrag * 10 + (z - '0');
            zuGross = betrag > std::int64_t{1} << 31;
        }
    }
    const std::size_t ende = z < 0 ? Pos_ : Pos_ - 1;
    const std::string_view text = Eingabe_.substr(TokenAnfang_, ende - TokenAnfang_);
    if (!ziffern)
        throw FehlerAmToken(Dateimeldung(Dateimeldungen::EinzelnesMinus));
    const std::int64_t wert = negativ ? -betrag : betrag;
    if (zuGross || wert > INT32_MAX || wert < INT32_MIN)
        throw FehlerAmToken(Dateimeldung(Dateimeldungen::Ganzzahlbereich, {Zitat(text)}));
    return static_cast<std::int32_t>(wert);
}

std::string TLoadSave::RealText(double wert) {
    if (!std::isfinite(wert))
        throw std::domain_error(Dateimeldungen::NichtEndlich);
    if (wert == 0) // negative zero too: the sign position is blank for zero
        return " 0.00000000000000E+0000";
    char puffer[40];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert),
                                              std::chars_format::scientific, 14);
    (void)fehler; // 40 characters always suffice for 15 digits and a 3-digit exponent
    const std::string_view roh(puffer, static_cast<std::size_t>(ende - puffer));
    const std::size_t e = roh.find('e');
    std::string exponent(roh.substr(e + 2));
    exponent.insert(0, 4 - exponent.size(), '0');
    std::string text(1, wert < 0 ? '-' : ' ');
    text += roh.substr(0, e);
    text += 'E';
    text += roh[e + 1];
    text += exponent;
    return text;
}

void TLoadSave::WriteReal(double wert) {
    Ausgabe_ += ' ';
    Ausgabe_ += RealText(wert);
    Ausgabe_ += ' ';
}

double TLoadSave::ReadReal() {
    int z = Naechstes();
    while (z >= 0 && !IstZiffer(z) && z != '-' && z != '+')
        z = Naechstes();
    if (z < 0) {
        TokenAnfang_ = Pos_;
        TDateiFehler ende = FehlerAmToken(Dateimeldung(Dateimeldungen::KommazahlEnde));
        ende.Dateiende = true;
        throw ende;
    }
    TokenAnfang_ = Pos_ - 1;
    do {
        z = Naechstes();
    } while (z >= 0 && z != ' ' && z != '\r');
    const std::size_t ende = z < 0 ? Pos_ : Pos_ - 1;
    const std::string_view text = Eingabe_.substr(TokenAnfang_, ende - TokenAnfang_);
    // from_chars takes no plus sign; a sign after the plus is no number either.
    std::string_view zahl = text;
    if (zahl.size() > 1 && zahl[0] == '+' && zahl[1] != '-' && zahl[1] != '+')
        zahl.remove_prefix(1);
    double wert = 0;
    const auto [rest, fehler] =
        std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert, std::chars_format::general);
    if (fehler != std::errc{} || rest != zahl.data() + zahl.size() || !std::isfinite(wert))
        throw FehlerAmToken(Dateimeldung(Dateimeldungen::KeineKommazahl, {Zitat(text)}));
    return wert;
}

void TLoadSave::WriteBool(bool wert) {
    Ausgabe_ += wert ? " true " : " false ";
}

bool TLoadSave::ReadBool() {
    int z = Naechstes();
    while (z >= 0 && !IstKleinbuchstabe(z))
        z = Naechstes();
    TokenAnfang_ = z < 0 ? Pos_ : Pos_ - 1;
    // Only whether the word is exactly "true" matters, so a long word need not be kept.
    std::string wort;
    for (; IstKleinbuchstabe(z); z = Naechstes())
        if (wort.size() <= 4)
            wort += static_cast<char>(z);
    return wort == "true";
}

void TLoadSave::WriteFont(const TSchrift& schrift) {
    Ausgabe_ += " [";
    WriteString(schrift.Name);
    WriteInt(schrift.Groesse);
    WriteInt(schrift.Stil);
    WriteInt(schrift.Farbe);
    WriteInt(schrift.Zeichensatz);
    Ausgabe_ += "] ";
    NewLine();
}

TSchrift TLoadSave::ReadFont() {
    TSchrift schrift;
    Expect('[');
    schrift.Name = ReadString();
    schrift.Groesse = ReadInt();
    schrift.Stil = ReadInt();
    schrift.Farbe = ReadInt();
    schrift.Zeichensatz = ReadInt();
    Expect(']');
    return schrift;
}

void TLoadSave::NewLine() {
    Ausgabe_ += "\r\n";
}
