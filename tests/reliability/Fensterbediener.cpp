// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fensterbediener.h"

#include "Main.h"
#include "UNummerierung.h"
#include "UUeberschrift.h"
#include "UZeichnen.h"
#include "Zufallsbediener.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

bool Bedienbar(const QWidget* w, const QWidget* fenster) {
    if (!w->isEnabled())
        return false;
    for (; w && w != fenster; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return false;
    return true;
}

// Pieces of what teachers paste: from a word processor, a spreadsheet, a web page.
const char* const Stuecke[] = {"Week 3",  "Name: ____", "Übung [A]", "a\\b",     "]",
                               "€ – „x“", "√ 49 ✓",     "😀",         "\t",       "\x1A",
                               "\x01",    "\r\n",       "\n",        "\xC2\x85", "Ω ≥ ä"};

} // namespace

TFensterbediener::TFensterbediener(TZeichnen& z, TMainForm& f, TFUeberschrift& u,
                                   std::uint64_t startwert)
    : z_(z), f_(f), u_(u), zufall_(startwert),
      einstellungen_(std::make_unique<TZufallsbediener>(f, startwert ^ 0x5eed)) {
    z_.SchriftWaehlen = [this](const QFont&) {
        // What the font dialog offers: the installed faces, sizes 1 to 512, every style.
        static const char* const Namen[] = {"Liberation Sans", "Liberation Serif",
                                            "Liberation Mono", "Arial", "DejaVu Sans"};
        static constexpr int Groessen[] = {1, 6, 8, 10, 12, 16, 20, 28, 48, 72, 512};
        QFont schrift(QString::fromLatin1(Namen[Zahl(5)]), Groessen[Zahl(11)]);
        schrift.setBold(Zahl(2));
        schrift.setItalic(Zahl(2));
        schrift.setUnderline(Zahl(4) == 0);
        schrift.setStrikeOut(Zahl(8) == 0);
        return schrift;
    };
    z_.ModalZeigen = [this](QDialog& d) {
        if (auto* n = qobject_cast<TFNummerierung*>(&d)) {
            const auto knoepfe = n->findChildren<QRadioButton*>();
            if (!knoepfe.isEmpty())
                knoepfe[Zahl(static_cast<int>(knoepfe.size()))]->click();
            QGuiApplication::clipboard()->setText(ZufallsText().left(Zahl(2) ? 3 : 40));
            n->EZeichennachderNummer->selectAll();
            n->EZeichennachderNummer->paste();
        }
        return int(QDialog::Accepted);
    };
}

TFensterbediener::~TFensterbediener() = default;

int TFensterbediener::Zahl(int n) {
    return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(zufall_));
}

QString TFensterbediener::ZufallsText() {
    QString text;
    for (int n = Zahl(6); n > 0; --n)
        text += QString::fromUtf8(Stuecke[Zahl(static_cast<int>(std::size(Stuecke)))]);
    if (Zahl(25) == 0)
        text += QString(TFUeberschrift::HoechsteTextlaenge + Zahl(2000), u'W');
    return text;
}

void TFensterbediener::Handeln() {
    switch (Zahl(12)) {
    case 0:
    case 1:
    case 2:
    case 3:
        einstellungen_->Handeln();
        break;
    case 4:
    case 5:
        Klicken();
        break;
    case 6:
        Schrift();
        break;
    case 7:
        Laenge();
        break;
    case 8:
        Anzahl();
        break;
    case 9:
    case 10:
        Text();
        break;
    default:
        Nummerierung();
    }
}

void TFensterbediener::Klicken() {
    std::vector<QAbstractButton*> moeglich;
    for (QAbstractButton* b : z_.findChildren<QAbstractButton*>())
        if (b->isCheckable() && Bedienbar(b, &z_))
            moeglich.push_back(b);
    if (!moeglich.empty())
        moeglich[static_cast<std::size_t>(Zahl(static_cast<int>(moeglich.size())))]->click();
}

void TFensterbediener::Schrift() {
    z_.SchriftCLick(1 + Zahl(5));
}

void TFensterbediener::Laenge() {
    const int tag = 1 + Zahl(9);
    if (Zahl(2)) {
        for (int n = 1 + Zahl(12); n > 0; --n)
            z_.RandUDCLick(tag, Zahl(2));
        return;
    }
    static const char* const Texte[] = {"0", "8", "0.05", "3.7", "7.99", "0.3"};
    z_.RandEdits[tag]->setText(QString::fromLatin1(Texte[Zahl(6)]));
    z_.RandWerteEditsLesen();
}

void TFensterbediener::Anzahl() {
    for (QSpinBox* ud : {static_cast<QSpinBox*>(z_.UDZeilen), static_cast<QSpinBox*>(z_.UDSpalten)})
        if (Zahl(2))
            ud->setValue(ud->minimum() + Zahl(std::min(ud->maximum() - ud->minimum() + 1, 30)));
    z_.UDZeilenClick();
}

void TFensterbediener::Text() {
    QPlainTextEdit* memo = Zahl(2) ? u_.MUeberschrift : u_.MArbeitsanweisung;
    if (Zahl(6) == 0) {
        memo->clear();
        return;
    }
    QGuiApplication::clipboard()->setText(ZufallsText());
    memo->moveCursor(Zahl(2) ? QTextCursor::End : QTextCursor::Start);
    memo->paste();
}

void TFensterbediener::Nummerierung() {
    z_.BNummerierungsartClick();
}
