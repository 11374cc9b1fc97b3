#include "Unbeaufsichtigt.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QProgressDialog>

TUnbeaufsichtigt::TUnbeaufsichtigt(std::function<void(const QString&, bool)> melden,
                                   QObject* eltern)
    : QObject(eltern), melden_(std::move(melden)) {
    qApp->installEventFilter(this);
}

TUnbeaufsichtigt::~TUnbeaufsichtigt() {
    if (qApp)
        qApp->removeEventFilter(this);
}

bool TUnbeaufsichtigt::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show)
        return QObject::eventFilter(watched, event);
    auto* fenster = qobject_cast<QWidget*>(watched);
    // A progress dialog waits for nobody: it runs beside the work, and closing it would
    // cancel that work.
    if (!fenster || !fenster->isWindow() || qobject_cast<QProgressDialog*>(fenster) ||
        !(fenster->isModal() || fenster->windowType() == Qt::Popup))
        return QObject::eventFilter(watched, event);
    ++geschlossen_;
    if (const auto* box = qobject_cast<QMessageBox*>(fenster); box && melden_) {
        QString text = box->text();
        if (!box->informativeText().isEmpty())
            text += QLatin1Char(' ') + box->informativeText();
        melden_(text, box->icon() == QMessageBox::Critical);
    }
    // exec() shows the window before it starts its event loop: the close must wait for that
    // loop, or it would end nothing and the loop would wait after all.
    if (auto* dialog = qobject_cast<QDialog*>(fenster))
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(fenster, &QWidget::close, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}
