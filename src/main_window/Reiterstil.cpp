// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reiterstil.h"

#include <QPainter>
#include <QStyleOption>

void TReiterstil::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_TabBarTabShape)
        return;
    const State s = option->state;
    if (!(s & State_MouseOver) || (s & State_Selected) || !(s & State_Enabled))
        return;
    QColor wash = option->palette.color(QPalette::Highlight);
    wash.setAlpha(70);
    painter->fillRect(option->rect.adjusted(1, 1, -1, 0), wash);
}
