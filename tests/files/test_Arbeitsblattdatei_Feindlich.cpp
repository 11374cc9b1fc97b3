// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheet files from outside with absurd counts and sizes end quickly with a clear message,
// and reading them never allocates more than the file's own size calls for.
#include "Arbeitsblattdatei.h"
#include "Dateizugriff.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Allocation record of the whole program: the largest single block and the most bytes held
// at once since the last Zuruecksetzen.
std::atomic<std::size_t> groessterBlock{0}, gehalten{0}, hoechstensGehalten{0};

void Zuruecksetzen() {
    groessterBlock = 0;
    hoechstensGehalten = gehalten.load();
}

// The size lives in front of each block, so that delete knows what it frees.
constexpr std::size_t Kopf = alignof(std::max_align_t);

void* Holen(std::size_t n) {
    auto* p = static_cast<unsigned char*>(std::malloc(n + Kopf));
    if (!p)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(p) = n;
    std::size_t g = groessterBlock.load();
    while (n > g && !groessterBlock.compare_exchange_weak(g, n)) {
    }
    const std::size_t jetzt = gehalten += n;
    std::size_t h = hoechstensGehalten.load();
    while (jetzt > h && !hoechstensGehalten.compare_exchange_weak(h, jetzt)) {
    }
    return p + Kopf;
}

void Freigeben(void* q) noexcept {
    if (!q)
        return;
    auto* p = static_cast<unsigned char*>(q) - Kopf;
    gehalten -= *reinterpret_cast<std::size_t*>(p);
    std::free(p);
}

} // namespace

void* operator new(std::size_t n) {
    return Holen(n);
}
void* operator new[](std::size_t n) {
    return Holen(n);
}
void operator delete(void* p) noexcept {
    Freigeben(p);
}
void operator delete[](void* p) noexcept {
    Freigeben(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Freigeben(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Freigeben(p);
}

namespace {

constexpr std::size_t MB = 1024 * 1024;

// A small valid worksheet with a heading line "Title" and one row of two problems.
std::string Beispiel() {
    TArbeitsblattDatei d;
    d.Texte.MUeberschrift = {"Title"};
    TGSAufgabe a;
    a.Operand1 = 12;
    a.Operand2 = 5;
    a.Ergebnis = 17;
    a.Ziffernwahl[1] = a.Ziffernwahl[2] = 2;
    d.Seite.Zeilen = {{a, a}};
    return serialize(d);
}

std::string Ersetzt(std::string s, const std::string& aus, const std::string& ein) {
    const std::size_t stelle = s.find(aus);
    EXPECT_NE(stelle, std::string::npos) << aus;
    if (stelle != std::string::npos)
        s.replace(stelle, aus.size(), ein);
    return s;
}

TEST(FeindlicheDatei, AbsurdCountsEndWithAClearMessageAndSmallAllocations) {
    const std::string gut = Beispiel();
    ASSERT_TRUE(parse(gut).Datei);
    const std::string zeilen = " 1  2 \r\n 12 ";
    // What a case comes to: the whole file refused, the page's rows ending where the file
    // does (announced rows it does not hold), or ending at a damaged row.
    enum Folge { Abgelehnt, Dateiende, Beschaedigt, Gelesen };
    const struct {
        std::string bytes;
        Folge folge;
        const char* meldung; // part of the message
    } faelle[] = {
        {Ersetzt(gut, zeilen, " 1000000000  2 \r\n 12 "), Dateiende, "the file ends here"},
        {Ersetzt(gut, zeilen, " 1  1000000000 \r\n 12 "), Dateiende, "the file ends here"},
        {Ersetzt(gut, " 1 \r\n[Title]", " 1000000000 \r\n[Title]"), Abgelehnt,
         "number of heading lines (1000000000) is more than"},
        {Ersetzt(gut, zeilen, " -1  2 \r\n 12 "), Abgelehnt,
         "number of rows of the page is negative (-1)"},
        {Ersetzt(gut, zeilen, " 1  -2147483648 \r\n 12 "), Beschaedigt,
         "number of problems of a row is negative"},
        {Ersetzt(gut, zeilen, " 1  99999999999999999999 \r\n 12 "), Beschaedigt,
         "outside the 32-bit range"},
        // Older files had no check here: a heading count below zero means no lines.
        {Ersetzt(gut, " 1 \r\n[Title]", " -1000000000 \r\n "), Gelesen, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        Zuruecksetzen();
        const std::size_t vorher = gehalten;
        const TLeseErgebnis r = parse(f.bytes);
        EXPECT_LT(groessterBlock.load(), 64 * 1024u);
        EXPECT_LT(hoechstensGehalten - vorher, 1 * MB);
        if (f.folge == Abgelehnt) {
            ASSERT_FALSE(r.Datei);
            ASSERT_TRUE(r.Fehler);
            EXPECT_NE(std::string(r.Fehler->what()).find(f.meldung), std::string::npos)
                << r.Fehler->what();
            EXPECT_EQ(std::string(r.Fehler->what()).rfind("Line ", 0), 0u) << r.Fehler->what();
            continue;
        }
        ASSERT_TRUE(r.Datei) << r.Fehler->what();
        const auto& abbruch = r.Datei->Seite.Abbruch;
        if (f.folge == Gelesen) {
            EXPECT_TRUE(r.Datei->Texte.MUeberschrift.empty());
            EXPECT_FALSE(abbruch);
            continue;
        }
        ASSERT_TRUE(abbruch);
        EXPECT_EQ(abbruch->Dateiende, f.folge == Dateiende);
        EXPECT_NE(abbruch->Beschreibung.Englisch().find(f.meldung), std::string::npos)
            << abbruch->Beschreibung.Englisch();
    }
}

// The most a file of the largest allowed size can make the reader hold: rows without
// problems are the cheapest bytes for the most records.
TEST(FeindlicheDatei, ReadingTheLargestAllowedFileStaysProportionalToIt) {
    const std::string gut = Beispiel();
    const std::size_t kopf = gut.find(" 1  2 \r\n 12 ");
    ASSERT_NE(kopf, std::string::npos);
    const std::size_t zeilen = (GroessteArbeitsblattdatei - kopf - 16) / 2;
    std::string bytes = gut.substr(0, kopf) + " " + std::to_string(zeilen) + " ";
    bytes.reserve(GroessteArbeitsblattdatei);
    for (std::size_t z = 0; z < zeilen; ++z)
        bytes += "0 ";
    ASSERT_LE(bytes.size(), GroessteArbeitsblattdatei);

    Zuruecksetzen();
    const std::size_t vorher = gehalten;
    const TLeseErgebnis r = parse(bytes);
    ASSERT_TRUE(r.Datei) << r.Fehler->what();
    EXPECT_EQ(r.Datei->Seite.Zeilen.size(), zeilen);
    const std::size_t spitze = hoechstensGehalten - vorher;
    std::cout << "peak while reading " << bytes.size() / MB << " MB of empty rows: " << spitze / MB
              << " MB\n";
    EXPECT_LT(spitze, 16 * GroessteArbeitsblattdatei);
}

class FeindlicheDateiAufDerPlatte : public ::testing::Test {
protected:
    void SetUp() override {
        std::string muster = (fs::temp_directory_path() / "zk_hostile_XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner = muster;
    }
    void TearDown() override { fs::remove_all(ordner); }
    fs::path ordner;
};

TEST_F(FeindlicheDateiAufDerPlatte, TooLargeFilesAreRefusedBeforeTheyAreRead) {
    // A worksheet whose heading line runs on for 100 MB (a sparse file: no disk is used).
    const fs::path riesig = ordner / "heading.zkb";
    const std::string gut = Beispiel();
    std::ofstream(riesig, std::ios::binary) << gut.substr(0, gut.find("[Title]") + 1);
    fs::resize_file(riesig, 100 * MB);

    for (const std::string& pfad : {riesig.string(), std::string("/dev/zero")}) {
        SCOPED_TRACE(pfad);
        Zuruecksetzen();
        const std::size_t vorher = gehalten;
        const TGelesen r = DateiLesenHoechstens(pfad);
        EXPECT_FALSE(r.Inhalt);
        EXPECT_EQ(r.Fehler.Englisch(), "Could not open \"" + pfad +
                                           "\": the file is larger than 8 MB, far more than any "
                                           "worksheet holds.");
        // A device has no size to refuse by, so it is read up to the limit and no further (the
        // growing buffer may briefly hold twice that).
        EXPECT_LE(hoechstensGehalten - vorher, 3 * GroessteArbeitsblattdatei);
    }

    const fs::path klein = ordner / "small.zkb";
    std::ofstream(klein, std::ios::binary) << gut;
    const TGelesen r = DateiLesenHoechstens(klein.string());
    EXPECT_EQ(r.Inhalt, gut);
    EXPECT_EQ(r.Fehler.Englisch(), "");
    EXPECT_EQ(DateiLesenHoechstens(klein.string(), gut.size()).Inhalt, gut);
    EXPECT_NE(DateiLesenHoechstens(klein.string(), gut.size() - 1).Fehler.Englisch(), "");

    // A file that cannot be opened stays silent, as before.
    const TGelesen fehlt = DateiLesenHoechstens((ordner / "none.zkb").string());
    EXPECT_FALSE(fehlt.Inhalt);
    EXPECT_EQ(fehlt.Fehler.Englisch(), "");
}

} // namespace
