// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

// Windows that fit their screen: at a large scale or on a small screen no window is larger
// than the screen's free area (the desktop's panels left out) or stands partly outside it.

// The frame rahmen (a window with its decoration) moved into frei, its top-left corner first
// where it is larger.
QRect InsFreie(QRect rahmen, const QRect& frei);

// Shrinks fenster to its screen's free area (down to its own minimum size, below which its
// content scrolls or is cut) and moves it inside, decoration included. A dialog not yet placed
// is centred over its owner first; another window never placed is left to the desktop's
// placing, which keeps it on the screen.
void FensterEinpassen(QWidget* fenster);

// Fits every window of the program as it is shown (FensterEinpassen), Qt's own dialogs too;
// installed on the application.
class TSchirmwache : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
