// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small builders shared by the units that put the settings window together. Each control
// gets its name as objectName so that it can be found by name.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QTabWidget>
#include <QVariant>

namespace aufbau {

inline QCheckBox* Box(QWidget* eltern, const char* name, const QString& text, bool an = false) {
    auto* cb = new QCheckBox(text, eltern);
    cb->setObjectName(QString::fromLatin1(name));
    cb->setChecked(an);
    return cb;
}

// A check box whose caption stands left of the box.
inline QCheckBox* BoxTextLinks(QWidget* eltern, const char* name, const QString& text,
                               bool an = false) {
    QCheckBox* cb = Box(eltern, name, text, an);
    cb->setLayoutDirection(Qt::RightToLeft);
    return cb;
}

inline QRadioButton* Radio(QWidget* eltern, const char* name, const QString& text, bool an = false,
                           int tag = -1) {
    auto* rb = new QRadioButton(text, eltern);
    rb->setObjectName(QString::fromLatin1(name));
    rb->setChecked(an);
    if (tag >= 0)
        rb->setProperty("Tag", tag);
    return rb;
}

inline QGroupBox* Gruppe(QWidget* eltern, const char* name, const QString& titel) {
    auto* gb = new QGroupBox(titel, eltern);
    gb->setObjectName(QString::fromLatin1(name));
    return gb;
}

inline QLabel* Text(QWidget* eltern, const QString& text, const char* name = "") {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Tighter than the platform's defaults so that the crowded tabs fit the window.
inline void Kompakt(QLayout* l) {
    l->setContentsMargins(6, 4, 6, 4);
    l->setSpacing(3);
}

// A new tab page named name with the caption titel.
inline QWidget* TabSeite(QTabWidget* tabs, const char* name, const QString& titel) {
    auto* w = new QWidget(tabs);
    w->setObjectName(QString::fromLatin1(name));
    tabs->addTab(w, titel);
    return w;
}

inline int Tag(const QObject* o) {
    return o->property("Tag").toInt();
}

} // namespace aufbau
