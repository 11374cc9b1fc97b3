// SPDX-License-Identifier: GPL-3.0-or-later
#include "Seitenwahl.h"

#include <algorithm>

namespace {

enum Stil { Fett = 1, Kursiv = 2 };

TSeitenschrift Arial(std::int32_t groesse, std::int32_t stil) {
    TSeitenschrift s;
    s.Schrift.Name = "Arial";
    s.Schrift.Groesse = groesse;
    s.Schrift.Stil = stil;
    s.Schrift.Farbe = 0;       // black
    s.Schrift.Zeichensatz = 1; // the system's default character set
    return s;
}

} // namespace

TSeitenwahl::TSeitenwahl() {
    RandWerte = {0, 1.0, 1.0, 2.0, 2.0, 0.8, 0.5, 0.7, 0.3, 0.4};
    UDZeilen = UDSpalten = 1;
    NummerierungMitZiffern = true;
    ZeichenNachNummer = ".";
    CBX = CBFragezeichen = true;
}

std::array<TSeitenschrift, 6> TSeitenwahl::StandardSchriften() {
    return {TSeitenschrift{}, Arial(16, 0),    Arial(8, 0),
            Arial(24, Fett),  Arial(16, Fett), Arial(12, Kursiv)};
}

bool RandWertGueltig(double wert) {
    return wert >= RandMinimum && wert <= RandMaximum;
}

TSeitenfreigaben Freigaben(const TSeitenwahl& w) {
    TSeitenfreigaben f;
    f.RBZentriert = f.RBRechtsbuendig = !w.CBSchriftlich;
    f.CBRechenkaestchen = f.CBGespensterAufgaben = w.CBSchriftlich;
    f.CBX = f.CBFragezeichen = w.CBSchriftlich && w.CBGespensterAufgaben;
    f.Zeilen = f.Spalten = w.RBGenauFestlegen;
    f.CBLoesungenDurcheinanderSichtbar = w.CBLoesungen;
    return f;
}

TSeitenwahl SeitenwahlAusDatei(const TUeberschriftTexte& texte, const THauptfensterEinstellungen& h,
                               const TSeitenwahl& bisher) {
    TSeitenwahl w = bisher;
    w.MUeberschrift = texte.MUeberschrift;
    w.MArbeitsanweisung = texte.MArbeitsanweisung;
    for (int k = 1; k <= 5; ++k)
        w.Schriften[k] = TSeitenschrift{h.Schriften[k], {}};
    static_cast<TSeitenschalter&>(w) = h;
    w.UDSpalten = std::clamp(h.UDSpalten, SpaltenBereich.Min, SpaltenBereich.Max);
    w.UDZeilen = std::clamp(h.UDZeilen, ZeilenBereich.Min, ZeilenBereich.Max);
    if (h.CBSchriftlich)
        w.CBSchriftlich = *h.CBSchriftlich;
    if (h.Loesungsanordnung)
        static_cast<TLoesungsanordnung&>(w) = *h.Loesungsanordnung;
    if (h.Ausrichtung)
        static_cast<TAusrichtung&>(w) = *h.Ausrichtung;
    if (h.LeereZiffern)
        static_cast<TLeereZiffern&>(w) = *h.LeereZiffern;
    return w;
}

TSeitenbloecke DateiAusSeitenwahl(const TSeitenwahl& w) {
    TSeitenbloecke b;
    b.Texte.MUeberschrift = w.MUeberschrift;
    b.Texte.MArbeitsanweisung = w.MArbeitsanweisung;
    THauptfensterEinstellungen& h = b.Hauptfenster;
    for (int k = 1; k <= 5; ++k)
        h.Schriften[k] = w.Schriften[k].Schrift;
    static_cast<TSeitenschalter&>(h) = w;
    h.CBSchriftlich = w.CBSchriftlich;
    h.Loesungsanordnung = static_cast<const TLoesungsanordnung&>(w);
    h.Ausrichtung = static_cast<const TAusrichtung&>(w);
    h.LeereZiffern = static_cast<const TLeereZiffern&>(w);
    return b;
}
