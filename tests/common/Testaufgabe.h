// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UGSAufgabe.h"

#include <cstdint>

// A valid problem a op b with its result (and remainder) computed, for test tables.
inline TGSAufgabe Aufgabe(std::int32_t a, std::int32_t b, TRechenart art = TRechenart::Plus,
                          TPlatzhalterPos platzhalter = TPlatzhalterPos::Ergebnis) {
    TGSAufgabe p;
    p.Operand1 = a;
    p.Operand2 = b;
    p.Rechenart = art;
    p.PlatzhalterPos = platzhalter;
    switch (art) {
    case TRechenart::Plus:
        p.Ergebnis = a + b;
        break;
    case TRechenart::Minus:
        p.Ergebnis = a - b;
        break;
    case TRechenart::Mal:
        p.Ergebnis = a * b;
        break;
    default:
        p.Ergebnis = a / b;
        p.Rest = a % b;
        break;
    }
    return p;
}
