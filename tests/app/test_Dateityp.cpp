// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateityp.h"
#include "Start.h"
#include "Symbol.h"
#include "Umgebung.h"
#include "Warten.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

QString Inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("<missing>");
}

QString ExecZeile(const QString& eintrag) {
    for (const QString& z : eintrag.split('\n'))
        if (z.startsWith("Exec="))
            return z;
    return {};
}

// The user's data folder points into a temporary folder; helper programs are recorded, not
// started.
class Registrierung : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    Umgebung daten{"XDG_DATA_HOME", QFile::encodeName(ordner.filePath("daten"))};
    QStringList gestartet;
    TStarter starter = [this](const QString& programm, const QStringList& argumente) {
        gestartet << QFileInfo(programm).fileName() + " " + argumente.join(' ');
    };

    QString Daten(const QString& pfad) const { return ordner.filePath("daten/" + pfad); }

    // What the starter sees for the tools that are installed here.
    QStringList Erwartet(bool mime, bool anwendungen) const {
        QStringList l;
        if (mime && !QStandardPaths::findExecutable("update-mime-database").isEmpty())
            l << "update-mime-database " + Daten("mime");
        if (anwendungen && !QStandardPaths::findExecutable("update-desktop-database").isEmpty())
            l << "update-desktop-database " + Daten("applications");
        return l;
    }
};

TEST_F(Registrierung, WritesTheFilesOnceAndOnlyWhatChanges) {
    const QString paket = Daten("mime/packages/x-ziffernkorb.xml");
    const QString eintrag = Daten("applications/ziffernkorb.desktop");
    const QString symbol = Daten("icons/hicolor/scalable/apps/ziffernkorb.svg");
    const QString dokument =
        Daten("icons/hicolor/scalable/mimetypes/application-x-ziffernkorb.svg");
    EXPECT_EQ(RegisterFileType("/opt/zk/ziffernkorb", {}, starter),
              (QStringList{eintrag, paket, symbol, dokument}));
    EXPECT_EQ(gestartet, Erwartet(true, true));
    EXPECT_TRUE(Inhalt(paket).contains("<mime-type type=\"application/x-ziffernkorb\">"));
    EXPECT_TRUE(Inhalt(paket).contains("<glob pattern=\"*.zkb\"/>"));
    // Known by its header too, when renamed without .zkb.
    EXPECT_TRUE(
        Inhalt(paket).contains("<match type=\"string\" offset=\"0\" value=\"[Ziffernkorb \"/>"));
    EXPECT_TRUE(Inhalt(paket).contains("<icon name=\"application-x-ziffernkorb\"/>"));
    EXPECT_TRUE(Inhalt(eintrag).contains("\nMimeType=application/x-ziffernkorb;\n"));
    EXPECT_TRUE(Inhalt(eintrag).contains("\nIcon=ziffernkorb\n"));
    EXPECT_FALSE(Inhalt(eintrag).contains("NoDisplay"));
    EXPECT_EQ(ExecZeile(Inhalt(eintrag)), "Exec=/opt/zk/ziffernkorb %f");
    EXPECT_EQ(Inhalt(symbol), Inhalt(Symbol::ProgrammSvg()));
    EXPECT_EQ(Inhalt(dokument), Inhalt(Symbol::DokumentSvg()));

    // The next start finds everything in place and touches nothing.
    const QDateTime paketZeit = QFileInfo(paket).lastModified();
    const QDateTime eintragZeit = QFileInfo(eintrag).lastModified();
    gestartet.clear();
    EXPECT_EQ(RegisterFileType("/opt/zk/ziffernkorb", {}, starter), QStringList{});
    EXPECT_TRUE(gestartet.isEmpty());
    EXPECT_EQ(QFileInfo(paket).lastModified(), paketZeit);
    EXPECT_EQ(QFileInfo(eintrag).lastModified(), eintragZeit);

    // Started from another folder: only the entry names the new program.
    EXPECT_EQ(RegisterFileType("/home/anna/zk/ziffernkorb", {}, starter), QStringList{eintrag});
    EXPECT_EQ(gestartet, Erwartet(false, true));
    EXPECT_EQ(ExecZeile(Inhalt(eintrag)), "Exec=/home/anna/zk/ziffernkorb %f");
}

TEST_F(Registrierung, DeregisteringRemovesTheFilesAndToleratesTheirAbsence) {
    RegisterFileType("/opt/zk/ziffernkorb", {}, starter);
    gestartet.clear();
    DeregisterFileType({}, starter);
    EXPECT_FALSE(QFileInfo::exists(MimePaketDatei()));
    EXPECT_FALSE(QFileInfo::exists(AnwendungsDatei()));
    EXPECT_FALSE(QFileInfo::exists(Daten("icons/hicolor/scalable/apps/ziffernkorb.svg")));
    EXPECT_EQ(gestartet, Erwartet(true, true));

    gestartet.clear();
    DeregisterFileType({}, starter);
    EXPECT_TRUE(gestartet.isEmpty());
}

TEST_F(Registrierung, AnUnwritableDataFolderIsNoError) {
    Schreiben(ordner.filePath("daten"), "a file where the folder should be");
    EXPECT_EQ(RegisterFileType("/opt/zk/ziffernkorb", {}, starter), QStringList{});
    EXPECT_TRUE(gestartet.isEmpty());
}

// An installed program (<prefix>/bin with its entry in <prefix>/share/applications) leaves
// the registration to its installation, but only where the desktop reads that share folder.
struct InstallFall {
    const char* name;
    bool mitEintrag;
    bool ordnerGelesen;
    bool installiert;
};

class InstallierteKopie : public Registrierung,
                          public ::testing::WithParamInterface<InstallFall> {};

TEST_P(InstallierteKopie, RegistersOnlyWhereNoInstalledEntryIsRead) {
    const QString prefix = ordner.filePath("prefix");
    const QString programm = prefix + "/bin/ziffernkorb";
    Schreiben(programm, "#!/bin/sh\n");
    if (GetParam().mitEintrag)
        Schreiben(prefix + "/share/applications/ziffernkorb.desktop", "[Desktop Entry]\n");
    QDir().mkpath(prefix + "/share");
    const Umgebung systemDaten(
        "XDG_DATA_DIRS",
        QFile::encodeName(GetParam().ordnerGelesen ? prefix + "/share:/usr/share" : "/usr/share"));

    EXPECT_EQ(Installiert(programm), GetParam().installiert);
    EXPECT_EQ(RegisterFileType(programm, {}, starter).isEmpty(), GetParam().installiert);
    EXPECT_EQ(QFileInfo::exists(AnwendungsDatei()), !GetParam().installiert);
}

INSTANTIATE_TEST_SUITE_P(Dateityp, InstallierteKopie,
                         ::testing::Values(InstallFall{"EntryInADataFolder", true, true, true},
                                           InstallFall{"EntryNotRead", true, false, false},
                                           InstallFall{"NoEntry", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Pfad {
    const char* name;
    QString programm;
    QString exec;
};

class ExecArgument : public ::testing::TestWithParam<Pfad> {};

// A path is quoted as one argument only when a character in it needs quotes; inside quotes,
// quote, backquote, dollar and backslash are escaped, then every backslash once more for the
// entry's string value; a percent sign is doubled so that it is no field code.
TEST_P(ExecArgument, QuotesTheProgramPathOnlyWhereItNeedsIt) {
    EXPECT_EQ(ExecZeile(AnwendungsEintrag(GetParam().programm)), GetParam().exec);
}

INSTANTIATE_TEST_SUITE_P(
    Dateityp, ExecArgument,
    ::testing::Values(Pfad{"Plain", "/usr/bin/ziffernkorb", R"(Exec=/usr/bin/ziffernkorb %f)"},
                      Pfad{"Name", "ziffernkorb", R"(Exec=ziffernkorb %f)"},
                      Pfad{"Blanks", "/home/a b/Zif fern", R"(Exec="/home/a b/Zif fern" %f)"},
                      Pfad{"Quote", R"(/x/"q")", R"(Exec="/x/\\"q\\"" %f)"},
                      Pfad{"Apostrophe", "/x/it's", R"(Exec="/x/it's" %f)"},
                      Pfad{"Dollar", "/x/$HOME`id`", R"(Exec="/x/\\$HOME\\`id\\`" %f)"},
                      Pfad{"Backslash", R"(/x/a\b)", R"(Exec="/x/a\\\\b" %f)"},
                      Pfad{"Semicolon", "/x/a;b", R"(Exec="/x/a;b" %f)"},
                      Pfad{"Percent", "/x/100%f", R"(Exec=/x/100%%f %f)"},
                      Pfad{"Umlaut", "/home/jörg/zk", R"(Exec=/home/jörg/zk %f)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The registration as the desktop's own tools see it: a stand-in program records the
// arguments it is started with, the databases are brought up to date, and the opener is run
// as on a desktop that is none of GNOME, KDE or Xfce.
struct Oeffner {
    const char* name;
    QStringList befehl; // the opener; the worksheet follows
    QString programmordner;
};

class Oeffnen : public ::testing::TestWithParam<Oeffner> {};

QProcessEnvironment Desktopumgebung(const QTemporaryDir& ordner) {
    QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
          "GNOME_DESKTOP_SESSION_ID", "BROWSER", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
        u.remove(name);
    u.insert("DISPLAY", ":97"); // xdg-open asks for a display; the stand-in needs none
    u.insert("HOME", ordner.path());
    u.insert("XDG_DATA_HOME", ordner.filePath("daten"));
    u.insert("XDG_CONFIG_HOME", ordner.filePath("config"));
    u.insert("XDG_DATA_DIRS", "/usr/share");
    return u;
}

QString Ausfuehren(const QStringList& befehl, const QProcessEnvironment& umgebung,
                   int* status = nullptr) {
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(befehl.first(), befehl.mid(1));
    p.waitForFinished(Wartefrist);
    if (status)
        *status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll()).trimmed();
}

TEST_P(Oeffnen, TheOpenerStartsTheProgramWithTheWorksheet) {
    QTemporaryDir ordner;
    const QProcessEnvironment umgebung = Desktopumgebung(ordner);
    const QString programm = ordner.filePath(GetParam().programmordner + "/ziffernkorb");
    const QString aufgezeichnet = ordner.filePath("arguments");
    // Written whole, then renamed: the test sees either nothing or every argument.
    Schreiben(programm, "#!/bin/sh\nd=\"$(dirname \"$0\")/..\"\n"
                        "printf '%s\\n' \"$@\" > \"$d/neu\" && mv \"$d/neu\" \"$d/arguments\"\n");
    QFile(programm).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString blatt = ordner.filePath("class 3b.zkb");
    Schreiben(blatt, "Ziffernkorb 3.2\n");

    {
        const Umgebung daten("XDG_DATA_HOME", QFile::encodeName(ordner.filePath("daten")));
        const TStarter warten = [&](const QString& werkzeug, const QStringList& argumente) {
            Ausfuehren(QStringList{werkzeug} + argumente, umgebung);
        };
        ASSERT_FALSE(RegisterFileType(programm, {}, warten).isEmpty());
        int status = -1;
        const QString meldung =
            Ausfuehren({"desktop-file-validate", AnwendungsDatei()}, umgebung, &status);
        EXPECT_EQ(status, 0) << meldung.toStdString();
    }
    EXPECT_EQ(Ausfuehren({"xdg-mime", "query", "filetype", blatt}, umgebung),
              "application/x-ziffernkorb");
    EXPECT_EQ(Ausfuehren({"xdg-mime", "query", "default", "application/x-ziffernkorb"}, umgebung),
              "ziffernkorb.desktop");

    int status = -1;
    const QString meldung = Ausfuehren(GetParam().befehl + QStringList{blatt}, umgebung, &status);
    EXPECT_EQ(status, 0) << meldung.toStdString();
    // Some openers start the program and return at once: its record comes when it comes.
    for (QDeadlineTimer frist(Wartefrist);
         !QFileInfo::exists(aufgezeichnet) && !frist.hasExpired();)
        QThread::msleep(20);
    EXPECT_EQ(Inhalt(aufgezeichnet), blatt + "\n") << meldung.toStdString();
}

// xdg-open of xdg-utils 1.1 takes a quoted program path literally; paths that need no quotes
// are written without, so it opens them. GLib (gio, GNOME) reads quoted paths as desktops do.
INSTANTIATE_TEST_SUITE_P(
    Dateityp, Oeffnen,
    ::testing::Values(Oeffner{"XdgOpen", {"xdg-open"}, "bin"},
                      Oeffner{"GioOpen", {"gio", "open"}, "bin"},
                      Oeffner{"GioOpenPathWithBlanks", {"gio", "open"}, "Ziffern korb"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
