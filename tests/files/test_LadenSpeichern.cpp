// SPDX-License-Identifier: GPL-3.0-or-later
#include "LadenSpeichern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

std::string Geschrieben(const std::function<void(TLoadSave&)>& schreiben) {
    TLoadSave ls;
    schreiben(ls);
    return ls.Text();
}

TEST(Zeichenkette, EscapesBracketsAndBackslashAndReadsThemBack) {
    const struct {
        std::string text;
        std::string datei;
    } faelle[] = {
        {"a[b\\c", "[a\\[b\\\\c]"},
        {"", "[]"},
        {"x]y", "[x\\]y]"},
        {"]", "[\\]]"},
    };
    for (const auto& f : faelle) {
        const std::string datei = Geschrieben([&](TLoadSave& ls) { ls.WriteString(f.text); });
        EXPECT_EQ(datei, f.datei) << f.text;
        TLoadSave ls(datei);
        EXPECT_EQ(ls.ReadString(), f.text) << f.datei;
    }
}

TEST(Zeichenkette, TolerantReading) {
    const struct {
        std::string datei;
        std::string erste, zweite;
    } faelle[] = {
        // A missing "[" gives the empty text and loses the byte read instead.
        {"x[ab]", "", "ab"},
        // Blanks, CR and LF may stand before a string, a tab may not.
        {" \r\n [ab] [cd]", "ab", "cd"},
        {"\t[ab]", "", "ab"},
        // The end of the file ends an open string.
        {"[abc", "abc", ""},
        {"[abc\\", "abc", ""},
        // An older writer doubled backslashes, so "\\]" is a backslash that ends the string.
        {"[a\\\\]b]", "a\\", ""},
        // Byte 26 ends the file.
        {"[ab\x1a"
         "cd]",
         "ab", ""},
        {"", "", ""},
    };
    for (const auto& f : faelle) {
        TLoadSave ls(f.datei);
        EXPECT_EQ(ls.ReadString(), f.erste) << f.datei;
        EXPECT_EQ(ls.ReadString(), f.zweite) << f.datei;
    }
}

TEST(Ganzzahl, WrittenForm) {
    EXPECT_EQ(Geschrieben([](TLoadSave& ls) { ls.WriteInt(-5); }), " -5 ");
    EXPECT_EQ(Geschrieben([](TLoadSave& ls) {
                  ls.WriteInt(16);
                  ls.WriteInt(0);
              }),
              " 16  0 ");
}

TEST(Ganzzahl, ReadsValueAndConsumesTheByteAfterIt) {
    const struct {
        std::string datei;
        std::int32_t wert;
        std::string danach; // the string token that follows
    } faelle[] = {
        {"x12y[n]", 12, "n"},
        {"12[n]", 12, ""}, // the "[" ended the number and is gone
        {"12", 12, ""},
        {" -5 [n]", -5, "n"},
        {"007 [n]", 7, "n"},
        {" 2147483647 ", 2147483647, ""},
        {" -2147483648 ", std::numeric_limits<std::int32_t>::min(), ""},
        {"TRUE 3", 3, ""},
    };
    for (const auto& f : faelle) {
        TLoadSave ls(f.datei);
        EXPECT_EQ(ls.ReadInt(), f.wert) << f.datei;
        EXPECT_EQ(ls.ReadString(), f.danach) << f.datei;
    }
}

TEST(Ganzzahl, MalformedNumbersSayWhatAndWhere) {
    const struct {
        std::string datei;
        std::size_t zeile, spalte;
        std::string teil; // part of the description
    } faelle[] = {
        {"- 5", 1, 1, "lone \"-\""},
        {"--5", 1, 1, "lone \"-\""},
        {"x\r\n  2147483648 ", 2, 3, "\"2147483648\" is outside the 32-bit range"},
        {" -2147483649", 1, 2, "outside the 32-bit range"},
        {"99999999999999999999999999999999999999", 1, 1, "outside the 32-bit range"},
        {"", 1, 1, "expected an integer, but the file ends here"},
        {"abc\r\nde", 2, 3, "expected an integer, but the file ends here"},
        {"\x1a 12", 1, 1, "the file ends here"},
    };
    for (const auto& f : faelle) {
        TLoadSave ls(f.datei);
        try {
            ls.ReadInt();
            ADD_FAILURE() << "no error for " << f.datei;
        } catch (const TDateiFehler& e) {
            EXPECT_EQ(e.Zeile, f.zeile) << f.datei;
            EXPECT_EQ(e.Spalte, f.spalte) << f.datei;
            EXPECT_NE(e.Beschreibung.Englisch().find(f.teil), std::string::npos) << e.what();
        }
    }
}

TEST(Kommazahl, TwentyThreeCharacterForm) {
    const struct {
        double wert;
        std::string text;
    } faelle[] = {
        {1.0, " 1.00000000000000E+0000"},
        {0.8, " 8.00000000000000E-0001"},
        {-1.5, "-1.50000000000000E+0000"},
        {0.0, " 0.00000000000000E+0000"},
        {-0.0, " 0.00000000000000E+0000"},
        {123456.789, " 1.23456789000000E+0005"},
        {1.0 / 3.0, " 3.33333333333333E-0001"},
        {2.0 / 3.0, " 6.66666666666667E-0001"}, // rounded to nearest
        {1e300, " 1.00000000000000E+0300"},
        {std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-0324"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(TLoadSave::RealText(f.wert), f.text);
        EXPECT_EQ(f.text.size(), 23u);
    }
    EXPECT_EQ(Geschrieben([](TLoadSave& ls) { ls.WriteReal(0.8); }), "  8.00000000000000E-0001 ");
    EXPECT_THROW(TLoadSave::RealText(std::numeric_limits<double>::infinity()), std::domain_error);
    EXPECT_THROW(TLoadSave::RealText(std::nan("")), std::domain_error);
}

TEST(Kommazahl, LengthsComeBackExactly) {
    for (double wert : {0.8, 0.5, 1.27, 2.54, 0.1, 0.3, 12.7, -2.05, 0.0, 29.7, 1e-5}) {
        TLoadSave schreiber;
        schreiber.WriteReal(wert);
        TLoadSave leser(schreiber.Text());
        EXPECT_EQ(leser.ReadReal(), wert);
    }
}

TEST(Kommazahl, TolerantReading) {
    const struct {
        std::string datei;
        double wert;
    } faelle[] = {
        {"abc 1.5 ", 1.5},
        {"+2.5\r\n", 2.5},
        {"-0.25", -0.25},
        {"3 4", 3.0},
        {"1e2\r", 100.0},
        {" 8.00000000000000E-0001 ", 0.8},
        {"x-1.50000000000000E+0000", -1.5},
    };
    for (const auto& f : faelle) {
        TLoadSave ls(f.datei);
        EXPECT_EQ(ls.ReadReal(), f.wert) << f.datei;
    }
}

TEST(Kommazahl, MalformedRealsSayWhatAndWhere) {
    const struct {
        std::string datei;
        std::size_t spalte;
        std::string teil;
    } faelle[] = {
        {" 1,5 ", 2, "\"1,5\" is not a real number"},
        {" - ", 2, "\"-\" is not a real number"},
        {" + ", 2, "\"+\" is not a real number"},
        {" +-1 ", 2, "\"+-1\" is not a real number"},
        {" 1e999 ", 2, "\"1e999\" is not a real number"},
        {" -inf ", 2, "\"-inf\" is not a real number"},
        {" -nan ", 2, "\"-nan\" is not a real number"},
        {" 0x1p3 ", 2, "\"0x1p3\" is not a real number"},
        {"1.5\n2", 1, "not a real number"}, // only blank and CR end a real
        {" nan ", 6, "expected a real number, but the file ends here"},
    };
    for (const auto& f : faelle) {
        TLoadSave ls(f.datei);
        try {
            ls.ReadReal();
            ADD_FAILURE() << "no error for " << f.datei;
        } catch (const TDateiFehler& e) {
            EXPECT_EQ(e.Spalte, f.spalte) << f.datei;
            EXPECT_NE(e.Beschreibung.Englisch().find(f.teil), std::string::npos) << e.what();
        }
    }
}

TEST(Wahrheitswert, WrittenFormAndWords) {
    EXPECT_EQ(Geschrieben([](TLoadSave& ls) {
                  ls.WriteBool(true);
                  ls.WriteBool(false);
              }),
              " true  false ");
    const struct {
        std::string datei;
        bool erster, zweiter;
    } faelle[] = {
        {" false  true ", false, true},
        {"yes true", false, true},
        {"TRUE true", true, false}, // capitals never form a word
        {"truex true", false, true},
        {"true,false", true, false},
        {"", false, false},
        {"12 true\x1a true", true, false},
    };
    for (const auto& f : faelle) {
        TLoadSave ls(f.datei);
        EXPECT_EQ(ls.ReadBool(), f.erster) << f.datei;
        EXPECT_EQ(ls.ReadBool(), f.zweiter) << f.datei;
    }
}

TEST(Schrift, WrittenFormOfArialBold) {
    const TSchrift arial{"Arial", 16, 1, 0, 1};
    EXPECT_EQ(Geschrieben([&](TLoadSave& ls) { ls.WriteFont(arial); }),
              " [[Arial] 16  1  0  1 ] \r\n");
}

TEST(Schrift, RoundTripKeepsEveryFieldAndTheTokensAfterIt) {
    const TSchrift schriften[] = {
        {"Arial", 16, 1, 0, 1},
        {"Times New Roman", 12, 15, 0x00FF8040, 238},
        {"Liberation Sans", 8, 0, static_cast<std::int32_t>(0x80000008), 0}, // system colour
        {"Odd [name]\\", 0, 0, 0, 0},
    };
    TLoadSave schreiber;
    for (const auto& s : schriften)
        schreiber.WriteFont(s);
    schreiber.WriteInt(42);
    TLoadSave leser(schreiber.Text());
    for (const auto& s : schriften)
        EXPECT_EQ(leser.ReadFont(), s);
    EXPECT_EQ(leser.ReadInt(), 42);
}

TEST(Expect, SkipsOnlyBlanksAndLineEnds) {
    TLoadSave ls(" \r\n(\t(");
    EXPECT_TRUE(ls.Expect('('));
    EXPECT_FALSE(ls.Expect('(')); // the tab is consumed as the character read
    EXPECT_TRUE(ls.Expect('('));
    EXPECT_FALSE(ls.Expect('('));
}

TEST(Zeilenende, IsCrLf) {
    EXPECT_EQ(Geschrieben([](TLoadSave& ls) { ls.NewLine(); }), "\r\n");
}

} // namespace
