// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language of the program's texts. English is the language of the source texts; every
// language is one embedded catalogue, ":/ziffernkorb/i18n/ziffernkorb_<code>.qm", English an
// empty one, so that a user who asks for English before another language gets English.

#include <QList>
#include <QLocale>
#include <QPair>
#include <QString>
#include <QStringList>

class QTranslator;

// The languages there is a translation for ("de", ...), without English.
QStringList VorhandeneSprachen();

// Loads the catalogue of our texts that Qt chooses for ort: the first of ort's interface
// languages (for the system's locale: the list LANGUAGE, else LC_ALL, LC_MESSAGES or LANG)
// there is a catalogue for, with its region or without ("de_AT" is "de"). False when there is
// none, which leaves the English source texts.
bool SpracheLaden(QTranslator& uebersetzer, const QLocale& ort = QLocale::system());

// The code of the language SpracheLaden chooses for ort: "de", ..., "en" when none is there.
QString Umgebungssprache(const QLocale& ort = QLocale::system());

// Installs the translations of our texts and of Qt's own dialogs (the system's qtbase file,
// when installed) for the language of ort. Needs the application object; call it before any
// window or text is made.
void SpracheEinrichten(const QLocale& ort = QLocale::system());

// text of kontext in every language there is a translation for: (code, translation) pairs,
// without the languages that leave it as it is. For files that carry all languages at once.
QList<QPair<QString, QString>> AlleUebersetzungen(const char* kontext, const char* text);

// A text in the environment's language when there is no application object yet.
QString VorabUebersetzt(const char* kontext, const char* text);
