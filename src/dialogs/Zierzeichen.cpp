#include "Zierzeichen.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

QLabel* ArialLabel(QWidget* parent, const QString& text, int pixel) {
    auto* label = new QLabel(text, parent);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(pixel);
    label->setFont(schrift);
    return label;
}

QLabel* SymbolLabel(QWidget* parent, int pixel) {
    const QIcon symbol = QApplication::windowIcon();
    if (symbol.isNull())
        return nullptr;
    auto* label = new QLabel(parent);
    label->setPixmap(symbol.pixmap(pixel));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* Zierzeichen(QWidget* parent, const QString& zeichen, const QColor& farbe, QPoint pos) {
    QLabel* label = ArialLabel(parent, zeichen, 64);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, farbe);
    label->setPalette(p);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->adjustSize();
    label->move(pos);
    label->lower();
    return label;
}

QPixmap Spendenbild() {
    QPixmap bild(180, 64);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);

    // A heart from two arcs and a point, 48 pixels wide.
    QPainterPath herz;
    herz.moveTo(30, 54);
    herz.cubicTo(4, 36, 4, 14, 18, 12);
    herz.cubicTo(25, 11, 29, 16, 30, 20);
    herz.cubicTo(31, 16, 35, 11, 42, 12);
    herz.cubicTo(56, 14, 56, 36, 30, 54);
    p.setPen(QPen(QColor(140, 0, 0), 2));
    p.setBrush(QColor(210, 30, 40));
    p.drawPath(herz);

    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(26);
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(QColor(40, 40, 40));
    p.drawText(QRect(64, 0, 116, 64), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Donate"));
    return bild;
}
