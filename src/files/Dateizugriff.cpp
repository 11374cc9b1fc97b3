// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateizugriff.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Dateimeldungen::Dateimeldung;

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
        r.Fehler = Dateimeldung(Dateimeldungen::ZuGrossZumOeffnen,
                                {pfad, std::to_string(hoechstens / (1024 * 1024))});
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

// The rights a newly created file gets under the current umask.
mode_t NeueRechte() {
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}

// The name a temporary file of ours for ziel gets: hidden, never ending like the target.
std::string Zwischenname(const fs::path& ziel) {
    static constexpr char Zeichen[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::uint64_t zaehler = 0;
    std::uint64_t x = (static_cast<std::uint64_t>(::getpid()) << 32) ^
                      static_cast<std::uint64_t>(::time(nullptr)) ^
                      (++zaehler * 0x9E3779B97F4A7C15u);
    std::string endung(6, 'x');
    for (char& c : endung) {
        c = Zeichen[x % (sizeof Zeichen - 1)];
        x /= sizeof Zeichen - 1;
    }
    return (ziel.parent_path() / ("." + ziel.filename().string() + "." + endung)).string();
}

// Removes temporary files of ours for ziel that a killed run left: named like Zwischenname,
// older than a minute and locked by nobody (a running save holds its lock from the start).
// Names are compared as the folder lists them before a file is looked at, so that a folder of
// thousands of files (/tmp, Downloads) costs one pass over their names.
void AlteZwischendateienEntfernen(const fs::path& ziel) {
    const std::string anfang = "." + ziel.filename().string() + ".";
    const fs::path ordner = ziel.parent_path().empty() ? fs::path(".") : ziel.parent_path();
    DIR* liste = ::opendir(ordner.c_str());
    if (!liste)
        return;
    const std::time_t jetzt = std::time(nullptr);
    while (const dirent* e = ::readdir(liste)) {
        const std::string_view name(e->d_name);
        if (name.size() != anfang.size() + 6 || !name.starts_with(anfang))
            continue;
        const std::string pfad = (ordner / name).string();
        // A plain file, not a link to one.
        struct stat st {};
        if (::lstat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || jetzt - st.st_mtime < 60)
            continue;
        const int fd = ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(pfad.c_str());
        ::close(fd);
    }
    ::closedir(liste);
}

} // namespace

TAusgabe::TAusgabe(std::string pfad, const Dateimeldungen::TSchreibfehler& art)
    : pfad_(std::move(pfad)), art_(art) {}

TAusgabe::~TAusgabe() {
    if (!fertig_)
        Verwerfen();
}

bool TAusgabe::Fehlschlag(const char* grund, int nummer) {
    return Melden(Dateimeldung(grund, {std::string(std::strerror(nummer))}));
}

TMeldung Schreibfehlermeldung(const std::string& pfad, const TMeldung& grund,
                              const Dateimeldungen::TSchreibfehler& art) {
    return pfad == "-" ? Dateimeldung(art.Standardausgabe, {grund})
                       : Dateimeldung(art.Datei, {pfad, grund});
}

bool TAusgabe::Melden(const TMeldung& grund) {
    if (fehler_.Leer())
        fehler_ = Schreibfehlermeldung(pfad_, grund, art_);
    Verwerfen();
    return false;
}

void TAusgabe::Scheitern(const TMeldung& grund) {
    Melden(grund);
}

void TAusgabe::Verwerfen() {
    if (fd_ >= 0 && fd_ != STDOUT_FILENO)
        ::close(fd_);
    fd_ = -1;
    if (!zwischen_.empty())
        ::unlink(zwischen_.c_str());
    zwischen_.clear();
}

bool TAusgabe::Oeffnen() {
    if (pfad_.empty())
        return Fehlschlag(Dateimeldungen::KeinName, 0);
    if (pfad_ == "-") {
        fd_ = STDOUT_FILENO;
        direkt_ = true;
        return true;
    }
    // Write through a symbolic link instead of replacing the link by a plain file.
    ziel_ = pfad_;
    std::error_code ec;
    if (fs::is_symlink(pfad_, ec)) {
        const fs::path aufgeloest = fs::weakly_canonical(pfad_, ec);
        if (!ec)
            ziel_ = aufgeloest.string();
    }
    struct stat st {};
    const bool vorhanden = ::stat(ziel_.c_str(), &st) == 0;
    if (vorhanden && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode))
            return Fehlschlag(Dateimeldungen::Ordner, 0);
        // A FIFO or a device is the reader itself: replacing it would leave the reader
        // nothing.
        fd_ = ::open(ziel_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0)
            return Fehlschlag(Dateimeldungen::NichtZuOeffnen, errno);
        direkt_ = true;
        return true;
    }
    if (vorhanden) {
        // The new file takes the old one's place by a rename, which asks only the folder. A
        // file that may not be written is refused as opening it for writing would refuse it;
        // one that nobody may write (chmod 444) also when the system would let this user write
        // anything: the owner protected it.
        if (::faccessat(AT_FDCWD, ziel_.c_str(), W_OK, AT_EACCESS) != 0)
            return Fehlschlag(Dateimeldungen::NichtZuOeffnen, errno);
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return Fehlschlag(Dateimeldungen::NichtZuOeffnen, EACCES);
        besitzer_ = st.st_uid;
        gruppe_ = st.st_gid;
    }
    rechte_ = vorhanden ? st.st_mode & 07777 : NeueRechte();
    const fs::path zielPfad(ziel_);
    const fs::path ordner = zielPfad.has_parent_path() ? zielPfad.parent_path() : fs::path(".");
    AlteZwischendateienEntfernen(zielPfad);
#ifdef O_TMPFILE
    fd_ = ::open(ordner.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    unbenannt_ = fd_ >= 0;
    // Only a file system without unnamed files takes the named way; other errors stand.
    if (fd_ < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return Fehlschlag(Dateimeldungen::NichtAnzulegen, errno);
#endif
    if (fd_ < 0) {
        std::string temp = (ordner / ("." + zielPfad.filename().string() + ".XXXXXX")).string();
        fd_ = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd_ < 0)
            return Fehlschlag(Dateimeldungen::NichtAnzulegen, errno);
        zwischen_ = temp;
    }
    // Held until the end, so that no other run takes this file for a stale one.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    return true;
}

bool TAusgabe::Schreiben(std::string_view daten) {
    if (fd_ < 0)
        return false;
    if (!AllesSchreiben(fd_, daten))
        return Fehlschlag(Dateimeldungen::SchreibenFehlgeschlagen, errno);
    return true;
}

bool TAusgabe::Abschliessen() {
    if (fd_ < 0)
        return false;
    if (direkt_) {
        // Pipes and terminals cannot be synced; a file behind standard output can.
        if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
            return Fehlschlag(Dateimeldungen::SichernFehlgeschlagen, errno);
        if (fd_ != STDOUT_FILENO && ::close(fd_) != 0) {
            fd_ = -1;
            return Fehlschlag(Dateimeldungen::SchliessenFehlgeschlagen, errno);
        }
        fd_ = -1;
        fertig_ = true;
        return true;
    }
    // The replaced file's owner and group stay where this user may give them: root keeps
    // another user's file theirs, a member of the file's group keeps that group. The mode
    // follows, since a change of owner clears its set-ID bits.
    if (besitzer_ != static_cast<uid_t>(-1) && ::fchown(fd_, besitzer_, gruppe_) != 0 &&
        ::fchown(fd_, static_cast<uid_t>(-1), gruppe_) != 0) {
        // Neither is this user's to give: the file is theirs, as a new one would be.
    }
    if (::fchmod(fd_, rechte_) != 0)
        return Fehlschlag(Dateimeldungen::RechteFehlgeschlagen, errno);
    if (::fsync(fd_) != 0)
        return Fehlschlag(Dateimeldungen::SichernFehlgeschlagen, errno);
    if (unbenannt_) {
        // The complete file gets a hidden name beside the target and is renamed over it; a
        // link straight onto the target cannot replace an existing file.
        const std::string eigen = "/proc/self/fd/" + std::to_string(fd_);
        for (int versuch = 0; zwischen_.empty(); ++versuch) {
            const std::string name = Zwischenname(fs::path(ziel_));
            if (::linkat(AT_FDCWD, eigen.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                zwischen_ = name;
            else if (errno != EEXIST || versuch > 100)
                return Fehlschlag(Dateimeldungen::NichtAnzulegen, errno);
        }
    }
    if (::rename(zwischen_.c_str(), ziel_.c_str()) != 0)
        return Fehlschlag(Dateimeldungen::NichtZuErsetzen, errno);
    zwischen_.clear();
    // The data were synced before the rename; a late close error changes nothing on disk.
    ::close(fd_);
    fd_ = -1;
    fertig_ = true;
    // Make the rename itself durable; a failure here no longer endangers either version.
    const fs::path zielPfad(ziel_);
    const fs::path ordner = zielPfad.has_parent_path() ? zielPfad.parent_path() : fs::path(".");
    const int ordnerFd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordnerFd >= 0) {
        ::fsync(ordnerFd);
        ::close(ordnerFd);
    }
    return true;
}

TMeldung DateiSicherSchreiben(const std::string& pfad, std::string_view inhalt) {
    TAusgabe aus(pfad, Dateimeldungen::Speichern);
    if (aus.Oeffnen() && aus.Schreiben(inhalt) && aus.Abschliessen())
        return {};
    return aus.Fehler();
}
