// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Messages of standard-library code in the user's language.

#include "Meldung.h"

#include <QString>

// m in the user's language: its template translated in its context and then filled with its
// parts, each translated the same way; a part that stands as it is (a file name, the system's
// own text) is taken in the locale's encoding, as the system gives it. A template without a
// translation stays English. No message gives an empty text.
QString Uebersetzt(const TMeldung& m);
