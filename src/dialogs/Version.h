// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The program's version as shown in its windows.
namespace Version {

inline constexpr const char* Nummer = "3.2";
inline constexpr const char* Datumstext = ", 2018-04-11";
inline constexpr const char* Anwendungstitel = "Ziffernkorb";

// "Version 3.2 , 2018-04-11": the version line of the splash and the About box.
inline QString Versionszeile() {
    return QCoreApplication::translate("Version", "Version ") + QLatin1String(Nummer) +
           QLatin1Char(' ') + QLatin1String(Datumstext);
}

// The main window's caption once the program has started.
inline QString Hauptfenstertitel() {
    return QStringLiteral("Ziffernkorb ") + QLatin1String(Nummer) +
           QCoreApplication::translate("Version",
                                       " - prints pages full of highly configurable math problems");
}

} // namespace Version
