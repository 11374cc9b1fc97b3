/*
 * Checks how a paper size is chosen: Ortspapier derives Letter or A4 from locale strings or,
 * called without arguments, from the process environment, and PapierNachName turns a typed name
 * into a size or into nothing. The two table tests go through their rows in a loop and print the
 * input of a row that fails. The environment test changes variables of the whole process, so it
 * saves them first and puts them back at the end.
 */
#include "Papier.h"

#include <gtest/gtest.h>

namespace {

TEST(Ortspapier, LetterWhereTheLocalePrintsOnLetterElseA4) {
    const struct {
        const char *lcPaper, *lcAll, *lang;
        QPageSize::PageSizeId papier;
    } faelle[] = {
        {"", "", "en_US.UTF-8", QPageSize::Letter},
        {"", "", "fr_CA.UTF-8", QPageSize::Letter},
        {"", "", "es_MX", QPageSize::Letter},
        {"", "", "es_CL.UTF-8", QPageSize::Letter},
        {"", "", "en_PH.UTF-8", QPageSize::Letter},
        {"", "", "de_DE.UTF-8", QPageSize::A4},
        {"", "", "en_GB.UTF-8", QPageSize::A4},
        {"", "", "es_ES@euro", QPageSize::A4},
        {"", "", "en_us.utf8", QPageSize::Letter}, // territory in any case
        // LC_PAPER decides where it is set: a German in the US, an American in Germany.
        {"en_US.UTF-8", "", "de_DE.UTF-8", QPageSize::Letter},
        {"de_DE.UTF-8", "", "en_US.UTF-8", QPageSize::A4},
        {"de_DE.UTF-8", "en_US.UTF-8", "", QPageSize::A4},
        // Else LC_ALL comes before LANG.
        {"", "en_CA.UTF-8", "de_AT.UTF-8", QPageSize::Letter},
        {"", "de_CH.UTF-8", "en_US.UTF-8", QPageSize::A4},
        // No territory, or no locale at all.
        {"", "", "C", QPageSize::A4},
        {"", "C.UTF-8", "en_US.UTF-8", QPageSize::A4},
        {"", "", "POSIX", QPageSize::A4},
        {"", "", "", QPageSize::A4},
        {"", "", "en", QPageSize::A4},
        {"", "", "en_", QPageSize::A4},
        {"", "", "en_USA", QPageSize::A4},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Ortspapier(f.lcPaper, f.lcAll, f.lang).id(), f.papier)
            << f.lcPaper << " | " << f.lcAll << " | " << f.lang;
}

TEST(Ortspapier, ReadsTheEnvironment) {
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing. The restoring loop needs that difference to unset the one and set the other again.
    const QByteArray alt[] = {qgetenv("LC_PAPER"), qgetenv("LC_ALL"), qgetenv("LANG")};
    qputenv("LC_PAPER", "en_US.UTF-8");
    qputenv("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(Ortspapier().id(), QPageSize::Letter);
    // With LC_PAPER gone the German LC_ALL decides, so the size changes from Letter to A4 whatever
    // LANG holds.
    qunsetenv("LC_PAPER");
    EXPECT_EQ(Ortspapier().id(), QPageSize::A4);
    const char* namen[] = {"LC_PAPER", "LC_ALL", "LANG"};
    for (int i = 0; i < 3; ++i)
        if (alt[i].isNull())
            qunsetenv(namen[i]);
        else
            qputenv(namen[i], alt[i]);
}

TEST(PapierNachName, QtsNamesInAnyCaseAndNothingElse) {
    const struct {
        const char* name;
        std::optional<QPageSize::PageSizeId> papier;
    } faelle[] = {
        {"A4", QPageSize::A4},
        {"a5", QPageSize::A5},
        {"Letter", QPageSize::Letter},
        {"LEGAL", QPageSize::Legal},
        {"Executive", QPageSize::ExecutiveStandard},
        {"B5", QPageSize::B5},
        {"jis b5", QPageSize::JisB5},
        {" A3 ", QPageSize::A3},
        {"", std::nullopt},
        {"A99", std::nullopt},
        {"Custom", std::nullopt},
        {"Letter / ANSI A", QPageSize::Letter},
        {"Tabloid", QPageSize::Tabloid},
    };
    for (const auto& f : faelle) {
        const std::optional<QPageSize> p = PapierNachName(QString::fromUtf8(f.name));
        EXPECT_EQ(p.has_value(), f.papier.has_value()) << f.name;
        // Both sides must hold a value before they are dereferenced; a mismatch has already been
        // reported by the comparison above, and the loop goes on to the next row.
        if (p && f.papier) {
            EXPECT_EQ(p->id(), *f.papier) << f.name;
        }
    }
}

} // namespace
