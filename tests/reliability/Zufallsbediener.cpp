// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zufallsbediener.h"

#include "Bedienung.h"
#include "Gruppenwahl.h"
#include "Main.h"
#include "Zufall.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <memory>

namespace {

using bedienung::Sichtbar;
using bedienung::Texte;

} // namespace

TZufallsbediener::TZufallsbediener(TMainForm& fenster, std::uint64_t startwert)
    : f_(fenster), zufall_(startwert) {
    for (QAbstractButton* b : f_.findChildren<QAbstractButton*>())
        // "to main window..." shows the main window, which this user leaves alone; it edits
        // the settings of one group, and the group chooser has tests of its own.
        if (b != static_cast<QAbstractButton*>(f_.BitBtn1) && !f_.Gruppenwahl->isAncestorOf(b))
            knoepfe_.push_back(b);
    zahlenfelder_ = {f_.EZahlenraumbis, f_.EQuadrataufgabenBis, f_.EMinimalwert,
                     f_.EMinErgDivision};
    for (int t = 1; t <= 16; ++t)
        zahlenfelder_.push_back(f_.EStellenIntervall[t]);
}

int TZufallsbediener::Zahl(int n) {
    return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(zufall_));
}

QString TZufallsbediener::ZufallsText() {
    if (Zahl(3) == 0) {
        static constexpr int Zehnerpotenzen[] = {10, 100, 1000, 100000, 10000000, 1000000000};
        return QString::number(Zahl(Zehnerpotenzen[Zahl(6)]));
    }
    return QString::fromLatin1(Texte[Zahl(static_cast<int>(std::size(Texte)))]);
}

void TZufallsbediener::Handeln() {
    const int w = Zahl(20);
    if (w < 12)
        Klicken();
    else if (w < 15)
        EtwasTippen();
    else if (w < 16)
        AndererBereich();
    else if (w < 18)
        FaktorSchritt();
    else
        StellenVerschieben();
}

void TZufallsbediener::Klicken() {
    std::vector<QAbstractButton*> moeglich;
    for (QAbstractButton* b : knoepfe_)
        if (b->isEnabled() && Sichtbar(b, &f_))
            moeglich.push_back(b);
    if (!moeglich.empty())
        moeglich[static_cast<std::size_t>(Zahl(static_cast<int>(moeglich.size())))]->click();
}

void TZufallsbediener::Tippen(QLineEdit* edit, const QString& text) {
    if (!edit->isEnabled())
        return;
    // Character by character, as typed over a selected text; then Enter or leaving the edit.
    edit->setText(QString());
    for (qsizetype i = 1; i <= text.size(); ++i)
        edit->setText(text.left(i));
    if (Zahl(2) == 0) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
    } else {
        QFocusEvent weg(QEvent::FocusOut);
        QCoreApplication::sendEvent(edit, &weg);
    }
}

void TZufallsbediener::EtwasTippen() {
    Tippen(zahlenfelder_[static_cast<std::size_t>(Zahl(static_cast<int>(zahlenfelder_.size())))],
           ZufallsText());
}

void TZufallsbediener::AndererBereich() {
    f_.RBManuelleEingabe->click();
    static const char* const Grenzen[] = {"0", "1", "2", "2000000000"};
    Tippen(f_.EZahlenraumbis, Zahl(5) == 0 ? ZufallsText() : QString::fromLatin1(Grenzen[Zahl(4)]));
}

void TZufallsbediener::FaktorSchritt() {
    TUpDownEdit* const uds[] = {f_.UDIntFaktor1Von, f_.UDIntFaktor1Bis, f_.UDIntFaktor2Von,
                                f_.UdIntFaktor2Bis};
    static constexpr int Schritte[] = {-100, -10, -1, 1, 10, 100};
    TUpDownEdit* ud = uds[Zahl(4)];
    if (ud->isEnabled())
        ud->stepBy(Schritte[Zahl(6)]);
}

void TZufallsbediener::StellenVerschieben() {
    TPfeilpaar* ud = f_.UDStellenIntervall[1 + Zahl(16)];
    if (!ud->isEnabled())
        return;
    const bool hoch = Zahl(3) != 0;
    for (int n = 1 + Zahl(8); n > 0; --n)
        ud->Pfeil(hoch);
}

void Einstellungsweg(TWeghauptfenster& hauptfenster, std::uint64_t startwert, std::int64_t anzahl,
                     const std::function<void(std::int64_t)>& vorPruefung) {
    constexpr std::int64_t Wegstrecke = 40;
    ZufallFesterStartwert(startwert);
    std::mt19937_64 zufall(startwert);
    std::unique_ptr<TMainForm> fenster;
    std::unique_ptr<TZufallsbediener> bediener;
    for (std::int64_t n = 0; n < anzahl; ++n) {
        if (n % Wegstrecke == 0) {
            bediener.reset();
            fenster.reset();
            fenster = std::make_unique<TMainForm>();
            fenster->WarnungZeigen = [](const QString&, const QString&) {};
            bediener = std::make_unique<TZufallsbediener>(*fenster, zufall());
        }
        for (int k = std::uniform_int_distribution<int>(1, 12)(zufall); k > 0; --k)
            bediener->Handeln();
        vorPruefung(n);
        fenster->LogikCheck();
        fenster->Dokument().Uebertragen();
        hauptfenster.Zustand(fenster->Dokument());
    }
}
