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

} // namespace
