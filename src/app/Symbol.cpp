// SPDX-License-Identifier: GPL-3.0-or-later
#include "Symbol.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace Symbol {

QString ProgrammSvg() {
    return QStringLiteral(":/ziffernkorb/icons/ziffernkorb.svg");
}

QString DokumentSvg() {
    return QStringLiteral(":/ziffernkorb/icons/application-x-ziffernkorb.svg");
}

QImage Bild(const QString& svgDatei, int groesse) {
    QSvgRenderer svg(svgDatei);
    if (!svg.isValid() || groesse <= 0)
        return {};
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(0, 0, groesse, groesse));
    return bild;
}

QIcon Programmsymbol() {
    QIcon symbol;
    for (const int g : Groessen)
        symbol.addPixmap(QPixmap::fromImage(Bild(ProgrammSvg(), g)));
    return symbol;
}

} // namespace Symbol
