// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// The preview's paint box: a plain surface that hands its painting, mouse and wheel events
// to the main window, which owns what is drawn.
class TVorschau : public QWidget {
    Q_OBJECT
public:
    explicit TVorschau(QWidget* parent = nullptr);

    std::function<void(QPainter&)> Malen;
    std::function<void(Qt::MouseButtons, QPoint)> MausGedrueckt;
    std::function<void(QPoint)> MausBewegt;
    std::function<void(int delta)> RadGedreht;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
