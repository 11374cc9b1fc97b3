// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arbeitsblattdatei.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A problem given by the numbers of its row in the file.
TGSAufgabe Aufgabe(std::int32_t op1, std::int32_t art, std::int32_t op2, std::int32_t erg,
                   std::int32_t rest, std::int32_t platzhalter, std::int32_t quersumme,
                   std::initializer_list<std::uint8_t> ziffernwahl = {}) {
    TGSAufgabe a;
    a.Operand1 = op1;
    // The casts accept numbers that have no named code, so a test can put a placeholder position
    // such as -7 into a problem and see whether it is kept.
    a.Rechenart = static_cast<TRechenart>(art);
    a.Operand2 = op2;
    a.Ergebnis = erg;
    a.Rest = rest;
    a.PlatzhalterPos = static_cast<TPlatzhalterPos>(platzhalter);
    a.Quersumme = quersumme;
    // The digit choices count from 1, so entry 0 keeps its default. {2, 2} fills entries 1 and 2,
    // and the entries after them also stay as they were.
    std::size_t k = 1;
    for (auto z : ziffernwahl)
        a.Ziffernwahl[k++] = z;
    return a;
}

// One row: 12 + 5 = 17 and 7 - 3 = 4, the result blank, every hidden digit in the result.
std::vector<std::vector<TGSAufgabe>> BeispielZeile() {
    // Operator 0 is plus and 1 is minus; the 8 and the 4 near the end are the digit sums of 17 and
    // 4. The first problem has two digit choices because its widest number has two digits, the
    // second has one.
    return {{Aufgabe(12, 0, 5, 17, 0, 3, 8, {2, 2}), Aufgabe(7, 1, 3, 4, 0, 3, 4, {2})}};
}

// Sets each optional group as well. The writer puts default values in place of an empty group, so
// a group left empty here would come back filled, and the round trip would no longer compare
// equal.
TArbeitsblattDatei VollerDatensatz() {
    TArbeitsblattDatei d;
    d.Kopf = "Ziffernkorb 3.2";
    auto& e = d.Einstellungen;
    e.CBPluskommtvor = e.CBMalkommtvor = e.CBPluskv = e.CBMalkv = e.CBDivgzdurchgz = true;
    e.RBZRbis1000 = e.RBMitZU = e.RBNichtAlle = e.RBImmerHU = e.RBSchriftlich = true;
    e.RBEinmaleinsdiv = e.RBRestJa = e.RBPlusMinusmitNegative = e.RBMalGeteiltNegativeImmer = true;
    // The sixteen entries count from 1. The remainder gives 1, 2, 3, 4, 0, 1 and so on, so
    // neighbours differ and a shift by one place shows.
    for (int i = 1; i <= 16; ++i)
        e.UDStellenIntervall[i] = i % 5;
    // Entries 1 and 20 are the two ends of the run of twenty booleans, so a loop that starts or
    // stops one place off loses one of them.
    e.CBMalReihe[1] = e.CBMalReihe[7] = e.CBMalReihe[20] = true;
    e.CBGeteiltReihe[2] = e.CBGeteiltReihe[19] = true;
    // This table is a triangle: line n of the file holds n booleans, 28 in all. [1][1] is its
    // first entry, [7][7] its last, and [5][3] would land elsewhere if the two indexes were
    // swapped.
    e.CBOperandenkombination[1][1] = e.CBOperandenkombination[5][3] = true;
    e.CBOperandenkombination[7][7] = true;
    e.EZahlenraumbis = "2500";
    e.EMinErgDivision = "3";
    e.CBNurFolgendeOperanden = true;
    TAufgabenEinstellungen::TStellenwerte stellen{};
    // One entry is set for each of the four pairs of the first two indexes, each time at a
    // different third index (1, 3, 7 and 2), so pairs read in the wrong order do not compare
    // equal.
    stellen[1][1][1] = stellen[1][2][3] = stellen[2][1][7] = stellen[2][2][2] = true;
    e.CBStellenwert = stellen;
    e.PlusArten = {false, true, false};
    e.CBPositiveZahlenKlammernMG = true;
    e.RGPlatzhalterart = 1;
    e.Quadrataufgaben = {{true, 15}};
    e.Minimalwert = {{true, -20, true}};
    e.Ergaenzen = {{false, true}};
    e.FaktorIntervalle = {{true, 2, 9, 11, 19}};

    // A "]" ends a string in the file unless a backslash stands before it, so these lines hold
    // brackets, a lone backslash and a backslash followed by a bracket. The empty line between
    // them has to survive as a line of its own.
    d.Texte.MUeberschrift = {"Übung [3]: a]b", "", "Back\\slash \\] and ≥ 2"};
    d.Texte.MArbeitsanweisung = {"Rechne!"};

    auto& h = d.Hauptfenster;
    // The file holds five fonts, entries 1 to 5. Entry 0 is not stored and must stay at its
    // default here, or the record read back would differ. The value 0x80000012 is too large for a
    // positive 32-bit number; the cast turns it into -2147483630, so a negative number passes
    // through the file too.
    h.Schriften = {TSchrift{},
                   {"Arial", 16, 1, 0, 1},
                   {"Courier New", 12, 2, 0x000000FF, 0},
                   {"Times New Roman", 20, 15, 0x00123456, 238},
                   {"Arial", 10, 0, static_cast<std::int32_t>(0x80000012), 1},
                   {"Liberation Sans", 11, 4, 0, 1}};
    // Nine values are stored, entries 1 to 9, and entry 0 stays 0. Reals are written with 15
    // significant digits, which is enough for short decimals such as 1.27 to read back as exactly
    // the same double, so the test can compare without a tolerance.
    h.RandWerte = {0, 0.8, 0.8, 1.5, 1.27, 0.5, 0.6, 0.7, 2.54, 0.35};
    h.CBLoesungen = true;
    h.RBGenauFestlegen = true;
    h.UDSpalten = 4;
    h.UDZeilen = 3;
    h.CBNummerierung = h.NummerierungMitZiffern = true;
    h.ZeichenNachNummer = ")";
    h.CBQuersumme = true;
    h.CBSchriftlich = true;
    h.Loesungsanordnung = {{true, false}};
    h.Ausrichtung = {{true, true}};
    h.LeereZiffern = {{false, true, true}};

    d.Seite.Zeilen = BeispielZeile();
    // A row without problems between two filled ones: it must come back as an empty row and not be
    // skipped.
    d.Seite.Zeilen.push_back({});
    // -45 times 6 is -270 and 17 divided by 5 is 3, remainder 2. The sign takes a column of its
    // own, so -270 needs four digit choices, while 17 needs two.
    d.Seite.Zeilen.push_back(
        {Aufgabe(-45, 2, 6, -270, 0, 1, 9, {0, 1, 2, 0}), Aufgabe(17, 3, 5, 3, 2, 2, 3, {1, 0})});
    return d;
}

TEST(Arbeitsblattdatei, FullRecordRoundTrips) {
    const TArbeitsblattDatei d = VollerDatensatz();
    const std::string bytes = serialize(d);
    // Searching backwards from position 0 can match only at the start, so this tests that the text
    // begins with the header.
    EXPECT_EQ(bytes.rfind("[Ziffernkorb 3.2]\r\n", 0), 0u);
    const TLeseErgebnis r = parse(bytes);
    // The text after << is evaluated only when the assertion fails, so the error is dereferenced
    // only when there is one. The checks on r.Datei further down rely on the same rule.
    ASSERT_FALSE(r.Fehler) << r.Fehler->what();
    ASSERT_TRUE(r.Datei);
    EXPECT_EQ(r.Datei->Dateiversion, 11);
    EXPECT_EQ(*r.Datei, d);
    // Writing the record a second time must give the same bytes, which also catches a difference
    // that the comparison of the two records would not look at.
    EXPECT_EQ(serialize(*r.Datei), bytes);
}

TEST(Arbeitsblattdatei, PageOfTheExampleIsWrittenToTheByte) {
    TArbeitsblattDatei d;
    d.Seite.Zeilen = BeispielZeile();
    const std::string bytes = serialize(d);
    // The first line holds the number of rows and then the number of problems in the first row.
    // Each problem has seven numbers followed by its digit choices. Each number carries a blank on
    // both sides, hence the two blanks between neighbours.
    const std::string seite = " 1  2 \r\n"
                              " 12  0  5  17  0  3  8  2  2 \r\n"
                              " 7  1  3  4  0  3  4  2 \r\n"
                              "\r\n";
    // The sizes are unsigned: with a shorter text the subtraction below would wrap round to a huge
    // start position instead of going negative.
    ASSERT_GE(bytes.size(), seite.size() + 4);
    // Block D closes with two line ends, so the page starts on a line of its own.
    EXPECT_EQ(bytes.substr(bytes.size() - seite.size() - 4), "\r\n\r\n" + seite);
}

// Each line of a file as its token kinds: s string, b boolean, i integer, r real, f font.
std::vector<std::string> Zeilenformen(const std::string& bytes) {
    // Starts with one empty line and adds another at each line end, so a text that finishes with a
    // line end yields an empty last entry. The expected list in the layout test counts on that.
    std::vector<std::string> formen(1);
    // The loop has no step of its own; each branch moves i past what it has recognised. It expects
    // well-formed text as serialize writes it, with brackets closed and a blank after each number.
    for (std::size_t i = 0; i < bytes.size();) {
        const char c = bytes[i];
        if (bytes.compare(i, 2, "\r\n") == 0) {
            formen.emplace_back();
            i += 2;
        } else if (c == ' ') {
            // Blanks separate tokens but leave no mark, so the forms show the order and the line
            // of the tokens, not their spacing.
            ++i;
        } else if (bytes.compare(i, 2, "[[") == 0) {
            // The test for "[[" has to come before the one for "[", or a font would count as a
            // string.
            formen.back() += 'f';
            // The inner find stops at the bracket that closes the font name. The outer search
            // starts one place after it and so finds the bracket that closes the whole font;
            // starting on the name's own bracket would match too early, because a blank follows
            // that one too.
            i = bytes.find("] ", bytes.find(']', i + 2) + 1) + 2;
        } else if (c == '[') {
            formen.back() += 's';
            // On a backslash i moves one extra place, so the character after it is skipped unseen
            // and an escaped "]" does not end the string.
            for (++i; bytes[i] != ']'; ++i)
                i += bytes[i] == '\\';
            ++i;
        } else {
            const std::size_t ende = bytes.find(' ', i);
            const std::string wort = bytes.substr(i, ende - i);
            // Only a real is written with a capital E, as in 8.00000000000000E-0001; that letter
            // is all that tells it from an integer here.
            formen.back() += wort == "true" || wort == "false"     ? 'b'
                             : wort.find('E') != std::string::npos ? 'r'
                                                                   : 'i';
            // Leaves i on the blank after the word, which the next round skips.
            i = ende;
        }
    }
    return formen;
}

TEST(Arbeitsblattdatei, LineEndsStandWhereTheLayoutPutsThem) {
    TArbeitsblattDatei d;
    d.Texte.MUeberschrift = {"Title", "Second"};
    d.Texte.MArbeitsanweisung = {"Below"};
    d.Seite.Zeilen = BeispielZeile();
    const auto b = [](int n) { return std::string(n, 'b'); };
    // One entry for each line of the file. String literals without a comma between them join into
    // one entry, so groups B10 to B16 and the heading count form a single line. B1 to B4 share a
    // line in the same way: 28 + 30 booleans, 16 integers and 20 booleans.
    const std::vector<std::string> erwartet = {
        "s",                                          // header
        b(28) + b(30) + std::string(16, 'i') + b(20), // B1 to B4
        b(20),                                        // B5
        b(1),
        b(2),
        b(3),
        b(4),
        b(5),
        b(6),
        b(7), // B6
        "ss",
        "",  // B7
        "b", // B8
        b(7),
        b(7),
        b(7),
        b(7), // B9
        "bbb"
        "b"
        "i"
        "bi"
        "bib"
        "bb"
        "biiii"
        "i", // B10 to B16, heading count
        "s",
        "s",
        "i",
        "s", // heading lines, text count and line
        "",
        "",
        "", // close of C, extra line end
        "f",
        "f",
        "f",
        "f",
        "f", // D1
        std::string(9, 'r') + "bbiibbbs" + b(11),
        "", // D2 to D11
        "ii",
        "iiiiiiiii",
        "iiiiiiii",
        "",
        "", // page, nothing after its end
    };
    EXPECT_EQ(Zeilenformen(serialize(d)), erwartet);
}

TEST(Arbeitsblattdatei, HeaderGivesTheRank) {
    // The digit after "2." is the rank, 3.0 is 10, and 3.1 and 3.2 share 11. The header must match
    // to the character: with a small z, a trailing blank or no text at all it counts as the newest
    // layout, rank 11.
    const struct {
        std::string kopf;
        std::int32_t rang;
    } faelle[] = {
        {"Ziffernkorb 2.0", 0},   {"Ziffernkorb 2.1", 1},
        {"Ziffernkorb 2.5", 5},   {"Ziffernkorb 2.9", 9},
        {"Ziffernkorb 3.0", 10},  {"Ziffernkorb 3.1", 11},
        {"Ziffernkorb 3.2", 11},  {"ziffernkorb 2.0", 11},
        {"Ziffernkorb 2.0 ", 11}, {"", 11},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(DateiversionAusKopf(f.kopf), f.rang) << f.kopf;
}

// A file of every group with the smallest rank that holds it, values chosen so that a group
// read in the wrong place shifts everything after it.
struct TGruppe {
    // The group belongs to files of this rank and of each higher one.
    std::int32_t abRang;
    std::string text;
};

std::string Mal(const std::string& token, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += token;
    return s;
}

const std::vector<TGruppe>& Gruppen() {
    // The entries stand in the order of the file, not of their ranks: D8 belongs to rank 4 and
    // still comes after B16, which belongs to rank 11. Moving an entry changes the layout of the
    // files built from the table.
    static const std::vector<TGruppe> gruppen = {
        {0, " true " + Mal(" false ", 27)},                                   // B1
        {0, Mal(" false ", 2) + " true " + Mal(" false ", 27)},               // B2
        {0, " 1  2  3  4  5  6  7  8  9  10  11  12  13  14  15  16 "},       // B3
        {0, " false  true " + Mal(" false ", 18) + "\r\n"},                   // B4
        {0, Mal(" false ", 20) + "\r\n"},                                     // B5
        {0, Mal(" false ", 27) + " true \r\n"},                               // B6
        {0, "[250][5]\r\n\r\n"},                                              // B7
        {1, " true \r\n"},                                                    // B8
        {1, " true " + Mal(" false ", 27) + "\r\n"},                          // B9
        {2, " false  true  false "},                                          // B10
        {3, " true "},                                                        // B11
        {5, " 1 "},                                                           // B12
        {6, " true  15 "},                                                    // B13
        {7, " true  3  true "},                                               // B14
        {8, " true  false "},                                                 // B15
        {11, " true  2  9  3  8 "},                                           // B16
        {0, " 1 \r\n[M\xE4rchen]\r\n 0 \r\n\r\n\r\n\r\n"},                    // C
        {0, Mal(" [[Arial] 12  0  0  1 ] \r\n", 5)},                          // D1
        {0, Mal("  8.00000000000000E-0001 ", 9)},                             // D2
        {0, " true  false  4  6  true  false  true [)] false  true  false "}, // D3 to D7
        {4, " true "},                                                        // D8
        {7, " true  false "},                                                 // D9
        {9, " true  true "},                                                  // D10
        {10, " false  true  false "},                                         // D11
        {0, "\r\n\r\n 1  1 \r\n 12  0  5  17  0  3  8 "},                     // page
        {10, " 2  2 "},                                                       // digit map
        {0, "\r\n\r\n"},
    };
    return gruppen;
}

std::string DateiMitRang(const std::string& kopf, std::int32_t rang) {
    std::string datei = "[" + kopf + "]\r\n";
    // Keeps the table's order and leaves out groups that are too new. For rank 4 the file gets the
    // groups of rank 0 plus B8, B9, B10, B11 and D8, but not B12, which starts at rank 5.
    for (const auto& g : Gruppen())
        if (g.abRang <= rang)
            datei += g.text;
    return datei;
}

TEST(Arbeitsblattdatei, ReadsExactlyTheGroupsOfEachRank) {
    // The UTF-8 byte-order mark some editors put in front changes nothing.
    const std::string bom = "\xEF\xBB\xBF";
    // The rank has to agree with what the header stands for, because it decides which groups the
    // test writes while the reader goes by the header alone. An unknown header therefore needs the
    // groups of rank 11.
    const struct {
        std::string kopf;
        std::int32_t rang;
        std::string vorn = {}; // bytes before the header
    } faelle[] = {
        {"Ziffernkorb 2.0", 0},       {"Ziffernkorb 2.1", 1},      {"Ziffernkorb 2.2", 2},
        {"Ziffernkorb 2.3", 3},       {"Ziffernkorb 2.4", 4},      {"Ziffernkorb 2.5", 5},
        {"Ziffernkorb 2.6", 6},       {"Ziffernkorb 2.7", 7},      {"Ziffernkorb 2.8", 8},
        {"Ziffernkorb 2.9", 9},       {"Ziffernkorb 3.0", 10},     {"Ziffernkorb 3.2", 11},
        {"Some other program", 11},   {"Ziffernkorb 2.0", 0, bom}, {"Ziffernkorb 3.0", 10, bom},
        {"Ziffernkorb 3.2", 11, bom},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kopf + (f.vorn.empty() ? "" : " after a byte-order mark"));
        const TLeseErgebnis r = parse(f.vorn + DateiMitRang(f.kopf, f.rang));
        ASSERT_TRUE(r.Datei) << r.Fehler->what();
        const TArbeitsblattDatei& d = *r.Datei;
        EXPECT_EQ(d.Kopf, f.kopf);
        EXPECT_EQ(d.Dateiversion, f.rang);
        const auto& e = d.Einstellungen;
        const auto& h = d.Hauptfenster;
        EXPECT_TRUE(e.CBPluskommtvor);
        EXPECT_TRUE(e.RBZRbis100);
        EXPECT_EQ(e.UDStellenIntervall[16], 16);
        EXPECT_TRUE(e.CBMalReihe[2]);
        EXPECT_TRUE(e.CBOperandenkombination[7][7]);
        EXPECT_EQ(e.EZahlenraumbis, "250");
        EXPECT_EQ(e.EMinErgDivision, "5");
        const std::int32_t r_ = f.rang;
        // Each optional group must have a value exactly from its own rank on. A group missing from
        // an old file stays empty and does not get a default, so a caller can tell "not in the
        // file" from "switched off".
        EXPECT_EQ(e.CBNurFolgendeOperanden.has_value(), r_ >= 1);
        EXPECT_EQ(e.CBStellenwert.has_value(), r_ >= 1);
        EXPECT_EQ(e.PlusArten.has_value(), r_ >= 2);
        EXPECT_EQ(e.CBPositiveZahlenKlammernMG.has_value(), r_ >= 3);
        EXPECT_EQ(e.RGPlatzhalterart.has_value(), r_ >= 5);
        EXPECT_EQ(e.Quadrataufgaben.has_value(), r_ >= 6);
        EXPECT_EQ(e.Minimalwert.has_value(), r_ >= 7);
        EXPECT_EQ(e.Ergaenzen.has_value(), r_ >= 8);
        EXPECT_EQ(e.FaktorIntervalle.has_value(), r_ >= 11);
        EXPECT_EQ(h.CBSchriftlich.has_value(), r_ >= 4);
        EXPECT_EQ(h.Loesungsanordnung.has_value(), r_ >= 7);
        EXPECT_EQ(h.Ausrichtung.has_value(), r_ >= 9);
        EXPECT_EQ(h.LeereZiffern.has_value(), r_ >= 10);
        // An optional may be dereferenced only when it holds a value, hence the conditions. Each
        // checked value is one from the middle or the start of its group, which a shift in reading
        // would change.
        if (e.CBStellenwert) {
            EXPECT_TRUE((*e.CBStellenwert)[1][1][1]);
        }
        if (e.PlusArten) {
            EXPECT_TRUE(e.PlusArten->RBEplusZE);
        }
        if (e.Quadrataufgaben) {
            EXPECT_EQ(e.Quadrataufgaben->QuadrataufgabenBis, 15);
        }
        if (e.Minimalwert) {
            EXPECT_EQ(e.Minimalwert->Minimalwert, 3);
        }
        if (e.FaktorIntervalle) {
            EXPECT_EQ(e.FaktorIntervalle->UdIntFaktor2Bis, 8);
        }
        if (h.LeereZiffern) {
            EXPECT_TRUE(h.LeereZiffern->CBX);
        }

        // In the file the ä is the single byte E4; in the record it is UTF-8 and takes two bytes.
        // This holds with and without the byte-order mark in front.
        EXPECT_EQ(d.Texte.MUeberschrift, std::vector<std::string>{"Märchen"});
        EXPECT_TRUE(d.Texte.MArbeitsanweisung.empty());
        // The last font, the last margin and the number of rows stand after most optional groups,
        // so they come out right only if each group before them took up its exact length.
        EXPECT_EQ(h.Schriften[5], (TSchrift{"Arial", 12, 0, 0, 1}));
        EXPECT_EQ(h.RandWerte[9], 0.8);
        EXPECT_EQ(h.UDZeilen, 6);
        EXPECT_EQ(h.ZeichenNachNummer, ")");
        EXPECT_TRUE(h.CBQuersumme);

        EXPECT_EQ(d.Seite.MitZiffernwahl, r_ >= 10);
        ASSERT_EQ(d.Seite.Zeilen.size(), 1u);
        ASSERT_EQ(d.Seite.Zeilen[0].size(), 1u);
        // Below rank 10 the file holds no digit choices, so both entries stay 0; from rank 10 on
        // the two stored values are 2.
        const std::uint8_t wahl = r_ >= 10 ? 2 : 0;
        EXPECT_EQ(d.Seite.Zeilen[0][0], Aufgabe(12, 0, 5, 17, 0, 3, 8, {wahl, wahl}));
    }
}

TEST(Arbeitsblattdatei, DigitMapIsAsWideAsTheWidestNumber) {
    TArbeitsblattDatei d;
    // The smallest 32-bit number has ten digits and a sign, which makes eleven columns, one more
    // than the ten choices a problem gets here.
    const std::int32_t kleinste = std::numeric_limits<std::int32_t>::min();
    d.Seite.Zeilen = {{Aufgabe(kleinste, 0, 0, kleinste, 0, 3, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}),
                       Aufgabe(-5, 0, 3, -2, 0, 3, 2, {2, 1})}};
    const std::string bytes = serialize(d);
    // Eleven columns for "-2147483648": the tenth entry is the last stored, the eleventh is 0.
    EXPECT_NE(bytes.find(" 0  3  0  1  1  1  1  1  1  1  1  1  2  0 \r\n"), std::string::npos);
    // The width is worked out for each problem by itself: beside its eleven-column neighbour this
    // one gets two choices, because -5 and -2 are two columns wide.
    EXPECT_NE(bytes.find(" -5  0  3  -2  0  3  2  2  1 \r\n"), std::string::npos);

    // An eleventh entry that is not 0 is read and dropped.
    std::string anders = bytes;
    // Both texts are 8 characters long, so only the eleventh entry changes and the rest of the
    // file keeps its place.
    anders.replace(anders.find(" 2  0 \r\n"), 8, " 2  2 \r\n");
    const TLeseErgebnis r = parse(anders);
    ASSERT_TRUE(r.Datei) << r.Fehler->what();
    EXPECT_EQ(r.Datei->Seite, d.Seite);
}

TEST(Arbeitsblattdatei, HeadingCountOfZeroOrBelowGivesNoLines) {
    TArbeitsblattDatei d;
    d.Texte.MUeberschrift = {};
    d.Texte.MArbeitsanweisung = {"x"};
    std::string bytes = serialize(d);
    // The heading count is found by what follows it: the text count 1 and its line "x". A bare " 0
    // " could stand in many other places.
    const std::size_t anzahl = bytes.find(" 0 \r\n 1 \r\n[x]");
    ASSERT_NE(anzahl, std::string::npos);
    bytes.replace(anzahl, 3, " -4 ");
    const TLeseErgebnis r = parse(bytes);
    ASSERT_TRUE(r.Datei) << r.Fehler->what();
    // The number after -4 must still be read as the text count, so the line "x" has to come back
    // under its own heading.
    EXPECT_EQ(r.Datei->Texte, d.Texte);
}

TEST(Arbeitsblattdatei, MalformedFilesGiveAnErrorAndNoRecord) {
    TArbeitsblattDatei d;
    // 77 and the margin 0.8 serve as marks that the replacements below can find in the written
    // text.
    d.Einstellungen.UDStellenIntervall[1] = 77;
    d.Texte.MUeberschrift = {"Title"};
    d.Hauptfenster.RandWerte[1] = 0.8;
    d.Seite.Zeilen = BeispielZeile();
    const std::string gut = serialize(d);
    // The unchanged text must read well first, so that each failure below comes from the replaced
    // part.
    ASSERT_TRUE(parse(gut).Datei);

    // Each case swaps one piece of the good file. The heading count 2147483647 still fits into 32
    // bits and is refused for its size, whereas 99999999999 does not fit at all. The decimal comma
    // must give an error and not be cut off at the 8.
    const struct {
        std::string aus, ein; // replaced text
        std::string teil;     // part of the description
    } faelle[] = {
        {" 1  2 \r\n 12 ", " -1  2 \r\n 12 ", "number of rows of the page is negative (-1)"},
        {" 1 \r\n[Title]", " 2147483647 \r\n[Title]", "number of heading lines (2147483647)"},
        {"8.00000000000000E-0001", "8,00000000000000E-0001", "is not a real number"},
        {" 77 ", " 99999999999 ", "\"99999999999\" is outside the 32-bit range"},
        {" 77 ", " - ", "lone \"-\""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ein);
        std::string bytes = gut;
        const std::size_t stelle = bytes.find(f.aus);
        ASSERT_NE(stelle, std::string::npos);
        bytes.replace(stelle, f.aus.size(), f.ein);
        const TLeseErgebnis r = parse(bytes);
        EXPECT_FALSE(r.Datei);
        ASSERT_TRUE(r.Fehler);
        EXPECT_NE(r.Fehler->Beschreibung.Englisch().find(f.teil), std::string::npos)
            << r.Fehler->what();
        const auto zeile = 1 + std::count(bytes.begin(), bytes.begin() + stelle, '\n');
        EXPECT_EQ(r.Fehler->Zeile, static_cast<std::size_t>(zeile));
    }

    // Ends just before the number of rows. Without that number there is no record at all, unlike a
    // cut inside the rows, which keeps what was read.
    const std::string bisZurSeite = gut.substr(0, gut.find(" 1  2 \r\n 12 "));
    for (const std::string& kaputt : {std::string(), gut.substr(0, gut.size() / 2), bisZurSeite,
                                      std::string("Hello, world!"), std::string(100000, '[')}) {
        const TLeseErgebnis r = parse(kaputt);
        EXPECT_FALSE(r.Datei);
        ASSERT_TRUE(r.Fehler);
        EXPECT_NE(r.Fehler->Beschreibung.Englisch().find("the file ends here"), std::string::npos)
            << r.Fehler->what();
    }
}

// The page is read row by row: where a row goes wrong, the rows before it stand and the
// record says where and how reading stopped, so that whoever lays the page out can tell
// whether it needs that row.
TEST(Arbeitsblattdatei, PageRowsAreReadUpToWhereTheyGoWrong) {
    TArbeitsblattDatei d;
    d.Seite.Zeilen = BeispielZeile();
    d.Seite.Zeilen.push_back(BeispielZeile()[0]);
    const std::string gut = serialize(d);
    // Searching from the end finds the problem count of the second row, since both rows begin with
    // 12. The text before this position holds the whole first row and nothing of the second.
    const std::size_t zweite = gut.rfind(" 2 \r\n 12 ");
    ASSERT_NE(zweite, std::string::npos);
    const std::size_t zeileImText = 1 + std::count(gut.begin(), gut.begin() + zweite, '\n');
    const TGSAufgabe erste = d.Seite.Zeilen[0][0];

    // Rows count from 0 in the stop position, so 1 is the second row. A row that fails in its
    // first problem is left out, but one that fails later keeps its finished problems: cutting 12
    // bytes removes the last three numbers of the final problem, so the second row stays with one.
    // With nine rows announced and two held, reading stops at row 2.
    const struct {
        const char* name;
        std::string bytes;
        std::size_t zeilen;   // rows read
        std::size_t aufgaben; // problems of the last row read
        std::size_t abbruch;  // the row in which reading stopped
        bool dateiende;
        std::string teil; // part of the description
    } faelle[] = {
        {"second row negative", gut.substr(0, zweite) + " -2 \r\n", 1, 2, 1, false, "negative"},
        {"unknown operator in the second row",
         gut.substr(0, zweite) + " 2 \r\n 12  7  5  17  0  3  8  2  2 \r\n", 1, 2, 1, false,
         "expected an operator code from 0 to 3, found 7"},
        {"hidden-digit choice 3", gut.substr(0, zweite) + " 1 \r\n 12  0  5  17  0  3  8  2  3 ", 1,
         2, 1, false, "expected a hidden-digit choice from 0 to 2, found 3"},
        {"cut after the first row", gut.substr(0, zweite), 1, 2, 1, true, "the file ends here"},
        {"cut in the second row's second problem", gut.substr(0, gut.size() - 12), 2, 1, 1, true,
         "the file ends here"},
        {"more rows announced than held",
         gut.substr(0, gut.find(" 2  2 ")) + " 9  2 " + gut.substr(gut.find(" 2  2 ") + 6), 2, 2, 2,
         true, "the file ends here"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TLeseErgebnis r = parse(f.bytes);
        ASSERT_TRUE(r.Datei) << r.Fehler->what();
        const TSeitenInhalt& seite = r.Datei->Seite;
        ASSERT_EQ(seite.Zeilen.size(), f.zeilen);
        EXPECT_EQ(seite.Zeilen.back().size(), f.aufgaben);
        EXPECT_EQ(seite.Zeilen[0][0], erste);
        ASSERT_TRUE(seite.Abbruch);
        EXPECT_EQ(seite.Abbruch->Zeile, f.abbruch);
        EXPECT_EQ(seite.Abbruch->Dateiende, f.dateiende);
        EXPECT_NE(seite.Abbruch->Beschreibung.Englisch().find(f.teil), std::string::npos)
            << seite.Abbruch->Beschreibung.Englisch();
        // Only a lower bound, as the cases go wrong at different places, but none before the line
        // on which the second row starts.
        EXPECT_GE(seite.Abbruch->DateiZeile, zeileImText);
        // What was read writes back as a whole file.
        const TLeseErgebnis wieder = parse(serialize(*r.Datei));
        ASSERT_TRUE(wieder.Datei);
        EXPECT_EQ(wieder.Datei->Seite.Zeilen, seite.Zeilen);
        // The rows that were read are written with their own counts, so the new file is complete
        // and the stop mark is gone.
        EXPECT_FALSE(wieder.Datei->Seite.Abbruch);
    }
}

// A problem's codes are numbers only in the file: each number the file may hold reads as the
// code it stands for and writes back as the same number; an operator outside 0 to 3 is refused.
TEST(Arbeitsblattdatei, ProblemCodesAreNumbersOnlyInTheFile) {
    // An unknown placeholder position is kept as it stands, but an unknown operator ends the
    // reading of the page.
    const struct {
        std::int32_t rechenart, platzhalter;
        bool gelesen;
    } faelle[] = {
        {0, 1, true},  {1, 2, true},   {2, 3, true},  {3, 3, true},
        {0, 0, true},  {1, 4, true},   {2, -7, true}, // no blank: kept as it stands
        {4, 3, false}, {-1, 3, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.rechenart << " " << f.platzhalter);
        const std::string zeile = " 12  " + std::to_string(f.rechenart) + "  5  17  0  " +
                                  std::to_string(f.platzhalter) + "  8 ";
        TArbeitsblattDatei d;
        // For an operator that is refused the record gets 0 in its place, and the number under
        // test is put into the written text afterwards.
        d.Seite.Zeilen = {
            {Aufgabe(12, f.gelesen ? f.rechenart : 0, 5, 17, 0, f.platzhalter, 8, {2, 2})}};
        std::string bytes = serialize(d);
        if (!f.gelesen) // no record holds such an operator; only a file can
            bytes.replace(bytes.find(" 12  0  5 "), 10, zeile.substr(0, zeile.find("  17")) + " ");
        // Makes sure that the line under test really is in the file, whether serialize wrote it or
        // the replacement put it there.
        ASSERT_NE(bytes.find(zeile), std::string::npos) << bytes;
        const TLeseErgebnis r = parse(bytes);
        ASSERT_TRUE(r.Datei) << r.Fehler->what();
        const TSeitenInhalt& seite = r.Datei->Seite;
        if (f.gelesen) {
            EXPECT_FALSE(seite.Abbruch);
            EXPECT_EQ(seite.Zeilen, d.Seite.Zeilen);
            EXPECT_EQ(serialize(*r.Datei), bytes);
        } else {
            // The faulty problem is the first of the only row, so no row is left, yet the record
            // itself is still returned.
            ASSERT_TRUE(seite.Abbruch);
            EXPECT_TRUE(seite.Zeilen.empty());
            EXPECT_NE(
                seite.Abbruch->Beschreibung.Englisch().find(
                    "expected an operator code from 0 to 3, found " + std::to_string(f.rechenart)),
                std::string::npos)
                << seite.Abbruch->Beschreibung.Englisch();
        }
    }
}

TEST(Arbeitsblattdatei, WritesTheNewestLayoutForARecordReadFromAnOldFile) {
    TArbeitsblattDatei d; // every optional group empty, as after reading rank 0
    d.Seite.Zeilen = {{Aufgabe(12, 0, 5, 17, 0, 3, 8)}};
    // The state after reading a file below rank 10. The writer still puts out a digit map, here
    // two zeros because 12 and 17 have two digits, and reading that file back sets the flag to
    // true.
    d.Seite.MitZiffernwahl = false;
    const std::string bytes = serialize(d);
    EXPECT_NE(bytes.find(" 12  0  5  17  0  3  8  0  0 \r\n"), std::string::npos);
    const TLeseErgebnis r = parse(bytes);
    ASSERT_TRUE(r.Datei) << r.Fehler->what();
    EXPECT_TRUE(r.Datei->Seite.MitZiffernwahl);
    const auto& e = r.Datei->Einstellungen;
    // An empty optional is not equal to false, so this also checks that the group now has a value.
    // The same goes for the groups below; the limit for the square problems defaults to 10, not 0.
    EXPECT_EQ(e.CBNurFolgendeOperanden, false);
    EXPECT_EQ(e.RGPlatzhalterart, 0);
    EXPECT_EQ(e.Quadrataufgaben, (TQuadrataufgaben{false, 10}));
    EXPECT_EQ(e.Minimalwert, TMinimalwert{});
    EXPECT_TRUE(r.Datei->Hauptfenster.LeereZiffern);
}

} // namespace
