#pragma once

// The paper a page is laid out on when no printer says otherwise.

#include <QByteArray>
#include <QPageSize>
#include <QString>

#include <optional>

// The paper of the user's locale as read from the environment: LC_PAPER, else LC_ALL, else
// LANG (an empty variable counts as unset). Letter in the countries that print on Letter
// (the US, Canada, Mexico, the Philippines and several of Central and South America), A4
// everywhere else, also for "C" and "POSIX".
QPageSize Ortspapier();
// The same rule for given values of LC_PAPER, LC_ALL and LANG ("de_DE.UTF-8", "en_US@euro").
QPageSize Ortspapier(const QByteArray& lcPaper, const QByteArray& lcAll, const QByteArray& lang);

// The paper a name stands for, as Qt names or keys paper sizes ("A4", "A5", "Letter",
// "Legal", "Executive", "B5", "JIS B5", ...), in any letter case; none for a name Qt does
// not know.
std::optional<QPageSize> PapierNachName(const QString& name);
