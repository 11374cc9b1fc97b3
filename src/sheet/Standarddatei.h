#pragma once

#include <QString>

// The default-settings file "Save default settings" writes: in the user's configuration,
// whichever program of ours (window or command line) asks.
QString StandardeinstellungenDatei();

// The default-settings file opened at start: the user's own, else one beside the program.
QString StartStandarddatei();
