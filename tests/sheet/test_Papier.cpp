// SPDX-License-Identifier: GPL-3.0-or-later
#include "Papier.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QSizeF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The C library's newlocale keeps the list it makes of LOCPATH's folders for good (glibc
// 2.36), and these tests point LOCPATH at locales of their own; the program sets no LOCPATH.
// LeakSanitizer takes this list of what not to report from the program it checks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:__argz_add_sep\nleak:__argz_create_sep\n";
}

namespace {

// Sets the environment variables for one test and puts them back afterwards.
class Umgebung {
public:
    ~Umgebung() {
        for (auto it = alt_.cbegin(); it != alt_.cend(); ++it)
            it.value().isNull() ? qunsetenv(it.key().constData())
                                : qputenv(it.key().constData(), it.value());
    }
    void Setzen(const char* name, const QByteArray& wert) {
        if (!alt_.contains(name))
            alt_.insert(name, qgetenv(name));
        wert.isEmpty() ? qunsetenv(name) : qputenv(name, wert);
    }

private:
    QMap<QByteArray, QByteArray> alt_;
};

// Locales that this machine need not have installed, so that the list of countries decides.
TEST(Ortspapier, LcAllThenLcPaperThenLangAndTheLetterCountries) {
    Umgebung u;
    u.Setzen("LOCPATH", "/nonexistent"); // no locale of the system's takes part
    const struct {
        const char *lcAll, *lcPaper, *lang;
        QPageSize::PageSizeId papier;
    } faelle[] = {
        {"", "", "en_US.UTF-8", QPageSize::Letter},
        {"", "", "fr_CA.UTF-8", QPageSize::Letter},
        {"", "", "es_MX", QPageSize::Letter},
        {"", "", "es_CL.UTF-8", QPageSize::Letter},
        {"", "", "en_PH.UTF-8", QPageSize::Letter},
        {"", "", "de_DE.UTF-8", QPageSize::A4},
        {"", "", "en_GB.UTF-8", QPageSize::A4},
        {"", "", "es_ES@euro", QPageSize::A4},
        {"", "", "en_us.utf8", QPageSize::Letter}, // territory in any case
        // LC_ALL overrides everything: a German in the US, an American in Germany.
        {"de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", QPageSize::A4},
        {"en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", QPageSize::Letter},
        // Else LC_PAPER comes before LANG.
        {"", "en_CA.UTF-8", "de_AT.UTF-8", QPageSize::Letter},
        {"", "de_CH.UTF-8", "en_US.UTF-8", QPageSize::A4},
        // No territory.
        {"", "", "C", QPageSize::A4},
        {"C.UTF-8", "", "en_US.UTF-8", QPageSize::A4},
        {"", "", "POSIX", QPageSize::A4},
        {"", "", "en", QPageSize::A4},
        {"", "", "en_", QPageSize::A4},
        {"", "", "en_USA", QPageSize::A4},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Ortspapier(f.lcAll, f.lcPaper, f.lang, QStringLiteral("/nonexistent")).id(),
                  f.papier)
            << f.lcAll << " | " << f.lcPaper << " | " << f.lang;
}

// With no locale set, the system's paper: the first name in libpaper's file.
TEST(Ortspapier, WithoutALocaleTheSystemsPapersize) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const struct {
        const char* inhalt; // null: no file
        QPageSize::PageSizeId papier;
    } faelle[] = {
        {"letter\n", QPageSize::Letter},
        {"# the paper of this system\n\n  a5  \n", QPageSize::A5},
        {"Legal", QPageSize::Legal},
        {"a4\n", QPageSize::A4},
        {"", QPageSize::A4},
        {"unknown-paper\n", QPageSize::A4},
        {nullptr, QPageSize::A4},
    };
    int i = 0;
    for (const auto& f : faelle) {
        const QString pfad = ordner.filePath(QString::number(i++));
        if (f.inhalt) {
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(f.inhalt);
        }
        EXPECT_EQ(Ortspapier("", "", "", pfad).id(), f.papier) << (f.inhalt ? f.inhalt : "none");
        // A locale that is set wins over the system's paper.
        EXPECT_EQ(Ortspapier("", "", "en_US", pfad).id(), QPageSize::Letter);
    }
}

TEST(Ortspapier, ReadsTheEnvironment) {
    Umgebung u;
    u.Setzen("LOCPATH", "/nonexistent");
    u.Setzen("LC_ALL", "de_DE.UTF-8");
    u.Setzen("LC_PAPER", "en_US.UTF-8");
    u.Setzen("LANG", "en_US.UTF-8");
    EXPECT_EQ(Ortspapier().id(), QPageSize::A4);
    u.Setzen("LC_ALL", "");
    EXPECT_EQ(Ortspapier().id(), QPageSize::Letter);
}

// The paper as `locale -k LC_PAPER` shows it for an environment, in millimetres.
QSize LocalePapier(const QMap<QString, QString>& variablen) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* n : {"LC_ALL", "LC_PAPER", "LANG", "LANGUAGE"})
        umgebung.remove(QString::fromLatin1(n));
    for (auto it = variablen.begin(); it != variablen.end(); ++it)
        if (!it.value().isEmpty())
            umgebung.insert(it.key(), it.value());
    QProcess locale;
    locale.setProcessEnvironment(umgebung);
    locale.start(QStringLiteral("locale"), {QStringLiteral("-k"), QStringLiteral("LC_PAPER")});
    if (!locale.waitForFinished(30000) || locale.exitCode() != 0)
        return {};
    const QString text = QString::fromLocal8Bit(locale.readAllStandardOutput());
    const auto zahl = [&](const char* name) {
        return QRegularExpression(QStringLiteral("^%1=(\\d+)$").arg(QLatin1String(name)),
                                  QRegularExpression::MultilineOption)
            .match(text)
            .captured(1)
            .toInt();
    };
    return {zahl("width"), zahl("height")};
}

// Locales the C library has: their own paper decides, even where the country list would not
// agree, and it is the paper the locale program shows for the same environment.
TEST(Ortspapier, TheCLibrarysPaperAsTheLocaleProgramShowsIt) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // Compiled for this test from the system's locale sources; de_US has the German paper in
    // a Letter country, en_DE the American paper in an A4 country.
    const struct {
        const char *quelle, *name;
    } locales[] = {{"en_US", "en_US.UTF-8"},
                   {"de_DE", "de_DE.UTF-8"},
                   {"es_CL", "es_CL.UTF-8"},
                   {"de_DE", "de_US.UTF-8"},
                   {"en_US", "en_DE.UTF-8"}};
    for (const auto& l : locales) {
        QProcess localedef;
        localedef.setProcessChannelMode(QProcess::MergedChannels);
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QString::fromLatin1(l.quelle), QStringLiteral("-f"),
                         QStringLiteral("UTF-8"), ordner.filePath(QString::fromLatin1(l.name))});
        ASSERT_TRUE(localedef.waitForFinished(120000));
        ASSERT_TRUE(QDir(ordner.filePath(QString::fromLatin1(l.name))).exists())
            << l.name << ": " << localedef.readAll().toStdString();
    }
    Umgebung u;
    u.Setzen("LOCPATH", ordner.path().toLocal8Bit());
    const struct {
        const char *lcAll, *lcPaper, *lang;
        QPageSize::PageSizeId papier;
    } faelle[] = {
        {"", "", "en_US.UTF-8", QPageSize::Letter},
        {"", "", "de_DE.UTF-8", QPageSize::A4},
        {"", "", "es_CL.UTF-8", QPageSize::Letter},
        {"", "", "de_US.UTF-8", QPageSize::A4},
        {"", "", "en_DE.UTF-8", QPageSize::Letter},
        {"de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", QPageSize::A4},
        {"en_US.UTF-8", "de_DE.UTF-8", "", QPageSize::Letter},
        {"", "en_DE.UTF-8", "de_DE.UTF-8", QPageSize::Letter},
        {"", "de_US.UTF-8", "en_US.UTF-8", QPageSize::A4},
        {"C", "", "en_US.UTF-8", QPageSize::A4},
        {"", "POSIX", "en_US.UTF-8", QPageSize::A4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.lcAll << " | " << f.lcPaper << " | " << f.lang);
        const QPageSize papier = Ortspapier(f.lcAll, f.lcPaper, f.lang);
        EXPECT_EQ(papier.id(), f.papier);
        const QSize mm = LocalePapier({{QStringLiteral("LOCPATH"), ordner.path()},
                                       {QStringLiteral("LC_ALL"), QString::fromLatin1(f.lcAll)},
                                       {QStringLiteral("LC_PAPER"), QString::fromLatin1(f.lcPaper)},
                                       {QStringLiteral("LANG"), QString::fromLatin1(f.lang)}});
        ASSERT_FALSE(mm.isEmpty()) << "locale -k LC_PAPER gave no paper";
        const QSizeF ist = papier.size(QPageSize::Millimeter);
        EXPECT_NEAR(ist.width(), mm.width(), 1);
        EXPECT_NEAR(ist.height(), mm.height(), 1);
    }
}

TEST(PapierNachName, QtsNamesInAnyCaseAndNothingElse) {
    const struct {
        const char* name;
        std::optional<QPageSize::PageSizeId> papier;
    } faelle[] = {
        {"A4", QPageSize::A4},
        {"a5", QPageSize::A5},
        {"Letter", QPageSize::Letter},
        {"LEGAL", QPageSize::Legal},
        {"Executive", QPageSize::ExecutiveStandard},
        {"B5", QPageSize::B5},
        {"jis b5", QPageSize::JisB5},
        {" A3 ", QPageSize::A3},
        {"", std::nullopt},
        {"A99", std::nullopt},
        {"Custom", std::nullopt},
        {"Letter / ANSI A", QPageSize::Letter},
        {"Tabloid", QPageSize::Tabloid},
    };
    for (const auto& f : faelle) {
        const std::optional<QPageSize> p = PapierNachName(QString::fromUtf8(f.name));
        EXPECT_EQ(p.has_value(), f.papier.has_value()) << f.name;
        if (p && f.papier) {
            EXPECT_EQ(p->id(), *f.papier) << f.name;
        }
    }
}

} // namespace
