// SPDX-License-Identifier: GPL-3.0-or-later
#include "USplash.h"

#include "Version.h"
#include "Zierzeichen.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

TFSplash::TFSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Ziffernkorb"));
    setFixedSize(409, 184);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(panel);

    Zierzeichen(panel, QStringLiteral("1"), Qt::red, {14, -6});
    Zierzeichen(panel, QStringLiteral(":"), Qt::cyan, {70, 104});
    Zierzeichen(panel, QStringLiteral("_"), Qt::darkBlue, {96, -26});
    Zierzeichen(panel, QStringLiteral("+"), Qt::green, {344, 100});
    Zierzeichen(panel, QStringLiteral("3"), Qt::blue, {358, -8});
    Zierzeichen(panel, QStringLiteral("·"), Qt::magenta, {290, -20});
    Zierzeichen(panel, QStringLiteral("2"), Qt::yellow, {20, 100});
    Zierzeichen(panel, QStringLiteral("4"), Qt::darkRed, {282, 104});

    QLabel* name = ArialLabel(panel, QStringLiteral("Ziffernkorb"), 21);
    Label10 = ArialLabel(panel, Version::Versionszeile(), 16);
    QLabel* autor = ArialLabel(panel, tr("by the Ziffernkorb developers"), 11);
    QLabel* leer = ArialLabel(panel, QString(), 11);
    auto* texte = new QVBoxLayout(panel);
    texte->addStretch();
    if (QLabel* symbol = SymbolLabel(panel, 48))
        texte->addWidget(symbol);
    for (QLabel* l : {name, Label10, autor, leer}) {
        l->setAlignment(Qt::AlignCenter);
        texte->addWidget(l);
    }
    texte->addStretch();

    Timer1 = new QTimer(this);
    Timer1->setInterval(Intervall);
    connect(Timer1, &QTimer::timeout, this, &TFSplash::Timer1Timer);
    Timer1->start();
}

void TFSplash::ZeigenUeber(const QWidget* hauptfenster) {
    if (hauptfenster) {
        const QRect r = hauptfenster->frameGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
}

void TFSplash::Timer1Timer() {
    if (OeffnenAusstehend) {
        OeffnenAusstehend = false;
        emit OeffnenFaellig();
        return;
    }
    Timer1->stop();
    hide();
    emit Geschlossen();
}
