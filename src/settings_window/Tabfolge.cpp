// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tabfolge.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QList>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

void Sammeln(const QLayout* l, QList<QWidget*>& folge);

// With bereich, w is searched however it takes the focus itself.
void Sammeln(QWidget* w, QList<QWidget*>& folge, bool bereich = false) {
    if (w->isWindow() && !bereich)
        return;
    if (auto* t = qobject_cast<QTabWidget*>(w)) {
        // The tab widget's own place in the chain sends Tab to its bar (its focus proxy): it
        // goes right before the bar, or Tab would come back to the bar from wherever it was left.
        folge << t;
        folge << t->tabBar();
        for (int i = 0; i < t->count(); ++i)
            Sammeln(t->widget(i), folge);
    } else if (auto* s = qobject_cast<QScrollArea*>(w)) {
        if (s->widget())
            Sammeln(s->widget(), folge);
    } else if (!bereich && (w->focusPolicy() & Qt::TabFocus)) {
        folge << w; // a control: what is inside it is its own
    } else if (w->layout()) {
        Sammeln(w->layout(), folge);
    }
}

void Sammeln(const QLayout* l, QList<QWidget*>& folge) {
    // Each item with the place it is seen at: (row, column) in a grid or a form, its
    // position in a row or column read from its start.
    std::vector<std::tuple<int, int, int>> platz;
    const int n = l->count();
    const auto* box = qobject_cast<const QBoxLayout*>(l);
    const bool rueckwaerts = box && (box->direction() == QBoxLayout::RightToLeft ||
                                     box->direction() == QBoxLayout::BottomToTop);
    for (int i = 0; i < n; ++i) {
        int zeile = 0;
        int spalte = rueckwaerts ? n - i : i;
        if (const auto* g = qobject_cast<const QGridLayout*>(l)) {
            int z, s, zs, ss;
            g->getItemPosition(i, &z, &s, &zs, &ss);
            zeile = z;
            spalte = s;
        } else if (const auto* f = qobject_cast<const QFormLayout*>(l)) {
            QFormLayout::ItemRole rolle;
            f->getItemPosition(i, &zeile, &rolle);
            spalte = rolle == QFormLayout::LabelRole ? 0 : 1;
        }
        platz.emplace_back(zeile, spalte, i);
    }
    std::stable_sort(platz.begin(), platz.end());
    for (const auto& [zeile, spalte, i] : platz) {
        QLayoutItem* item = l->itemAt(i);
        if (QWidget* w = item->widget())
            Sammeln(w, folge);
        else if (const QLayout* innen = item->layout())
            Sammeln(innen, folge);
    }
}

} // namespace

QWidget* TabfolgeNachLayout(QWidget* bereich, QWidget* vorher) {
    QList<QWidget*> folge;
    Sammeln(bereich, folge, true);
    for (QWidget* w : folge) {
        if (vorher)
            QWidget::setTabOrder(vorher, w);
        vorher = w;
    }
    return vorher;
}
