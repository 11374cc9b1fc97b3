// SPDX-License-Identifier: GPL-3.0-or-later
#include "Seitenparameter.h"

#include "USeite.h"

namespace {

enum Stil { Fett = 1, Kursiv = 2, Unterstrichen = 4, Durchgestrichen = 8 };

QFont NachNameUndStil(const TSchrift& s) {
    QFont f(QString::fromStdString(s.Name));
    if (s.Groesse > 0)
        f.setPointSize(s.Groesse);
    f.setBold(s.Stil & Fett);
    f.setItalic(s.Stil & Kursiv);
    f.setUnderline(s.Stil & Unterstrichen);
    f.setStrikeOut(s.Stil & Durchgestrichen);
    return f;
}

QStringList Zeilen(const std::vector<std::string>& zeilen) {
    QStringList l;
    l.reserve(static_cast<qsizetype>(zeilen.size()));
    for (const std::string& z : zeilen)
        l << QString::fromStdString(z);
    return l;
}

} // namespace

QFont SeitenQFont(const TSeitenschrift& s) {
    QFont f;
    if (!s.Genau.empty() && f.fromString(QString::fromStdString(s.Genau)))
        return f;
    return NachNameUndStil(s.Schrift);
}

std::int32_t Nenngroesse(const TSeitenschrift& s) {
    return s.Schrift.Groesse > 0 ? s.Schrift.Groesse : SeitenQFont(s).pointSize();
}

TSeitenschrift AlsSeitenschrift(const QFont& f, std::int32_t groesse, std::int32_t farbe,
                                std::int32_t zeichensatz) {
    TSeitenschrift s;
    s.Schrift.Name = f.family().toStdString();
    s.Schrift.Groesse = groesse;
    s.Schrift.Stil = (f.bold() ? Fett : 0) | (f.italic() ? Kursiv : 0) |
                     (f.underline() ? Unterstrichen : 0) | (f.strikeOut() ? Durchgestrichen : 0);
    s.Schrift.Farbe = farbe;
    s.Schrift.Zeichensatz = zeichensatz;
    // The font object's own size does not count; the nominal size is what the page uses.
    QFont gleich = NachNameUndStil(s.Schrift);
    QFont verglichen = f;
    if (gleich.pointSize() > 0)
        verglichen.setPointSize(gleich.pointSize());
    if (!(gleich == verglichen))
        s.Genau = f.toString().toStdString();
    return s;
}

QColor Schriftfarbe(std::int32_t wert) {
    if (wert < 0)
        return Qt::black;
    return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF);
}

std::int32_t Farbwert(const QColor& farbe) {
    const QColor rgb = farbe.toRgb();
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

void ParameterUebergeben(const TSeitenwahl& w, TSeite& seite) {
    TSeitenEinstellungen e;
    QFont* schriften[] = {nullptr,
                          &e.SchriftAufgaben,
                          &e.SchriftLoesungen,
                          &e.SchriftUeberschrift,
                          &e.SchriftNummerierung,
                          &e.SchriftAnweisung};
    std::int32_t* groessen[] = {nullptr,
                                &e.GroesseAufgaben,
                                &e.GroesseLoesungen,
                                &e.GroesseUeberschrift,
                                &e.GroesseNummerierung,
                                &e.GroesseAnweisung};
    QColor* farben[] = {nullptr,
                        &e.FarbeAufgaben,
                        &e.FarbeLoesungen,
                        &e.FarbeUeberschrift,
                        &e.FarbeNummerierung,
                        &e.FarbeAnweisung};
    for (int k = 1; k <= 5; ++k) {
        *schriften[k] = SeitenQFont(w.Schriften[k]);
        *groessen[k] = Nenngroesse(w.Schriften[k]);
        *farben[k] = Schriftfarbe(w.Schriften[k].Schrift.Farbe);
    }
    e.RandLinks = w.RandWerte[1];
    e.RandRechts = w.RandWerte[2];
    e.RandOben = w.RandWerte[3];
    e.RandUnten = w.RandWerte[4];
    e.Spaltenabstand = w.RandWerte[5];
    e.Kaestchenbreite = w.RandWerte[6];
    e.Kaestchenhoehe = w.RandWerte[7];
    e.Zeilenabstand = w.RandWerte[8];
    e.AbstandNummerAufgabe = w.RandWerte[9];
    e.MitLoesungsspalte = w.CBLoesungen;
    e.AnzahlFest = w.RBGenauFestlegen;
    e.SpaltenWunsch = w.UDSpalten;
    e.ZeilenWunsch = w.UDZeilen;
    e.MitNummerierung = w.CBNummerierung;
    e.MitTrennlinien = w.CBTrennlinien;
    e.NummerierungMitZiffern = w.NummerierungMitZiffern;
    e.ZeichenNachNummer = QString::fromStdString(w.ZeichenNachNummer);
    e.NurRechnung = w.CBNurRechnung;
    e.Schriftlich = w.CBSchriftlich;
    e.Gespensteraufgaben = w.CBGespensterAufgaben;
    e.MitX = w.CBX;
    e.MitFragezeichen = w.CBFragezeichen;
    e.MitQuersumme = w.CBQuersumme;
    e.QuersummeText = QString::fromStdString(w.EQuersumme);
    e.LoesungAufPlatzhalter = w.CBLoesungaufPlatzhalter;
    e.PlusKlammern = w.PlusKlammern;
    e.Platzhalterart = w.Platzhalterart;
    e.LoesungenDurcheinander = w.CBLoesungenDurcheinander;
    e.VertikalNummerieren = w.CBVertikalNummerieren;
    e.Rechtsbuendig = w.RBRechtsbuendig;
    e.Rechenkaestchen = w.CBRechenkaestchen;
    e.Ueberschrift = Zeilen(w.MUeberschrift);
    e.Arbeitsanweisung = Zeilen(w.MArbeitsanweisung);
    seite.EinstellungenSetzen(e);
}
