// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start: the windows in their order, the file-type registration, the splash on
// the first showing and the start-up worksheet at the splash's first tick.

#include "Start.h"

#include "Sprache.h"

#include "Arbeitsblatt.h"
#include "Dateityp.h"
#include "Main.h"
#include "Schirmplatz.h"
#include "Symbol.h"
#include "UAufgbearbeiten.h"
#include "UInfo.h"
#include "UNummerierung.h"
#include "USplash.h"
#include "UUeberschrift.h"
#include "UZeichnen.h"
#include "Version.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScreen>

TProgramm::TProgramm(const QStringList& argumente, const TStartArt& art) : argumente_(argumente) {
    Dokument = std::make_unique<TArbeitsblatt>();
    Zeichnen = std::make_unique<TZeichnen>(Dokument.get());
    if (art.Registrieren)
        RegisterFileType(QCoreApplication::applicationFilePath());
    Hauptformular = std::make_unique<TMainForm>(Dokument.get());
    Info = new TFInfo(Zeichnen.get());
    if (art.MitSplash) {
        Splash = new TFSplash(Zeichnen.get());
        connect(Splash, &TFSplash::OeffnenFaellig, this, &TProgramm::Oeffnen);
    }
    Ueberschrift = new TFUeberschrift(Zeichnen.get());
    Nummerierung = new TFNummerierung(NummerText, Zeichnen.get());
    EditAufgabe = new TFEditAufgabe(Zeichnen.get());
    Zeichnen->FensterSetzen({Hauptformular.get(), Info, Ueberschrift, Nummerierung, EditAufgabe});
    Zeichnen->installEventFilter(this);
    // Every window fits the screen it opens on, whatever the scale; the main window opens in
    // the middle of it.
    qApp->installEventFilter(&schirmwache_);
    if (const QScreen* schirm = Zeichnen->screen()) {
        FensterEinpassen(Zeichnen.get());
        QRect r = Zeichnen->frameGeometry();
        r.moveCenter(schirm->availableGeometry().center());
        Zeichnen->move(InsFreie(r, schirm->availableGeometry()).topLeft());
    }
}

TProgramm::~TProgramm() {
    qApp->removeEventFilter(&schirmwache_);
    if (Zeichnen)
        Zeichnen->removeEventFilter(this);
    // The windows go before the worksheet they show.
    Zeichnen.reset();
    Hauptformular.reset();
}

bool TProgramm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Zeichnen.get() && event->type() == QEvent::Show && ersteAnzeige_) {
        ersteAnzeige_ = false;
        Info->Label2->setText(Version::Versionszeile());
        if (Splash) {
            Splash->Label10->setText(Version::Versionszeile());
            Splash->ZeigenUeber(Zeichnen.get());
        }
        // The preview takes the printer's paper once the print server has answered.
        Zeichnen->DruckerSuchenNebenher();
    }
    return QObject::eventFilter(watched, event);
}

void TProgramm::Oeffnen() {
    Zeichnen->OpenFirst(argumente_);
}

void AnwendungEinrichten() {
    SpracheEinrichten();
    QApplication::setApplicationName(QStringLiteral("ziffernkorb"));
    // No display name: the desktop would append it to every window's title.
    QApplication::setWindowIcon(Symbol::Programmsymbol());
    // Names the application entry, so that Wayland desktops show its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("ziffernkorb"));
}

int ProgrammAusfuehren(const QStringList& argumente) {
    AnwendungEinrichten();

    TProgramm programm(argumente);
    TZeichnen& zeichnen = *programm.Zeichnen;
    QObject::connect(&zeichnen, &TZeichnen::Geschlossen, qApp, &QApplication::quit);
    // Showing the main window shows the splash, checks the settings and lays out the first
    // page; the splash's first tick then opens the start-up worksheet.
    zeichnen.show();
    return QApplication::exec();
}
