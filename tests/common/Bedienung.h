// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStackedWidget>
#include <QWidget>

// What the random users of the settings window share.
namespace bedienung {

// Shown as soon as its tab is: hidden by nothing but the tab control's page switching.
inline bool Sichtbar(const QWidget* w, const QWidget* fenster) {
    for (; w && w != fenster; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return false;
    return true;
}

// What users type: the edges of every range, too long and non-numeric texts.
inline constexpr const char* Texte[] = {
    "0",          "1",           "2",   "5",    "7",     "9",      "10",         "12",
    "20",         "99",          "100", "1000", "65535", "999999", "2000000000", "2147483647",
    "2147483648", "99999999999", "-3",  "x",    "",      "1 000",  "7a"};

} // namespace bedienung
