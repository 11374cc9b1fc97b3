// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The default-settings file "Save default settings" writes: in the user's configuration,
// whichever program of ours (window or command line) asks.
QString StandardeinstellungenDatei();

// The default-settings file opened at start: the user's own, else the first one of the
// system's configuration folders ($XDG_CONFIG_DIRS, by default /etc/xdg/ziffernkorb/), which
// an administrator puts there for every user, else one beside the program.
QString StartStandarddatei();
