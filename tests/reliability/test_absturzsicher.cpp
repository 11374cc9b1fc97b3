// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any moment leaves the worksheet file as it was before or as it was meant
// to become, never mixed, empty or missing, and leaves nothing that looks like a worksheet.
#include "Dateizugriff.h"
#include "Speicherproben.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Starts the loop saving the contents of the files a and b to pfad and returns its id once
// it reports that it is ready; fd receives its further output.
pid_t SchleifeStarten(const std::string& pfad, const std::string& a, const std::string& b,
                      int& fd) {
    int rohr[2];
    if (::pipe(rohr) != 0)
        return -1;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], 1);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    std::string programm = SPEICHERSCHLEIFE;
    char* argv[] = {programm.data(), const_cast<char*>(pfad.c_str()), const_cast<char*>(a.c_str()),
                    const_cast<char*>(b.c_str()), nullptr};
    pid_t pid = -1;
    const int fehler = posix_spawn(&pid, programm.c_str(), &aktionen, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&aktionen);
    ::close(rohr[1]);
    if (fehler != 0) {
        ::close(rohr[0]);
        return -1;
    }
    std::string zeile;
    char c;
    while (zeile != "ready\n" && ::read(rohr[0], &c, 1) == 1)
        zeile += c;
    fd = rohr[0];
    return pid;
}

std::string AllesLesen(int fd) {
    std::string s;
    char puffer[256];
    for (ssize_t n; (n = ::read(fd, puffer, sizeof puffer)) > 0;)
        s.append(puffer, static_cast<std::size_t>(n));
    ::close(fd);
    return s;
}

TEST(AbsturzsicheresSpeichern, KilledSaveLeavesOneCompleteWorksheet) {
    std::string muster = (fs::temp_directory_path() / "zk_kill_XXXXXX").string();
    ASSERT_NE(::mkdtemp(muster.data()), nullptr);
    const fs::path ordner = muster;
    const fs::path ziel = ordner / "Blatt.zkb";

    const std::string a = serialize(GrossesArbeitsblatt(1));
    const std::string b = serialize(GrossesArbeitsblatt(2));
    ASSERT_TRUE(parse(a).Datei);
    ASSERT_TRUE(parse(b).Datei);
    ASSERT_GT(a.size(), 1000000u);
    ASSERT_EQ(DateiSicherSchreiben(ziel.string(), a).Englisch(), "");
    // The two contents wait in a folder of their own, where no temporary file can appear.
    const fs::path quellen = ordner / "sources";
    fs::create_directory(quellen);
    const std::string dateiA = (quellen / "a").string(), dateiB = (quellen / "b").string();
    ASSERT_EQ(DateiSicherSchreiben(dateiA, a).Englisch(), "");
    ASSERT_EQ(DateiSicherSchreiben(dateiB, b).Englisch(), "");

    constexpr int Runden = 100;
    std::mt19937 zufall(7);
    int uebrig = 0, gespeichert = 0;
    std::string vorher = a;
    for (int runde = 0; runde < Runden; ++runde) {
        SCOPED_TRACE("round " + std::to_string(runde));
        int fd = -1;
        const pid_t pid = SchleifeStarten(ziel.string(), dateiA, dateiB, fd);
        ASSERT_GT(pid, 0);
        // Every other round kills only after a save has completed, however slow the disk is
        // today; the others may kill the first save as well.
        std::string fertig;
        if (runde % 2 == 1) {
            char c;
            if (::read(fd, &c, 1) == 1)
                fertig += c;
            else
                ADD_FAILURE() << "the saving loop ended before a save completed";
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(zufall)));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving loop stopped by itself: " << status;
        fertig += AllesLesen(fd);
        gespeichert += static_cast<int>(fertig.size());

        const std::optional<std::string> inhalt = DateiLesen(ziel.string());
        ASSERT_TRUE(inhalt) << "the worksheet is gone";
        // Before the first completed save the file may still be the old one or already B.
        if (fertig.empty())
            ASSERT_TRUE(*inhalt == vorher || *inhalt == b) << "size " << inhalt->size();
        else
            ASSERT_TRUE(*inhalt == a || *inhalt == b) << "size " << inhalt->size();
        vorher = *inhalt;

        // A killed save leaves its unnamed temporary file to the kernel; only a kill in the
        // moment between naming the complete file and renaming it leaves a hidden name, which
        // never looks like a worksheet.
        for (const auto& e : fs::directory_iterator(ordner)) {
            const std::string name = e.path().filename().string();
            if (e.path() == ziel || e.path() == quellen)
                continue;
            ++uebrig;
            EXPECT_EQ(name.front(), '.') << name;
            EXPECT_NE(e.path().extension(), ".zkb") << name;
            fs::remove(e.path());
        }
    }
    std::cout << "kills: " << Runden << ", saves completed: " << gespeichert
              << ", temporary files left: " << uebrig << "\n";
    // A save that wrote under its hidden name would leave one at nearly every kill; the
    // moment between naming and renaming is short, but it grows on a busy machine (6 of 100
    // were seen under load), so the bound leaves room for that.
    EXPECT_LE(uebrig, Runden / 5);
    EXPECT_GT(gespeichert, 0);
    EXPECT_TRUE(parse(vorher).Datei);
    fs::remove_all(ordner);
}

} // namespace
