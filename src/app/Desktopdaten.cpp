// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes what an installation holds besides the program, from the same code the
// program uses.
//   ziffernkorb-desktopdaten SHARE-FOLDER PROGRAM
//       the application entry, file-type package, icons in every size and AppStream metainfo
//       below a share folder, as the program registers them for one user
//   ziffernkorb-desktopdaten --handbuch LANGUAGE OUT.h2m
//       the manual page's own texts in a language ("en", "de", ...), for help2man
//   ziffernkorb-desktopdaten --vervollstaendigung TEMPLATE OUT
//       the bash completion, with the paper names the program takes for @PAPIERNAMEN@

#include "Dateityp.h"
#include "Handbuch.h"
#include "Papier.h"
#include "Sprache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

bool Schreiben(const QString& datei, const QByteArray& inhalt) {
    QSaveFile f(datei);
    if (inhalt.isEmpty() || !QDir().mkpath(QFileInfo(datei).absolutePath()) ||
        !f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.commit()) {
        std::fprintf(stderr, "Could not write \"%s\".\n", qPrintable(datei));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4 && argc != 3) {
        std::fprintf(stderr,
                     "Usage: %s SHARE-FOLDER PROGRAM\n"
                     "       %s --handbuch LANGUAGE OUT.h2m\n"
                     "       %s --vervollstaendigung TEMPLATE OUT\n",
                     argv[0], argv[0], argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen"); // draws icons, shows nothing
    QGuiApplication app(argc, argv);
    const QString modus = QString::fromLocal8Bit(argv[1]);
    if (argc == 4 && modus == u"--handbuch") {
        SpracheEinrichten(QLocale(QString::fromLocal8Bit(argv[2])));
        return Schreiben(QString::fromLocal8Bit(argv[3]), Handbuchtexte().toUtf8()) ? 0 : 1;
    }
    if (argc == 4 && modus == u"--vervollstaendigung") {
        QFile vorlage(QString::fromLocal8Bit(argv[2]));
        if (!vorlage.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Could not read \"%s\".\n", argv[2]);
            return 1;
        }
        const QByteArray skript =
            vorlage.readAll().replace("@PAPIERNAMEN@", Papiernamen().join(u' ').toUtf8());
        return Schreiben(QString::fromLocal8Bit(argv[3]), skript) ? 0 : 1;
    }
    if (argc != 3)
        return 2;
    const QDir ziel(modus);
    QList<TDesktopDatei> dateien = DesktopDateien(QString::fromLocal8Bit(argv[2]), true);
    dateien.append(Metainfo());
    for (const TDesktopDatei& d : dateien)
        if (!Schreiben(ziel.filePath(d.Pfad), d.Inhalt))
            return 1;
    return 0;
}
