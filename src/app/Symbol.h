// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

#include <array>

// The program's icons, drawn from the SVG pictures built into the program.
namespace Symbol {

// The square sizes in pixels the desktop's icon themes ask for.
inline constexpr std::array<int, 8> Groessen{16, 22, 24, 32, 48, 64, 128, 256};

// The built-in SVG pictures: the program's icon and the worksheet file's icon.
QString ProgrammSvg();
QString DokumentSvg();

// The picture of svgDatei drawn on a transparent square of groesse pixels; a null image when
// the picture cannot be read.
QImage Bild(const QString& svgDatei, int groesse);

// The program's icon in every size, for its windows.
QIcon Programmsymbol();

} // namespace Symbol
