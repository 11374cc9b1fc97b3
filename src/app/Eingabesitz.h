// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// Qt 6.4's Wayland input-method support reads the compositor's seat without asking whether
// there is one: on a compositor without input devices (a headless one, or a remote one before
// its first client) the first text field that draws its cursor ends the program with a
// segmentation fault. Newer Qt checks; the choice here stands in for that check.

// The interfaces the Wayland compositor the window would be shown on offers; empty when no
// Wayland display is reachable or the program is to use another platform.
QStringList WaylandSchnittstellen();

// Whether that compositor is reachable and offers no seat.
bool WaylandOhneSitz();

// Called before the QApplication is made: on a Wayland compositor without a seat, the window
// takes Qt's compose input method instead of the compositor's text input, unless the user
// chose one (QT_IM_MODULE).
void EingabemethodeWaehlen();
