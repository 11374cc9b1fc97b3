// SPDX-License-Identifier: GPL-3.0-or-later
#include "LadenSpeichern.h"
#include "Zeichensatz.h"

#include <gtest/gtest.h>

namespace {

TEST(Zeichensatz, WritesWindows1252WhenEveryCharacterFitsElseUtf8) {
    const struct {
        std::string text; // UTF-8
        std::string datei;
    } faelle[] = {
        {"Plain ASCII", "Plain ASCII"},
        {"Grüße", "Gr\xFC\xDF"
                  "e"},
        {"5 € – „gut“", "5 \x80 \x96 \x84gut\x93"},
        {"\xC2\x81", "\x81"}, // a byte Windows-1252 leaves undefined
        {"3 ≥ 2", "3 ≥ 2"},   // does not fit: UTF-8
        {"Ωmega ä", "Ωmega ä"},
        // Its Windows-1252 bytes C3 A4 would read back as UTF-8 "ä", so it stays UTF-8.
        {"Ã¤", "Ã¤"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(AlsDateitext(f.text), f.datei) << f.text;
        EXPECT_EQ(AusDateitext(AlsDateitext(f.text)), f.text) << f.text;
    }
}

TEST(Zeichensatz, ReadsOldFilesAsWindows1252) {
    const struct {
        std::string datei;
        std::string text;
    } faelle[] = {
        {"M\xE4"
         "rchen",
         "Märchen"},
        {"\x80\x9F\xFF", "€Ÿÿ"},
        {"\xC3", "Ã"},                  // a lone lead byte is no UTF-8
        {"\xC0\x80", "À€"},             // overlong forms are no UTF-8
        {"\xED\xA0\x80", "í\xC2\xA0€"}, // nor are surrogates
        {"", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(AusDateitext(f.datei), f.text) << f.datei;
}

TEST(Zeichensatz, InvalidUtf8IsPassedThrough) {
    EXPECT_EQ(AlsDateitext("\xFF\xFE"), "\xFF\xFE");
}

TEST(Zeichensatz, StringTokensCarryEveryCharacter) {
    for (const std::string text : {"Übung 3: Zähle!", "√ 49 = 7 ✓", "a]€[b\\"}) {
        TLoadSave schreiber;
        schreiber.WriteString(text);
        TLoadSave leser(schreiber.Text());
        EXPECT_EQ(leser.ReadString(), text);
    }
}

// Byte 26 ends a file for every reader, so no text may carry it into a file; the other
// control characters are dropped alike, a tab becomes a blank.
TEST(Zeichensatz, ControlCharactersNeverReachAFile) {
    const struct {
        std::string text;
        std::string sauber;
    } faelle[] = {
        {"Week\x1A 3", "Week 3"},
        {"a\tb", "a b"},
        {"\r\nx\x7F\x01", "x"},
        {"\xC2\x85Grüße\xC2\x9F", "Grüße"}, // C1 controls U+0085, U+009F
        {"€ ✓ \xF0\x9F\x98\x80", "€ ✓ \xF0\x9F\x98\x80"},
        {"", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(OhneSteuerzeichen(f.text), f.sauber);
        TLoadSave schreiber;
        schreiber.WriteString(f.text);
        EXPECT_EQ(schreiber.Text().find('\x1A'), std::string::npos);
        TLoadSave leser(schreiber.Text());
        EXPECT_EQ(leser.ReadString(), f.sauber);
    }
    EXPECT_EQ(OhneSteuerzeichen("\xFF\x1A\xFE"), "\xFF\xFE") << "no UTF-8: only control bytes go";
}

TEST(Zeichensatz, ControlCharactersInOldFilesAreDroppedOnReading) {
    TLoadSave leser("[Tab\there\x01\r\n]\r\n[\x9D\x81]");
    EXPECT_EQ(leser.ReadString(), "Tab here");
    EXPECT_EQ(leser.ReadString(), ""); // bytes Windows-1252 leaves undefined: C1 controls
}

} // namespace
