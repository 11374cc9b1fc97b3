// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Non-modal dialog that holds the page's heading and the text below it. The texts live
// here for the whole run; the owner re-lays the page whenever it signals a change.
class TFUeberschrift : public QDialog {
    Q_OBJECT
public:
    explicit TFUeberschrift(QWidget* parent = nullptr);

    // Shows the dialog without blocking its owner and brings it to the front.
    void Zeigen();
    // Re-lays the page once more and hides the dialog; the texts stay.
    void BOKClick();

    // The heading and the text below it, one page line per entry; empty memos give no lines.
    QStringList UeberschriftZeilen() const;
    QStringList ArbeitsanweisungZeilen() const;
    // Replace the texts (when a worksheet is opened); each change is signalled as typing is.
    void setUeberschriftZeilen(const QStringList& zeilen);
    void setArbeitsanweisungZeilen(const QStringList& zeilen);

    // The most characters a memo takes from typing or pasting: far more than a page shows,
    // and small enough that every worksheet stays below the size a worksheet may have.
    static constexpr int HoechsteTextlaenge = 10000;

    QLabel* Label1;
    QPushButton* BSchrift; // Tag 3: the heading font
    QPlainTextEdit* MUeberschrift;
    QLabel* Label2;
    QPushButton* BAaSchrift; // Tag 5: the font of the text below the heading
    QPlainTextEdit* MArbeitsanweisung;
    QPushButton* BOK;
    // Shown while typing or pasting met HoechsteTextlaenge.
    QLabel* LZuLang;

signals:
    // Either text changed (every keystroke) or OK was pressed: the page must be re-laid.
    void Geaendert();
    // A "Font ..." button was pressed; tag is the page font to edit (3 heading, 5 text below).
    void SchriftAngefordert(int tag);
};
