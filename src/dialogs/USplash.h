// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The borderless start-up window. Its timer ticks every 1500 ms from its creation: the first
// tick asks for the start-up worksheet to be opened, the second closes the window.
class TFSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int Intervall = 1500; // ms between the two ticks

    explicit TFSplash(QWidget* parent = nullptr);

    // Shows the splash over the centre of the main window.
    void ZeigenUeber(const QWidget* hauptfenster);
    // One timer tick: first opening the start-up worksheet, then closing.
    void Timer1Timer();

    bool OeffnenAusstehend = true; // the start-up worksheet has not been asked for yet
    QTimer* Timer1;
    QLabel* Label10; // the version line

signals:
    // The first tick: the main window opens the start-up worksheet now.
    void OeffnenFaellig();
    // The second tick has closed the splash.
    void Geschlossen();
};
