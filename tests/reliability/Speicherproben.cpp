// SPDX-License-Identifier: GPL-3.0-or-later
#include "Speicherproben.h"

TArbeitsblattDatei GrossesArbeitsblatt(int variante) {
    TArbeitsblattDatei d;
    d.Texte.MUeberschrift = {"Worksheet " + std::to_string(variante), "Name: ____________"};
    d.Hauptfenster.RandWerte = {0, 1.0, 1.0, 2.0, 2.0, 0.8, 0.5, 0.7, 0.3, 0.4};
    const int zeilen = 900 + 100 * variante;
    for (int z = 0; z < zeilen; ++z) {
        std::vector<TGSAufgabe> zeile;
        for (int i = 0; i < 40; ++i) {
            TGSAufgabe a;
            a.Operand1 = 1000 * variante + z;
            a.Operand2 = i;
            a.Rechenart = i % 4 == 3   ? TRechenart::Mal
                          : i % 2 == 0 ? TRechenart::Plus
                                       : TRechenart::Minus;
            a.Ergebnis = a.Rechenart == TRechenart::Plus    ? a.Operand1 + a.Operand2
                         : a.Rechenart == TRechenart::Minus ? a.Operand1 - a.Operand2
                                                            : a.Operand1 * a.Operand2;
            a.PlatzhalterPos = static_cast<TPlatzhalterPos>(1 + (z + i) % 3);
            a.Quersumme = (z + i) % 30;
            zeile.push_back(a);
        }
        d.Seite.Zeilen.push_back(std::move(zeile));
    }
    return d;
}
