// Build tool: writes the desktop's files for an installation (application entry, file-type
// package, icons in every size, AppStream metainfo) below a share folder, from the same code that
// registers the program for one user.
//   ziffernkorb-desktopdaten SHARE-FOLDER PROGRAM

#include "Dateityp.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "Usage: %s SHARE-FOLDER PROGRAM\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen"); // draws icons, shows nothing
    QGuiApplication app(argc, argv);
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    QList<TDesktopDatei> dateien = DesktopDateien(QString::fromLocal8Bit(argv[2]), true);
    dateien.append(Metainfo());
    for (const TDesktopDatei& d : dateien) {
        const QString datei = ziel.filePath(d.Pfad);
        QSaveFile f(datei);
        if (d.Inhalt.isEmpty() || !QDir().mkpath(QFileInfo(datei).absolutePath()) ||
            !f.open(QIODevice::WriteOnly) || f.write(d.Inhalt) != d.Inhalt.size() || !f.commit()) {
            std::fprintf(stderr, "Could not write \"%s\".\n", qPrintable(datei));
            return 1;
        }
    }
    return 0;
}
