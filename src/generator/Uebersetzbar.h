// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts of standard-library code that reach the user. They are marked for Qt's translation
// tools: lupdate finds the marker by its name, the code keeps the plain English text, and the
// text is translated where it reaches Qt, with the same context; a text with parts travels as
// a TMeldung. The marker is spelled exactly as Qt spells it, so that either definition may come
// first.

#include "Meldung.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
