// SPDX-License-Identifier: GPL-3.0-or-later
#include "Befehlszeile.h"
#include "Fenster.h"
#include "Sprache.h"
#include "Stapel.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <unistd.h>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The program's own folder, from the kernel's link to the running file.
std::string Programmordner() {
    std::vector<char> pfad(4096);
    const ssize_t n = ::readlink("/proc/self/exe", pfad.data(), pfad.size() - 1);
    if (n <= 0)
        return ".";
    const std::string datei(pfad.data(), static_cast<std::size_t>(n));
    const std::size_t ende = datei.rfind('/');
    return ende == std::string::npos ? "." : datei.substr(0, ende);
}

// Loads the window module: beside the program (a build) or in the installation's library
// folder. Says why on failure.
TFensterStart FensterLaden() {
    const std::string ordner = Programmordner();
    std::string fehler;
    for (const std::string& pfad :
         {ordner + "/" + FensterModul, ordner + "/" + ZK_FENSTER_ORDNER + "/" + FensterModul}) {
        if (::access(pfad.c_str(), F_OK) != 0)
            continue;
        if (void* modul = ::dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            if (void* start = ::dlsym(modul, "ZiffernkorbFensterStarten"))
                return reinterpret_cast<TFensterStart>(start);
        }
        fehler = ::dlerror();
        break;
    }
    const QString satz =
        VorabUebersetzt("Start", QT_TRANSLATE_NOOP("Start", "The window cannot be started: "
                                                            "its part of the program, %1, is "
                                                            "missing or damaged. %2"))
            .arg(QString::fromLocal8Bit(FensterModul), QString::fromLocal8Bit(fehler.c_str()))
            .trimmed();
    std::fprintf(stderr, "ziffernkorb: %s\n", satz.toLocal8Bit().constData());
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    // A write past the file-size limit (ulimit -f) fails with EFBIG and is said like a full
    // disk; by default the signal would end the program without a word and mid-write.
    std::signal(SIGXFSZ, SIG_IGN);
#ifdef __GLIBC__
    // Every printed page allocates and frees the same large buffers: keep the freed memory for
    // the next page rather than handing it back and faulting it in again. The peak is the same.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    if (IstStapelaufruf({argv + 1, argv + argc}))
        return StapelStarten(argc, argv);
    const TFensterStart fenster = FensterLaden();
    return fenster ? fenster(argc, argv) : 1;
}
