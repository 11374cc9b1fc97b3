// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vorschau.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

TVorschau::TVorschau(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);                // the cursor follows problems without a button held
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel is painted: grey ground or paper
}

void TVorschau::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (Malen)
        Malen(p);
}

void TVorschau::mousePressEvent(QMouseEvent* event) {
    if (MausGedrueckt)
        MausGedrueckt(event->buttons(), event->position().toPoint());
}

void TVorschau::mouseMoveEvent(QMouseEvent* event) {
    if (MausBewegt)
        MausBewegt(event->position().toPoint());
}

void TVorschau::wheelEvent(QWheelEvent* event) {
    if (RadGedreht)
        RadGedreht(event->angleDelta().y());
    event->accept();
}
