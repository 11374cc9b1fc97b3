// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Modal dialog that chooses how problems are numbered: digits or letters, and the text
// after each number. There is no Cancel: however it is closed, the caller takes what it shows.
class TFNummerierung : public QDialog {
    Q_OBJECT
public:
    // The label the page prints for number n (from 1), with digits or letters and the
    // text after the number; the preview shows exactly what the page will print.
    using TNummerText = std::function<QString(bool mitZiffern, const QString& zeichen, int n)>;

    explicit TFNummerierung(TNummerText nummerText, QWidget* parent = nullptr);

    // Presets the controls from the main window's current numbering.
    void Vorbelegen(bool mitZiffern, const QString& zeichen);
    // Shows the labels of the numbers 1, 2 and 3, each followed by three blanks.
    void Vorschau();
    void BOKClick();

    // The choice to take after the dialog has closed.
    bool MitZiffern() const;
    QString ZeichenNachNummer() const;

    QGroupBox* GBZaehlweise;
    QRadioButton* RB123;
    QRadioButton* RBabc;
    QGroupBox* GBZeichennachderNummer;
    // Takes at most HoechsteZeichenNachNummer characters from typing and pasting; a longer
    // preset text stays whole.
    QLineEdit* EZeichennachderNummer;
    // Shown while the text holds as many characters as a label shows.
    QLabel* LZuLang;
    QGroupBox* GBVorschau;
    QLabel* LVorschau1;
    QPushButton* BOK;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TNummerText nummerText;
};
