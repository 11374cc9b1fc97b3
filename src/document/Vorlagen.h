// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ready-made worksheets: the arithmetic of primary-school classes 1 to 4, each a
// worksheet of the built-in settings with its problem types and page set for one topic.

#include "Arbeitsblattdatei.h"

#include <QImage>
#include <QPageLayout>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

struct TAufgabenwahl;
struct TSeitenwahl;

// A group of a ready-made worksheet of several groups.
struct TVorlagengruppe {
    const char* Beschriftung; // its caption, English, translated in the context "Vorlagen"
    int Zeilen;               // its rows; 0 for the last: the rest of the page
    // Its problem types, from the built-in ones; null for the first group, which takes the
    // worksheet's own.
    void (*Einrichten)(TAufgabenwahl& aufgaben);
};

struct TVorlage {
    const char* Name;         // how the batch names it, and its file's name without ".zkb"
    int Klasse;               // 1 to 4
    const char* Titel;        // English, translated in the context "Vorlagen"
    const char* Ueberschrift; // the sheet's heading, likewise
    void (*Einrichten)(TAufgabenwahl& aufgaben, TSeitenwahl& seite);
    // Two or more for a worksheet of several groups; none for a plain one.
    std::vector<TVorlagengruppe> Gruppen = {};

    // The name and heading in the user's language.
    QString TitelUebersetzt() const;
    QString UeberschriftUebersetzt() const;
    // The worksheet of its first group: the built-in settings with this template's, its
    // heading in the user's language, and no stored problems (every place gets a new one
    // when it is opened).
    TArbeitsblattDatei Datei() const;
};

// Every ready-made worksheet, by class.
const std::vector<TVorlage>& Vorlagen();

// The ready-made worksheet of that name, if there is one.
const TVorlage* VorlageNachName(std::string_view name);

// A small picture of the template's page on papier, as the preview draws it at zoom percent
// (the paper alone), with a new set of problems.
QImage Vorlagenbild(const TVorlage& vorlage, const QPageLayout& papier, int zoom);
