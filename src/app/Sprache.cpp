#include "Sprache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString Ordner = QStringLiteral(":/ziffernkorb/i18n");

QString Datei(const QString& sprache) {
    return Ordner + QStringLiteral("/ziffernkorb_") + sprache + QStringLiteral(".qm");
}

// "de_AT.UTF-8@euro" -> "de_AT"
QString OhneZeichensatz(const QByteArray& wert) {
    QString s = QString::fromLatin1(wert).trimmed();
    for (const QChar ende : {u'.', u'@'})
        if (const qsizetype i = s.indexOf(ende); i >= 0)
            s.truncate(i);
    return s;
}

} // namespace

QStringList VorhandeneSprachen() {
    QStringList sprachen;
    for (const QString& name : QDir(Ordner).entryList({QStringLiteral("ziffernkorb_*.qm")}))
        sprachen.append(name.mid(12, name.size() - 12 - 3));
    return sprachen;
}

QString SpracheWaehlen(const QByteArray& language, const QByteArray& lcAll,
                       const QByteArray& lcMessages, const QByteArray& lang,
                       const QStringList& vorhanden) {
    QList<QByteArray> kandidaten = language.split(':');
    for (const QByteArray* wert : {&lcAll, &lcMessages, &lang})
        if (!wert->trimmed().isEmpty()) {
            kandidaten.append(*wert);
            break;
        }
    for (const QByteArray& k : kandidaten) {
        const QString name = OhneZeichensatz(k);
        if (name.isEmpty())
            continue;
        const QString grund = name.section(u'_', 0, 0).toLower();
        if (name == u"C" || name == u"POSIX" || grund == u"en")
            return QStringLiteral("en");
        for (const QString& s : {name, grund})
            if (vorhanden.contains(s))
                return s;
    }
    return QStringLiteral("en");
}

QString Umgebungssprache() {
    return SpracheWaehlen(qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"),
                          qgetenv("LANG"), VorhandeneSprachen());
}

bool SpracheLaden(QTranslator& uebersetzer, const QString& sprache) {
    return uebersetzer.load(Datei(sprache));
}

QList<QPair<QString, QString>> AlleUebersetzungen(const char* kontext, const char* text) {
    QList<QPair<QString, QString>> ergebnis;
    for (const QString& sprache : VorhandeneSprachen()) {
        QTranslator uebersetzer;
        if (!SpracheLaden(uebersetzer, sprache))
            continue;
        const QString t = uebersetzer.translate(kontext, text);
        if (!t.isEmpty() && t != QString::fromUtf8(text))
            ergebnis.append({sprache, t});
    }
    return ergebnis;
}

void SpracheEinrichten() {
    const QString sprache = Umgebungssprache();
    if (sprache == u"en")
        return;
    // They live as long as the program, as installed translators must.
    auto* eigene = new QTranslator(QCoreApplication::instance());
    if (SpracheLaden(*eigene, sprache))
        QCoreApplication::installTranslator(eigene);
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + sprache,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

QString VorabUebersetzt(const char* kontext, const char* text) {
    const QString sprache = Umgebungssprache();
    QTranslator uebersetzer;
    if (sprache != u"en" && SpracheLaden(uebersetzer, sprache)) {
        const QString t = uebersetzer.translate(kontext, text);
        if (!t.isEmpty())
            return t;
    }
    return QString::fromUtf8(text);
}
