// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Main.h"
#include "UUeberschrift.h"
#include "UZeichnen.h"
#include "Zufall.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <memory>

// The main window with its settings window and heading dialog as the program wires them, with
// a fixed seed; shown (and its first page made) unless zeigen is false.
struct TMessfenster {
    std::unique_ptr<TZeichnen> z = std::make_unique<TZeichnen>();
    std::unique_ptr<TMainForm> f = std::make_unique<TMainForm>(&z->Dokument());
    TFUeberschrift* u = nullptr; // owned by the main window

    explicit TMessfenster(bool zeigen = true) {
        ZufallFesterStartwert(1);
        f->WarnungZeigen = [](const QString&, const QString&) {};
        u = new TFUeberschrift(z.get());
        u->MUeberschrift->setPlainText(QStringLiteral("Arithmetic practice"));
        z->FensterSetzen({f.get(), nullptr, u, nullptr, nullptr});
        if (zeigen) {
            z->show();
            QApplication::processEvents();
        }
    }
    ~TMessfenster() {
        f.reset(); // before the worksheet it shows
        z.reset();
        ZufallFreigeben();
    }
    TMessfenster(const TMessfenster&) = delete;
    TMessfenster& operator=(const TMessfenster&) = delete;
};
