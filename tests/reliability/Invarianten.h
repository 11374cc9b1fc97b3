// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UGSAufgabe.h"

#include <cstdint>
#include <string>
#include <vector>

class TSeite;

// True when text is one of the messages the generator may attach to a failed problem.
bool BekannteMeldung(const std::string& text);

// Collects every broken invariant of problems, problem sets and pages, each as a sentence
// that names the problem, so that one run can report all faults it met.
class TInvariantenPruefer {
public:
    // A valid problem computes as its operator says within 32 bits, has a blank 1 to 3 and
    // hides only digits that exist; a failed one is 0 + 0 with a known message.
    void Aufgabe(const TGSAufgabe& a, const std::string& wo);
    // A freshly made set: 1 to 300 problems, handed out from the first, whose first part is
    // distinct and is followed by exactly the swapped twins of its additions.
    void Menge(const TGSAufgabengenerator& g);
    // Every problem the laid-out page holds, and the message the layout reported.
    void Seite(const TSeite& seite, const std::string& ersteMeldung);

    std::int64_t GepruefteAufgaben = 0;
    std::vector<std::string> Fehler;

private:
    void Melden(const std::string& wo, const std::string& was, const TGSAufgabe& a);
};

// The problem as one line of text, for messages.
std::string AufgabeText(const TGSAufgabe& a);
