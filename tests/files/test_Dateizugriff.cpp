#include "Dateizugriff.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class Dateizugriff : public ::testing::Test {
protected:
    void SetUp() override {
        std::string muster = (fs::temp_directory_path() / "zk_files_XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner = muster;
    }
    void TearDown() override { fs::remove_all(ordner); }

    static void Anlegen(const fs::path& p, const std::string& inhalt) {
        std::ofstream(p, std::ios::binary) << inhalt;
    }
    // Nothing but the given names stands in the folder: no temporary file was left behind.
    std::vector<std::string> Namen() const {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(ordner))
            namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    fs::path ordner;
};

TEST_F(Dateizugriff, CreatesAndReplacesFiles) {
    const fs::path ziel = ordner / "Blatt.zkb";
    EXPECT_EQ(DateiSicherSchreiben(ziel.string(), std::string("first\r\n\0\x1a", 9)), "");
    EXPECT_EQ(DateiLesen(ziel.string()), std::string("first\r\n\0\x1a", 9));

    fs::permissions(ziel, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(DateiSicherSchreiben(ziel.string(), "second"), "");
    EXPECT_EQ(DateiLesen(ziel.string()), "second");
    EXPECT_EQ(fs::status(ziel).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Namen(), std::vector<std::string>{"Blatt.zkb"});
}

TEST_F(Dateizugriff, WritesThroughASymbolicLink) {
    const fs::path ziel = ordner / "echt.zkb";
    const fs::path verweis = ordner / "verweis.zkb";
    Anlegen(ziel, "old");
    fs::create_symlink(ziel, verweis);
    EXPECT_EQ(DateiSicherSchreiben(verweis.string(), "new"), "");
    EXPECT_TRUE(fs::is_symlink(verweis));
    EXPECT_EQ(DateiLesen(ziel.string()), "new");
}

TEST_F(Dateizugriff, FailedSaveLeavesEverythingAsItWas) {
    // A folder cannot be replaced by a file: the rename fails after the content was written.
    const fs::path besetzt = ordner / "Besetzt.zkb";
    fs::create_directory(besetzt);
    Anlegen(besetzt / "inside", "kept");
    const std::string meldung = DateiSicherSchreiben(besetzt.string(), "new");
    EXPECT_NE(meldung.find("Could not save \"" + besetzt.string() + "\""), std::string::npos)
        << meldung;
    EXPECT_EQ(DateiLesen((besetzt / "inside").string()), "kept");
    EXPECT_EQ(Namen(), std::vector<std::string>{"Besetzt.zkb"});

    const fs::path ohneOrdner = ordner / "missing" / "Blatt.zkb";
    EXPECT_NE(DateiSicherSchreiben(ohneOrdner.string(), "x").find("cannot create a file"),
              std::string::npos);
    EXPECT_NE(DateiSicherSchreiben("", "x"), "");
}

TEST_F(Dateizugriff, ReadingMissingFilesGivesNothing) {
    EXPECT_EQ(DateiLesen((ordner / "none.zkb").string()), std::nullopt);
    EXPECT_EQ(DateiLesen(""), std::nullopt);
}

} // namespace
