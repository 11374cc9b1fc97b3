// The batch modes end to end: the built program is run as a user's script would run it.

#include "Main.h"
#include "Stapel.h"
#include "Start.h"
#include "UGSAufgabe.h"
#include "UZeichnen.h"
#include "Zufall.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

    // Runs the program with its own empty configuration, so no user's default settings count.
    // A run that takes longer than grenze milliseconds counts as hanging (code -1).
    TLauf Starten(const QStringList& argumente, int grenze = 60000) const {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), ordner.filePath(QStringLiteral("konfig")));
        env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the program chooses offscreen itself
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ZK_PROGRAMM), argumente);
        if (!p.waitForFinished(grenze)) {
            p.kill();
            p.waitForFinished();
            return {-1, {}, QStringLiteral("did not finish")};
        }
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    // The text of each page of a PDF, blanks removed (the extraction spaces them unevenly).
    static QStringList Seiten(const QString& pdf) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(60000);
        QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(QChar('\f'));
        if (!seiten.isEmpty() && seiten.back().trimmed().isEmpty())
            seiten.removeLast();
        for (QString& s : seiten)
            s.remove(QRegularExpression(QStringLiteral("\\s")));
        return seiten;
    }
};

TEST_F(Stapel, HelpAndVersionGoToStandardOutputOnly) {
    for (const QString& modus : {QStringLiteral("--help"), QStringLiteral("--version")}) {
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
    const auto aufgabe = [](int a, int b, int e, int rest, int art, int platz) {
        TGSAufgabe x;
        x.Operand1 = a;
        x.Operand2 = b;
        x.Ergebnis = e;
        x.Rest = rest;
        x.Rechenart = static_cast<std::uint8_t>(art);
        x.PlatzhalterPos = platz;
        return x;
    };
    TGSAufgabe fehler;
    fehler.Meldung = "No problem fits.";
    const struct {
        TGSAufgabe a;
        const char* zeile;
    } faelle[] = {
        {aufgabe(12, 5, 17, 0, 0, 2), "12 + [5] = 17"},
        {aufgabe(7, 3, 21, 0, 2, 1), "[7] x 3 = 21"},
        {aufgabe(17, 5, 3, 2, 3, 3), "17 : 5 = [3 R 2]"},
        {aufgabe(17, 5, 3, 2, 3, 1), "[17] : 5 = 3 R 2"},
        {aufgabe(-17, 5, -3, -2, 3, 3), "-17 : 5 = [-3 R -2]"},
        {aufgabe(1000, 2345, -1345, 0, 1, 3), "1000 - 2345 = [-1345]"},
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
    QString gespeichert;
    {
        ZufallFesterStartwert(11);
        TProgramm programm({}, TStartArt{false, false});
        OhneFenster(programm);
        gespeichert = AufgabenListe(*programm.Zeichnen);
        ASSERT_TRUE(programm.Zeichnen->DateiSpeichern(Pfad("blatt.zkb")).Ok());
        ZufallFreigeben();
    }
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
        TProgramm programm({}, TStartArt{false, false});
        OhneFenster(programm);
        programm.Hauptformular->CBMalkommtvor->setChecked(true);
        programm.Zeichnen->CBSchriftlich->setChecked(true);
        ASSERT_TRUE(programm.Zeichnen->DateiSpeichern(Pfad("schriftlich.zkb")).Ok());
        ASSERT_TRUE(QFile::copy(Pfad("schriftlich.zkb"), standard));
    }
    for (const QStringList& datei : {QStringList{Pfad("schriftlich.zkb")}, QStringList{}}) {
        for (const QStringList& modus : {QStringList{QStringLiteral("--problems")},
                                         QStringList{QStringLiteral("--png"), Pfad("s.png")},
                                         QStringList{QStringLiteral("--pdf"), Pfad("s.pdf")}}) {
            const TLauf l = Starten(modus + datei, 15000);
            EXPECT_EQ(l.Code, 0) << (modus + datei).join(' ') << l.Fehler;
            EXPECT_TRUE(l.Fehler.isEmpty()) << l.Fehler;
        }
        EXPECT_TRUE(Starten(QStringList{QStringLiteral("--problems")} + datei).Aus.contains(" x "));
    }
}

} // namespace
