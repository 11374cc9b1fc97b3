#pragma once

// The batch modes: a worksheet printed to PDF, rendered as an image or listed, with the same
// windows as the program, created hidden.

#include "Befehlszeile.h"

#include <QString>

class TProgramm;
class TZeichnen;
struct TGSAufgabe;

// The line --problems prints for one problem: "12 + [5] = 17", "17 : 5 = [3 R 2]",
// "Error! <message>".
QString AufgabeAlsZeile(const TGSAufgabe& a);

// The page's problems in reading order (row by row, left to right), one line each.
QString AufgabenListe(TZeichnen& z);

// Readies hidden windows for work without a user: no box or dialog waits for a click (any
// that opens is closed at once), errors go to standard error, and a first page is drawn from
// the settings as the first showing does.
void OhneFenster(TProgramm& programm);

// Runs a batch command (QApplication exists). Returns the exit code: 0 done, 1 a file could
// not be read or written (said on standard error).
int StapelAusfuehren(const TBefehl& befehl);

// The whole batch entry: reads the arguments, answers usage errors with exit code 2, and
// runs the command. Creates the application itself, on the offscreen platform unless one
// was asked for.
int StapelStarten(int argc, char* argv[]);
