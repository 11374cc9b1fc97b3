#pragma once

#include <QObject>
#include <QString>

#include <functional>

// A run without a user: any modal window or popup menu that opens (a message box, a file,
// font or print dialog, a button's menu, whoever opens it) is closed as soon as its event loop
// starts, so nothing waits for a click that never comes. A message box's text is handed on, so that
// it is not lost.
class TUnbeaufsichtigt : public QObject {
    Q_OBJECT
public:
    // melden gets the text of each message box closed and whether it was an error (a
    // critical box). Watches the whole application from now until destroyed.
    explicit TUnbeaufsichtigt(std::function<void(const QString& text, bool fehler)> melden,
                              QObject* eltern = nullptr);
    ~TUnbeaufsichtigt() override;

    // How many windows were closed so far.
    int Geschlossen() const { return geschlossen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&, bool)> melden_;
    int geschlossen_ = 0;
};
