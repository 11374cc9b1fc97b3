// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QSpinBox>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QLineEdit;
class QToolButton;

// An up-down that stands apart from any edit: two stacked arrow buttons holding a position
// within a range. Only the arrows emit Click; setting the position from code stays silent.
class TPfeilpaar : public QWidget {
    Q_OBJECT
public:
    TPfeilpaar(int min, int max, int position, QWidget* parent = nullptr);

    int Position() const { return position_; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    // Takes v, held within the range; emits nothing.
    void SetzePosition(int v);
    // Steps as one press of the up (or down) arrow does, then emits Click.
    void Pfeil(bool hoch);
    // Names the pair and its arrows for a screen reader after what they change: "increase
    // name", "decrease name".
    void Benennen(const QString& name);

signals:
    // An arrow was pressed; the position has already moved where the range allowed.
    void Click(bool hoch);

private:
    int min_, max_, position_;
    QToolButton* hoch_;
    QToolButton* runter_;
};

// An up-down attached to a read-only edit. Click is emitted only for steps made by the
// user (arrows, keys, wheel), never for setValue from code.
class TUpDownEdit : public QSpinBox {
    Q_OBJECT
public:
    TUpDownEdit(int min, int max, int position, QWidget* parent = nullptr);
    // The edit that shows the position.
    QLineEdit* Edit() const { return lineEdit(); }
    // Names the up-down and its edit for a screen reader.
    void Benennen(const QString& name);
    void stepBy(int steps) override;

signals:
    void Click();
};

// Names an edit and the arrow pair beside it after the value they change.
void Benennen(QLineEdit* edit, TPfeilpaar* pfeile, const QString& name);

// A captioned group of exclusive radio buttons addressed by item index.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);
    int ItemIndex() const;
    // Checks item i; like a click it emits Click when the choice changes.
    void SetzeItemIndex(int i);

signals:
    void Click(int itemIndex);

private:
    QButtonGroup* gruppe_;
};
