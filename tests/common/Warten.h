// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEventLoop>
#include <QTimer>

// How long a test waits for what it needs (a signal, a window, a process, a file, a server)
// before it takes it as never coming. Far beyond what any of it takes on a busy two-core
// machine, so only a fault reaches it; a passing test waits only as long as its event takes.
inline constexpr int Wartefrist = 120000; // ms

// Runs the event loop until a timer of ms milliseconds started now has fired. Qt fires due
// timers in the order of their deadlines, so by then every timer started earlier and due
// sooner has had its turn as well, however late a busy machine ran them: the way to show that
// something a timer would do does not happen.
inline void ZeitgeberAbwarten(int ms) {
    QEventLoop schleife;
    QTimer::singleShot(ms, Qt::PreciseTimer, &schleife, &QEventLoop::quit);
    schleife.exec();
}
