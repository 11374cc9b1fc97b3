// SPDX-License-Identifier: GPL-3.0-or-later
// Registration of the worksheet file type with the desktop: a shared-mime-info package, an
// application entry and their icons, for the current user or for an installation.

#include "Dateityp.h"

#include "Dateizugriff.h"
#include "Sprache.h"
#include "Symbol.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

QString Datenordner() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString ImDatenordner(const QString& pfad) {
    const QString daten = Datenordner();
    return daten.isEmpty() ? QString() : daten + QLatin1Char('/') + pfad;
}

// The last part of the type's name, "x-ziffernkorb", names its package file.
QString MimeKurzname(const TDateityp& typ) {
    return typ.MimeTyp.section(QLatin1Char('/'), -1);
}

// Icon themes name a file type's icon after the type, "/" replaced by "-".
QString DokumentSymbolname(const TDateityp& typ) {
    return QString(typ.MimeTyp).replace(QLatin1Char('/'), QLatin1Char('-'));
}

QString MimePaketPfad(const TDateityp& typ) {
    return QStringLiteral("mime/packages/") + MimeKurzname(typ) + QStringLiteral(".xml");
}

QString AnwendungsPfad(const TDateityp& typ) {
    return QStringLiteral("applications/") + typ.Anwendung + QStringLiteral(".desktop");
}

QString XmlText(QString s) {
    return s.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"))
        .replace(QLatin1Char('"'), QLatin1String("&quot;"));
}

// One argument of an Exec line. Quoted only when it holds a character the quoting rule
// reserves: simple openers (xdg-open of xdg-utils 1.1) take quotes literally. Inside quotes
// quote, backquote, dollar and backslash are escaped; "%" is doubled everywhere so that it is
// no field code; then come the escapes every string value of the entry takes.
QString ExecArgument(const QString& argument) {
    static const QString reserviert = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quoten = argument.isEmpty();
    for (const QChar c : argument)
        quoten = quoten || reserviert.contains(c);

    QString wort = quoten ? QStringLiteral("\"") : QString();
    for (const QChar c : argument) {
        if (quoten && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                       c == QLatin1Char('\\')))
            wort += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            wort += QLatin1Char('%');
        wort += c;
    }
    if (quoten)
        wort += QLatin1Char('"');

    QString wert;
    for (const QChar c : wort) {
        switch (c.unicode()) {
        case '\\':
            wert += QLatin1String("\\\\");
            break;
        case '\n':
            wert += QLatin1String("\\n");
            break;
        case '\t':
            wert += QLatin1String("\\t");
            break;
        case '\r':
            wert += QLatin1String("\\r");
            break;
        default:
            wert += c;
        }
    }
    return wert;
}

QByteArray DateiInhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Png(const QImage& bild) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return bytes;
}

// Writes inhalt unless the file already holds exactly that; true when written.
bool SchreibenWennAnders(const QString& datei, const QByteArray& inhalt) {
    if (datei.isEmpty())
        return false;
    const std::string pfad = QFile::encodeName(datei).toStdString();
    const std::string bytes = inhalt.toStdString();
    if (DateiLesen(pfad) == bytes)
        return false;
    if (!QDir().mkpath(QFileInfo(datei).absolutePath()))
        return false;
    return DateiSicherSchreiben(pfad, bytes).Leer();
}

void Ohnewarten(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.setProgram(programm);
    p.setArguments(argumente);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.startDetached();
}

// Brings the desktop's caches up to date for the folders whose files changed.
void Auffrischen(bool mime, bool anwendungen, const TStarter& starten) {
    const TStarter& start = starten ? starten : TStarter(Ohnewarten);
    const auto werkzeug = [&](const char* name, const QString& ordner) {
        const QString programm = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!programm.isEmpty())
            start(programm, {ordner});
    };
    if (mime)
        werkzeug("update-mime-database", ImDatenordner(QStringLiteral("mime")));
    if (anwendungen)
        werkzeug("update-desktop-database", ImDatenordner(QStringLiteral("applications")));
}

} // namespace

QString MimePaketDatei(const TDateityp& typ) {
    return ImDatenordner(MimePaketPfad(typ));
}

QString AnwendungsDatei(const TDateityp& typ) {
    return ImDatenordner(AnwendungsPfad(typ));
}

// The one-line description and the search words, for the application entry and the metainfo.
constexpr const char* Kurzbeschreibung =
    QT_TRANSLATE_NOOP("Dateityp", "Prints pages full of highly configurable math problems");
constexpr const char* Stichwoerter =
    QT_TRANSLATE_NOOP("Dateityp", "arithmetic;math;maths;worksheet;exercises;school;teacher;");

// "key=text" and a "key[code]=translation" line for every language there is.
QString Eintragszeilen(const char* schluessel, const char* text) {
    const QString name = QString::fromLatin1(schluessel);
    QString zeilen = name + u'=' + QString::fromUtf8(text) + u'\n';
    for (const auto& [sprache, uebersetzt] : AlleUebersetzungen("Dateityp", text))
        zeilen += QStringLiteral("%1[%2]=%3\n").arg(name, sprache, uebersetzt);
    return zeilen;
}

QString AnwendungsEintrag(const QString& programmaufruf, const TDateityp& typ) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Ziffernkorb\n") +
           Eintragszeilen("GenericName", QT_TRANSLATE_NOOP("Dateityp", "Worksheet Generator")) +
           Eintragszeilen("Comment", Kurzbeschreibung) + Eintragszeilen("Keywords", Stichwoerter) +
           QStringLiteral("Icon=%1\n"
                          "Exec=%2 %f\n"
                          "Terminal=false\n"
                          "MimeType=%3;\n"
                          "Categories=Education;Math;\n")
               .arg(typ.Anwendung, ExecArgument(programmaufruf), typ.MimeTyp);
}

QString MimePaket(const TDateityp& typ) {
    QString kommentare;
    const QByteArray beschreibung = typ.Beschreibung.toUtf8();
    for (const auto& [sprache, uebersetzt] :
         AlleUebersetzungen("Dateityp", beschreibung.constData()))
        kommentare += QStringLiteral("    <comment xml:lang=\"%1\">%2</comment>\n")
                          .arg(XmlText(sprache), XmlText(uebersetzt));
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info "
                          "xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>%2</comment>\n"
                          "%5"
                          "    <icon name=\"%3\"/>\n"
                          "    <generic-icon name=\"x-office-document\"/>\n"
                          "    <glob pattern=\"*.%4\"/>\n"
                          "    <magic priority=\"50\">\n"
                          "      <match type=\"string\" offset=\"0\" value=\"%6\"/>\n"
                          "    </magic>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(XmlText(typ.MimeTyp), XmlText(typ.Beschreibung), XmlText(DokumentSymbolname(typ)),
             XmlText(typ.Erweiterung), kommentare, XmlText(typ.Kopf));
}

namespace {

// <tag>text</tag> and a <tag xml:lang="code"> element for every translation, each on a line
// of its own with einzug in front.
QString Elemente(const QString& einzug, const QString& tag, const char* text) {
    QString zeilen =
        QStringLiteral("%1<%2>%3</%2>\n").arg(einzug, tag, XmlText(QString::fromUtf8(text)));
    for (const auto& [sprache, uebersetzt] : AlleUebersetzungen("Dateityp", text))
        zeilen += QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>\n")
                      .arg(einzug, tag, XmlText(sprache), XmlText(uebersetzt));
    return zeilen;
}

// The keywords of a "a;b;c;" list, as <keyword> elements with lang in front when given.
QString Stichwortelemente(const QString& liste, const QString& sprache) {
    QString zeilen;
    const QString lang =
        sprache.isEmpty() ? QString() : QStringLiteral(" xml:lang=\"%1\"").arg(XmlText(sprache));
    for (const QString& wort : liste.split(u';', Qt::SkipEmptyParts))
        zeilen += QStringLiteral("    <keyword%1>%2</keyword>\n").arg(lang, XmlText(wort));
    return zeilen;
}

} // namespace

QString Komponentenkennung(const TDateityp& typ) {
    return QStringLiteral("io.github.ziffernkorb.") + typ.Anwendung;
}

TDesktopDatei Metainfo(const TDateityp& typ) {
    static constexpr const char* Absaetze[] = {
        QT_TRANSLATE_NOOP("Dateityp",
                          "Ziffernkorb makes printable arithmetic worksheets for primary-school "
                          "teachers. A teacher chooses which problems a sheet holds: number "
                          "ranges, crossing a ten or a hundred, operand kinds, place values, "
                          "times-table rows, written column form, placeholders, remainders, "
                          "negative numbers and rules against trivial problems."),
        QT_TRANSLATE_NOOP("Dateityp",
                          "The program draws distinct random problems that meet those rules and "
                          "lays them out on a page with heading, numbering, digit boxes, a "
                          "results column and cross sums. It prints several different sheets "
                          "with solution sheets, copies the page to the clipboard and saves "
                          "everything to a worksheet file. From the command line it prints "
                          "worksheets to PDF files without a window."),
    };
    const QString id = Komponentenkennung(typ);
    QString beschreibung;
    for (const char* absatz : Absaetze)
        beschreibung += Elemente(QStringLiteral("    "), QStringLiteral("p"), absatz);
    QString stichwoerter = Stichwortelemente(QString::fromUtf8(Stichwoerter), {});
    for (const auto& [sprache, uebersetzt] : AlleUebersetzungen("Dateityp", Stichwoerter))
        stichwoerter += Stichwortelemente(uebersetzt, sprache);
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<component type=\"desktop-application\">\n"
                       "  <id>%1</id>\n"
                       "  <metadata_license>CC0-1.0</metadata_license>\n"
                       "  <project_license>GPL-3.0-or-later</project_license>\n"
                       "  <name>Ziffernkorb</name>\n"
                       "%2"
                       "  <description>\n"
                       "%3"
                       "  </description>\n"
                       "  <launchable type=\"desktop-id\">%4.desktop</launchable>\n"
                       "  <provides>\n"
                       "    <binary>%4</binary>\n"
                       "    <mediatype>%5</mediatype>\n"
                       "  </provides>\n"
                       "  <categories>\n"
                       "    <category>Education</category>\n"
                       "    <category>Math</category>\n"
                       "  </categories>\n"
                       "  <keywords>\n"
                       "%6"
                       "  </keywords>\n"
                       "  <developer_name>The Ziffernkorb developers</developer_name>\n"
                       "  <content_rating type=\"oars-1.1\"/>\n"
                       "  <releases>\n"
                       "    <release version=\"3.2\" date=\"2018-04-11\"/>\n"
                       "  </releases>\n"
                       "</component>\n")
            .arg(XmlText(id),
                 Elemente(QStringLiteral("  "), QStringLiteral("summary"), Kurzbeschreibung),
                 beschreibung, XmlText(typ.Anwendung), XmlText(typ.MimeTyp), stichwoerter);
    return {QStringLiteral("metainfo/%1.metainfo.xml").arg(id), xml.toUtf8()};
}

QList<TDesktopDatei> DesktopDateien(const QString& programmaufruf, bool mitBildern,
                                    const TDateityp& typ) {
    QList<TDesktopDatei> dateien{
        {AnwendungsPfad(typ), AnwendungsEintrag(programmaufruf, typ).toUtf8()},
        {MimePaketPfad(typ), MimePaket(typ).toUtf8()},
    };
    const struct {
        QString svg;
        QString art;
        QString name;
    } symbole[] = {{Symbol::ProgrammSvg(), QStringLiteral("apps"), typ.Anwendung},
                   {Symbol::DokumentSvg(), QStringLiteral("mimetypes"), DokumentSymbolname(typ)}};
    for (const auto& s : symbole) {
        dateien.append({QStringLiteral("icons/hicolor/scalable/%1/%2.svg").arg(s.art, s.name),
                        DateiInhalt(s.svg)});
        if (mitBildern)
            for (const int g : Symbol::Groessen)
                dateien.append({QStringLiteral("icons/hicolor/%1x%1/%2/%3.png")
                                    .arg(QString::number(g), s.art, s.name),
                                Png(Symbol::Bild(s.svg, g))});
    }
    return dateien;
}

bool Installiert(const QString& programmpfad, const TDateityp& typ) {
    const QFileInfo programm(programmpfad);
    const QString share =
        QDir(programm.absolutePath() + QStringLiteral("/../share")).canonicalPath();
    if (share.isEmpty() || !QFileInfo::exists(share + QLatin1Char('/') + AnwendungsPfad(typ)))
        return false;
    const QStringList gelesen =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& ordner : gelesen)
        if (QDir(ordner).canonicalPath() == share)
            return true;
    return false;
}

QStringList RegisterFileType(const QString& programmpfad, const TDateityp& typ,
                             const TStarter& starten) {
    QStringList geschrieben;
    if (Installiert(programmpfad, typ))
        return geschrieben;
    bool mime = false;
    bool anwendung = false;
    for (const TDesktopDatei& d : DesktopDateien(programmpfad, false, typ)) {
        const QString datei = ImDatenordner(d.Pfad);
        if (!SchreibenWennAnders(datei, d.Inhalt))
            continue;
        geschrieben << datei;
        mime = mime || d.Pfad == MimePaketPfad(typ);
        anwendung = anwendung || d.Pfad == AnwendungsPfad(typ);
    }
    Auffrischen(mime, anwendung, starten);
    return geschrieben;
}

void DeregisterFileType(const TDateityp& typ, const TStarter& starten) {
    bool mime = false;
    bool anwendung = false;
    for (const TDesktopDatei& d : DesktopDateien(QString(), false, typ)) {
        if (!QFile::remove(ImDatenordner(d.Pfad)))
            continue;
        mime = mime || d.Pfad == MimePaketPfad(typ);
        anwendung = anwendung || d.Pfad == AnwendungsPfad(typ);
    }
    Auffrischen(mime, anwendung, starten);
}
