// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UGSAufgabe.h"

#include <QString>

class TVorschau;

// The preview as a screen reader reads it: the page, its heading, the text below it and each
// problem, read as a teacher says it; a problem's actions replace and edit it as a left and a
// right click do.

// Makes the preview known to the accessibility layer; the first call counts.
void VorschauzugangEinrichten();
// The page of v shows other things now: what a screen reader holds of it is renewed.
void VorschauzugangNeu(TVorschau* v);
// The focus frame of v is on problem i: a screen reader follows it.
void VorschauzugangFokus(TVorschau* v, int i);

// A problem as a teacher reads it out: "12 plus 5 equals blank"; without the result when
// only the term is shown.
QString Vorlesetext(const TGSAufgabe& a, bool nurRechnung);
// What goes into the blank ("answer: 17"); empty when nothing is blank.
QString Antworttext(const TGSAufgabe& a);
