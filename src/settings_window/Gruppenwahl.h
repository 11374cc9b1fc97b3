// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class TArbeitsblatt;

// The group chooser at the top of the settings window: the worksheet's groups of problems
// with their captions, buttons to add, remove and move the chosen one, its caption and its
// rows. The rest of the window shows the chosen group. With one group only the button that
// adds a group shows. Every control carries its name as objectName.
class TGruppenwahl : public QWidget {
    Q_OBJECT
public:
    explicit TGruppenwahl(TArbeitsblatt& dokument, QWidget* parent = nullptr);

    QListWidget* LBGruppen;
    QPushButton* BGruppeNeu;
    QPushButton* BGruppeWeg;
    QPushButton* BGruppeHoch;
    QPushButton* BGruppeRunter;
    QLabel* LBeschriftung;
    QLineEdit* EBeschriftung;
    QLabel* LGruppenzeilen;
    QSpinBox* SEGruppenzeilen;

    // The most characters a caption takes from typing: a line of the page.
    static constexpr int HoechsteBeschriftung = 100;

    // Shows the worksheet's groups.
    void Zeigen();

private:
    TArbeitsblatt& dokument_;
    class QGridLayout* gitter_;
    bool zeigend_ = false;
};
