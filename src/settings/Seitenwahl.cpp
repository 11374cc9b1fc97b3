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
    w.RandWerte = h.RandWerte;
    w.CBLoesungen = h.CBLoesungen;
    w.RBGenauFestlegen = h.RBGenauFestlegen;
    w.UDSpalten = std::clamp(h.UDSpalten, SpaltenBereich.Min, SpaltenBereich.Max);
    w.UDZeilen = std::clamp(h.UDZeilen, ZeilenBereich.Min, ZeilenBereich.Max);
    w.CBNummerierung = h.CBNummerierung;
    w.CBTrennlinien = h.CBTrennlinien;
    w.NummerierungMitZiffern = h.NummerierungMitZiffern;
    w.ZeichenNachNummer = h.ZeichenNachNummer;
    w.CBNurRechnung = h.CBNurRechnung;
    w.CBQuersumme = h.CBQuersumme;
    w.CBLoesungaufPlatzhalter = h.CBLoesungaufPlatzhalter;
    if (h.CBSchriftlich)
        w.CBSchriftlich = *h.CBSchriftlich;
    if (const auto& g = h.Loesungsanordnung) {
        w.CBLoesungenDurcheinander = g->CBLoesungenDurcheinander;
        w.CBVertikalNummerieren = g->CBVertikalNummerieren;
    }
    if (const auto& g = h.Ausrichtung) {
        w.RBRechtsbuendig = g->RBRechtsbuendig;
        w.CBRechenkaestchen = g->CBRechenkaestchen;
    }
    if (const auto& g = h.LeereZiffern) {
        w.CBGespensterAufgaben = g->CBGespensterAufgaben;
        w.CBX = g->CBX;
        w.CBFragezeichen = g->CBFragezeichen;
    }
    return w;
}

TSeitenbloecke DateiAusSeitenwahl(const TSeitenwahl& w) {
    TSeitenbloecke b;
    b.Texte.MUeberschrift = w.MUeberschrift;
    b.Texte.MArbeitsanweisung = w.MArbeitsanweisung;
    THauptfensterEinstellungen& h = b.Hauptfenster;
    for (int k = 1; k <= 5; ++k)
        h.Schriften[k] = w.Schriften[k].Schrift;
    h.RandWerte = w.RandWerte;
    h.CBLoesungen = w.CBLoesungen;
    h.RBGenauFestlegen = w.RBGenauFestlegen;
    h.UDSpalten = w.UDSpalten;
    h.UDZeilen = w.UDZeilen;
    h.CBNummerierung = w.CBNummerierung;
    h.CBTrennlinien = w.CBTrennlinien;
    h.NummerierungMitZiffern = w.NummerierungMitZiffern;
    h.ZeichenNachNummer = w.ZeichenNachNummer;
    h.CBNurRechnung = w.CBNurRechnung;
    h.CBQuersumme = w.CBQuersumme;
    h.CBLoesungaufPlatzhalter = w.CBLoesungaufPlatzhalter;
    h.CBSchriftlich = w.CBSchriftlich;
    h.Loesungsanordnung = TLoesungsanordnung{w.CBLoesungenDurcheinander, w.CBVertikalNummerieren};
    h.Ausrichtung = TAusrichtung{w.RBRechtsbuendig, w.CBRechenkaestchen};
    h.LeereZiffern = TLeereZiffern{w.CBGespensterAufgaben, w.CBX, w.CBFragezeichen};
    return b;
}
