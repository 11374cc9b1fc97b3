#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What the desktop needs to open worksheet files with this program for the current user: a
// file type for the extension and an application entry that opens such files.
struct TDateityp {
    QString Erweiterung = QStringLiteral("zkb"); // without the dot
    QString MimeTyp = QStringLiteral("application/x-ziffernkorb");
    QString Beschreibung = QStringLiteral("Math problem file");
    QString Anwendung = QStringLiteral("ziffernkorb"); // name of the application entry
};

// Starts a helper program without waiting for it; replaceable in tests.
using TStarter = std::function<void(const QString& programm, const QStringList& argumente)>;

// The files a registration writes, under the user's data folder (XDG_DATA_HOME).
QString MimePaketDatei(const TDateityp& typ = {});
QString AnwendungsDatei(const TDateityp& typ = {});

// The content of the application entry for a program path: its Exec line holds the path
// quoted as desktop entries require, so blanks and quotes in it are safe.
QString AnwendungsEintrag(const QString& programmpfad, const TDateityp& typ = {});
// The content of the file-type package.
QString MimePaket(const TDateityp& typ = {});

// Registers the file type for the current user, bound to the program at programmpfad. Writes
// only the files whose content differs from what is there, and then has the desktop's
// databases brought up to date (when their tools are installed, without waiting). Never
// fails: returns the files written (empty when all were up to date or could not be written).
QStringList RegisterFileType(const QString& programmpfad, const TDateityp& typ = {},
                             const TStarter& starten = {});

// Removes what RegisterFileType wrote; a file that is not there is ignored.
void DeregisterFileType(const TDateityp& typ = {}, const TStarter& starten = {});
