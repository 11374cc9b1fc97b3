#pragma once

// The language of the program's texts. English is the language of the source texts; every
// other language is one embedded translation, ":/ziffernkorb/i18n/ziffernkorb_<code>.qm".

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QTranslator;

// The languages there is a translation for ("de", ...), without English.
QStringList VorhandeneSprachen();

// The language to show, from the values of LANGUAGE, LC_ALL, LC_MESSAGES and LANG: first each
// entry of the list LANGUAGE ("de_AT:fr"), then the first of the other three that is set. The
// first that names English, C or POSIX, or a language in vorhanden (with its region, else
// without: "de_AT.UTF-8" is "de"), decides; English when none does. Returns the code found in
// vorhanden, or "en".
QString SpracheWaehlen(const QByteArray& language, const QByteArray& lcAll,
                       const QByteArray& lcMessages, const QByteArray& lang,
                       const QStringList& vorhanden);

// The language the user's environment asks for (see SpracheWaehlen).
QString Umgebungssprache();

// Installs the translations of our texts and of Qt's own dialogs (the system's qtbase file,
// when installed) for the environment's language. Needs the application object; call it
// before any window or text is made.
void SpracheEinrichten();

// Loads the translation of our texts into sprache ("de"); false when there is none.
bool SpracheLaden(QTranslator& uebersetzer, const QString& sprache);

// text of kontext in every language there is a translation for: (code, translation) pairs,
// without the languages that leave it as it is. For files that carry all languages at once.
QList<QPair<QString, QString>> AlleUebersetzungen(const char* kontext, const char* text);

// A text in the environment's language when there is no application object yet.
QString VorabUebersetzt(const char* kontext, const char* text);
