// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The batch modes: a worksheet printed to PDF, rendered as an image, listed or saved, without
// any window.

#include "Befehlszeile.h"

#include <QPageLayout>
#include <QString>

class QPageSize;
class TArbeitsblatt;
class TSeite;
struct TGSAufgabe;

// Starts a worksheet as a batch run does: the built-in settings, checked and handed to the
// generator, and a first page drawn from them (so a seed gives the same numbers as the
// window's start); the sheet measures on papier, standing as lage says, from the first page on.
void StapelblattEinrichten(TArbeitsblatt& w, const QPageSize& papier,
                           QPageLayout::Orientation lage = QPageLayout::Portrait);

// The line --problems prints for one problem: "12 + [5] = 17", "17 : 5 = [3 R 2]",
// "Error! <message>".
QString AufgabeAlsZeile(const TGSAufgabe& a);

// The page's problems in reading order (row by row, left to right), one line each; empty
// without a page.
QString AufgabenListe(const TSeite* seite);

// Runs a batch command (a QGuiApplication exists). Creates no widget. Returns the exit code:
// 0 done, 1 a file could not be read or written (said on standard error).
int StapelAusfuehren(const TBefehl& befehl);

// The whole batch entry: reads the arguments, answers usage errors with exit code 2, and
// runs the command. Creates the application itself (a QGuiApplication: there is no window),
// on the offscreen platform unless one was asked for.
int StapelStarten(int argc, char* argv[]);
