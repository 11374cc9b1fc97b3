// SPDX-License-Identifier: GPL-3.0-or-later
#include "UInfo.h"

#include "Version.h"
#include "Zierzeichen.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFInfo::TFInfo(QWidget* parent, TAdressen adressen)
    : QDialog(parent), UrlOeffner(&QDesktopServices::openUrl), Adressen(std::move(adressen)) {
    setWindowTitle(tr("About..."));
    setModal(true);

    // The name and version sit in a band of scattered coloured characters.
    auto* kopf = new QWidget(this);
    kopf->setFixedHeight(150);
    Zierzeichen(kopf, QStringLiteral("_"), Qt::darkBlue, {40, -30});
    Zierzeichen(kopf, QStringLiteral("1"), Qt::red, {10, 50});
    Zierzeichen(kopf, QStringLiteral("·"), Qt::magenta, {96, 70});
    Zierzeichen(kopf, QStringLiteral("2"), Qt::yellow, {120, -4});
    Zierzeichen(kopf, QStringLiteral("3"), Qt::blue, {318, -6});
    Zierzeichen(kopf, QStringLiteral("4"), Qt::darkRed, {410, 20});
    Zierzeichen(kopf, QStringLiteral("+"), Qt::green, {340, 76});
    Zierzeichen(kopf, QStringLiteral("5"), Qt::red, {225, -12});
    Label1 = ArialLabel(kopf, QStringLiteral("Ziffernkorb"), 21);
    Label2 = new QLabel(Version::Versionszeile(), kopf);
    auto* kopfSpalte = new QVBoxLayout(kopf);
    kopfSpalte->addStretch();
    for (QLabel* l : {Label1, Label2}) {
        l->setAlignment(Qt::AlignCenter);
        kopfSpalte->addWidget(l);
    }
    kopfSpalte->addStretch();
    // The program's icon left of its name, clear of the scattered characters.
    if (QLabel* symbol = SymbolLabel(kopf, 48)) {
        kopfSpalte->removeWidget(Label1);
        auto* nameZeile = new QHBoxLayout;
        nameZeile->addStretch();
        nameZeile->addWidget(symbol);
        nameZeile->addWidget(Label1);
        nameZeile->addStretch();
        kopfSpalte->insertLayout(1, nameZeile);
    }

    Label3 = new QLabel(tr("Program: the Ziffernkorb developers"), this);
    Label4 = new QLabel(tr("Idea: the primary-school teachers who asked for it"), this);
    Label5 = new QLabel(tr("Didactic advice: teachers of primary-school mathematics"), this);

    LLizenz = new QLabel(tr("Free software under the GNU General Public License, version 3 or "
                            "later (GPL-3.0-or-later)."),
                         this);
    LLizenz->setWordWrap(true);

    Memo1 = new QPlainTextEdit(Spendenbitte(Adressen, false), this);
    Memo1->setReadOnly(true);
    Memo1->setAccessibleName(tr("About donations"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Label14 =
        new QLabel(tr("Download newest program version and other freeware programs on"), this);
    Label14->setWordWrap(true);
    URLLabel = new QLabel(Adressen.Produktseite, this);
    URLLabel->setCursor(Qt::PointingHandCursor);
    URLLabel->installEventFilter(this);

    BitBtn1 = new QPushButton(this);
    BitBtn1->setToolTip(tr("Open the donation page"));
    BitBtn1->setAccessibleName(tr("Donate"));
    BitBtn1->setAutoDefault(false);
    BOk = new QPushButton(tr("OK"), this);
    BOk->setDefault(true);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BitBtn1);
    knoepfe->addStretch();
    knoepfe->addWidget(BOk, 0, Qt::AlignBottom);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(kopf);
    for (QLabel* l : {Label3, Label4, Label5, LLizenz}) {
        l->setAlignment(Qt::AlignCenter);
        spalte->addWidget(l);
    }
    spalte->addSpacing(8);
    spalte->addWidget(Memo1, 1);
    spalte->addWidget(Label14);
    spalte->addWidget(URLLabel);
    spalte->addLayout(knoepfe);
    // Only the pages there are get a link or a button.
    Label14->setVisible(!Adressen.Produktseite.isEmpty());
    URLLabel->setVisible(!Adressen.Produktseite.isEmpty());
    BitBtn1->setVisible(!Adressen.Spendenseite.isEmpty());
    resize(487, 583);
    FarbenSetzen();

    connect(BOk, &QPushButton::clicked, this, &TFInfo::BOkClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFInfo::BitBtn1Click);
}

void TFInfo::BOkClick() {
    accept();
}

void TFInfo::URLLabelMouseEnter() {
    URLFarbe(QPalette::Link);
}

void TFInfo::URLLabelMouseLeave() {
    URLFarbe(QPalette::WindowText);
}

// A page that cannot be opened is not reported: the address stays readable in the box.
void TFInfo::URLLabelClick() {
    if (UrlOeffner && !Adressen.Produktseite.isEmpty())
        UrlOeffner(QUrl(Adressen.Produktseite));
}

void TFInfo::BitBtn1Click() {
    if (UrlOeffner && !Adressen.Spendenseite.isEmpty())
        UrlOeffner(QUrl(Adressen.Spendenseite));
}

bool TFInfo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == URLLabel) {
        switch (event->type()) {
        case QEvent::Enter:
            URLLabelMouseEnter();
            break;
        case QEvent::Leave:
            URLLabelMouseLeave();
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                URLLabelClick();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFInfo::URLFarbe(QPalette::ColorRole rolle) {
    // The address is text, and a link under the mouse: in the scheme's colours (black and
    // blue in the light one), kept readable on the window's background.
    const QPalette& schema = palette();
    QPalette p = URLLabel->palette();
    p.setColor(QPalette::WindowText, Lesbar(schema.color(rolle), schema.color(QPalette::Window)));
    URLLabel->setPalette(p);
    urlRolle_ = rolle;
}

void TFInfo::FarbenSetzen() {
    URLFarbe(urlRolle_);
    // The dialog's scheme: it reaches the button only after this dialog has been told.
    const QPixmap bild = Spendenbild(
        Lesbar(palette().color(QPalette::ButtonText), palette().color(QPalette::Button)));
    BitBtn1->setIcon(QIcon(bild));
    BitBtn1->setIconSize(bild.size());
}

void TFInfo::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        FarbenSetzen();
}
