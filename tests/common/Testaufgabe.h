#pragma once

#include "UGSAufgabe.h"

#include <cstdint>

// A valid problem a op b with its result (and remainder) computed, for test tables.
inline TGSAufgabe Aufgabe(std::int32_t a, std::int32_t b, std::uint8_t art = 0,
                          std::int32_t platzhalter = 3) {
    TGSAufgabe p;
    p.Operand1 = a;
    p.Operand2 = b;
    p.Rechenart = art;
    p.PlatzhalterPos = platzhalter;
    switch (art) {
    case 0:
        p.Ergebnis = a + b;
        break;
    case 1:
        p.Ergebnis = a - b;
        break;
    case 2:
        p.Ergebnis = a * b;
        break;
    default:
        p.Ergebnis = a / b;
        p.Rest = a % b;
        break;
    }
    return p;
}
