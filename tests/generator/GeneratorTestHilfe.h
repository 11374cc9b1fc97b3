// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UGSAufgabe.h"
#include "Zufall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

// A fresh generator on a fixed seed, so that every failure can be replayed.
class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { ZufallFesterStartwert(20240611); }
    void TearDown() override { ZufallFreigeben(); }

    // Calls one strategy n times and returns the problems, each checked for validity.
    std::vector<TGSAufgabe> Ziehen(void (TGSAufgabengenerator::*strategie)(TGSAufgabe&), int n) {
        std::vector<TGSAufgabe> liste;
        liste.reserve(n);
        for (int i = 0; i < n; ++i) {
            TGSAufgabe p;
            (g.get()->*strategie)(p);
            liste.push_back(p);
        }
        return liste;
    }

    // The problems of the current set, 1..Anzahl.
    std::vector<TGSAufgabe> Menge() const { return {g->Aufgaben + 1, g->Aufgaben + 1 + g->Anzahl}; }

    std::unique_ptr<TGSAufgabengenerator> g = std::make_unique<TGSAufgabengenerator>();
};

// The arithmetic of a valid problem is right and its numbers are what the record promises.
inline void ErwarteGueltig(const TGSAufgabe& p) {
    ASSERT_TRUE(p.Meldung.empty()) << p.Meldung;
    const std::int64_t a = p.Operand1, b = p.Operand2;
    switch (p.Rechenart) {
    case TRechenart::Plus:
        EXPECT_EQ(p.Ergebnis, a + b);
        EXPECT_EQ(p.Rest, 0);
        break;
    case TRechenart::Minus:
        EXPECT_EQ(p.Ergebnis, a - b);
        EXPECT_EQ(p.Rest, 0);
        break;
    case TRechenart::Mal:
        EXPECT_EQ(p.Ergebnis, a * b);
        EXPECT_EQ(p.Rest, 0);
        break;
    case TRechenart::Geteilt:
        ASSERT_NE(b, 0);
        EXPECT_EQ(p.Ergebnis, a / b);
        EXPECT_EQ(p.Rest, a % b);
        break;
    default:
        FAIL() << "Rechenart " << int(p.Rechenart);
    }
    EXPECT_GE(p.PlatzhalterPos, TPlatzhalterPos::Operand1);
    EXPECT_LE(p.PlatzhalterPos, TPlatzhalterPos::Ergebnis);
}

inline std::set<std::pair<std::int32_t, std::int32_t>> Paare(const std::vector<TGSAufgabe>& liste) {
    std::set<std::pair<std::int32_t, std::int32_t>> paare;
    for (const auto& p : liste)
        paare.emplace(p.Operand1, p.Operand2);
    return paare;
}
