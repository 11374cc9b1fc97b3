// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>

class QLabel;
class QWidget;

// Places one large decorative character (64-pixel Arial) on parent at pos, under every
// other child and transparent for the mouse.
QLabel* Zierzeichen(QWidget* parent, const QString& zeichen, const QColor& farbe, QPoint pos);

// A label in "Arial" at the given pixel size.
QLabel* ArialLabel(QWidget* parent, const QString& text, int pixel);

// A label showing the program's window icon at pixel size, centred; null while the program
// has set no icon (a batch run, a test).
QLabel* SymbolLabel(QWidget* parent, int pixel);

// The picture of the donation buttons: a heart with the word "Donate" in wortfarbe (the
// application's button text colour unless given).
QPixmap Spendenbild(const QColor& wortfarbe = QColor());

// The contrast ratio of two colours as the web's accessibility guidelines measure it, 1 to 21.
double Kontrast(const QColor& a, const QColor& b);

// wunsch, moved towards black or white (whichever lies further from grund) just as far as a
// contrast of 4.5 to grund needs: the colour keeps its hue and stays readable in every scheme.
QColor Lesbar(const QColor& wunsch, const QColor& grund);
