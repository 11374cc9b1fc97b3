// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program run as a child process, as a user's script runs it: its CPU time (user + system)
// and its peak memory, which other work on the machine does not inflate the way it does wall
// time.

#include <chrono>
#include <fcntl.h>

#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

struct Lauf {
    bool ok = false; // ended with exit status 0
    int code = -1;   // its exit status; -1 when it did not start or was killed
    double cpu = 0;  // seconds, user + system
    double wand = 0; // seconds from start to exit
    long spitzeKb = 0;
};

double Sekunden(const timeval& t) {
    return t.tv_sec + t.tv_usec / 1e6;
}

// A folder of its own in /tmp, removed with everything in it.
class Ordner {
public:
    Ordner() {
        char vorlage[] = "/tmp/bench_zkXXXXXX";
        if (const char* o = mkdtemp(vorlage))
            pfad = o;
    }
    ~Ordner() {
        std::error_code fehler; // what cannot be removed stays in /tmp
        if (!pfad.empty())
            std::filesystem::remove_all(pfad, fehler);
    }
    std::string pfad;
};

// Runs programm with the arguments after its name, without a display and with its own
// configuration; standard output goes to the file aus (none: /dev/null), standard error to the
// file fehler, or where the caller's goes when that is empty.
Lauf Starten(const std::string& programm, std::vector<std::string> argumente,
             const std::string& konfiguration, const std::string& aus = "/dev/null",
             const std::string& fehler = {}) {
    argumente.insert(argumente.begin(), programm);
    std::vector<char*> argv;
    for (std::string& a : argumente)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Qt seeds its hashes per process, and the PDF writer lists its fonts in hash order: a
    // fixed hash seed makes two runs write their fonts in the same order.
    std::vector<std::string> umgebung = {"QT_QPA_PLATFORM=offscreen", "QT_HASH_SEED=0",
                                         "XDG_CONFIG_HOME=" + konfiguration};
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("QT_QPA_PLATFORM=", 0) != 0 && v.rfind("XDG_CONFIG_HOME=", 0) != 0 &&
            v.rfind("QT_HASH_SEED=", 0) != 0)
            umgebung.push_back(v);
    }
    std::vector<char*> envp;
    for (std::string& v : umgebung)
        envp.push_back(v.data());
    envp.push_back(nullptr);

    Lauf lauf;
    posix_spawn_file_actions_t dateien;
    posix_spawn_file_actions_init(&dateien);
    posix_spawn_file_actions_addopen(&dateien, 1, aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!fehler.empty())
        posix_spawn_file_actions_addopen(&dateien, 2, fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    const auto start = std::chrono::steady_clock::now();
    pid_t kind = 0;
    const int gestartet =
        posix_spawn(&kind, programm.c_str(), &dateien, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&dateien);
    if (gestartet != 0)
        return lauf;
    int status = 0;
    rusage verbrauch{};
    if (wait4(kind, &status, 0, &verbrauch) != kind)
        return lauf;
    lauf.wand = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    lauf.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    lauf.ok = lauf.code == 0;
    lauf.cpu = Sekunden(verbrauch.ru_utime) + Sekunden(verbrauch.ru_stime);
    lauf.spitzeKb = verbrauch.ru_maxrss;
    return lauf;
}

} // namespace
