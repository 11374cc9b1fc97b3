// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What the desktop needs to open worksheet files with this program: a file type for the
// extension, an application entry that opens such files, and the icons of both.
struct TDateityp {
    QString Erweiterung = QStringLiteral("zkb"); // without the dot
    QString MimeTyp = QStringLiteral("application/x-ziffernkorb");
    QString Beschreibung = QString::fromUtf8(QT_TRANSLATE_NOOP("Dateityp", "Math problem file"));
    QString Anwendung = QStringLiteral("ziffernkorb"); // name of the application entry and icon
    // How every file of the type begins, whatever its name: the header token's opening.
    QString Kopf = QStringLiteral("[Ziffernkorb ");
};

// One file of the desktop's data folder (XDG_DATA_HOME or <prefix>/share).
struct TDesktopDatei {
    QString Pfad; // relative to the data folder
    QByteArray Inhalt;
};

// Starts a helper program without waiting for it; replaceable in tests.
using TStarter = std::function<void(const QString& programm, const QStringList& argumente)>;

// The files a registration writes, under the user's data folder (XDG_DATA_HOME).
QString MimePaketDatei(const TDateityp& typ = {});
QString AnwendungsDatei(const TDateityp& typ = {});

// The content of the application entry for a program: its Exec line holds programmaufruf
// (a path, or a name found on PATH), quoted as desktop entries require where it needs it.
QString AnwendungsEintrag(const QString& programmaufruf, const TDateityp& typ = {});
// The content of the file-type package.
QString MimePaket(const TDateityp& typ = {});

// The AppStream component id, "io.github.ziffernkorb.ziffernkorb". The project has no domain of
// its own, so by AppStream's rule the id is the reverse-DNS name of the project on its code
// hosting service: io.github.<owner>.<project>.
QString Komponentenkennung(const TDateityp& typ = {});

// The AppStream metainfo of an installation, with the summary, description and keywords in
// every language there is a translation for.
TDesktopDatei Metainfo(const TDateityp& typ = {});

// Every file the desktop needs, for a program started as programmaufruf: the application
// entry, the file-type package and the scalable icons; with mitBildern also the icons in
// each pixel size.
QList<TDesktopDatei> DesktopDateien(const QString& programmaufruf, bool mitBildern,
                                    const TDateityp& typ = {});

// True when the program at programmpfad was installed with its application entry
// (<prefix>/bin and <prefix>/share/applications) into a data folder the desktop reads.
bool Installiert(const QString& programmpfad, const TDateityp& typ = {});

// Registers the file type for the current user, bound to the program at programmpfad,
// unless that program is installed (then the installed entry does this). Writes only the
// files whose content differs from what is there, and then has the desktop's databases
// brought up to date (when their tools are installed, without waiting). Never fails: returns
// the files written (empty when all were up to date, installed or could not be written).
QStringList RegisterFileType(const QString& programmpfad, const TDateityp& typ = {},
                             const TStarter& starten = {});

// Removes what RegisterFileType wrote; a file that is not there is ignored.
void DeregisterFileType(const TDateityp& typ = {}, const TStarter& starten = {});
