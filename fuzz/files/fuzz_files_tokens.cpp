// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the token readers in an order the input chooses and checks that what each reads is
// written and read back unchanged.
#include "LadenSpeichern.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Pruefen(bool bedingung) {
    if (!bedingung)
        std::abort();
}

void Zurueck(const std::string& text) {
    TLoadSave s;
    s.WriteString(text);
    TLoadSave l(s.Text());
    Pruefen(l.ReadString() == text);
}

void Zurueck(std::int32_t wert) {
    TLoadSave s;
    s.WriteInt(wert);
    TLoadSave l(s.Text());
    Pruefen(l.ReadInt() == wert);
}

void Zurueck(double wert) {
    // 15 digits do not carry every double, but what was written once must come back as itself.
    TLoadSave s;
    s.WriteReal(wert);
    TLoadSave l(s.Text());
    const double einmal = l.ReadReal();
    Pruefen(TLoadSave::RealText(einmal) == TLoadSave::RealText(wert));
}

void Zurueck(const TSchrift& schrift) {
    TLoadSave s;
    s.WriteFont(schrift);
    TLoadSave l(s.Text());
    Pruefen(l.ReadFont() == schrift);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0)
        return 0;
    // The first four bytes choose the readers in turn, the rest is the file.
    constexpr std::size_t Programmlaenge = 4;
    if (groesse < Programmlaenge)
        return 0;
    const std::uint8_t* programm = daten;
    const std::string_view datei(reinterpret_cast<const char*>(daten) + Programmlaenge,
                                 groesse - Programmlaenge);
    TLoadSave ls(datei);
    try {
        for (unsigned schritt = 0; ls.Rest() > 0; ++schritt) {
            switch (programm[schritt % Programmlaenge] % 6) {
            case 0:
                ls.Expect('[');
                break;
            case 1:
                Zurueck(ls.ReadString());
                break;
            case 2:
                Zurueck(ls.ReadInt());
                break;
            case 3:
                Zurueck(ls.ReadReal());
                break;
            case 4: {
                const bool b = ls.ReadBool();
                TLoadSave s;
                s.WriteBool(b);
                Pruefen(TLoadSave(s.Text()).ReadBool() == b);
                break;
            }
            default:
                Zurueck(ls.ReadFont());
                break;
            }
        }
    } catch (const TDateiFehler& fehler) {
        Pruefen(fehler.Zeile >= 1 && fehler.Spalte >= 1);
    }
    return 0;
}
