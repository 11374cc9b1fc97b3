// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Adressen.h"

#include <QDialog>
#include <QPalette>
#include <QUrl>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The modal About box: name, version, credits, the donation request and the two web links.
class TFInfo : public QDialog {
    Q_OBJECT
public:
    // Opens a web address with the desktop's browser; replaceable so nothing is opened in tests.
    using TUrlOeffner = std::function<bool(const QUrl&)>;

    explicit TFInfo(QWidget* parent = nullptr, TAdressen adressen = TAdressen::Gebaut());

    void BOkClick();
    void URLLabelMouseEnter();
    void URLLabelMouseLeave();
    // Opens the product's web page.
    void URLLabelClick();
    // Opens the donation web page.
    void BitBtn1Click();

    TUrlOeffner UrlOeffner;
    const TAdressen Adressen;

    QLabel* Label1;
    QLabel* Label2; // the version line
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* LLizenz; // the licence the program is given under
    QPlainTextEdit* Memo1;
    QLabel* Label14;
    QLabel* URLLabel;
    QPushButton* BitBtn1;
    QPushButton* BOk;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The address in the colour of role of the colour scheme.
    void URLFarbe(QPalette::ColorRole rolle);
    // The address and the donation picture in the colours of the current scheme.
    void FarbenSetzen();

    QPalette::ColorRole urlRolle_ = QPalette::WindowText;
};
