// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Arbeitsblattdatei.h"

// A worksheet of about two megabytes: many rows of problems and a few heading lines. The
// variants differ in every row and in size, so that a mix of two would show.
TArbeitsblattDatei GrossesArbeitsblatt(int variante);
