// SPDX-License-Identifier: GPL-3.0-or-later
#include "Schirmplatz.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QRect InsFreie(QRect rahmen, const QRect& frei) {
    rahmen.moveRight(std::min(rahmen.right(), frei.right()));
    rahmen.moveBottom(std::min(rahmen.bottom(), frei.bottom()));
    rahmen.moveLeft(std::max(rahmen.left(), frei.left()));
    rahmen.moveTop(std::max(rahmen.top(), frei.top()));
    return rahmen;
}

namespace {

// The window's decoration as the platform tells it; before a window is first shown a desktop
// may not have said yet, so a title bar and thin borders of the style's size stand in for it.
QMargins Dekoration(const QWidget* fenster) {
    if (fenster->windowFlags() & Qt::FramelessWindowHint)
        return {};
    if (const QWindow* w = fenster->windowHandle()) {
        const QMargins m = w->frameMargins();
        if (!m.isNull() || w->isVisible())
            return m;
    }
    const QStyle* stil = fenster->style();
    const int rand = stil->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return {rand, stil->pixelMetric(QStyle::PM_TitleBarHeight) + rand, rand, rand};
}

} // namespace

void FensterEinpassen(QWidget* fenster) {
    const QScreen* schirm = fenster->screen();
    if (!schirm)
        schirm = QGuiApplication::primaryScreen();
    if (!schirm)
        return;
    const QMargins deko = Dekoration(fenster);
    const QRect frei = schirm->availableGeometry();
    QRect rahmen = fenster->geometry() + deko;
    rahmen.setSize(
        rahmen.size().boundedTo(frei.size()).expandedTo(fenster->minimumSize().grownBy(deko)));
    // A dialog not yet placed goes over the middle of its owner, as Qt would put it; placed here
    // it is placed once, with the size it opens at.
    const QWidget* eigner = fenster->parentWidget() ? fenster->parentWidget()->window() : nullptr;
    const bool platzieren =
        !fenster->testAttribute(Qt::WA_Moved) && eigner && fenster->windowType() == Qt::Dialog;
    if (platzieren)
        rahmen.moveCenter(eigner->frameGeometry().center());
    rahmen = InsFreie(rahmen, frei);
    const QRect neu = rahmen - deko; // the window without its decoration
    // A window never placed is placed by the desktop, which keeps it on the screen. A placed one
    // is set even when it is already right: a place given before the window existed counts its
    // frame, which Qt would add once more as it first shows it.
    if (platzieren || fenster->testAttribute(Qt::WA_Moved))
        fenster->setGeometry(neu);
    else if (neu.size() != fenster->size())
        fenster->resize(neu.size());
}

bool TSchirmwache::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        const Qt::WindowType art = w->windowType();
        if (w->isWindow() && (art == Qt::Window || art == Qt::Dialog || art == Qt::SplashScreen))
            FensterEinpassen(w);
    }
    return QObject::eventFilter(watched, event);
}
