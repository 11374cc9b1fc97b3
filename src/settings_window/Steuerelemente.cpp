// SPDX-License-Identifier: GPL-3.0-or-later
#include "Steuerelemente.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimerEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// An arrow that repeats while it is held, and only then. A box that appears while the arrow
// is pressed (an edit that is left and rejects its text) takes the mouse release, so the
// arrow would never learn that it was let go and would step on and on.
class TPfeil : public QToolButton {
public:
    TPfeil(Qt::ArrowType richtung, QWidget* parent) : QToolButton(parent) {
        setArrowType(richtung);
        setAutoRepeat(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // Let go already: a box came up between the press and its delivery here. The press
        // still counts as one click.
        if (e->button() == Qt::LeftButton && !Gehalten()) {
            e->accept();
            click();
            return;
        }
        QToolButton::mousePressEvent(e);
    }

    void timerEvent(QTimerEvent* e) override {
        // A repeat of an arrow whose release went to a box ends the repeating instead.
        if (isDown() && !Gehalten()) {
            setDown(false);
            return;
        }
        QToolButton::timerEvent(e);
    }

private:
    static bool Gehalten() { return QGuiApplication::mouseButtons() & Qt::LeftButton; }
};

} // namespace

TPfeilpaar::TPfeilpaar(int min, int max, int position, QWidget* parent)
    : QWidget(parent), min_(min), max_(max), position_(std::clamp(position, min, max)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    hoch_ = new TPfeil(Qt::UpArrow, this);
    runter_ = new TPfeil(Qt::DownArrow, this);
    for (QToolButton* b : {hoch_, runter_}) {
        b->setFixedSize(16, 12);
        layout->addWidget(b);
    }
    connect(hoch_, &QToolButton::clicked, this, [this] { Pfeil(true); });
    connect(runter_, &QToolButton::clicked, this, [this] { Pfeil(false); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TPfeilpaar::SetzePosition(int v) {
    position_ = std::clamp(v, min_, max_);
}

void TPfeilpaar::Pfeil(bool hoch) {
    SetzePosition(position_ + (hoch ? 1 : -1));
    emit Click(hoch);
}

void TPfeilpaar::Benennen(const QString& name) {
    setAccessibleName(name);
    hoch_->setAccessibleName(tr("increase %1").arg(name));
    runter_->setAccessibleName(tr("decrease %1").arg(name));
}

void Benennen(QLineEdit* edit, TPfeilpaar* pfeile, const QString& name) {
    edit->setAccessibleName(name);
    pfeile->Benennen(name);
}

TUpDownEdit::TUpDownEdit(int min, int max, int position, QWidget* parent) : QSpinBox(parent) {
    setRange(min, max);
    setValue(position);
    lineEdit()->setReadOnly(true);
}

void TUpDownEdit::Benennen(const QString& name) {
    setAccessibleName(name);
    lineEdit()->setAccessibleName(name);
}

void TUpDownEdit::stepBy(int steps) {
    const int vorher = value();
    QSpinBox::stepBy(steps);
    if (value() != vorher)
        emit Click();
}

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), gruppe_(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* rb = new QRadioButton(items[i], this);
        gruppe_->addButton(rb, i);
        layout->addWidget(rb);
    }
    if (!items.isEmpty())
        gruppe_->button(0)->setChecked(true);
    connect(gruppe_, &QButtonGroup::idToggled, this, [this](int id, bool an) {
        if (an)
            emit Click(id);
    });
}

int TRadioGroup::ItemIndex() const {
    return gruppe_->checkedId();
}

void TRadioGroup::SetzeItemIndex(int i) {
    if (QAbstractButton* b = gruppe_->button(i))
        b->setChecked(true);
}
