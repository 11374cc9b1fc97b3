// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vorschau.h"

#include "Vorschauzugang.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <limits>

bool TVorschauInhalt::operator==(const TVorschauInhalt& o) const {
    // The places move with every scroll; what is read out stays.
    if (MitSeite != o.MitSeite || Teile != o.Teile || Aufgaben.size() != o.Aufgaben.size())
        return false;
    // The sizes are equal from here on, so one index serves both lists.
    for (std::size_t i = 0; i < Aufgaben.size(); ++i)
        if (Aufgaben[i].Name != o.Aufgaben[i].Name ||
            Aufgaben[i].Beschreibung != o.Aufgaben[i].Beschreibung ||
            Aufgaben[i].Waehlbar != o.Aufgaben[i].Waehlbar)
            return false;
    return true;
}

TVorschau::TVorschau(QWidget* parent) : QWidget(parent) {
    VorschauzugangEinrichten();            // before anything asks a screen reader's view of it
    setMouseTracking(true);                // the cursor follows problems without a button held
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel is painted: grey ground or paper
    setFocusPolicy(Qt::StrongFocus);       // the problems can be reached by keyboard
    setAccessibleName(tr("Preview of the page"));
}

void TVorschau::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (Malen)
        Malen(p);
    // Read again at each paint, before the frame is drawn, because this can move fokus_. Keys and
    // mouse work with the content of the latest reading.
    InhaltLesen();
    // The focus frame is the screen's alone: it lies over the drawn page and never reaches
    // the page drawing that printing and the clipboard share.
    if (hasFocus() && fokus_ >= 0) {
        QPen stift(palette().color(QPalette::Highlight), 2);
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        p.drawRect(Bildrechteck(fokus_).adjusted(-2, -2, 2, 2));
    }
}

void TVorschau::InhaltLesen() {
    if (!Inhalt)
        return;
    TVorschauInhalt neu = Inhalt();
    const bool anders = !(neu == inhalt_);
    // Stored even when it compares equal, because the comparison ignores the places and the frame
    // needs the new ones.
    inhalt_ = std::move(neu);
    const int n = static_cast<int>(inhalt_.Aufgaben.size());
    // The frame keeps its index, not its problem. If that index is gone or no longer selectable,
    // it goes to the first selectable problem, or to -1 without one. Nachbar reads inhalt_, so the
    // new content must already be in place.
    if (fokus_ >= n || (fokus_ >= 0 && !inhalt_.Aufgaben[fokus_].Waehlbar))
        fokus_ = Nachbar(Qt::Key_Home);
    // Without this test each repaint would announce the page to the screen reader again.
    if (anders) {
        VorschauzugangNeu(this);
        FokusMelden();
    }
}

// An unknown index or a missing ImBild gives an empty rectangle, which contains no point, so
// AufgabeBei finds nothing there.
QRect TVorschau::Bildrechteck(int i) const {
    if (i < 0 || i >= static_cast<int>(inhalt_.Aufgaben.size()) || !ImBild)
        return {};
    return ImBild(inhalt_.Aufgaben[i].Rechteck);
}

int TVorschau::AufgabeBei(QPoint p) const {
    int treffer = -1; // the last hit, as a click finds it
    for (int i = 0; i < static_cast<int>(inhalt_.Aufgaben.size()); ++i)
        if (inhalt_.Aufgaben[i].Waehlbar && Bildrechteck(i).contains(p))
            treffer = i;
    return treffer;
}

void TVorschau::mousePressEvent(QMouseEvent* event) {
    // The frame goes where the mouse chose, so that the keys go on from there.
    if (const int i = AufgabeBei(event->position().toPoint()); i >= 0 && i != fokus_) {
        fokus_ = i;
        update();
    }
    // Called last, since the handler may replace problems or open a dialog; the hit above was
    // found in the content the user clicked on.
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
    // Accepted even without a handler, so the wheel does not go on to the parent widget.
    event->accept();
}

// Only looks up the target and moves nothing. A result of -1 means there is no problem that way;
// the search does not wrap around.
int TVorschau::Nachbar(int taste) const {
    const auto& a = inhalt_.Aufgaben;
    const int n = static_cast<int>(a.size());
    switch (taste) {
    case Qt::Key_Home:
        for (int i = 0; i < n; ++i)
            if (a[i].Waehlbar)
                return i;
        return -1;
    case Qt::Key_End:
        for (int i = n - 1; i >= 0; --i)
            if (a[i].Waehlbar)
                return i;
        return -1;
    case Qt::Key_Right:
        // Follows the list order and so runs on into the next row. With no frame yet, fokus_ is -1
        // and the search starts at 0.
        for (int i = fokus_ + 1; i < n; ++i)
            if (a[i].Waehlbar)
                return i;
        return -1;
    case Qt::Key_Left:
        for (int i = fokus_ - 1; i >= 0; --i)
            if (a[i].Waehlbar)
                return i;
        return -1;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (fokus_ < 0)
            return -1;
        // The nearest row above or below with a problem, and there the problem whose middle
        // lies nearest to the framed one's.
        const bool runter = taste == Qt::Key_Down;
        const int zeile = a[fokus_].Zeile;
        const double mitte = a[fokus_].Rechteck.center().x();
        int ziel = -1;
        double abstand = std::numeric_limits<double>::max();
        // Starts at the far extreme, so the first candidate always counts as nearer.
        int zielzeile = runter ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
        for (int i = 0; i < n; ++i) {
            if (!a[i].Waehlbar || (runter ? a[i].Zeile <= zeile : a[i].Zeile >= zeile))
                continue;
            const double d = std::abs(a[i].Rechteck.center().x() - mitte);
            const bool naeher = runter ? a[i].Zeile < zielzeile : a[i].Zeile > zielzeile;
            // A nearer row replaces the target whatever its distance; within the same row the
            // smaller distance wins. From a middle of 5, a row with middles 3 and 6 gives
            // distances 2 and 1, so the second is taken. On a tie the earlier one stays.
            if (naeher || (a[i].Zeile == zielzeile && d < abstand)) {
                zielzeile = a[i].Zeile;
                abstand = d;
                ziel = i;
            }
        }
        return ziel;
    }
    default:
        return -1;
    }
}

// Ignores the -1 from Nachbar, so at the edge of the page the frame stays where it is.
void TVorschau::FokusSetzen(int i) {
    if (i < 0 || i >= static_cast<int>(inhalt_.Aufgaben.size()) || !inhalt_.Aufgaben[i].Waehlbar)
        return;
    fokus_ = i;
    // Brings the problem into view before the screen reader is told of it.
    if (Zeigen)
        Zeigen(inhalt_.Aufgaben[i].Rechteck);
    update();
    FokusMelden();
}

void TVorschau::FokusMelden() {
    // Silent while the focus is elsewhere, as InhaltLesen also calls this when the page changes in
    // the background.
    if (hasFocus() && fokus_ >= 0)
        VorschauzugangFokus(this, fokus_);
}

void TVorschau::keyPressEvent(QKeyEvent* event) {
    const int taste = event->key();
    // Shift does not count here; combinations with Ctrl or Alt are left to QWidget.
    const bool frei = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!frei || inhalt_.Aufgaben.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (taste) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        // Without a frame, any of these keys, End included, first puts it on the first selectable
        // problem.
        FokusSetzen(fokus_ < 0 ? Nachbar(Qt::Key_Home) : Nachbar(taste));
        return;
    case Qt::Key_Space:
        if (fokus_ >= 0 && Ersetzen)
            Ersetzen(fokus_);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Menu:
        if (fokus_ >= 0 && Bearbeiten)
            Bearbeiten(fokus_);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TVorschau::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // A frame set earlier keeps its place when the focus comes back.
    if (fokus_ < 0)
        fokus_ = Nachbar(Qt::Key_Home);
    update();
    FokusMelden();
}

void TVorschau::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update(); // the frame goes with the focus
}

void TVorschau::Spaeter(bool bearbeiten, int i) {
    // Runs only once control is back in the event loop. The content may have changed by then, so
    // the index is checked there and not at the call. With this as context, the timer does nothing
    // if the widget has been destroyed.
    QTimer::singleShot(0, this, [this, bearbeiten, i] {
        if (i < 0 || i >= static_cast<int>(inhalt_.Aufgaben.size()) ||
            !inhalt_.Aufgaben[i].Waehlbar)
            return;
        if (const auto& tun = bearbeiten ? Bearbeiten : Ersetzen)
            tun(i);
    });
}
