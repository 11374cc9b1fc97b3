#include "Dateizugriff.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::optional<std::string> DateiLesen(const std::string& pfad) {
    return DateiLesenHoechstens(pfad, UINTMAX_MAX).Inhalt;
}

TGelesen DateiLesenHoechstens(const std::string& pfad, std::uintmax_t hoechstens) {
    TGelesen r;
    if (pfad.empty())
        return r;
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei)
        return r;
    const auto zuGross = [&] {
        r.Fehler = "Could not open \"" + pfad + "\": the file is larger than " +
                   std::to_string(hoechstens / (1024 * 1024)) +
                   " MB, far more than any worksheet holds.";
        return r;
    };
    std::error_code ec;
    const std::uintmax_t groesse = fs::file_size(pfad, ec);
    if (!ec && groesse > hoechstens)
        return zuGross();
    std::string inhalt;
    if (!ec)
        inhalt.reserve(static_cast<std::size_t>(groesse));
    // Read in blocks and count: a device or a growing file may hold more than its size said.
    char puffer[1 << 16];
    while (datei.read(puffer, sizeof puffer) || datei.gcount() > 0) {
        if (static_cast<std::uintmax_t>(datei.gcount()) > hoechstens - inhalt.size())
            return zuGross();
        inhalt.append(puffer, static_cast<std::size_t>(datei.gcount()));
    }
    if (datei.bad())
        return r;
    r.Inhalt = std::move(inhalt);
    return r;
}

namespace {

std::string Meldung(const std::string& pfad, const std::string& was, int fehler) {
    return "Could not save \"" + pfad + "\": " + was + " (" + std::strerror(fehler) + ").";
}

bool AllesSchreiben(int fd, std::string_view inhalt) {
    while (!inhalt.empty()) {
        const ssize_t n = ::write(fd, inhalt.data(), inhalt.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        inhalt.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The rights the file should get: those of the file it replaces, else what a newly created
// file would get under the current umask.
mode_t Rechte(const std::string& ziel) {
    struct stat st {};
    if (::stat(ziel.c_str(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}

} // namespace

std::string DateiSicherSchreiben(const std::string& pfad, std::string_view inhalt) {
    if (pfad.empty())
        return "Could not save: no file name was given.";
    // Write through a symbolic link instead of replacing the link by a plain file.
    std::string ziel = pfad;
    std::error_code ec;
    if (fs::is_symlink(pfad, ec)) {
        const fs::path aufgeloest = fs::weakly_canonical(pfad, ec);
        if (!ec)
            ziel = aufgeloest.string();
    }
    const fs::path zielPfad(ziel);
    const fs::path ordner = zielPfad.has_parent_path() ? zielPfad.parent_path() : fs::path(".");
    std::string temp = (ordner / ("." + zielPfad.filename().string() + ".XXXXXX")).string();

    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return Meldung(pfad, "cannot create a file in its folder", errno);
    const mode_t rechte = Rechte(ziel);
    const auto abbrechen = [&](const std::string& was) {
        const int fehler = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return Meldung(pfad, was, fehler);
    };
    if (!AllesSchreiben(fd, inhalt))
        return abbrechen("writing failed");
    if (::fchmod(fd, rechte) != 0)
        return abbrechen("cannot set the file's rights");
    if (::fsync(fd) != 0)
        return abbrechen("flushing to the disk failed");
    if (::close(fd) != 0) {
        const int fehler = errno;
        ::unlink(temp.c_str());
        return Meldung(pfad, "closing failed", fehler);
    }
    if (::rename(temp.c_str(), ziel.c_str()) != 0) {
        const int fehler = errno;
        ::unlink(temp.c_str());
        return Meldung(pfad, "cannot replace the file", fehler);
    }
    // Make the rename itself durable; a failure here no longer endangers either version.
    const int ordnerFd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY);
    if (ordnerFd >= 0) {
        ::fsync(ordnerFd);
        ::close(ordnerFd);
    }
    return {};
}
