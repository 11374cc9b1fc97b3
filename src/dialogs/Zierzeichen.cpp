// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zierzeichen.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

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

QPixmap Spendenbild(const QColor& wortfarbe) {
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
    p.setPen(wortfarbe.isValid() ? wortfarbe
                                 : QGuiApplication::palette().color(QPalette::ButtonText));
    p.drawText(QRect(64, 0, 116, 64), Qt::AlignVCenter | Qt::AlignLeft,
               QCoreApplication::translate("Zierzeichen", "Donate"));
    return bild;
}

namespace {

double Leuchtdichte(const QColor& farbe) {
    const auto kanal = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = farbe.toRgb();
    return 0.2126 * kanal(rgb.redF()) + 0.7152 * kanal(rgb.greenF()) + 0.0722 * kanal(rgb.blueF());
}

} // namespace

double Kontrast(const QColor& a, const QColor& b) {
    const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Lesbar(const QColor& wunsch, const QColor& grund) {
    constexpr double Noetig = 4.5;
    if (Kontrast(wunsch, grund) >= Noetig)
        return wunsch;
    const QColor ziel =
        Kontrast(Qt::white, grund) > Kontrast(Qt::black, grund) ? Qt::white : Qt::black;
    const QColor w = wunsch.toRgb();
    const auto mischung = [&](double t) {
        return QColor::fromRgbF(w.redF() + t * (ziel.redF() - w.redF()),
                                w.greenF() + t * (ziel.greenF() - w.greenF()),
                                w.blueF() + t * (ziel.blueF() - w.blueF()));
    };
    // The least blend that reaches the contrast; black or white itself always does.
    double unten = 0, oben = 1;
    for (int i = 0; i < 20; ++i) {
        const double mitte = (unten + oben) / 2;
        (Kontrast(mischung(mitte), grund) >= Noetig ? oben : unten) = mitte;
    }
    return mischung(oben);
}
