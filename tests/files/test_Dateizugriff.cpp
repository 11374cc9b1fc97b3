// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateizugriff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>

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
    EXPECT_EQ(DateiSicherSchreiben(ziel.string(), std::string("first\r\n\0\x1a", 9)).Englisch(),
              "");
    EXPECT_EQ(DateiLesen(ziel.string()), std::string("first\r\n\0\x1a", 9));

    fs::permissions(ziel, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(DateiSicherSchreiben(ziel.string(), "second").Englisch(), "");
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
    EXPECT_EQ(DateiSicherSchreiben(verweis.string(), "new").Englisch(), "");
    EXPECT_TRUE(fs::is_symlink(verweis));
    EXPECT_EQ(DateiLesen(ziel.string()), "new");
}

TEST_F(Dateizugriff, FailedSaveLeavesEverythingAsItWas) {
    // A folder cannot be replaced by a file: the rename fails after the content was written.
    const fs::path besetzt = ordner / "Besetzt.zkb";
    fs::create_directory(besetzt);
    Anlegen(besetzt / "inside", "kept");
    const std::string meldung = DateiSicherSchreiben(besetzt.string(), "new").Englisch();
    EXPECT_NE(meldung.find("Could not save \"" + besetzt.string() + "\""), std::string::npos)
        << meldung;
    EXPECT_EQ(DateiLesen((besetzt / "inside").string()), "kept");
    EXPECT_EQ(Namen(), std::vector<std::string>{"Besetzt.zkb"});

    const fs::path ohneOrdner = ordner / "missing" / "Blatt.zkb";
    EXPECT_NE(
        DateiSicherSchreiben(ohneOrdner.string(), "x").Englisch().find("cannot create a file"),
        std::string::npos);
    EXPECT_NE(DateiSicherSchreiben("", "x").Englisch(), "");
}

// A worksheet its owner protected (chmod 444 and the like) is refused as opening it for writing
// would refuse it, also for root, whom the system lets write anything: the mode is what the
// owner set. Nothing changes. Once its owner may write it again, it is replaced, mode and all.
TEST_F(Dateizugriff, AReadOnlyFileIsRefusedAndKept) {
    const fs::path ziel = ordner / "Vorlage.zkb";
    using enum fs::perms;
    for (const fs::perms rechte : {owner_read | group_read | others_read, owner_read,
                                   owner_read | group_read | group_exec}) {
        SCOPED_TRACE(static_cast<int>(rechte));
        Anlegen(ziel, "old");
        fs::permissions(ziel, rechte);
        const std::string meldung = DateiSicherSchreiben(ziel.string(), "new").Englisch();
        EXPECT_EQ(meldung, "Could not save \"" + ziel.string() +
                               "\": cannot open it for writing (" + std::strerror(EACCES) + ").");
        EXPECT_EQ(DateiLesen(ziel.string()), "old");
        EXPECT_EQ(fs::status(ziel).permissions(), rechte);
        EXPECT_EQ(Namen(), std::vector<std::string>{"Vorlage.zkb"});
        fs::remove(ziel);
    }
    Anlegen(ziel, "old");
    fs::permissions(ziel, owner_read | owner_write | group_read);
    EXPECT_EQ(DateiSicherSchreiben(ziel.string(), "new").Englisch(), "");
    EXPECT_EQ(DateiLesen(ziel.string()), "new");
    EXPECT_EQ(fs::status(ziel).permissions(), owner_read | owner_write | group_read);
}

// A replaced file keeps its owner and group where the saving user may give them: for root
// another user's file stays that user's; any user keeps a group of their own.
TEST_F(Dateizugriff, AReplacedFileKeepsItsOwnerAndGroup) {
    const fs::path ziel = ordner / "Blatt.zkb";
    Anlegen(ziel, "old");
    uid_t besitzer = ::geteuid();
    gid_t gruppe = ::getegid();
    if (besitzer == 0) {
        besitzer = gruppe = 65534; // nobody, nogroup
    } else {
        std::vector<gid_t> gruppen(static_cast<std::size_t>(std::max(0, ::getgroups(0, nullptr))));
        gruppen.resize(static_cast<std::size_t>(
            std::max(0, ::getgroups(static_cast<int>(gruppen.size()), gruppen.data()))));
        const auto andere =
            std::find_if(gruppen.begin(), gruppen.end(), [&](gid_t g) { return g != ::getegid(); });
        if (andere == gruppen.end())
            GTEST_SKIP() << "the user belongs to one group only";
        gruppe = *andere;
    }
    ASSERT_EQ(::chown(ziel.c_str(), besitzer, gruppe), 0) << std::strerror(errno);
    ASSERT_EQ(::chmod(ziel.c_str(), 0664), 0);
    EXPECT_EQ(DateiSicherSchreiben(ziel.string(), "new").Englisch(), "");
    EXPECT_EQ(DateiLesen(ziel.string()), "new");
    struct stat st {};
    ASSERT_EQ(::stat(ziel.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, besitzer);
    EXPECT_EQ(st.st_gid, gruppe);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
}

// A small file system that fills up: the new content does not fit, the old file stays.
TEST_F(Dateizugriff, AFullDiskKeepsTheOldFileAndSaysWhy) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const fs::path klein = ordner / "klein";
    fs::create_directory(klein);
    if (::mount("zk", klein.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    const fs::path ziel = klein / "Blatt.zkb";
    Anlegen(ziel, "old");
    const std::string meldung =
        DateiSicherSchreiben(ziel.string(), std::string(200000, 'x')).Englisch();
    EXPECT_NE(meldung.find("Could not save \"" + ziel.string() + "\""), std::string::npos);
    EXPECT_NE(meldung.find(std::strerror(ENOSPC)), std::string::npos) << meldung;
    EXPECT_EQ(DateiLesen(ziel.string()), "old");
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(klein))
        namen.push_back(e.path().filename().string());
    EXPECT_EQ(namen, std::vector<std::string>{"Blatt.zkb"});
    ::umount(klein.c_str());
}

// What is not a regular file is written in place: a FIFO's reader gets everything, a device
// stays a device; a failed write to one is said.
TEST_F(Dateizugriff, FifosAndDevicesAreWrittenDirectly) {
    const fs::path fifo = ordner / "rohr";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string gelesen;
    std::thread leser([&] {
        std::ifstream ein(fifo, std::ios::binary);
        gelesen.assign(std::istreambuf_iterator<char>(ein), {});
    });
    const std::string inhalt(300000, 'p');
    EXPECT_EQ(DateiSicherSchreiben(fifo.string(), inhalt).Englisch(), "");
    leser.join();
    EXPECT_EQ(gelesen, inhalt);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(Namen(), std::vector<std::string>{"rohr"});

    EXPECT_EQ(DateiSicherSchreiben("/dev/null", "x").Englisch(), "");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    if (fs::exists("/dev/full")) {
        const std::string meldung = DateiSicherSchreiben("/dev/full", "x").Englisch();
        EXPECT_NE(meldung.find(std::strerror(ENOSPC)), std::string::npos) << meldung;
    }
}

// Temporary files that a killed save of another kind left are removed when they are ours,
// old and unlocked; a running save's file and other files stay.
TEST_F(Dateizugriff, StaleTemporaryFilesOfOursAreRemoved) {
    const fs::path ziel = ordner / "Blatt.zkb";
    const auto anlegen = [&](const char* name, bool alt) {
        Anlegen(ordner / name, "rest");
        if (alt)
            fs::last_write_time(ordner / name,
                                fs::file_time_type::clock::now() - std::chrono::minutes(5));
    };
    anlegen(".Blatt.zkb.a1B2c3", true);  // ours, stale
    anlegen(".Blatt.zkb.d4E5f6", false); // ours, maybe being written right now
    anlegen(".Blatt.zkb.g7H8i9", true);  // ours, but its writer still holds the lock
    anlegen(".Blatt.zkb.keep", true);    // not ours
    anlegen(".Anderes.zkb.a1B2c3", true);
    const int sperre = ::open((ordner / ".Blatt.zkb.g7H8i9").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(sperre, LOCK_EX), 0);
    EXPECT_EQ(DateiSicherSchreiben(ziel.string(), "new").Englisch(), "");
    ::close(sperre);
    EXPECT_EQ(Namen(),
              (std::vector<std::string>{".Anderes.zkb.a1B2c3", ".Blatt.zkb.d4E5f6",
                                        ".Blatt.zkb.g7H8i9", ".Blatt.zkb.keep", "Blatt.zkb"}));
}

TEST_F(Dateizugriff, ReadingMissingFilesGivesNothing) {
    EXPECT_EQ(DateiLesen((ordner / "none.zkb").string()), std::nullopt);
    EXPECT_EQ(DateiLesen(""), std::nullopt);
}

} // namespace
