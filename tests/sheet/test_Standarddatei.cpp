// SPDX-License-Identifier: GPL-3.0-or-later
#include "Standarddatei.h"
#include "Umgebung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The default settings a start opens: the user's own, else the first of the system's
// configuration folders that has one (a school's administrator puts it there), else the one
// beside the program. "Save default settings" writes the user's own in every case.
TEST(Standarddatei, TheUsersThenTheSystemsThenTheOneBesideTheProgram) {
    QTemporaryDir ordner;
    const auto pfad = [&](const QString& p) { return ordner.filePath(p); };
    Umgebung benutzer{"XDG_CONFIG_HOME", QFile::encodeName(pfad("benutzer"))};
    Umgebung system{"XDG_CONFIG_DIRS", QFile::encodeName(pfad("schule") + ':' + pfad("land"))};
    const QString eigene = pfad("benutzer/ziffernkorb/Standard.zkb");
    const QString schule = pfad("schule/ziffernkorb/Standard.zkb");
    const QString land = pfad("land/ziffernkorb/Standard.zkb");
    const QString daneben = QCoreApplication::applicationDirPath() + "/Standard.zkb";
    const struct {
        QStringList vorhanden;
        QString geoeffnet;
    } faelle[] = {
        {{}, daneben},
        {{land}, land},
        {{schule, land}, schule},
        {{eigene, schule, land}, eigene},
        {{pfad("land/Standard.zkb")}, daneben}, // only in its own folder
    };
    for (const auto& f : faelle) {
        QDir(pfad("benutzer")).removeRecursively();
        QDir(pfad("schule")).removeRecursively();
        QDir(pfad("land")).removeRecursively();
        for (const QString& datei : f.vorhanden)
            Schreiben(datei, "[Ziffernkorb 3.2]");
        EXPECT_EQ(StartStandarddatei(), f.geoeffnet) << f.vorhanden.join(' ').toStdString();
        EXPECT_EQ(StandardeinstellungenDatei(), eigene);
    }
    // Without XDG_CONFIG_DIRS the system's folder is /etc/xdg.
    qunsetenv("XDG_CONFIG_DIRS");
    EXPECT_TRUE(QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)
                    .contains("/etc/xdg"));
}

} // namespace
