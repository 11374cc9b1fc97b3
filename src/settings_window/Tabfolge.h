// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Puts the controls of bereich (its layout, or the pages of a tab widget) into the Tab order in the
// order the layout shows them: a grid row by row, each row from left to right, a row or column in
// its order, and what a box, a tab page or a scroll area holds where it stands. Controls made later
// (the run-time arrays) so come where they are seen, not at the end. The first of them follows
// vorher, when given. Returns the last control put in order, or vorher when there is none.
QWidget* TabfolgeNachLayout(QWidget* bereich, QWidget* vorher = nullptr);
