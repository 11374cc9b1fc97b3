// Registration of the worksheet file type with the desktop for the current user: a
// shared-mime-info package and an application entry under the user's data folder.

#include "Dateityp.h"

#include "Dateizugriff.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

QString Datenordner() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString Unterdatei(const QString& ordner, const QString& datei) {
    const QString daten = Datenordner();
    return daten.isEmpty() ? QString()
                           : daten + QLatin1Char('/') + ordner + QLatin1Char('/') + datei;
}

// The last part of the type's name, "x-ziffernkorb", names its package file.
QString MimeKurzname(const TDateityp& typ) {
    return typ.MimeTyp.section(QLatin1Char('/'), -1);
}

QString XmlText(QString s) {
    return s.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"))
        .replace(QLatin1Char('"'), QLatin1String("&quot;"));
}

// One argument of an Exec line: quoted, with the quoting rule's escapes, "%" doubled so that
// it is no field code, and then the escapes every string value of the entry takes.
QString ExecArgument(const QString& argument) {
    QString gequotet = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            gequotet += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            gequotet += QLatin1Char('%');
        gequotet += c;
    }
    gequotet += QLatin1Char('"');

    QString wert;
    for (const QChar c : gequotet) {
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

// Writes inhalt unless the file already holds exactly that; true when written.
bool SchreibenWennAnders(const QString& datei, const QString& inhalt) {
    if (datei.isEmpty())
        return false;
    const std::string pfad = QFile::encodeName(datei).toStdString();
    const std::string bytes = inhalt.toStdString();
    if (DateiLesen(pfad) == bytes)
        return false;
    if (!QDir().mkpath(QFileInfo(datei).absolutePath()))
        return false;
    return DateiSicherSchreiben(pfad, bytes).empty();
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
        werkzeug("update-mime-database", Datenordner() + QStringLiteral("/mime"));
    if (anwendungen)
        werkzeug("update-desktop-database", Datenordner() + QStringLiteral("/applications"));
}

} // namespace

QString MimePaketDatei(const TDateityp& typ) {
    return Unterdatei(QStringLiteral("mime/packages"), MimeKurzname(typ) + QStringLiteral(".xml"));
}

QString AnwendungsDatei(const TDateityp& typ) {
    return Unterdatei(QStringLiteral("applications"), typ.Anwendung + QStringLiteral(".desktop"));
}

QString AnwendungsEintrag(const QString& programmpfad, const TDateityp& typ) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Ziffernkorb\n"
                          "Comment=Prints pages full of highly configurable math problems\n"
                          "Exec=%1 %f\n"
                          "MimeType=%2;\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n")
        .arg(ExecArgument(programmpfad), typ.MimeTyp);
}

QString MimePaket(const TDateityp& typ) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info "
                          "xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>%2</comment>\n"
                          "    <glob pattern=\"*.%3\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(XmlText(typ.MimeTyp), XmlText(typ.Beschreibung), XmlText(typ.Erweiterung));
}

QStringList RegisterFileType(const QString& programmpfad, const TDateityp& typ,
                             const TStarter& starten) {
    QStringList geschrieben;
    const bool mime = SchreibenWennAnders(MimePaketDatei(typ), MimePaket(typ));
    if (mime)
        geschrieben << MimePaketDatei(typ);
    const bool anwendung =
        SchreibenWennAnders(AnwendungsDatei(typ), AnwendungsEintrag(programmpfad, typ));
    if (anwendung)
        geschrieben << AnwendungsDatei(typ);
    Auffrischen(mime, anwendung, starten);
    return geschrieben;
}

void DeregisterFileType(const TDateityp& typ, const TStarter& starten) {
    const bool mime = QFile::remove(MimePaketDatei(typ));
    const bool anwendung = QFile::remove(AnwendungsDatei(typ));
    Auffrischen(mime, anwendung, starten);
}
