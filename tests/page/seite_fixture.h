// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Testaufgabe.h"
#include "USeite.h"
#include "pdf_lesen.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

inline TGSAufgabe Fehler(const char* meldung) {
    TGSAufgabe p;
    p.Melden(meldung);
    return p;
}

// A page on an A4 sheet without printer margins at 1200 dpi, seen on a 96 dpi screen, whose
// generator hands out exactly the problems a test gives it.
class SeiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        drucker.setResolution(1200);
        drucker.setPageLayout(A4OhneRand());
        blatt.DruckerSetzen(&drucker);
        blatt.SchirmDpiSetzen(96);
        blatt.PapierMessen(800, 600);
        seite = std::make_unique<TSeite>(generator, blatt);
        seite->RandLinks = seite->RandRechts = 1.0;
    }

    // The generator hands out these problems in order (and the set is used up after them).
    void Menge(const std::vector<TGSAufgabe>& aufgaben) { Menge(generator, aufgaben); }
    static void Menge(TGSAufgabengenerator& g, const std::vector<TGSAufgabe>& aufgaben) {
        ASSERT_LE(aufgaben.size(), static_cast<std::size_t>(TGSAufgabengenerator::MaxAufgaben));
        for (std::size_t i = 0; i < aufgaben.size(); ++i)
            g.Aufgaben[i + 1] = aufgaben[i];
        g.Anzahl = static_cast<std::int32_t>(aufgaben.size());
        g.Naechste = 1;
        g.LetzteNochmal = false;
    }

    // n additions k + b with distinct first operands, so no two are twins.
    static std::vector<TGSAufgabe> Verschiedene(int n, int start = 1, int b = 1000) {
        std::vector<TGSAufgabe> v;
        for (int k = 0; k < n; ++k)
            v.push_back(Aufgabe(start + k, b));
        return v;
    }

    void Fest(int zeilen, int spalten) {
        seite->AnzahlFest = true;
        seite->ZeilenWunsch = zeilen;
        seite->SpaltenWunsch = spalten;
    }

    QBuffer puffer;
    QPdfWriter drucker{&puffer};
    TBlatt blatt;
    TGSAufgabengenerator generator;
    std::unique_ptr<TSeite> seite;
};
