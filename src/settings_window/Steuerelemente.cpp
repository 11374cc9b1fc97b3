#include "Steuerelemente.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TPfeilpaar::TPfeilpaar(int min, int max, int position, QWidget* parent)
    : QWidget(parent), min_(min), max_(max), position_(std::clamp(position, min, max)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    hoch_ = new QToolButton(this);
    runter_ = new QToolButton(this);
    for (QToolButton* b : {hoch_, runter_}) {
        b->setArrowType(b == hoch_ ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(16, 12);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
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

TUpDownEdit::TUpDownEdit(int min, int max, int position, QWidget* parent) : QSpinBox(parent) {
    setRange(min, max);
    setValue(position);
    lineEdit()->setReadOnly(true);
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
