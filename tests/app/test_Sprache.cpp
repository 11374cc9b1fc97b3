// SPDX-License-Identifier: GPL-3.0-or-later
// The program in German: the language is chosen from the environment, every window and
// dialog shows German captions, the command line speaks German, and worksheets do not depend
// on the language.

#include "Arbeitsblattdatei.h"
#include "Dateityp.h"
#include "Dateizugriff.h"
#include "Sprache.h"
#include "Start.h"
#include "Uebersetzt.h"
#include "Warten.h"

#include "Main.h"
#include "UAufgbearbeiten.h"
#include "UBlatt.h"
#include "UDrucken.h"
#include "UInfo.h"
#include "UNummerierung.h"
#include "USplash.h"
#include "UUeberschrift.h"
#include "UZeichnen.h"
#include "Zufall.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

struct TLauf {
    int Status = -1;
    QByteArray Ausgabe, Fehler;
};

// The program run with only the given language variables; its standard output goes to
// ausgabe when that is given.
TLauf Programm(const QStringList& argumente, const QStringList& sprache,
               const QString& ausgabe = {}) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        umgebung.remove(QString::fromLatin1(name));
    for (const QString& s : sprache)
        umgebung.insert(s.section(u'=', 0, 0), s.section(u'=', 1));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess p;
    p.setProcessEnvironment(umgebung);
    if (!ausgabe.isEmpty())
        p.setStandardOutputFile(ausgabe);
    p.start(QStringLiteral(ZK_PROGRAMM), argumente);
    p.waitForFinished(Wartefrist);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// The language Qt's choice gives for the environment, seen in the program's --help: the
// empty English catalogue stops the choice at English where the user lists it first.
TEST(Sprache, ChosenFromTheEnvironmentInGettextsOrder) {
    struct Fall {
        const char *language, *lcAll, *lcMessages, *lang, *erwartet;
    } faelle[] = {
        {"", "", "", "de_DE.UTF-8", "de"},
        {"de", "", "", "", "de"},                    // LANGUAGE alone
        {"fr:de_CH", "", "", "en_US.UTF-8", "de"},   // the first of the list there is
        {"en:de", "", "", "", "en"},                 // English asked for first
        {"", "C", "", "de_DE.UTF-8", "en"},          // LC_ALL before LANG
        {"", "", "de_AT.UTF-8@euro", "en_GB", "de"}, // LC_MESSAGES before LANG
        {"", "", "", "POSIX", "en"},
        {"", "", "", "fr_FR.UTF-8", "en"}, // no French: the source texts
        {"", "", "", "", "en"},
        {"::", "", "", "de", "de"}, // empty entries and variables count as unset
        {"", " ", "", "de", "en"},  // a blank LC_ALL is set, names no locale: C
    };
    for (const Fall& f : faelle) {
        QStringList umgebung;
        const std::pair<const char*, const char*> werte[] = {{"LANGUAGE", f.language},
                                                             {"LC_ALL", f.lcAll},
                                                             {"LC_MESSAGES", f.lcMessages},
                                                             {"LANG", f.lang}};
        for (const auto& [name, wert] : werte)
            if (*wert)
                umgebung << QString::fromLatin1(name) + u'=' + QString::fromLatin1(wert);
        const QByteArray hilfe = Programm({QStringLiteral("--help")}, umgebung).Ausgabe;
        const char* gefunden = hilfe.startsWith("Aufruf:\n")  ? "de"
                               : hilfe.startsWith("Usage:\n") ? "en"
                                                              : "?";
        EXPECT_STREQ(gefunden, f.erwartet)
            << f.language << "|" << f.lcAll << "|" << f.lcMessages << "|" << f.lang;
    }
    EXPECT_EQ(VorhandeneSprachen(), QStringList{QStringLiteral("de")});
    // The same choice in the process, for a given locale.
    EXPECT_EQ(Umgebungssprache(QLocale(QLocale::German, QLocale::Austria)), QStringLiteral("de"));
    EXPECT_EQ(Umgebungssprache(QLocale(QLocale::French)), QStringLiteral("en"));
}

TEST(Sprache, TheCommandLineSpeaksTheLocalesLanguage) {
    const QStringList deutsch = {QStringLiteral("LANG=de_DE.UTF-8")};
    const QStringList englisch = {QStringLiteral("LANG=en_US.UTF-8")};
    const TLauf hilfe = Programm({QStringLiteral("--help")}, deutsch);
    const QString text = QString::fromUtf8(hilfe.Ausgabe);
    EXPECT_EQ(hilfe.Status, 0);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Aufruf:\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Optionen für --pdf:")));
    EXPECT_TRUE(Programm({QStringLiteral("--help")}, englisch).Ausgabe.startsWith("Usage:\n"));

    const TLauf fehler = Programm({QStringLiteral("--zoom"), QStringLiteral("5")}, deutsch);
    EXPECT_EQ(fehler.Status, 2);
    EXPECT_EQ(QString::fromUtf8(fehler.Fehler),
              QStringLiteral("ziffernkorb: Die Option --zoom braucht eine Prozentzahl von 11 bis "
                             "999, nicht „5“.\nMehr dazu mit „ziffernkorb --help“.\n"));
}

// Names that hold quotes or the words of the sentence they stand in come back whole, in
// either language, where the command line and a failed save name them.
TEST(Sprache, NamesWithQuotesOrTheSentencesWordsStayWhole) {
    QTemporaryDir ordner;
    // A folder cannot be written over: its name holds the words of the reason that follows it.
    const QString ordnerName = ordner.filePath(QStringLiteral("q\": it is a folder (r.zkb"));
    ASSERT_TRUE(QDir().mkpath(ordnerName));
    const struct {
        QStringList argumente;
        const char* englisch;
        const char* deutsch;
    } faelle[] = {
        {{QStringLiteral("--problems"), QStringLiteral("r.zkb"),
          QStringLiteral("p\" follows \"q.zkb")},
         "Only one worksheet may be named, but \"p\" follows \"q.zkb\" follows \"r.zkb\".",
         "Es darf nur ein Arbeitsblatt angegeben werden, aber „p\" follows \"q.zkb“ folgt auf "
         "„r.zkb“."},
        {{QStringLiteral("--problems"), QStringLiteral("a.zkb"), QStringLiteral("follows \"r.zkb")},
         "Only one worksheet may be named, but \"follows \"r.zkb\" follows \"a.zkb\".",
         "Es darf nur ein Arbeitsblatt angegeben werden, aber „follows \"r.zkb“ folgt auf "
         "„a.zkb“."},
        {{QStringLiteral("--save"), ordnerName},
         "Could not write \"%1\": it is a folder.",
         "„%1“ konnte nicht geschrieben werden: es ist ein Ordner."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.englisch);
        const TLauf en = Programm(f.argumente, {QStringLiteral("LANG=en_US.UTF-8")});
        const TLauf de = Programm(f.argumente, {QStringLiteral("LANG=de_DE.UTF-8")});
        EXPECT_NE(en.Status, 0);
        const QString erste = QStringLiteral("ziffernkorb: ");
        EXPECT_EQ(QString::fromUtf8(en.Fehler).section(u'\n', 0, 0).toStdString(),
                  (erste + QString::fromUtf8(f.englisch).replace(QStringLiteral("%1"), ordnerName))
                      .toStdString());
        EXPECT_EQ(QString::fromUtf8(de.Fehler).section(u'\n', 0, 0).toStdString(),
                  (erste + QString::fromUtf8(f.deutsch).replace(QStringLiteral("%1"), ordnerName))
                      .toStdString());
    }
}

TEST(Sprache, AWorksheetIsTheSameInEveryLanguage) {
    QTemporaryDir ordner;
    const auto datei = [&](const char* name) { return ordner.filePath(QString::fromLatin1(name)); };
    const auto inhalt = [](const QString& name) {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QString deutsch = QStringLiteral("LANGUAGE=de"), englisch = QStringLiteral("LANGUAGE=en");
    const QString deutschland = QStringLiteral("LANG=de_DE.UTF-8");
    // A new sheet in each language, in the same locale (its paper and numbers).
    const QStringList neu = {QStringLiteral("--new"), QStringLiteral("--seed"),
                             QStringLiteral("7")};
    EXPECT_EQ(Programm(QStringList{QStringLiteral("--save"), datei("de.zkb")} + neu,
                       {deutsch, deutschland})
                  .Status,
              0);
    EXPECT_EQ(Programm(QStringList{QStringLiteral("--save"), datei("en.zkb")} + neu,
                       {englisch, deutschland})
                  .Status,
              0);
    ASSERT_FALSE(inhalt(datei("de.zkb")).isEmpty());
    EXPECT_EQ(inhalt(datei("de.zkb")), inhalt(datei("en.zkb")));
    // Opened and saved again in the other language and locale (on the same paper, which the
    // page is laid out on): nothing changes.
    EXPECT_EQ(Programm({QStringLiteral("--save"), datei("de-en.zkb"), datei("de.zkb"),
                        QStringLiteral("--paper"), QStringLiteral("A4")},
                       {englisch, QStringLiteral("LANG=en_US.UTF-8")})
                  .Status,
              0);
    EXPECT_EQ(Programm({QStringLiteral("--save"), datei("de-en-de.zkb"), datei("de-en.zkb")},
                       {deutsch, deutschland})
                  .Status,
              0);
    EXPECT_EQ(inhalt(datei("de-en.zkb")), inhalt(datei("de.zkb")));
    EXPECT_EQ(inhalt(datei("de-en-de.zkb")), inhalt(datei("de.zkb")));
}

// The English words of englisch (three letters or more) that deutsch still holds, apart from
// the words of frei (the names and system texts a message carries) and words both languages
// share.
QStringList EnglischUebrig(const QString& englisch, const QString& deutsch,
                           const QStringList& frei) {
    static const QRegularExpression wort(QStringLiteral("[A-Za-z]{3,}"));
    const QStringList gemeinsam = {QStringLiteral("ziffernkorb"), QStringLiteral("zkb"),
                                   QStringLiteral("bit"), QStringLiteral("rest")};
    QStringList uebrig;
    for (const QRegularExpressionMatch& m : wort.globalMatch(englisch)) {
        const QString w = m.captured().toLower();
        const QRegularExpression ganz(QStringLiteral("\\b%1\\b").arg(w),
                                      QRegularExpression::CaseInsensitiveOption);
        const bool erlaubt = gemeinsam.contains(w) ||
                             std::any_of(frei.begin(), frei.end(),
                                         [&](const QString& f) { return f.contains(ganz); });
        if (!erlaubt && deutsch.contains(ganz) && !uebrig.contains(w))
            uebrig << w;
    }
    return uebrig;
}

// The system's text for an error at the end of a message ("... (No space left on device)."):
// it follows the C library's locale, not the program's language.
QString Systemtext(const QString& meldung) {
    static const QRegularExpression klammer(QStringLiteral("\\(([^()]*)\\)\\.?\\s*$"));
    return klammer.match(meldung).captured(1);
}

// Damaged worksheets and failed writes, each run in English and in German: the English
// message is the one expected, the German one holds no English phrase.
TEST(Sprache, FileMessagesAreGermanThroughAndThrough) {
    QTemporaryDir ordner;
    const auto datei = [&](const QString& name) { return ordner.filePath(name); };
    const QString gut = datei(QStringLiteral("gut.zkb"));
    ASSERT_EQ(Programm({QStringLiteral("--save"), gut, QStringLiteral("--new"),
                        QStringLiteral("--seed"), QStringLiteral("7")},
                       {QStringLiteral("LANG=en_US.UTF-8")})
                  .Status,
              0);
    QFile f(gut);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TLeseErgebnis gelesen = parse(f.readAll().toStdString());
    ASSERT_TRUE(gelesen.Datei);
    TArbeitsblattDatei d = *gelesen.Datei;
    d.Texte.MUeberschrift = {"Title"};
    d.Texte.MArbeitsanweisung = {"Below"};
    TGSAufgabe a;
    a.Operand1 = 12;
    a.Operand2 = 5;
    a.Ergebnis = 17;
    d.Seite.Zeilen = {{a, a}};
    const std::string bytes = serialize(d);
    const std::size_t aufgabe = bytes.find(" 12  0  5  17 ");
    ASSERT_NE(aufgabe, std::string::npos);
    const std::size_t aufgabeEnde = bytes.find("\r\n", aufgabe);
    const std::size_t zeilen = bytes.rfind(" 1  2 \r\n", aufgabe);
    const std::size_t ueberschrift = bytes.find(" 1 \r\n[Title]");
    const std::size_t anweisung = bytes.find(" 1 \r\n[Below]");
    QRegularExpressionMatch kommazahl =
        QRegularExpression(QStringLiteral("[ -][0-9]\\.[0-9]{14}E[-+][0-9]{4}"))
            .match(QString::fromStdString(bytes));
    ASSERT_TRUE(kommazahl.hasMatch());
    const auto real = static_cast<std::size_t>(kommazahl.capturedStart());
    for (std::size_t stelle : {zeilen, ueberschrift, anweisung})
        ASSERT_NE(stelle, std::string::npos);
    const auto ersetzt = [&](std::size_t stelle, std::size_t laenge, const char* ein) {
        return std::string(bytes).replace(stelle, laenge, ein);
    };

    const QString kaputt = datei(QStringLiteral("kaputt.zkb"));
    const QString zuGross = datei(QStringLiteral("zu-gross.zkb"));
    {
        QFile gross(zuGross);
        ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
        ASSERT_TRUE(gross.resize(qint64(GroessteArbeitsblattdatei) + 1));
    }
    const QString voll = QStringLiteral("/dev/full");
    const QString ohneOrdner = datei(QStringLiteral("fehlt/neu.zkb"));
    const struct Fall {
        const char* name;
        std::string bytes;     // written to kaputt.zkb, which is opened; else gut.zkb is
        QStringList argumente; // the file opened is added
        QString ausgabe;       // standard output
        const char* englisch;  // part of the English message
    } faelle[] = {
        {"file ends before an integer",
         bytes.substr(0, ueberschrift),
         {},
         {},
         "expected an integer, but the file ends here."},
        {"lone minus", ersetzt(ueberschrift, 3, " - "), {}, {}, "found a lone \"-\""},
        {"integer beyond 32 bits",
         ersetzt(ueberschrift, 3, " 99999999999 "),
         {},
         {},
         "the integer \"99999999999\" is outside the 32-bit range."},
        {"file ends before a real number",
         bytes.substr(0, real),
         {},
         {},
         "expected a real number, but the file ends here."},
        {"decimal comma",
         ersetzt(real + 2, 1, ","),
         {},
         {},
         "is not a real number (expected digits with \".\" as the decimal separator)."},
        {"too many heading lines",
         ersetzt(ueberschrift, 3, " 2147483647 "),
         {},
         {},
         "the number of heading lines (2147483647) is more than the rest of the file holds."},
        {"too many lines below the heading",
         ersetzt(anweisung, 3, " 99999 "),
         {},
         {},
         "the number of lines of the text below the heading (99999) is more than"},
        {"negative number of rows",
         ersetzt(zeilen, 8, " -1  2 \r\n"),
         {},
         {},
         "the number of rows of the page is negative (-1)."},
        {"negative number of problems",
         ersetzt(zeilen, 8, " 1  -2 \r\n"),
         {},
         {},
         "the number of problems of a row is negative (-2)."},
        {"unknown operator",
         ersetzt(aufgabe, 7, " 12  7 "),
         {},
         {},
         "expected an operator code from 0 to 3, found 7."},
        {"unknown hidden-digit choice",
         ersetzt(aufgabeEnde - 3, 3, " 3 "),
         {},
         {},
         "expected a hidden-digit choice from 0 to 2, found 3."},
        {"file too large", {}, {zuGross}, {}, "the file is larger than 8 MB"},
        {"save to a full device",
         {},
         {QStringLiteral("--save"), voll},
         {},
         "Could not write \"/dev/full\": writing failed ("},
        {"save into a missing folder",
         {},
         {QStringLiteral("--save"), ohneOrdner},
         {},
         "cannot create a file in its folder ("},
        {"PDF onto a folder",
         {},
         {QStringLiteral("--pdf"), ordner.path()},
         {},
         "\": it is a folder."},
        {"image to a full device", {}, {QStringLiteral("--png"), voll}, {}, "writing failed ("},
        {"problems to a full standard output",
         {},
         {QStringLiteral("--problems")},
         voll,
         "Could not write to standard output: writing failed ("},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QStringList argumente = fall.argumente;
        if (argumente.isEmpty() || argumente.front() == zuGross) {
            if (argumente.isEmpty()) {
                QFile k(kaputt);
                ASSERT_TRUE(k.open(QIODevice::WriteOnly | QIODevice::Truncate));
                k.write(fall.bytes.data(), qint64(fall.bytes.size()));
            }
            argumente.prepend(QStringLiteral("--problems"));
            if (fall.argumente.isEmpty())
                argumente << kaputt;
        } else {
            argumente << gut;
        }
        const TLauf en = Programm(argumente, {QStringLiteral("LANG=en_US.UTF-8")}, fall.ausgabe);
        const TLauf de = Programm(argumente, {QStringLiteral("LANG=de_DE.UTF-8")}, fall.ausgabe);
        const QString englisch = QString::fromUtf8(en.Fehler).trimmed();
        const QString deutsch = QString::fromUtf8(de.Fehler).trimmed();
        EXPECT_NE(en.Status, 0);
        EXPECT_NE(de.Status, 0);
        EXPECT_TRUE(englisch.contains(QString::fromUtf8(fall.englisch))) << englisch.toStdString();
        EXPECT_FALSE(deutsch.isEmpty());
        const QStringList frei = {
            kaputt, gut, zuGross, voll, ohneOrdner, ordner.path(), Systemtext(englisch)};
        EXPECT_EQ(EnglischUebrig(englisch, deutsch, frei).join(u' ').toStdString(), "")
            << englisch.toStdString() << "\n"
            << deutsch.toStdString();
    }
}

TEST(Sprache, TheZoomEntriesAreCommandsInBothLanguages) {
    const TBlatt blatt;
    const struct {
        const char* text;
        int eintrag;
    } faelle[] = {
        {"Ganze Seite", 6},  {"  ganze SEITE ", 6}, {"Whole page", 6},  {"whole page", 6},
        {"Seitenbreite", 7}, {"Page width", 7},     {"PAGE WIDTH ", 7}, {"200%", 4},
        {"Whole", -1},       {"Seite", -1},         {"", -1},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(blatt.ZoomEintragNachName(QString::fromUtf8(f.text)), f.eintrag) << f.text;

    // Typed into the main window's zoom box and Enter: the entry is chosen.
    TProgramm programm({}, TStartArt{false, false});
    TZeichnen& z = *programm.Zeichnen;
    z.ZoomBox->setEditText(QStringLiteral("Page width"));
    z.ZoomTaste();
    EXPECT_EQ(z.ZoomBox->currentIndex(), 7);
    EXPECT_EQ(z.Blatt->ZoomIndex, 7);
    EXPECT_EQ(z.Blatt->ZoomText, QStringLiteral("Seitenbreite"));
    ZufallFreigeben();
}

TEST(Sprache, LengthsInTheLocalesDecimalsTakeBothSeparators) {
    TProgramm programm({}, TStartArt{false, false});
    TZeichnen& z = *programm.Zeichnen;
    QStringList fehler;
    z.FehlerZeigen = [&](const QString& t) { fehler << t; };
    z.Dezimaltrenner = u',';
    z.RandWerteEditsSetzen();
    EXPECT_EQ(z.RandEdits[1]->text(), QStringLiteral("1,00cm"));
    z.RandEdits[1]->setText(QStringLiteral("1.5"));
    z.RandEdits[2]->setText(QStringLiteral("2,5 cm"));
    ASSERT_TRUE(z.RandWerteEditsLesen());
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    EXPECT_EQ(z.Seitenwahl().RandWerte[1], 1.5);
    EXPECT_EQ(z.Seitenwahl().RandWerte[2], 2.5);
    // Shown again in the locale's way, also after a length was typed with a point.
    EXPECT_EQ(z.RandEdits[1]->text(), QStringLiteral("1,50cm"));
    EXPECT_EQ(z.RandEdits[2]->text(), QStringLiteral("2,50cm"));
    // And after a worksheet was opened, whose file writes a point.
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("blatt.zkb"));
    ASSERT_TRUE(z.SaveFile(datei));
    ASSERT_TRUE(z.OpenFile(datei));
    EXPECT_EQ(z.RandEdits[1]->text(), QStringLiteral("1,50cm"));
    ZufallFreigeben();
}

TEST(Sprache, TheDesktopFilesCarryEveryLanguage) {
    const TDateityp typ;
    const QString eintrag = AnwendungsEintrag(QStringLiteral("ziffernkorb"), typ);
    for (const char* zeile :
         {"GenericName=Worksheet Generator\n", "GenericName[de]=Arbeitsblatt-Generator\n",
          "Comment[de]=Druckt Seiten voller frei einstellbarer Rechenaufgaben\n",
          "Keywords=arithmetic;math;maths;worksheet;exercises;school;teacher;\n"})
        EXPECT_TRUE(eintrag.contains(QString::fromUtf8(zeile))) << zeile;
    EXPECT_TRUE(eintrag.contains(QStringLiteral("\nKeywords[de]=Rechnen;")));
    const QString paket = MimePaket(typ);
    EXPECT_TRUE(paket.contains(QStringLiteral("<comment>Math problem file</comment>")));
    EXPECT_TRUE(paket.contains(
        QStringLiteral("<comment xml:lang=\"de\">Ziffernkorb-Arbeitsblatt</comment>")));
}

// Every caption a window shows, by where it stands: titles, labels, buttons, group boxes,
// tabs, menus and their entries, list entries and tool tips. What the user typed is not a
// caption.
using TBeschriftungen = QMap<QString, QString>;

void Sammeln(const QWidget* w, const QString& pfad, TBeschriftungen& b) {
    const auto eintragen = [&](const QString& art, const QString& text) {
        if (!text.isEmpty())
            b.insert(pfad + u'/' + art, text);
    };
    if (w->isWindow())
        eintragen(QStringLiteral("title"), w->windowTitle());
    eintragen(QStringLiteral("tooltip"), w->toolTip());
    eintragen(QStringLiteral("statustip"), w->statusTip());
    eintragen(QStringLiteral("whatsthis"), w->whatsThis());
    // Texts shown in or beside a field: placeholders of edits, spin boxes' affixes and the
    // text for their lowest value, read as the Qt properties they are.
    for (const char* eigenschaft : {"placeholderText", "prefix", "suffix", "specialValueText"})
        eintragen(QString::fromLatin1(eigenschaft), w->property(eigenschaft).toString());
    if (const auto* l = qobject_cast<const QListWidget*>(w))
        for (int i = 0; i < l->count(); ++i)
            eintragen(QStringLiteral("item%1").arg(i), l->item(i)->text());
    if (const auto* k = qobject_cast<const QAbstractButton*>(w))
        eintragen(QStringLiteral("text"), k->text());
    if (const auto* l = qobject_cast<const QLabel*>(w))
        eintragen(QStringLiteral("text"), l->text());
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        eintragen(QStringLiteral("title"), g->title());
    if (const auto* t = qobject_cast<const QTabWidget*>(w))
        for (int i = 0; i < t->count(); ++i) {
            eintragen(QStringLiteral("tab%1").arg(i), t->tabText(i));
            eintragen(QStringLiteral("tabtip%1").arg(i), t->tabToolTip(i));
        }
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i)
            eintragen(QStringLiteral("item%1").arg(i), c->itemText(i));
    if (const auto* m = qobject_cast<const QMenu*>(w))
        eintragen(QStringLiteral("menu"), m->title());
    int n = 0;
    for (const QAction* a : w->actions()) {
        eintragen(QStringLiteral("action%1").arg(n), a->text());
        eintragen(QStringLiteral("action%1/tooltip").arg(n),
                  a->toolTip() == QString(a->text()).remove(u'&').remove(QStringLiteral("..."))
                      ? QString() // Qt's own: the text again
                      : a->toolTip());
        eintragen(QStringLiteral("action%1/statustip").arg(n), a->statusTip());
        if (a->menu())
            Sammeln(a->menu(), pfad + QStringLiteral("/action%1").arg(n), b);
        ++n;
    }
    n = 0;
    // Menus are reached through their actions; the menu bar's overflow button repeats them.
    for (const QObject* o : w->children())
        if (const auto* kind = qobject_cast<const QWidget*>(o);
            kind && !qobject_cast<const QMenu*>(kind) &&
            kind->objectName() != u"qt_menubar_ext_button") {
            const QString name = kind->objectName().isEmpty()
                                     ? QString::fromLatin1(kind->metaObject()->className())
                                     : kind->objectName();
            Sammeln(kind, pfad + u'/' + name + u'#' + QString::number(n++), b);
        }
}

// The program's windows and dialogs, and the Qt dialogs it opens, made afresh.
TBeschriftungen AlleFenster() {
    TBeschriftungen b;
    TProgramm programm({}, TStartArt{false, true});
    TZeichnen& z = *programm.Zeichnen;
    z.FehlerZeigen = [](const QString&) {};
    z.ModalZeigen = [](QDialog&) { return int(QDialog::Rejected); };
    const std::pair<const char*, QWidget*> fenster[] = {
        {"main", &z},
        {"settings", programm.Hauptformular.get()},
        {"about", programm.Info},
        {"splash", programm.Splash},
        {"heading", programm.Ueberschrift},
        {"numbering", programm.Nummerierung},
        {"edit", programm.EditAufgabe},
    };
    for (const auto& [name, w] : fenster)
        Sammeln(w, QString::fromLatin1(name), b);
    TFDrucken drucken;
    Sammeln(&drucken, QStringLiteral("print"), b);

    QFileDialog datei(nullptr, QString(), QString(), QStringLiteral("*.zkb"));
    datei.setOption(QFileDialog::DontUseNativeDialog);
    Sammeln(&datei, QStringLiteral("qt-file"), b);
    QFontDialog schrift;
    schrift.setOption(QFontDialog::DontUseNativeDialog);
    Sammeln(&schrift, QStringLiteral("qt-font"), b);
    QColorDialog farbe;
    farbe.setOption(QColorDialog::DontUseNativeDialog);
    Sammeln(&farbe, QStringLiteral("qt-colour"), b);
    QMessageBox frage(QMessageBox::Question, QString(), QString(),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    Sammeln(&frage, QStringLiteral("qt-box"), b);
    ZufallFreigeben();
    return b;
}

class DeutscheFenster : public ::testing::Test {
protected:
    void TearDown() override {
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

TEST_F(DeutscheFenster, NoEnglishCaptionIsLeft) {
    SpracheEinrichten(QLocale(QLocale::English));
    const TBeschriftungen englisch = AlleFenster();
    SpracheEinrichten(QLocale(QLocale::German));
    const TBeschriftungen deutsch = AlleFenster();
    const auto nurIn = [](const TBeschriftungen& a, const TBeschriftungen& b) {
        QStringList s;
        for (const QString& k : a.keys())
            if (!b.contains(k))
                s << k + QStringLiteral(": ") + a.value(k);
        return s.join(u'\n').toStdString();
    };
    ASSERT_EQ(nurIn(englisch, deutsch), "");
    ASSERT_EQ(nurIn(deutsch, englisch), "");
    ASSERT_GT(englisch.size(), 300);

    // Captions that are the same in both languages: German words and abbreviations the
    // English program already uses, names, and what English and German share ("OK", "Info",
    // "Zoom", the hundreds place "H", mathematical notation).
    const QStringList gleich = {
        QStringLiteral("OK"), QStringLiteral("Info"), QStringLiteral("&Info"),
        QStringLiteral("Zoom:"), QStringLiteral("H"), QStringLiteral("X"),
        QStringLiteral("Ziffernkorb"), QStringLiteral("Ganze Seite"),
        QStringLiteral("Seitenbreite"), QStringLiteral("Einer mal Zehner, z.B. 5 · 40"),
        QStringLiteral("z.B. 5 · 20"), QStringLiteral("z.B. 34 · 50"),
        QStringLiteral("a, b, c, ...,z, a2, b2, ..."), QStringLiteral("<=10 x <=10"),
        QStringLiteral("<=10 x >=10"), QStringLiteral(">=10 x >=10"),
        QStringLiteral("D/(<=10) = (<=10)"), QStringLiteral("D/(>=10) = (<=10)"),
        QStringLiteral("D/(>=10) = (>=10)"),
        // Qt's colour dialog's HTML field, the file filter's pattern.
        QStringLiteral("&HTML:"), QStringLiteral("*.zkb")};
    // The version line, the web address and what only the file system names.
    const QRegularExpression frei(
        QStringLiteral("^(Version [0-9.]+ ?, [0-9-]+|https?://\\S+|<a href=.*|/.*)$"));
    // The font dialog's list of writing systems: names of scripts.
    const QRegularExpression schriftsysteme(QStringLiteral("^qt-font/QComboBox#[0-9]+/item"));
    QStringList uebrig;
    for (auto it = englisch.cbegin(); it != englisch.cend(); ++it) {
        const QString& text = it.value();
        if (deutsch.value(it.key()) == text &&
            text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))) &&
            !gleich.contains(text) && !frei.match(text).hasMatch() &&
            !schriftsysteme.match(it.key()).hasMatch())
            uebrig << it.key() + QStringLiteral(": ") + text;
    }
    EXPECT_TRUE(uebrig.isEmpty()) << uebrig.join(u'\n').toStdString();
}

// Every menu and every entry in it has a key of its own (Alt and a letter of its text), in
// both languages: two entries of one menu on one letter would make the key choose neither.
TEST_F(DeutscheFenster, EveryMenuAndEntryHasAKeyOfItsOwn) {
    for (const QLocale& sprache : {QLocale(QLocale::English), QLocale(QLocale::German)}) {
        SCOPED_TRACE(sprache.name().toStdString());
        SpracheEinrichten(sprache);
        TProgramm programm({}, TStartArt{false, true});
        QStringList fehler;
        std::function<void(const QString&, const QList<QAction*>&)> pruefen;
        pruefen = [&](const QString& menue, const QList<QAction*>& eintraege) {
            QMap<QString, QString> belegt;
            for (QAction* a : eintraege) {
                if (a->isSeparator())
                    continue;
                if (QMenu* unter = a->menu()) {
                    emit unter->aboutToShow(); // the entries made as it opens
                    pruefen(menue + u'/' + a->text(), unter->actions());
                }
                const QString taste = QKeySequence::mnemonic(a->text()).toString();
                if (taste.isEmpty())
                    fehler << menue + QStringLiteral(": no key in ") + a->text();
                else if (belegt.contains(taste))
                    fehler << menue + QStringLiteral(": ") + belegt[taste] +
                                  QStringLiteral(" and ") + a->text() + QStringLiteral(" on ") +
                                  taste;
                belegt[taste] = a->text();
            }
        };
        pruefen(QStringLiteral("menu bar"), programm.Zeichnen->menuBar()->actions());
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
        ZufallFreigeben();
    }
}

// Every reason a write can fail for, in both sentences it can stand in: German through and
// through, the file name and the system's text kept.
TEST_F(DeutscheFenster, EveryWriteFailureIsSaidInGerman) {
    SpracheEinrichten(QLocale(QLocale::German));
    const std::string pfad = "/tmp/Blatt.zkb", system = "Disk quota exceeded";
    using namespace Dateimeldungen;
    for (const char* grund :
         {KeinName, Ordner, NichtZuOeffnen, NichtAnzulegen, SchreibenFehlgeschlagen,
          SichernFehlgeschlagen, SchliessenFehlgeschlagen, RechteFehlgeschlagen, NichtZuErsetzen,
          ZuWenigSpeicher})
        for (const TSchreibfehler& art : {Schreiben, Speichern})
            for (const std::string& ziel : {pfad, std::string("-")}) {
                const TMeldung meldung =
                    Schreibfehlermeldung(ziel, Dateimeldung(grund, {system}), art);
                const std::string englisch = meldung.Englisch();
                SCOPED_TRACE(englisch);
                const QString deutsch = Uebersetzt(meldung);
                EXPECT_EQ(
                    EnglischUebrig(QString::fromStdString(englisch), deutsch,
                                   {QString::fromStdString(pfad), QString::fromStdString(system)})
                        .join(u' ')
                        .toStdString(),
                    "")
                    << deutsch.toStdString();
                if (std::string_view(grund).find("%1") != std::string_view::npos) {
                    EXPECT_TRUE(deutsch.contains(QString::fromStdString(system)));
                }
                EXPECT_EQ(deutsch.contains(QString::fromStdString(pfad)), ziel == pfad);
            }
    // A reason given from outside is already in the user's language and stays as it is.
    EXPECT_EQ(Uebersetzt(Schreibfehlermeldung(
                  pfad, std::string("das Bild ließ sich nicht kodieren"), Schreiben)),
              QStringLiteral("„/tmp/Blatt.zkb“ konnte nicht geschrieben werden: das Bild ließ sich "
                             "nicht kodieren."));
}

} // namespace
