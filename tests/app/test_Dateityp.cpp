#include "Dateityp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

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
    QByteArray altesXdg;
    QStringList gestartet;
    TStarter starter = [this](const QString& programm, const QStringList& argumente) {
        gestartet << QFileInfo(programm).fileName() + " " + argumente.join(' ');
    };

    void SetUp() override {
        altesXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(ordner.filePath("daten")));
    }
    void TearDown() override {
        if (altesXdg.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", altesXdg);
    }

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

TEST_F(Registrierung, WritesThePackageAndTheEntryOnceAndOnlyWhatChanges) {
    const QString paket = Daten("mime/packages/x-ziffernkorb.xml");
    const QString eintrag = Daten("applications/ziffernkorb.desktop");
    EXPECT_EQ(RegisterFileType("/opt/zk/ziffernkorb", {}, starter), (QStringList{paket, eintrag}));
    EXPECT_EQ(gestartet, Erwartet(true, true));
    EXPECT_TRUE(Inhalt(paket).contains("<mime-type type=\"application/x-ziffernkorb\">"));
    EXPECT_TRUE(Inhalt(paket).contains("<glob pattern=\"*.zkb\"/>"));
    EXPECT_TRUE(Inhalt(eintrag).contains("\nMimeType=application/x-ziffernkorb;\n"));
    EXPECT_EQ(ExecZeile(Inhalt(eintrag)), "Exec=\"/opt/zk/ziffernkorb\" %f");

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
    EXPECT_EQ(ExecZeile(Inhalt(eintrag)), "Exec=\"/home/anna/zk/ziffernkorb\" %f");
}

TEST_F(Registrierung, DeregisteringRemovesBothFilesAndToleratesTheirAbsence) {
    RegisterFileType("/opt/zk/ziffernkorb", {}, starter);
    gestartet.clear();
    DeregisterFileType({}, starter);
    EXPECT_FALSE(QFileInfo::exists(MimePaketDatei()));
    EXPECT_FALSE(QFileInfo::exists(AnwendungsDatei()));
    EXPECT_EQ(gestartet, Erwartet(true, true));

    gestartet.clear();
    DeregisterFileType({}, starter);
    EXPECT_TRUE(gestartet.isEmpty());
}

TEST_F(Registrierung, AnUnwritableDataFolderIsNoError) {
    QFile blockiert(ordner.filePath("daten"));
    ASSERT_TRUE(blockiert.open(QIODevice::WriteOnly)); // a file where the folder should be
    blockiert.close();
    EXPECT_EQ(RegisterFileType("/opt/zk/ziffernkorb", {}, starter), QStringList{});
    EXPECT_TRUE(gestartet.isEmpty());
}

struct Pfad {
    const char* name;
    QString programm;
    QString exec;
};

class ExecArgument : public ::testing::TestWithParam<Pfad> {};

// The path is quoted as one argument: blanks stay inside it, and quote, backquote, dollar and
// backslash are escaped, then every backslash once more for the entry's string value; a
// percent sign is doubled so that it is no field code.
TEST_P(ExecArgument, QuotesTheProgramPathAsOneArgument) {
    EXPECT_EQ(ExecZeile(AnwendungsEintrag(GetParam().programm)), GetParam().exec);
}

INSTANTIATE_TEST_SUITE_P(
    Dateityp, ExecArgument,
    ::testing::Values(Pfad{"Plain", "/usr/bin/ziffernkorb", R"(Exec="/usr/bin/ziffernkorb" %f)"},
                      Pfad{"Blanks", "/home/a b/Zif fern", R"(Exec="/home/a b/Zif fern" %f)"},
                      Pfad{"Quote", R"(/x/"q")", R"(Exec="/x/\\"q\\"" %f)"},
                      Pfad{"Dollar", "/x/$HOME`id`", R"(Exec="/x/\\$HOME\\`id\\`" %f)"},
                      Pfad{"Backslash", R"(/x/a\b)", R"(Exec="/x/a\\\\b" %f)"},
                      Pfad{"Percent", "/x/100%f", R"(Exec="/x/100%%f" %f)"},
                      Pfad{"Umlaut", "/home/jörg/zk", R"(Exec="/home/jörg/zk" %f)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
