// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A look at a shown window as a teacher would take it: every control inside its parent, none
// covering another, and room for every caption.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace ansicht {

// Parents whose inner widgets are the widget's own business.
inline bool Verbund(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w);
}

inline QString Name(const QWidget* w) {
    QString s = w->objectName();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        s += QLatin1Char('"') + b->text() + QLatin1Char('"');
    if (const auto* l = qobject_cast<const QLabel*>(w))
        s += QLatin1Char('"') + l->text() + QLatin1Char('"');
    return s + QLatin1Char('(') + QString::fromLatin1(w->metaObject()->className()) +
           QLatin1Char(')');
}

// True when a captioned control has less room than its text needs. Push buttons are measured
// by their text alone, since the style asks far more room of them than the text needs.
inline bool ZuKlein(const QWidget* w) {
    if (const auto* b = qobject_cast<const QPushButton*>(w))
        return b->width() < b->fontMetrics().horizontalAdvance(b->text()) + 4;
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
        qobject_cast<const QLabel*>(w)) {
        const QSize noetig = w->minimumSizeHint();
        return w->width() < noetig.width() || w->height() < noetig.height();
    }
    return false;
}

// Every shown control lies inside its parent, overlaps no sibling and has room for its text.
inline void Pruefen(const QWidget* eltern, QStringList& fehler) {
    if (Verbund(eltern))
        return;
    QList<const QWidget*> kinder;
    for (const QWidget* k : eltern->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (k->isVisible() && !k->isWindow())
            kinder.append(k);
    for (int a = 0; a < kinder.size(); ++a) {
        const QWidget* k = kinder[a];
        if (!eltern->rect().contains(k->geometry()))
            fehler << Name(k) + QStringLiteral(" sticks out of ") + Name(eltern);
        for (int b = a + 1; b < kinder.size(); ++b)
            if (k->geometry().intersects(kinder[b]->geometry()))
                fehler << Name(k) + QStringLiteral(" overlaps ") + Name(kinder[b]);
        if (ZuKlein(k))
            fehler << Name(k) + QStringLiteral(" is cut off");
        Pruefen(k, fehler);
    }
}

} // namespace ansicht
