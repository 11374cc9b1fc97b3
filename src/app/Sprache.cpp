// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sprache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString Ordner = QStringLiteral(":/ziffernkorb/i18n");
const QString Name = QStringLiteral("ziffernkorb");
const QString Englisch = QStringLiteral("en");

// ":/ziffernkorb/i18n/ziffernkorb_de.qm" -> "de"
QString Sprachcode(const QString& datei) {
    return QFileInfo(datei).completeBaseName().mid(Name.size() + 1);
}

bool Laden(QTranslator& uebersetzer, const QString& sprache) {
    return uebersetzer.load(Name + u'_' + sprache, Ordner);
}

} // namespace

QStringList VorhandeneSprachen() {
    QStringList sprachen;
    for (const QString& datei : QDir(Ordner).entryList({Name + QStringLiteral("_*.qm")}))
        if (const QString code = Sprachcode(datei); code != Englisch)
            sprachen.append(code);
    return sprachen;
}

bool SpracheLaden(QTranslator& uebersetzer, const QLocale& ort) {
    return uebersetzer.load(ort, Name, QStringLiteral("_"), Ordner);
}

QString Umgebungssprache(const QLocale& ort) {
    QTranslator uebersetzer;
    return SpracheLaden(uebersetzer, ort) ? Sprachcode(uebersetzer.filePath()) : Englisch;
}

QList<QPair<QString, QString>> AlleUebersetzungen(const char* kontext, const char* text) {
    QList<QPair<QString, QString>> ergebnis;
    for (const QString& sprache : VorhandeneSprachen()) {
        QTranslator uebersetzer;
        if (!Laden(uebersetzer, sprache))
            continue;
        const QString t = uebersetzer.translate(kontext, text);
        if (!t.isEmpty() && t != QString::fromUtf8(text))
            ergebnis.append({sprache, t});
    }
    return ergebnis;
}

void SpracheEinrichten(const QLocale& ort) {
    // They live as long as the program, as installed translators must.
    auto* eigene = new QTranslator(QCoreApplication::instance());
    if (!SpracheLaden(*eigene, ort) || Sprachcode(eigene->filePath()) == Englisch) {
        delete eigene;
        return;
    }
    QCoreApplication::installTranslator(eigene);
    // Qt's dialogs in the language our texts are in, not in one further down the list.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + Sprachcode(eigene->filePath()),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

QString VorabUebersetzt(const char* kontext, const char* text) {
    QTranslator uebersetzer;
    if (SpracheLaden(uebersetzer)) {
        const QString t = uebersetzer.translate(kontext, text);
        if (!t.isEmpty())
            return t;
    }
    return QString::fromUtf8(text);
}
