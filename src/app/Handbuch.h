// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the manual page says beyond --help (its name line, the description, the exit status, the
// files and examples), as an include file of help2man, in the language of the installed
// translator: help2man adds it to the translated --help of the program.
QString Handbuchtexte();
