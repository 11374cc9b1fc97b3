// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

// One problem of the page as the preview offers it to the keyboard and to a screen reader.
struct TVorschauAufgabe {
    QRectF Rechteck;      // where it was last drawn, cm of the page
    QString Name;         // as a teacher reads it out
    QString Beschreibung; // its answer
    int Zeile = 0;        // its row, counted over the whole page
    bool Waehlbar = true; // false for "Error!": a click does nothing there
};

// A part of the page in reading order: a heading (the page's, a group's caption), the text
// below the heading, or a problem.
struct TVorschauTeil {
    enum class TArt { Ueberschrift, Text, Aufgabe } Art = TArt::Aufgabe;
    QString Name;     // what is read out; a problem's is in its TVorschauAufgabe
    int Aufgabe = -1; // the problem's index in Aufgaben
    bool operator==(const TVorschauTeil&) const = default;
};

// What the page shows, for the keyboard and a screen reader.
struct TVorschauInhalt {
    bool MitSeite = false;
    QRectF Papier;                          // cm
    std::vector<TVorschauAufgabe> Aufgaben; // rows top to bottom, each left to right
    std::vector<TVorschauTeil> Teile;       // everything read out, in reading order

    bool operator==(const TVorschauInhalt& o) const;
};

// The preview's paint box: a plain surface that hands its painting, mouse and wheel events
// to the main window, which owns what is drawn. It also takes the keyboard focus: the arrow
// keys move a focus frame from problem to problem, Space and Enter act on the framed one as
// a left and a right click do. The frame is drawn over the page on the screen only.
class TVorschau : public QWidget {
    Q_OBJECT
public:
    explicit TVorschau(QWidget* parent = nullptr);

    std::function<void(QPainter&)> Malen;
    std::function<void(Qt::MouseButtons, QPoint)> MausGedrueckt;
    std::function<void(QPoint)> MausBewegt;
    std::function<void(int delta)> RadGedreht;
    // What the page holds, asked after each painting (the problems' places are those of the
    // last drawing).
    std::function<TVorschauInhalt()> Inhalt;
    // A rectangle of the page (cm) in paint-box pixels.
    std::function<QRect(const QRectF&)> ImBild;
    // Problem i of the content: replace it (Space), edit it (Enter, the menu key).
    std::function<void(int)> Ersetzen;
    std::function<void(int)> Bearbeiten;
    // Scrolls so that a rectangle of the page (cm) is in view.
    std::function<void(const QRectF&)> Zeigen;

    const TVorschauInhalt& Gezeigt() const { return inhalt_; }
    // The problem in the focus frame, -1 for none.
    int Fokus() const { return fokus_; }
    // Puts the focus frame on problem i (one that can be chosen) and scrolls to it.
    void FokusSetzen(int i);
    // Reads the content again (after a painting) and tells a screen reader what changed.
    void InhaltLesen();
    // Problem i in paint-box pixels.
    QRect Bildrechteck(int i) const;
    // Runs Ersetzen or Bearbeiten for problem i once the current event is done, so that a
    // screen reader's call returns before a dialog opens.
    void Spaeter(bool bearbeiten, int i);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The problem the key taste leads to from the framed one, -1 for none.
    int Nachbar(int taste) const;
    int AufgabeBei(QPoint p) const;
    void FokusMelden();

    TVorschauInhalt inhalt_;
    int fokus_ = -1;
};
