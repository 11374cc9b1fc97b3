// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The paper a page is laid out on when no printer says otherwise.

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>

// The paper of the user's locale, as POSIX picks the locale of a category: LC_ALL, else
// LC_PAPER, else LANG (an empty variable counts as unset). Where the C library has that
// locale, its own paper size; else Letter in the countries that print on Letter (the US,
// Canada, Mexico, the Philippines and several of Central and South America) and A4
// everywhere else. With none of the three set, the system's paper from the file papersize
// (libpaper's, one paper name such as "a4" or "letter"), A4 when it names none.
QPageSize Ortspapier();
// The same rule for given values of LC_ALL, LC_PAPER and LANG ("de_DE.UTF-8", "en_US@euro")
// and the system's papersize file.
QPageSize Ortspapier(const QByteArray& lcAll, const QByteArray& lcPaper, const QByteArray& lang,
                     const QString& papersize = QStringLiteral("/etc/papersize"));

// The paper a name stands for, as Qt names or keys paper sizes ("A4", "A5", "Letter",
// "Legal", "Executive", "B5", "JIS B5", ...), in any letter case; none for a name Qt does
// not know.
std::optional<QPageSize> PapierNachName(const QString& name);

// The paper a page is laid out on when no printer gives its own margins: papier standing
// upright or turned sideways, with the margins a PDF writer keeps (10 points).
QPageLayout Papierlayout(const QPageSize& papier,
                         QPageLayout::Orientation lage = QPageLayout::Portrait);

// The names PapierNachName takes that hold no blank, for completing a typed name: Qt's names
// and keys of every paper size, each once, sorted ("A4", "A5", ..., "Letter", ...).
QStringList Papiernamen();
