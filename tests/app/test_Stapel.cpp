// SPDX-License-Identifier: GPL-3.0-or-later
// The batch modes end to end: the built program is run as a user's script would run it.

#include "Arbeitsblatt.h"
#include "Papier.h"
#include "Stapel.h"
#include "UGSAufgabe.h"
#include "Vorlagen.h"
#include "Warten.h"
#include "Zufall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <thread>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ostream>

// Readable failure messages for the texts the program prints.
static std::ostream& operator<<(std::ostream& o, const QString& s) {
    return o << s.toStdString();
}

namespace {

struct TLauf {
    int Code = -1;
    QString Aus;
    QString Fehler;
};

class Stapel : public testing::Test {
protected:
    QTemporaryDir ordner;

    QString Pfad(const QString& name) const { return ordner.filePath(name); }

    // How a run is started besides its arguments.
    struct TArt {
        int Grenze = Wartefrist;            // longer counts as hanging (code -1)
        QByteArray Eingabe;                 // standard input
        QString AusgabeDatei;               // standard output goes there instead of a pipe
        QList<QPair<QString, QString>> Env; // variables set (an empty value removes one)
        QString Shell;                      // run by bash -c instead: "$0" is the program
    };

    // Runs the program with its own empty configuration, so no user's default settings count.
    TLauf Starten(const QStringList& argumente, const TArt& art) const {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), ordner.filePath(QStringLiteral("konfig")));
        env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the program chooses offscreen itself
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        for (const auto& [name, wert] : art.Env) {
            if (wert.isEmpty())
                env.remove(name);
            else
                env.insert(name, wert);
        }
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(ordner.path());
        if (!art.AusgabeDatei.isEmpty())
            p.setStandardOutputFile(art.AusgabeDatei);
        if (art.Shell.isEmpty())
            p.start(QStringLiteral(ZK_PROGRAMM), argumente);
        else
            p.start(QStringLiteral("bash"),
                    {QStringLiteral("-c"), art.Shell, QStringLiteral(ZK_PROGRAMM)});
        p.write(art.Eingabe);
        p.closeWriteChannel();
        if (!p.waitForFinished(art.Grenze)) {
            p.kill();
            p.waitForFinished();
            return {-1, {}, QStringLiteral("did not finish")};
        }
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    TLauf Starten(const QStringList& argumente, int grenze = Wartefrist) const {
        TArt art;
        art.Grenze = grenze;
        return Starten(argumente, art);
    }

    static QByteArray Lesen(const QString& datei) {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void Schreiben(const QString& datei, const QByteArray& inhalt) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    // A worksheet with the built-in settings saved, and the problems it holds.
    QString BlattSpeichern(const QString& name, std::uint64_t startwert = 11) {
        ZufallFesterStartwert(startwert);
        TArbeitsblatt w;
        StapelblattEinrichten(w, Ortspapier());
        const QString liste = AufgabenListe(w.Seite.get());
        Schreiben(Pfad(name), QByteArray::fromStdString(serialize(w.Datei())));
        ZufallFreigeben();
        return liste;
    }

    // Size of a PDF's first page in points, as pdfinfo reads it.
    static QSizeF Seitengroesse(const QString& pdf) {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {pdf});
        p.waitForFinished(Wartefrist);
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"))
                .match(QString::fromUtf8(p.readAllStandardOutput()));
        return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
    }

    // The text of each page of a PDF, blanks removed (the extraction spaces them unevenly).
    static QStringList Seiten(const QString& pdf) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(Wartefrist);
        QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(QChar('\f'));
        if (!seiten.isEmpty() && seiten.back().trimmed().isEmpty())
            seiten.removeLast();
        for (QString& s : seiten)
            s.remove(QRegularExpression(QStringLiteral("\\s")));
        return seiten;
    }
};

TEST_F(Stapel, HelpAndVersionGoToStandardOutputOnly) {
    for (const QString& modus : {QStringLiteral("--help"), QStringLiteral("--version"),
                                 QStringLiteral("-h"), QStringLiteral("-V")}) {
        const TLauf l = Starten({modus});
        EXPECT_EQ(l.Code, 0) << modus;
        EXPECT_FALSE(l.Aus.isEmpty()) << modus;
        EXPECT_TRUE(l.Fehler.isEmpty()) << modus << l.Fehler.toStdString();
    }
    EXPECT_TRUE(Starten({QStringLiteral("--help")}).Aus.contains(QStringLiteral("--sheets N")));
}

TEST_F(Stapel, UsageErrorsExitTwoWithAHintAndNoOutput) {
    const TLauf l = Starten(
        {QStringLiteral("--pdf"), Pfad("a.pdf"), QStringLiteral("--zoom"), QStringLiteral("50")});
    EXPECT_EQ(l.Code, 2);
    EXPECT_TRUE(l.Aus.isEmpty());
    EXPECT_TRUE(l.Fehler.contains(QStringLiteral("--zoom"))) << l.Fehler.toStdString();
    EXPECT_TRUE(l.Fehler.contains(QStringLiteral("--help")));
    EXPECT_EQ(l.Fehler.count(QChar('\n')), 2) << l.Fehler.toStdString();
    EXPECT_FALSE(QFile::exists(Pfad("a.pdf")));
}

TEST_F(Stapel, ProblemsAreListedOneALineInTheAgreedFormat) {
    const TLauf l =
        Starten({QStringLiteral("--problems"), QStringLiteral("--seed"), QStringLiteral("7")});
    ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
    EXPECT_TRUE(l.Fehler.isEmpty()) << l.Fehler.toStdString();
    const QStringList zeilen = l.Aus.split(QChar('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(zeilen.size(), 10);
    const QRegularExpression form(QStringLiteral(
        R"(^(-?\d+|\[-?\d+\]) [-+x:] (-?\d+|\[-?\d+\]) = (-?\d+( R -?\d+)?|\[-?\d+( R -?\d+)?\])$)"));
    for (const QString& z : zeilen) {
        EXPECT_TRUE(form.match(z).hasMatch()) << z.toStdString();
        EXPECT_EQ(z.count(QChar('[')), 1) << z.toStdString();
    }
}

TEST(AufgabeAlsZeile, MarksTheBlankAndWritesRemaindersAndErrors) {
    using R = TRechenart;
    using P = TPlatzhalterPos;
    const auto aufgabe = [](int a, int b, int e, int rest, TRechenart art, TPlatzhalterPos platz) {
        TGSAufgabe x;
        x.Operand1 = a;
        x.Operand2 = b;
        x.Ergebnis = e;
        x.Rest = rest;
        x.Rechenart = art;
        x.PlatzhalterPos = platz;
        return x;
    };
    TGSAufgabe fehler;
    fehler.Melden("No problem fits.");
    const struct {
        TGSAufgabe a;
        const char* zeile;
    } faelle[] = {
        {aufgabe(12, 5, 17, 0, R::Plus, P::Operand2), "12 + [5] = 17"},
        {aufgabe(7, 3, 21, 0, R::Mal, P::Operand1), "[7] x 3 = 21"},
        {aufgabe(17, 5, 3, 2, R::Geteilt, P::Ergebnis), "17 : 5 = [3 R 2]"},
        {aufgabe(17, 5, 3, 2, R::Geteilt, P::Operand1), "[17] : 5 = 3 R 2"},
        {aufgabe(-17, 5, -3, -2, R::Geteilt, P::Ergebnis), "-17 : 5 = [-3 R -2]"},
        {aufgabe(1000, 2345, -1345, 0, R::Minus, P::Ergebnis), "1000 - 2345 = [-1345]"},
        {fehler, "Error! No problem fits."},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(AufgabeAlsZeile(f.a).toStdString(), f.zeile);
}

TEST_F(Stapel, TheSameSeedGivesTheSameProblemsAndPages) {
    const QStringList probleme{QStringLiteral("--problems"), QStringLiteral("--seed"),
                               QStringLiteral("42")};
    const TLauf a = Starten(probleme);
    EXPECT_EQ(a.Aus, Starten(probleme).Aus);
    EXPECT_NE(a.Aus, Starten({QStringLiteral("--problems"), QStringLiteral("--seed"),
                              QStringLiteral("43")})
                         .Aus);

    for (const char* name : {"a.pdf", "b.pdf"})
        ASSERT_EQ(Starten({QStringLiteral("--pdf"), Pfad(name), QStringLiteral("--sheets"),
                           QStringLiteral("3"), QStringLiteral("--seed"), QStringLiteral("42")})
                      .Code,
                  0);
    EXPECT_EQ(Seiten(Pfad("a.pdf")), Seiten(Pfad("b.pdf")));
}

// The paper named decides the page from the first problem on: no locale, whatever paper it
// prefers, changes the problems a seed gives.
TEST_F(Stapel, TheSameSeedGivesTheSameProblemsInEveryLocale) {
    const char* orte[][2] = {// LC_PAPER, LANG
                             {"", "en_US.UTF-8"},
                             {"", "de_DE.UTF-8"},
                             {"en_CA.UTF-8", "de_DE.UTF-8"},
                             {"", "C"}};
    for (const char* papier : {"A4", "Letter", "A5"}) {
        SCOPED_TRACE(papier);
        QString erste;
        for (const auto& [lcPaper, lang] : orte) {
            TArt art;
            art.Env = {{QStringLiteral("LC_ALL"), {}},
                       {QStringLiteral("LC_PAPER"), QString::fromLatin1(lcPaper)},
                       {QStringLiteral("LANG"), QString::fromLatin1(lang)}};
            const TLauf l = Starten({QStringLiteral("--problems"), QStringLiteral("--seed"),
                                     QStringLiteral("7"), QStringLiteral("--paper"),
                                     QString::fromLatin1(papier)},
                                    art);
            ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
            ASSERT_FALSE(l.Aus.isEmpty());
            if (erste.isEmpty())
                erste = l.Aus;
            EXPECT_EQ(l.Aus, erste) << lcPaper << "|" << lang;
        }
    }
}

TEST_F(Stapel, PdfPageCountFollowsSheetsCopiesAndSolutions) {
    const struct {
        int blaetter, exemplare;
        bool loesungen;
        int seiten;
    } faelle[] = {{1, 1, false, 1}, {3, 2, false, 6}, {2, 1, true, 4}, {2, 3, true, 8}};
    for (const auto& f : faelle) {
        QStringList arg{QStringLiteral("--pdf"),    Pfad("s.pdf"),
                        QStringLiteral("--sheets"), QString::number(f.blaetter),
                        QStringLiteral("--copies"), QString::number(f.exemplare)};
        if (f.loesungen)
            arg << QStringLiteral("--solutions");
        const TLauf l = Starten(arg);
        ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
        EXPECT_TRUE(l.Aus.isEmpty());
        EXPECT_EQ(Seiten(Pfad("s.pdf")).size(), f.seiten) << arg.join(' ').toStdString();
    }
}

TEST_F(Stapel, PdfPutsTheSolutionBeforeTheLastCopyOfEachSheet) {
    ASSERT_EQ(
        Starten({QStringLiteral("--pdf"), Pfad("l.pdf"), QStringLiteral("--sheets"),
                 QStringLiteral("2"), QStringLiteral("--copies"), QStringLiteral("2"),
                 QStringLiteral("--solutions"), QStringLiteral("--seed"), QStringLiteral("3")})
            .Code,
        0);
    const QStringList s = Seiten(Pfad("l.pdf"));
    ASSERT_EQ(s.size(), 6);
    // Copies of one sheet are alike; the next sheet has new problems.
    EXPECT_EQ(s[0], s[2]);
    EXPECT_EQ(s[3], s[5]);
    EXPECT_NE(s[0], s[3]);
    // The solution sheet shows the same problems with their results written in: more digits.
    const auto ziffern = [](const QString& t) {
        return std::count_if(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
    };
    EXPECT_GT(ziffern(s[1]), ziffern(s[0]) + 10);
    EXPECT_GT(ziffern(s[4]), ziffern(s[3]) + 10);
}

TEST_F(Stapel, PdfSheetNumbersMarkEachSheet) {
    const auto drucken = [&](const char* name, bool nummern) {
        QStringList arg{QStringLiteral("--pdf"),    Pfad(name),
                        QStringLiteral("--sheets"), QStringLiteral("2"),
                        QStringLiteral("--seed"),   QStringLiteral("9")};
        if (nummern)
            arg << QStringLiteral("--sheet-numbers");
        EXPECT_EQ(Starten(arg).Code, 0);
        return Seiten(Pfad(name));
    };
    const QStringList ohne = drucken("ohne.pdf", false);
    const QStringList mit = drucken("mit.pdf", true);
    ASSERT_EQ(mit.size(), 2);
    ASSERT_EQ(ohne.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(mit[i], ohne[i]);
        EXPECT_EQ(mit[i].size(), ohne[i].size() + 1) << mit[i].toStdString();
        EXPECT_TRUE(mit[i].contains(QString::number(i + 1)));
    }
}

TEST_F(Stapel, PngIsThePreviewAtTheGivenZoom) {
    const auto groesse = [&](const char* name, const QString& zoom) {
        QStringList arg{QStringLiteral("--png"), Pfad(name)};
        if (!zoom.isEmpty())
            arg << QStringLiteral("--zoom") << zoom;
        const TLauf l = Starten(arg);
        EXPECT_EQ(l.Code, 0) << l.Fehler.toStdString();
        EXPECT_TRUE(l.Aus.isEmpty());
        QImageReader leser(Pfad(name));
        EXPECT_EQ(leser.format(), "png");
        return leser.size();
    };
    const QSize einfach = groesse("a.png", {});
    const QSize doppelt = groesse("b.png", QStringLiteral("200"));
    // A4 at 96 dpi is about 794 x 1123 pixels; the preview adds 30 pixels of border each side.
    EXPECT_NEAR(einfach.width(), 794 + 60, 40);
    EXPECT_NEAR(einfach.height(), 1123 + 60, 40);
    EXPECT_NEAR(doppelt.width() - 60, 2 * (einfach.width() - 60), 2);
    EXPECT_NEAR(doppelt.height() - 60, 2 * (einfach.height() - 60), 2);
}

TEST_F(Stapel, AMissingOrMalformedWorksheetExitsOneAndWritesNothing) {
    QFile kaputt(Pfad("kaputt.zkb"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("Ziffernkorb 3.2\nnonsense\n");
    kaputt.close();
    QFile alt(Pfad("alt.pdf"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("old");
    alt.close();

    for (const QString& datei : {Pfad("fehlt.zkb"), Pfad("kaputt.zkb")}) {
        for (const QStringList& modus : {QStringList{QStringLiteral("--pdf"), Pfad("neu.pdf")},
                                         QStringList{QStringLiteral("--pdf"), Pfad("alt.pdf")},
                                         QStringList{QStringLiteral("--png"), Pfad("neu.png")},
                                         QStringList{QStringLiteral("--problems")}}) {
            const TLauf l = Starten(modus + QStringList{datei});
            EXPECT_EQ(l.Code, 1) << datei.toStdString();
            EXPECT_TRUE(l.Aus.isEmpty());
            EXPECT_TRUE(l.Fehler.contains(datei)) << l.Fehler.toStdString();
            EXPECT_EQ(l.Fehler.count(QChar('\n')), 1) << l.Fehler.toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(Pfad("neu.pdf")));
    EXPECT_FALSE(QFile::exists(Pfad("neu.png")));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), "old");
}

TEST_F(Stapel, AnOutputThatCannotBeWrittenExitsOne) {
    for (const char* modus : {"--pdf", "--png"}) {
        const QString ziel = Pfad("kein/ordner.out");
        const TLauf l = Starten({QString::fromLatin1(modus), ziel});
        EXPECT_EQ(l.Code, 1) << modus;
        EXPECT_TRUE(l.Fehler.contains(ziel)) << l.Fehler.toStdString();
    }
}

// A worksheet saved by the windows keeps its problems; --new draws others by its settings.
TEST_F(Stapel, StoredProblemsUnlessNew) {
    const QString gespeichert = BlattSpeichern(QStringLiteral("blatt.zkb"));
    ASSERT_FALSE(gespeichert.isEmpty());
    for (const char* seed : {"1", "2"}) {
        const TLauf l = Starten({QStringLiteral("--problems"), QStringLiteral("--seed"),
                                 QString::fromLatin1(seed), Pfad("blatt.zkb")});
        EXPECT_EQ(l.Code, 0) << l.Fehler.toStdString();
        EXPECT_EQ(l.Aus, gespeichert);
    }
    const TLauf neu = Starten({QStringLiteral("--problems"), QStringLiteral("--new"),
                               QStringLiteral("--seed"), QStringLiteral("1"), Pfad("blatt.zkb")});
    EXPECT_EQ(neu.Code, 0);
    EXPECT_NE(neu.Aus, gespeichert);
    EXPECT_EQ(neu.Aus.count(QChar('\n')), gespeichert.count(QChar('\n')));
}

// Opening a sheet with written form and multiplication shows the settings window's warning;
// in a batch run nobody could close it. Named on the command line or saved as the default
// settings, such a sheet lists, renders and prints at once.
TEST_F(Stapel, WrittenFormWithMultiplicationNeverWaits) {
    const QString standard = Pfad("konfig/ziffernkorb/Standard.zkb");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(standard).absolutePath()));
    {
        TArbeitsblatt w;
        StapelblattEinrichten(w, Ortspapier());
        TAufgabenwahl a = w.Aufgabenwahl();
        a.CBMalkommtvor = true;
        w.AufgabenwahlMerken(a);
        TSeitenwahl s = w.Seitenwahl();
        s.CBSchriftlich = true;
        w.SeitenwahlMerken(s);
        Schreiben(Pfad("schriftlich.zkb"), QByteArray::fromStdString(serialize(w.Datei())));
        ASSERT_TRUE(QFile::copy(Pfad("schriftlich.zkb"), standard));
    }
    for (const QStringList& datei : {QStringList{Pfad("schriftlich.zkb")}, QStringList{}}) {
        for (const QStringList& modus : {QStringList{QStringLiteral("--problems")},
                                         QStringList{QStringLiteral("--png"), Pfad("s.png")},
                                         QStringList{QStringLiteral("--pdf"), Pfad("s.pdf")}}) {
            const TLauf l = Starten(modus + datei);
            EXPECT_EQ(l.Code, 0) << (modus + datei).join(' ') << l.Fehler;
            EXPECT_TRUE(l.Fehler.isEmpty()) << l.Fehler;
        }
        EXPECT_TRUE(Starten(QStringList{QStringLiteral("--problems")} + datei).Aus.contains(" x "));
    }
}

// The modes that write a file, each with what its output begins with.
struct TSchreibmodus {
    const char* option;
    QByteArray anfang;
};
const TSchreibmodus Schreibmodi[] = {
    {"--pdf", "%PDF"}, {"--png", "\x89PNG"}, {"--save", "[Ziffernkorb 3.2]"}};

// A disk too full for the new file: the old one stays, nothing else is left, and the reason
// is said in one sentence with exit status 1.
TEST_F(Stapel, AFullDiskKeepsTheOldFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const QString klein = Pfad("klein");
    ASSERT_TRUE(QDir().mkpath(klein));
    // One page of room, taken by the old file.
    if (::mount("zk", QFile::encodeName(klein).constData(), "tmpfs", 0, "size=4k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    const auto aushaengen = qScopeGuard([&] { ::umount(QFile::encodeName(klein).constData()); });
    for (const TSchreibmodus& m : Schreibmodi) {
        const QString ziel = klein + QStringLiteral("/alt.out");
        Schreiben(ziel, "old");
        const TLauf l = Starten({QString::fromLatin1(m.option), ziel});
        EXPECT_EQ(l.Code, 1) << m.option;
        EXPECT_TRUE(l.Fehler.contains(ziel)) << l.Fehler;
        EXPECT_TRUE(l.Fehler.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << l.Fehler;
        EXPECT_EQ(l.Fehler.count(QChar('\n')), 1) << l.Fehler;
        EXPECT_EQ(Lesen(ziel), "old") << m.option;
        EXPECT_EQ(QDir(klein).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("alt.out")});
    }
}

// A limit on the size of files (ulimit -f) is a failed write like a full disk: every writer
// says so in one sentence with exit status 1 instead of being killed, and the old file stays.
// Standard output keeps what reached it before the limit, and the failure is said.
TEST_F(Stapel, AFileSizeLimitKeepsTheOldFile) {
    const auto begrenzt = [&](const QString& befehl) {
        TArt art;
        art.Shell = QStringLiteral("ulimit -f 1; exec \"$0\" ") + befehl;
        return Starten({}, art);
    };
    const QString zuGross = QString::fromLocal8Bit(std::strerror(EFBIG));
    const QString ziel = Pfad("alt.out");
    for (const TSchreibmodus& m : Schreibmodi) {
        Schreiben(ziel, "old");
        const TLauf l = begrenzt(QStringLiteral("%1 '%2'").arg(QLatin1String(m.option), ziel));
        EXPECT_EQ(l.Code, 1) << m.option << l.Fehler;
        EXPECT_TRUE(l.Fehler.contains(QStringLiteral("\"%1\"").arg(ziel))) << l.Fehler;
        EXPECT_TRUE(l.Fehler.contains(zuGross)) << l.Fehler;
        EXPECT_EQ(l.Fehler.count(QChar('\n')), 1) << l.Fehler;
        EXPECT_EQ(Lesen(ziel), "old") << m.option;
        EXPECT_TRUE(QDir(ordner.path())
                        .entryList({QStringLiteral(".alt.out*")}, QDir::Hidden | QDir::Files)
                        .isEmpty());
    }
    const TLauf l = begrenzt(QStringLiteral("--pdf - > '%1'").arg(Pfad("aus.pdf")));
    EXPECT_EQ(l.Code, 1) << l.Fehler;
    EXPECT_TRUE(l.Fehler.contains(QStringLiteral("standard output"))) << l.Fehler;
    EXPECT_TRUE(l.Fehler.contains(zuGross)) << l.Fehler;
    EXPECT_EQ(l.Fehler.count(QChar('\n')), 1) << l.Fehler;
}

// Out of memory (ulimit -v) a writer ends with one sentence that names its output and the
// reason, exit status 1 and the old file kept, never with an abort. Within a few MB of the
// least memory the program starts in, Qt's and fontconfig's own start-up and font code abort
// or crash on a failed allocation, where nothing of the program's can step in; the limits
// tried keep a margin above it.
TEST_F(Stapel, AMemoryLimitKeepsTheOldFile) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
#endif
    const auto begrenzt = [&](int kib, const QString& befehl) {
        TArt art;
        art.Shell = QStringLiteral("ulimit -v %1; exec \"$0\" %2").arg(kib).arg(befehl);
        return Starten({}, art);
    };
    constexpr int MB = 1024;
    int basis = 0; // the least memory, in steps of 4 MB, the program lists a page in
    for (int kib = 32 * MB; kib <= 1024 * MB && basis == 0; kib += 4 * MB)
        if (begrenzt(kib, QStringLiteral("--problems")).Code == 0)
            basis = kib;
    if (basis == 0)
        GTEST_SKIP() << "the program runs under no limit of its address space";
    const int sicher = basis + 8 * MB;

    const QString ziel = Pfad("alt.out");
    const auto gesagt = [&](const TLauf& l) {
        EXPECT_EQ(l.Code, 1) << l.Fehler;
        EXPECT_TRUE(l.Fehler.contains(QStringLiteral("\"%1\"").arg(ziel))) << l.Fehler;
        EXPECT_TRUE(l.Fehler.contains(QStringLiteral("there is not enough memory"))) << l.Fehler;
        EXPECT_EQ(l.Fehler.count(QChar('\n')), 1) << l.Fehler;
        EXPECT_EQ(Lesen(ziel), "old");
        EXPECT_TRUE(QDir(ordner.path())
                        .entryList({QStringLiteral(".alt.out*")}, QDir::Hidden | QDir::Files)
                        .isEmpty());
    };
    // The preview at the largest zoom takes some hundred MB.
    Schreiben(ziel, "old");
    gesagt(begrenzt(sicher, QStringLiteral("--png '%1' --zoom 999").arg(ziel)));
    // A PDF takes a little more than the start: from the margin up, each limit gives the
    // sentence until one is enough for the whole PDF. The run out of memory at the end of the
    // document (one sheet) and one out of memory among its pages (many).
    for (const QString& pdf :
         {QStringLiteral("--pdf '%1'"), QStringLiteral("--pdf '%1' --sheets 30 --solutions")}) {
        SCOPED_TRACE(pdf.toStdString());
        int ohneSpeicher = 0;
        for (int kib = sicher;; kib += 4 * MB) {
            SCOPED_TRACE(kib);
            Schreiben(ziel, "old");
            const TLauf l = begrenzt(kib, pdf.arg(ziel));
            if (l.Code == 0) {
                EXPECT_TRUE(Lesen(ziel).startsWith("%PDF"));
                break;
            }
            gesagt(l);
            ++ohneSpeicher;
            ASSERT_LT(kib, basis + 1024 * MB) << "no PDF under any limit";
        }
        EXPECT_GT(ohneSpeicher, 0) << "every limit tried was enough for the whole PDF";
    }
}

// A worksheet its owner protected with chmod 444 is not replaced by any writer (File > Save
// uses the same one): one sentence names it, exit status 1, and it stays as it was. This holds
// for root too, whom the system would let write it.
TEST_F(Stapel, AReadOnlyFileIsNotReplaced) {
    const QString ziel = Pfad("vorlage.out");
    for (const TSchreibmodus& m : Schreibmodi) {
        Schreiben(ziel, "old");
        ASSERT_TRUE(
            QFile::setPermissions(ziel, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const TLauf l = Starten({QString::fromLatin1(m.option), ziel});
        EXPECT_EQ(l.Code, 1) << m.option;
        EXPECT_TRUE(l.Fehler.contains(QStringLiteral("\"%1\"").arg(ziel))) << l.Fehler;
        EXPECT_TRUE(l.Fehler.contains(QString::fromLocal8Bit(std::strerror(EACCES)))) << l.Fehler;
        EXPECT_EQ(l.Fehler.count(QChar('\n')), 1) << l.Fehler;
        EXPECT_EQ(Lesen(ziel), "old") << m.option;
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(ziel).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0444u) << m.option;
        EXPECT_TRUE(QDir(ordner.path())
                        .entryList({QStringLiteral(".vorlage.out*")}, QDir::Hidden | QDir::Files)
                        .isEmpty());
        QFile::remove(ziel);
    }
}

// As a user who is not root, in a folder of their own: their protected file is refused, and
// a file of another user in a group of theirs keeps its group and mode when they replace it.
TEST_F(Stapel, AnotherUserKeepsTheGroupAndIsRefusedAProtectedFile) {
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "running as another user needs root and setpriv";
    constexpr uid_t Niemand = 65534; // nobody and nogroup
    constexpr gid_t Gruppe = 100;    // a further group of the user: users
    ASSERT_TRUE(QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner | QFile::ExeGroup |
                                                         QFile::ExeOther));
    const QString eigen = Pfad("niemand");
    ASSERT_TRUE(QDir().mkpath(eigen));
    ASSERT_EQ(::chown(QFile::encodeName(eigen).constData(), Niemand, Niemand), 0);
    const auto datei = [&](const char* name, uid_t besitzer, gid_t gruppe, mode_t rechte) {
        const QString pfad = eigen + QLatin1Char('/') + QLatin1String(name);
        Schreiben(pfad, "old");
        EXPECT_EQ(::chown(QFile::encodeName(pfad).constData(), besitzer, gruppe), 0);
        EXPECT_EQ(::chmod(QFile::encodeName(pfad).constData(), rechte), 0);
        return pfad;
    };
    const QString geschuetzt = datei("geschuetzt.zkb", Niemand, Niemand, 0444);
    const QString gemeinsam = datei("gemeinsam.zkb", 0, Gruppe, 0664);
    const auto alsNiemand = [&](const QString& ziel) {
        TArt art;
        art.Env = {{QStringLiteral("HOME"), eigen},
                   {QStringLiteral("XDG_CONFIG_HOME"), eigen + QStringLiteral("/konfig")}};
        art.Shell =
            QStringLiteral("exec setpriv --reuid=%1 --regid=%1 --groups=%2 \"$0\" --save '%3'")
                .arg(Niemand)
                .arg(Gruppe)
                .arg(ziel);
        return Starten({}, art);
    };

    const TLauf refused = alsNiemand(geschuetzt);
    EXPECT_EQ(refused.Code, 1);
    EXPECT_TRUE(refused.Fehler.contains(geschuetzt)) << refused.Fehler;
    EXPECT_TRUE(refused.Fehler.contains(QString::fromLocal8Bit(std::strerror(EACCES))))
        << refused.Fehler;
    EXPECT_EQ(Lesen(geschuetzt), "old");

    const TLauf ersetzt = alsNiemand(gemeinsam);
    EXPECT_EQ(ersetzt.Code, 0) << ersetzt.Fehler;
    EXPECT_TRUE(Lesen(gemeinsam).startsWith("[Ziffernkorb 3.2]"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(gemeinsam).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, Niemand); // root's ownership is not the user's to give
    EXPECT_EQ(st.st_gid, Gruppe);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
}

// "-" is standard output; a failed write there is said and ends with exit status 1.
TEST_F(Stapel, StandardOutputTakesAnyOutputAndAFailedWriteIsSaid) {
    for (const TSchreibmodus& m : Schreibmodi) {
        TArt art;
        art.AusgabeDatei = Pfad("aus");
        const TLauf l = Starten({QString::fromLatin1(m.option), QStringLiteral("-")}, art);
        EXPECT_EQ(l.Code, 0) << m.option << l.Fehler;
        EXPECT_TRUE(Lesen(Pfad("aus")).startsWith(m.anfang)) << m.option;
    }
    EXPECT_TRUE(Lesen(Pfad("aus")).contains("\n")); // the worksheet is whole, not a line
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    for (const QStringList& argumente :
         {QStringList{QStringLiteral("--problems")}, QStringList{QStringLiteral("--help")},
          QStringList{QStringLiteral("-V")},
          QStringList{QStringLiteral("--pdf"), QStringLiteral("-")},
          QStringList{QStringLiteral("--png"), QStringLiteral("-")},
          QStringList{QStringLiteral("--save"), QStringLiteral("-")}}) {
        TArt art;
        art.AusgabeDatei = QStringLiteral("/dev/full");
        const TLauf l = Starten(argumente, art);
        EXPECT_EQ(l.Code, 1) << argumente.join(' ');
        EXPECT_TRUE(l.Fehler.contains(QStringLiteral("standard output"))) << l.Fehler;
        EXPECT_TRUE(l.Fehler.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << l.Fehler;
    }
}

// A FIFO's reader gets the whole PDF, and the FIFO stays a FIFO.
TEST_F(Stapel, AFifoReaderReceivesTheCompletePdf) {
    const QByteArray fifo = QFile::encodeName(Pfad("rohr"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    QByteArray gelesen;
    std::thread leser([&] {
        QFile f(QString::fromLocal8Bit(fifo));
        if (f.open(QIODevice::ReadOnly))
            gelesen = f.readAll();
    });
    const TLauf l = Starten({QStringLiteral("--pdf"), QString::fromLocal8Bit(fifo),
                             QStringLiteral("--sheets"), QStringLiteral("3")});
    leser.join();
    EXPECT_EQ(l.Code, 0) << l.Fehler;
    Schreiben(Pfad("gelesen.pdf"), gelesen);
    EXPECT_EQ(Seiten(Pfad("gelesen.pdf")).size(), 3);
    EXPECT_TRUE(gelesen.trimmed().endsWith("%%EOF"));
    struct stat st {};
    ASSERT_EQ(::stat(fifo.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// Every writer writes through a symbolic link to its target and keeps the link.
TEST_F(Stapel, SymbolicLinksAreWrittenThrough) {
    for (const TSchreibmodus& m : Schreibmodi) {
        Schreiben(Pfad("ziel.out"), "old");
        QFile::remove(Pfad("verweis.out"));
        ASSERT_TRUE(QFile::link(Pfad("ziel.out"), Pfad("verweis.out")));
        const TLauf l = Starten({QString::fromLatin1(m.option), Pfad("verweis.out")});
        EXPECT_EQ(l.Code, 0) << m.option << l.Fehler;
        EXPECT_TRUE(QFileInfo(Pfad("verweis.out")).isSymLink()) << m.option;
        EXPECT_TRUE(Lesen(Pfad("ziel.out")).startsWith(m.anfang)) << m.option;
    }
}

// FILE "-" is standard input; options may follow FILE.
TEST_F(Stapel, WorksheetFromStandardInputAndOptionsAfterFile) {
    const QString liste = BlattSpeichern(QStringLiteral("blatt.zkb"));
    TArt art;
    art.Eingabe = Lesen(Pfad("blatt.zkb"));
    const TLauf l = Starten({QStringLiteral("--problems"), QStringLiteral("-")}, art);
    EXPECT_EQ(l.Code, 0) << l.Fehler;
    EXPECT_EQ(l.Aus, liste);
    const TLauf hinten = Starten({Pfad("blatt.zkb"), QStringLiteral("--problems")});
    EXPECT_EQ(hinten.Code, 0) << hinten.Fehler;
    EXPECT_EQ(hinten.Aus, liste);
    const TLauf neu =
        Starten({Pfad("blatt.zkb"), QStringLiteral("--problems"), QStringLiteral("--new"),
                 QStringLiteral("--seed"), QStringLiteral("1")});
    EXPECT_EQ(neu.Code, 0);
    EXPECT_NE(neu.Aus, liste);
}

// Names that are not valid UTF-8 are opened and written exactly as given.
TEST_F(Stapel, FileNamesAreBytes) {
    const QString liste = BlattSpeichern(QStringLiteral("blatt.zkb"));
    TArt art;
    art.Shell = QStringLiteral(R"(cp blatt.zkb $'latin\xe4.zkb' &&
        "$0" --png $'out\xff.png' $'latin\xe4.zkb' && exec "$0" --problems $'latin\xe4.zkb')");
    const TLauf l = Starten({}, art);
    EXPECT_EQ(l.Code, 0) << l.Fehler;
    EXPECT_EQ(l.Aus, liste);
    const std::filesystem::path ordnerPfad(QFile::encodeName(ordner.path()).toStdString());
    EXPECT_TRUE(std::filesystem::exists(ordnerPfad / "out\xff.png"));
    EXPECT_FALSE(std::filesystem::exists(ordnerPfad / "out\xef\xbf\xbd.png"));
    art.Shell = QStringLiteral(R"(exec "$0" --problems $'fehlt\xe4.zkb')");
    const TLauf fehlt = Starten({}, art);
    EXPECT_EQ(fehlt.Code, 1);
    EXPECT_TRUE(fehlt.Fehler.contains(QStringLiteral("there is no such file"))) << fehlt.Fehler;
}

// The window without a display ends with one sentence, not Qt's abort.
TEST_F(Stapel, TheWindowWithoutADisplaySaysSoInOneSentence) {
    for (const QStringList& argumente : {QStringList{}, QStringList{Pfad("blatt.zkb")}}) {
        const TLauf l = Starten(argumente);
        EXPECT_EQ(l.Code, 1) << l.Fehler;
        EXPECT_TRUE(l.Fehler.contains(QStringLiteral("no display"))) << l.Fehler;
        EXPECT_EQ(l.Fehler.count(QChar('\n')), 1) << l.Fehler;
    }
}

// The page is laid out on the locale's paper or the one named, in the PDF and the image alike.
TEST_F(Stapel, PaperOfTheLocaleOrTheOneNamed) {
    const QSizeF a4(595, 842), letter(612, 792), a5(420, 595);
    const struct {
        const char *lcPaper, *lang, *papier;
        QSizeF seite;
        bool quer = false;
    } faelle[] = {
        {"", "de_DE.UTF-8", "", a4},
        {"", "en_US.UTF-8", "", letter},
        {"en_CA.UTF-8", "de_DE.UTF-8", "", letter},
        {"de_DE.UTF-8", "en_US.UTF-8", "", a4},
        {"", "de_DE.UTF-8", "Letter", letter},
        {"", "en_US.UTF-8", "a5", a5},
        // Turned sideways, the locale's paper and the one named alike.
        {"", "de_DE.UTF-8", "", a4.transposed(), true},
        {"", "en_US.UTF-8", "", letter.transposed(), true},
        {"", "de_DE.UTF-8", "A5", a5.transposed(), true},
    };
    QSize a4Bild;
    for (const auto& f : faelle) {
        TArt art;
        art.Env = {{QStringLiteral("LC_ALL"), {}},
                   {QStringLiteral("LC_PAPER"), QString::fromLatin1(f.lcPaper)},
                   {QStringLiteral("LANG"), QString::fromLatin1(f.lang)}};
        QStringList papier;
        if (*f.papier)
            papier << QStringLiteral("--paper") << QString::fromLatin1(f.papier);
        if (f.quer)
            papier << QStringLiteral("--landscape");
        const QString fall =
            QStringLiteral("%1|%2|%3|%4").arg(f.lcPaper, f.lang, f.papier).arg(f.quer);
        ASSERT_EQ(Starten(QStringList{QStringLiteral("--pdf"), Pfad("p.pdf")} + papier, art).Code,
                  0);
        const QSizeF seite = Seitengroesse(Pfad("p.pdf"));
        EXPECT_NEAR(seite.width(), f.seite.width(), 1) << fall;
        EXPECT_NEAR(seite.height(), f.seite.height(), 1) << fall;
        ASSERT_EQ(Starten(QStringList{QStringLiteral("--png"), Pfad("p.png")} + papier, art).Code,
                  0);
        // The image is the printable area (the paper less its margins) and a 30-pixel border.
        const QSize bild = QImageReader(Pfad("p.png")).size() - QSize(60, 60);
        if (f.seite == a4)
            a4Bild = bild;
        const double rand = 2 * 10 / 72.0 * 96; // 10 points of margin on either side
        EXPECT_NEAR((bild.width() + rand) / (bild.height() + rand),
                    f.seite.width() / f.seite.height(), 0.01)
            << fall;
        if (f.seite == a5 && a4Bild.isValid()) {
            EXPECT_NEAR(bild.width() + rand, (a4Bild.width() + rand) / std::sqrt(2.0), 4);
        }
    }
}

// A page turned sideways is laid out as the window lays it out on turned paper: fewer rows
// and more columns, listed and saved as they stand.
TEST_F(Stapel, LandscapeLaysThePageOutOnTheTurnedPaper) {
    const auto einrichten = [](TArbeitsblatt& w, QPageLayout::Orientation lage) {
        ZufallFesterStartwert(5);
        StapelblattEinrichten(w, QPageSize(QPageSize::A4), lage);
        ZufallFreigeben();
    };
    TArbeitsblatt hoch, quer;
    einrichten(hoch, QPageLayout::Portrait);
    einrichten(quer, QPageLayout::Landscape);
    EXPECT_GT(quer.Blatt.PapierBreite, quer.Blatt.PapierHoehe);
    EXPECT_LT(quer.Seite->Zeilenzahl, hoch.Seite->Zeilenzahl);
    EXPECT_GT(quer.Seite->Spaltenzahl, hoch.Seite->Spaltenzahl);

    const QStringList a4 = {QStringLiteral("--seed"), QStringLiteral("5"),
                            QStringLiteral("--paper"), QStringLiteral("A4")};
    const TLauf liste =
        Starten(QStringList{QStringLiteral("--problems"), QStringLiteral("--landscape")} + a4);
    ASSERT_EQ(liste.Code, 0) << liste.Fehler;
    EXPECT_EQ(liste.Aus, AufgabenListe(quer.Seite.get()));
    EXPECT_NE(liste.Aus, AufgabenListe(hoch.Seite.get()));
    ASSERT_EQ(Starten(QStringList{QStringLiteral("--save"), Pfad("quer.zkb"),
                                  QStringLiteral("--landscape")} +
                      a4)
                  .Code,
              0);
    EXPECT_EQ(Lesen(Pfad("quer.zkb")).toStdString(), serialize(quer.Datei()));
}

// A preferred count that runs off the paper is printed as chosen, and the run says how much of
// it lies outside, once, in every mode; a page that fits says nothing.
TEST_F(Stapel, RowsAndColumnsOutsideThePaperAreSaid) {
    {
        TArbeitsblatt w;
        StapelblattEinrichten(w, QPageSize(QPageSize::A4));
        TSeitenwahl s = w.Seitenwahl();
        s.RBGenauFestlegen = true;
        s.UDZeilen = 40;
        s.UDSpalten = 9;
        w.SeitenwahlAendern(s);
        Schreiben(Pfad("gross.zkb"), QByteArray::fromStdString(serialize(w.Datei())));
    }
    const QString a4[] = {QStringLiteral("--paper"), QStringLiteral("A4")};
    for (const QStringList& modus :
         {QStringList{QStringLiteral("--problems")},
          QStringList{QStringLiteral("--pdf"), Pfad("gross.pdf"), QStringLiteral("--sheets"),
                      QStringLiteral("2"), QStringLiteral("--solutions")},
          QStringList{QStringLiteral("--png"), Pfad("gross.png")},
          QStringList{QStringLiteral("--save"), Pfad("wieder.zkb")}}) {
        const TLauf l = Starten(modus + QStringList{a4[0], a4[1], Pfad("gross.zkb")});
        ASSERT_EQ(l.Code, 0) << modus.join(u' ') << ": " << l.Fehler;
        const QStringList zeilen = l.Fehler.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(zeilen.size(), 1) << modus.join(u' ') << ": " << l.Fehler;
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^ziffernkorb: The page does not fit on the paper: "
                                              "[1-9]\\d* of the 40 rows and [1-9] of the 9 columns "
                                              "lie outside it.$"))
                .match(zeilen[0])
                .hasMatch())
            << zeilen[0];
        if (modus[0] == QStringLiteral("--problems")) {
            EXPECT_EQ(l.Aus.count(u'\n'), 40 * 9) << "every problem is listed";
        }
    }
    const TLauf passt = Starten({QStringLiteral("--problems"), a4[0], a4[1]});
    EXPECT_EQ(passt.Code, 0);
    EXPECT_TRUE(passt.Fehler.isEmpty()) << passt.Fehler;
}

// The mixed sheet of class 4 on A7: what the paper leaves no room for is said on standard
// error, once, in the order the page tells it; on A4 it fits and nothing is said.
TEST_F(Stapel, GroupsThatDoNotFitOnThePaperAreSaid) {
    const QStringList vorlage{QStringLiteral("--template"), QStringLiteral("class4-mixed"),
                              QStringLiteral("--seed"), QStringLiteral("3")};
    const TLauf a7 = Starten(QStringList{QStringLiteral("--pdf"), Pfad("a7.pdf"),
                                         QStringLiteral("--paper"), QStringLiteral("A7")} +
                             vorlage);
    ASSERT_EQ(a7.Code, 0) << a7.Fehler;
    const QStringList zeilen = a7.Fehler.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(zeilen,
              (QStringList{
                  QStringLiteral("ziffernkorb: Line 1 of the heading, \"Plus, minus, times and "
                                 "divide\", is wider than the space between the margins; it is "
                                 "wrapped."),
                  QStringLiteral("ziffernkorb: Only 1 of the 3 rows of group 1 fit on the paper; "
                                 "the others are left off."),
                  QStringLiteral("ziffernkorb: Group 2 does not fit on the paper; it is left off."),
                  QStringLiteral("ziffernkorb: Group 3 does not fit on the paper; it is left off."),
                  zeilen.value(4)}));
    EXPECT_TRUE(zeilen.value(4).startsWith(
        QStringLiteral("ziffernkorb: No problem of group 1 fits between the margins, so the "
                       "group shows none: its problems need ")))
        << zeilen.value(4);
    const TLauf a4 = Starten(
        QStringList{QStringLiteral("--problems"), QStringLiteral("--paper"), QStringLiteral("A4")} +
        vorlage);
    ASSERT_EQ(a4.Code, 0);
    EXPECT_TRUE(a4.Fehler.isEmpty()) << a4.Fehler;
}

// The shuffled answers of a worksheet are printed in one order: on its solution sheet as on
// its problem sheet, and in every run that prints it, whatever the clock seeds.
TEST_F(Stapel, ShuffledAnswersFollowTheProblemsOfTheFile) {
    ZufallFesterStartwert(3);
    {
        TArbeitsblatt w;
        StapelblattEinrichten(w, QPageSize(QPageSize::A4));
        TSeitenwahl s = w.Seitenwahl();
        s.CBLoesungen = s.CBLoesungenDurcheinander = true;
        w.SeitenwahlAendern(s);
        Schreiben(Pfad("gemischt.zkb"), QByteArray::fromStdString(serialize(w.Datei())));
    }
    ZufallFreigeben();
    // The answers of each page, in reading order.
    const auto antworten = [&](const QString& pdf) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        p.waitForFinished(Wartefrist);
        QStringList seiten;
        for (const QString& seite : QString::fromUtf8(p.readAllStandardOutput()).split(u'\f')) {
            QStringList liste;
            for (const auto& m : QRegularExpression(QStringLiteral(R"(\S+;)")).globalMatch(seite))
                liste << m.captured(0);
            if (!liste.isEmpty())
                seiten << liste.join(u' ');
        }
        return seiten;
    };
    QStringList erste;
    for (const QString& pdf : {QStringLiteral("a.pdf"), QStringLiteral("b.pdf")}) {
        const TLauf l =
            Starten({QStringLiteral("--pdf"), Pfad(pdf), QStringLiteral("--solutions"),
                     QStringLiteral("--paper"), QStringLiteral("A4"), Pfad("gemischt.zkb")});
        ASSERT_EQ(l.Code, 0) << l.Fehler;
        const QStringList seiten = antworten(Pfad(pdf));
        ASSERT_EQ(seiten.size(), 2) << pdf;
        EXPECT_EQ(seiten[0], seiten[1]) << "solution sheet and problem sheet of " << pdf;
        if (erste.isEmpty())
            erste = seiten;
        EXPECT_EQ(seiten, erste) << pdf;
    }
}

// --save writes the worksheet in the newest layout as File > Save does; with --new a new
// problem set first; without FILE the default settings.
TEST_F(Stapel, SaveWritesTheNewestLayout) {
    const QString liste = BlattSpeichern(QStringLiteral("blatt.zkb"));
    const auto probleme = [&](const QString& datei) {
        const TLauf l = Starten({QStringLiteral("--problems"), datei});
        EXPECT_EQ(l.Code, 0) << l.Fehler;
        return l.Aus;
    };
    ASSERT_EQ(Starten({QStringLiteral("--save"), Pfad("neu.zkb"), Pfad("blatt.zkb")}).Code, 0);
    EXPECT_TRUE(Lesen(Pfad("neu.zkb")).startsWith("[Ziffernkorb 3.2]"));
    EXPECT_EQ(probleme(Pfad("neu.zkb")), liste);

    ASSERT_EQ(Starten({QStringLiteral("--save"), Pfad("anders.zkb"), QStringLiteral("--new"),
                       QStringLiteral("--seed"), QStringLiteral("5"), Pfad("blatt.zkb")})
                  .Code,
              0);
    const QString anders = probleme(Pfad("anders.zkb"));
    EXPECT_NE(anders, liste);
    EXPECT_EQ(anders.count(QChar('\n')), liste.count(QChar('\n')));

    const TLauf standard = Starten({QStringLiteral("--save"), Pfad("standard.zkb")});
    EXPECT_EQ(standard.Code, 0) << standard.Fehler;
    EXPECT_FALSE(probleme(Pfad("standard.zkb")).isEmpty());

    const TLauf fehlt = Starten({QStringLiteral("--save"), Pfad("x.zkb"), Pfad("fehlt.zkb")});
    EXPECT_EQ(fehlt.Code, 1);
    EXPECT_FALSE(QFile::exists(Pfad("x.zkb")));
}

// A worksheet of addition only, saved by an editor that puts a UTF-8 byte-order mark in front:
// it opens as the same worksheet without the mark, not with its settings shifted by one.
TEST_F(Stapel, AByteOrderMarkInFrontIsSkipped) {
    const QByteArray mit = Lesen(QStringLiteral(ZK_TESTDATEN "/byte-order-mark.zkb"));
    ASSERT_TRUE(mit.startsWith("\xEF\xBB\xBF[Ziffernkorb 3.2]"));
    Schreiben(Pfad("mit.zkb"), mit);
    Schreiben(Pfad("ohne.zkb"), mit.mid(3));
    QString liste;
    for (const char* name : {"ohne", "mit"}) {
        const QString datei = Pfad(QString::fromLatin1(name) + QStringLiteral(".zkb"));
        const TLauf l = Starten(
            {QStringLiteral("--problems"), QStringLiteral("--seed"), QStringLiteral("4"), datei});
        EXPECT_EQ(l.Code, 0) << name << l.Fehler;
        EXPECT_TRUE(l.Fehler.isEmpty()) << name << l.Fehler;
        EXPECT_TRUE(l.Aus.contains(QStringLiteral(" + "))) << name << l.Aus;
        EXPECT_FALSE(l.Aus.contains(QStringLiteral(" - ")) || l.Aus.contains(QStringLiteral("!")))
            << name << l.Aus;
        if (liste.isEmpty())
            liste = l.Aus;
        EXPECT_EQ(l.Aus, liste) << name;
        ASSERT_EQ(Starten({QStringLiteral("--save"), Pfad(QStringLiteral("neu-") + name),
                           QStringLiteral("--seed"), QStringLiteral("4"), datei})
                      .Code,
                  0);
    }
    EXPECT_EQ(Lesen(Pfad("neu-mit")), Lesen(Pfad("neu-ohne")));
    // The settings as they were saved; the page of the fixture is empty and now filled.
    ASSERT_TRUE(mit.endsWith("\r\n\r\n 0 \r\n"));
    EXPECT_TRUE(Lesen(Pfad("neu-mit")).startsWith(mit.mid(3).chopped(5)));
}

} // namespace

// Every batch mode runs in a program that has no QApplication and links no QtWidgets: a widget
// made on the way would end the run ("Must construct a QApplication before a QWidget").
TEST_F(Stapel, EveryModeRunsWithoutAnyWidget) {
    ASSERT_FALSE(QCoreApplication::instance()->inherits("QApplication"));
    const QString blatt = Pfad(QStringLiteral("w.zkb"));
    BlattSpeichern(QStringLiteral("w.zkb"));
    const auto befehl = [&](TBefehl::TModus modus, const char* ausgabe) {
        TBefehl b;
        b.Modus = modus;
        b.Ausgabe = Pfad(QString::fromLatin1(ausgabe)).toStdString();
        b.Datei = blatt.toStdString();
        b.Startwert = 3;
        b.Loesungsblaetter = true;
        b.Blaetter = 2;
        return b;
    };
    const struct {
        TBefehl Befehl;
        const char* Ausgabe;
    } faelle[] = {
        {befehl(TBefehl::Pdf, "o.pdf"), "o.pdf"},
        {befehl(TBefehl::Png, "o.png"), "o.png"},
        {befehl(TBefehl::Speichern, "o.zkb"), "o.zkb"},
        {befehl(TBefehl::Aufgaben, "-"), nullptr},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(StapelAusfuehren(f.Befehl), 0) << f.Befehl.Modus;
        if (f.Ausgabe) {
            EXPECT_GT(QFileInfo(Pfad(QString::fromLatin1(f.Ausgabe))).size(), 0) << f.Ausgabe;
        }
    }
    ZufallFreigeben();
}

// A page saved on small paper and opened on wider paper: each stored row ends with the hidden
// problem it handed on to the next row, and that problem must not come into view as well.
TEST_F(Stapel, WiderPaperShowsNoStoredProblemTwice) {
    ZufallFesterStartwert(5);
    {
        TArbeitsblatt w;
        StapelblattEinrichten(w, *PapierNachName(QStringLiteral("A5")));
        TAufgabenwahl a = w.Aufgabenwahl();
        a.CBPluskommtvor = true;
        a.CBMalkommtvor = false;
        w.AufgabenwahlMerken(a);
        w.Pruefen();
        w.NeueAufgaben();
        Schreiben(Pfad("a5.zkb"), QByteArray::fromStdString(serialize(w.Datei())));
    }
    ZufallFreigeben();
    // New problems fill the places the file does not; one may repeat a stored problem by
    // chance, so only the stored ones, those A5 shows, are counted.
    QStringList gespeichert;
    for (const char* papier : {"A5", "A4", "Letter", "A3"}) {
        const TLauf l =
            Starten({QStringLiteral("--problems"), QStringLiteral("--seed"), QStringLiteral("3"),
                     QStringLiteral("--paper"), QString::fromLatin1(papier), Pfad("a5.zkb")});
        ASSERT_EQ(l.Code, 0) << papier << l.Fehler;
        const QStringList zeilen = l.Aus.split(QChar('\n'), Qt::SkipEmptyParts);
        ASSERT_GT(zeilen.size(), 20) << papier;
        ASSERT_TRUE(zeilen.front().contains(QStringLiteral(" + "))) << zeilen.front();
        if (gespeichert.isEmpty())
            gespeichert = zeilen;
        for (const QString& aufgabe : gespeichert)
            EXPECT_EQ(zeilen.count(aufgabe), 1) << papier << ": " << aufgabe;
    }
}

// A worksheet with written division whose stored intervals break the rules (digits and zeroes
// backwards, a divisor longer than the dividend) opens as the settings window's adjustments
// leave it: three-digit numbers with two zeroes, never "Error!", and --save writes those
// intervals.
TEST_F(Stapel, BackwardIntervalsAreAdjustedOnOpening) {
    {
        TArbeitsblatt w;
        StapelblattEinrichten(w, Ortspapier());
        TAufgabenwahl a = w.Aufgabenwahl();
        a.CBMalkommtvor = false;
        a.CBGeteiltkommtvor = true;
        a.GeteiltArt = TGeteiltArt::Schriftlich;
        a.Rest = TDreiwahl::nein;
        a.UDMinErgDivision = 5;
        a.EMinErgDivision = "5";
        const int intervalle[] = {3, 3, 2, 3, 4, 1, 2, 0}; // dividend, then divisor
        for (int i = 0; i < 8; ++i)
            a.UDStellenIntervall[9 + i] = intervalle[i];
        w.AufgabenwahlMerken(a);
        Schreiben(Pfad("rueckwaerts.zkb"), QByteArray::fromStdString(serialize(w.Datei())));
    }
    const TLauf l =
        Starten({QStringLiteral("--problems"), QStringLiteral("--new"), QStringLiteral("--seed"),
                 QStringLiteral("3"), Pfad("rueckwaerts.zkb")});
    ASSERT_EQ(l.Code, 0) << l.Fehler;
    const QStringList zeilen = l.Aus.split(QChar('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(zeilen.size(), 10);
    const QRegularExpression form(QStringLiteral(R"(^[1-9]00 : [1-9]00 = \[?[5-9]\]?$)"));
    for (const QString& z : zeilen)
        EXPECT_TRUE(form.match(z).hasMatch()) << z;

    ASSERT_EQ(Starten({QStringLiteral("--save"), Pfad("neu.zkb"), Pfad("rueckwaerts.zkb")}).Code,
              0);
    const TLeseErgebnis neu = parse(Lesen(Pfad("neu.zkb")).toStdString());
    ASSERT_TRUE(neu.Datei);
    const auto& p = neu.Datei->Einstellungen.UDStellenIntervall;
    EXPECT_EQ(std::vector<int>(p.begin() + 9, p.end()), (std::vector<int>{3, 3, 2, 2, 3, 3, 2, 2}));
}

// Every ready-made worksheet makes problems, never an error, whatever the seed.
TEST(Vorlagen, EveryReadyMadeWorksheetListsProblemsWithoutAnError) {
    ASSERT_GE(Vorlagen().size(), 20u);
    for (const TVorlage& v : Vorlagen()) {
        for (std::uint64_t startwert = 1; startwert <= 20; ++startwert) {
            ZufallFesterStartwert(startwert);
            TArbeitsblatt w;
            StapelblattEinrichten(w, *PapierNachName(QStringLiteral("A4")));
            w.VorlageAnwenden(v);
            ASSERT_TRUE(w.Seite);
            const QString liste = AufgabenListe(w.Seite.get());
            ASSERT_GT(liste.count(QChar('=')), 10) << v.Name;
            ASSERT_FALSE(liste.contains(QStringLiteral("Error!")))
                << v.Name << ", seed " << startwert << ":\n"
                << liste.toStdString();
            ASSERT_EQ(w.Gruppenzahl(), std::max<int>(1, static_cast<int>(v.Gruppen.size())))
                << v.Name;
            // Every group shows problems.
            EXPECT_EQ(liste.count(QStringLiteral("\n\n")), w.Gruppenzahl() - 1) << v.Name;
            EXPECT_EQ(w.Seitenwahl().MUeberschrift,
                      std::vector<std::string>{v.UeberschriftUebersetzt().toStdString()});
            EXPECT_TRUE(w.Dateiname.isEmpty());
            EXPECT_FALSE(w.Geaendert());
        }
    }
    ZufallFreigeben();
}

TEST_F(Stapel, ReadyMadeWorksheetsByName) {
    const TLauf liste = Starten({QStringLiteral("--template"), QStringLiteral("list")});
    ASSERT_EQ(liste.Code, 0) << liste.Fehler;
    const QStringList zeilen = liste.Aus.split(QChar('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), static_cast<qsizetype>(Vorlagen().size()));
    EXPECT_EQ(zeilen.front(), "class1-plus-10\tclass 1\tAddition within 10");

    const TLauf l =
        Starten({QStringLiteral("--problems"), QStringLiteral("--template"),
                 QStringLiteral("class1-plus-10"), QStringLiteral("--seed"), QStringLiteral("1")});
    ASSERT_EQ(l.Code, 0) << l.Fehler;
    EXPECT_EQ(l.Aus.count(QStringLiteral(" + ")), l.Aus.count(QChar('\n')));

    // A name that is no template, and a template with a file or with another option.
    const struct {
        QStringList argumente;
        const char* satz;
    } fehler[] = {
        {{"--problems", "--template", "class9"}, "no ready-made worksheet \"class9\""},
        {{"--problems", "--template", "class1-plus-10", "a.zkb"}, "not both"},
        {{"--template", "list", "--new"}, "--template list stands alone"},
    };
    for (const auto& f : fehler) {
        const TLauf e = Starten(f.argumente);
        EXPECT_EQ(e.Code, 2) << f.argumente.join(' ');
        EXPECT_TRUE(e.Fehler.contains(QString::fromUtf8(f.satz))) << e.Fehler;
        EXPECT_TRUE(e.Aus.isEmpty());
    }
}

// A worksheet of three groups: the listing takes them in order with a blank line between
// them; the other modes take it as any worksheet (new sheets, solutions, sheet numbers).
TEST_F(Stapel, GroupsAreListedInOrderAndPrintedAsAnyWorksheet) {
    ZufallFesterStartwert(5);
    TArbeitsblatt w;
    StapelblattEinrichten(w, Ortspapier());
    w.GruppenzeilenSetzen(0, 2);
    w.GruppeBeschriften(0, QStringLiteral("1. Rechne im Kopf."));
    const auto dazu = [&](bool plus, std::int32_t zeilen, const QString& beschriftung) {
        TAufgabenwahl a;
        a.CBMalkommtvor = false;
        (plus ? a.CBPluskommtvor : a.CBMinuskommtvor) = true;
        w.GruppeHinzufuegen(a, beschriftung, zeilen);
    };
    dazu(true, 3, QStringLiteral("2. Addiere."));
    dazu(false, 0, QStringLiteral("3. Subtrahiere."));
    w.NeueAufgaben();
    const QString liste = AufgabenListe(w.Seite.get());
    const QByteArray bytes = QByteArray::fromStdString(serialize(w.Datei()));
    Schreiben(Pfad("drei.zkb"), bytes);
    ZufallFreigeben();

    const TLauf l = Starten({QStringLiteral("--problems"), Pfad("drei.zkb")});
    ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
    EXPECT_EQ(l.Aus, liste);
    const QStringList gruppen = l.Aus.split(QStringLiteral("\n\n"));
    ASSERT_EQ(gruppen.size(), 3);
    const char zeichen[] = {'x', '+', '-'};
    for (int g = 0; g < 3; ++g) {
        const QStringList zeilen = gruppen[g].split(QChar('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(zeilen.size(), w.Seite->Gruppen[g].Zeilenzahl * w.Seite->Gruppen[g].Spaltenzahl);
        for (const QString& z : zeilen)
            EXPECT_TRUE(z.contains(QStringLiteral(" %1 ").arg(zeichen[g]))) << z.toStdString();
    }

    ASSERT_EQ(Starten({QStringLiteral("--save"), Pfad("wieder.zkb"), Pfad("drei.zkb")}).Code, 0);
    EXPECT_EQ(Lesen(Pfad("wieder.zkb")), bytes);
    const TLauf pdf = Starten(
        {QStringLiteral("--pdf"), Pfad("drei.pdf"), QStringLiteral("--sheets"), QStringLiteral("2"),
         QStringLiteral("--solutions"), QStringLiteral("--sheet-numbers"), Pfad("drei.zkb")});
    ASSERT_EQ(pdf.Code, 0) << pdf.Fehler.toStdString();
    const QStringList s = Seiten(Pfad("drei.pdf"));
    ASSERT_EQ(s.size(), 4);
    // The solution sheet comes before each sheet; the PDF's text has no blanks.
    EXPECT_TRUE(s[1].contains(QStringLiteral("2.Addiere."))) << s[1].toStdString();
    EXPECT_TRUE(s[1].contains(QStringLiteral("3.Subtrahiere.")));
    EXPECT_NE(s[1], s[3]); // the second sheet has new problems in every group
    const auto ziffern = [](const QString& t) {
        return std::count_if(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
    };
    EXPECT_GT(ziffern(s[0]), ziffern(s[1]) + 10);
    ASSERT_EQ(Starten({QStringLiteral("--png"), Pfad("drei.png"), Pfad("drei.zkb")}).Code, 0);
    EXPECT_FALSE(QImageReader(Pfad("drei.png")).read().isNull());
}
