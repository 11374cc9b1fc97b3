// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QList>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

// Where Tab takes the keyboard in a window, against the order a reader takes in what the window
// shows: from the top down and from left to right, a box read as one piece where it stands.
namespace lesefolge {

// A control's name for a message: its object name, else its class and text.
inline QString Name(const QWidget* w) {
    if (!w)
        return QStringLiteral("nothing");
    QString text;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    const QString art = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
        return w->objectName();
    return text.isEmpty() ? art : art + QStringLiteral(" \"") + text + u'"';
}

// The widgets Tab visits from the window's focus until it comes round to it again, as real key
// presses go: a control that keeps Tab for itself ends the walk there.
inline QList<QWidget*> Tabfolge(QWidget* fenster, int hoechstens = 400) {
    QList<QWidget*> folge;
    QWidget* w = QApplication::focusWidget();
    if (!w || w->window() != fenster)
        return folge;
    while (!folge.contains(w) && folge.size() < hoechstens) {
        folge << w;
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        if (!w || w->window() != fenster)
            break;
    }
    return folge;
}

// Whether a is read before b: compared as the two pieces of their nearest common parent that
// hold them, in that parent's coordinates. Of two pieces side by side (their heights overlap)
// the left one is read first; of two pieces one above the other (their widths overlap) the upper
// one. Pieces that are neither, such as the foot of a left column and the head of a right one,
// may come in either order.
inline bool Vor(const QWidget* a, const QWidget* b) {
    QList<const QWidget*> kette;
    for (const QWidget* p = a; p; p = p->parentWidget())
        kette << p;
    const QWidget* stueckB = b;
    const QWidget* gemeinsam = b->parentWidget();
    while (gemeinsam && !kette.contains(gemeinsam)) {
        stueckB = gemeinsam;
        gemeinsam = gemeinsam->parentWidget();
    }
    if (!gemeinsam || stueckB == a)
        return false;
    const qsizetype i = kette.indexOf(gemeinsam);
    if (i == 0)
        return false; // b lies inside a
    const QRect ra = kette[i - 1]->geometry();
    const QRect rb = stueckB->geometry();
    const bool nebeneinander =
        std::min(ra.bottom(), rb.bottom()) - std::max(ra.top(), rb.top()) > 0;
    const bool untereinander =
        std::min(ra.right(), rb.right()) - std::max(ra.left(), rb.left()) > 0;
    if (nebeneinander && !untereinander)
        return ra.center().x() < rb.center().x();
    if (untereinander && !nebeneinander)
        return ra.center().y() < rb.center().y();
    if (nebeneinander) // one over the other, as a control inside a frame
        return ra.top() < rb.top() || (ra.top() == rb.top() && ra.left() < rb.left());
    return false;
}

// Checks that the Tab cycle of a shown, active window, begun at its first piece in reading
// order, never goes back against the reading order; erwartet, when given, is the whole cycle
// by object name.
inline testing::AssertionResult FolgtDerLesefolge(QWidget* fenster,
                                                  const QStringList& erwartet = {}) {
    QList<QWidget*> folge = Tabfolge(fenster);
    if (folge.size() < 2)
        return testing::AssertionFailure()
               << "Tab moves nowhere from "
               << (folge.isEmpty() ? "nothing" : Name(folge[0]).toStdString());
    // The cycle from the piece that nothing comes before.
    const auto erster = std::find_if(folge.begin(), folge.end(), [&](const QWidget* w) {
        return std::none_of(folge.begin(), folge.end(),
                            [&](const QWidget* v) { return v != w && Vor(v, w); });
    });
    if (erster != folge.end())
        std::rotate(folge.begin(), erster, folge.end());
    QStringList namen;
    for (const QWidget* w : folge)
        namen << Name(w);
    // Every control that takes the focus by Tab is met; of radio buttons that exclude each
    // other, Tab meets one and the arrow keys the others.
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        const auto* radio = qobject_cast<const QRadioButton*>(w);
        const bool mitGeschwistern = radio && radio->autoExclusive() &&
                                     std::any_of(folge.begin(), folge.end(), [&](const QWidget* v) {
                                         return qobject_cast<const QRadioButton*>(v) &&
                                                v->parentWidget() == w->parentWidget();
                                     });
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() &&
            w->isEnabled() && w->window() == fenster && !folge.contains(w) && !mitGeschwistern)
            return testing::AssertionFailure()
                   << "Tab never comes to " << Name(w).toStdString() << ": "
                   << namen.join(QStringLiteral(" > ")).toStdString();
    }
    if (!erwartet.isEmpty() && namen != erwartet)
        return testing::AssertionFailure()
               << "Tab goes " << namen.join(QStringLiteral(" > ")).toStdString();
    for (qsizetype i = 0; i < folge.size(); ++i)
        for (qsizetype k = i + 1; k < folge.size(); ++k)
            if (Vor(folge[k], folge[i]))
                return testing::AssertionFailure()
                       << Name(folge[k]).toStdString() << " is read before "
                       << Name(folge[i]).toStdString() << " but Tab comes to it later: "
                       << namen.join(QStringLiteral(" > ")).toStdString();
    return testing::AssertionSuccess();
}

} // namespace lesefolge
