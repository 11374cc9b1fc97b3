// SPDX-License-Identifier: GPL-3.0-or-later
// A message value: its English sentence and what it keeps for the translation.

#include "Meldung.h"
#include "Meldungen.h"
#include "UGSAufgabe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Parts go in by number, not by order of appearance, and text that came from a part is not
// searched again: the part "%2" stays "%2". A % without a matching part, as in "100%" or %3 with
// one part given, stays as it stands. A part that is itself a message enters as its finished
// sentence.
TEST(Meldung, TheEnglishSentenceFillsEachPlaceOnce) {
    const struct {
        TMeldung meldung;
        std::string englisch;
    } faelle[] = {
        {TMeldung("K", "%2 before %1", {std::string("a"), std::string("b")}), "b before a"},
        {TMeldung("K", "100% of %1, %3", {std::string("x")}), "100% of x, %3"},
        {TMeldung("K", "%1", {std::string("%2")}), "%2"},
        {TMeldung("K", "\"%1\" follows \"%2\".",
                  {std::string("p\" follows \"q"), std::string("follows \"r.zkb")}),
         "\"p\" follows \"q\" follows \"follows \"r.zkb\"."},
        {TMeldung("K", "Saving failed: %1.",
                  {TMeldung("K", "writing failed (%1)", {std::string("Disk full")})}),
         "Saving failed: writing failed (Disk full)."},
        {TMeldung("Generator", Meldungen::KeinSummand, {std::string("17")}),
         "Couldn't find addend for 17."},
        {TMeldung(std::string("as it stands %1")), "as it stands %1"},
        {TMeldung(), ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(f.meldung.Englisch(), f.englisch);
    EXPECT_TRUE(TMeldung().Leer());
    // A context with an empty template still counts as a message; only the default value above is
    // empty.
    EXPECT_FALSE(TMeldung("K", "").Leer());
}

TEST(Meldung, EqualWhenTheySayTheSame) {
    // A copy of the template at another address, so the equality below has to come from the
    // characters, not from the pointer.
    const std::string vorlage = "Couldn't find addend for %1.";
    const TMeldung a("Generator", Meldungen::KeinSummand, {std::string("5")});
    EXPECT_EQ(a, TMeldung("Generator", vorlage.c_str(), {std::string("5")}));
    EXPECT_NE(a, TMeldung("Generator", Meldungen::KeinSummand, {std::string("6")}));
    EXPECT_NE(a, TMeldung("Datei", Meldungen::KeinSummand, {std::string("5")}));
    // Plain text and a template with a context differ even where both read "x".
    EXPECT_NE(TMeldung(std::string("x")), TMeldung("K", "x"));
}

// A problem keeps its message as the English sentence and as the template with its parts.
TEST(Meldung, AProblemKeepsTheSentenceAndTheTemplate) {
    TGSAufgabe a;
    // The product does not fit into 32 bits, so the parts must accept wider integers next to text.
    a.Melden(Meldungen::ZahlenZuGross, {-99999, "x", 99999, -9999800001});
    EXPECT_EQ(a.Meldung, "Numbers too large: -99999 x 99999 = -9999800001 is beyond 2147483647; "
                         "choose fewer digits or a smaller range.");
    EXPECT_EQ(a.Meldungsvorlage.Wert(),
              TMeldung("Generator", Meldungen::ZahlenZuGross,
                       {std::string("-99999"), std::string("x"), std::string("99999"),
                        std::string("-9999800001")}));
    EXPECT_EQ(a.Meldungsvorlage.Wert().Englisch(), a.Meldung);
    EXPECT_NE(a.Meldungsvorlage,
              TGeneratormeldung(Meldungen::ZahlenZuGross, {-99999, "+", 99999, 1}));
    a.Melden("Discarded.");
    EXPECT_EQ(a.Meldung, "Discarded.");
    EXPECT_EQ(a.Meldungsvorlage.Wert(), TMeldung("Generator", "Discarded."));
    // Both forms have to go together, or sentence and template would contradict each other.
    a.MeldungLoeschen();
    EXPECT_TRUE(a.Meldung.empty());
    EXPECT_TRUE(a.Meldungsvorlage.Leer());
    EXPECT_TRUE(a.Meldungsvorlage.Wert().Leer());
}

} // namespace
