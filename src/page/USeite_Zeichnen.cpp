// SPDX-License-Identifier: GPL-3.0-or-later
#include "USeite.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace {

const QColor Silber(192, 192, 192);
constexpr double Strich = 0.2; // mm, every line of the page

} // namespace

void TSeite::SeiteZeichnen() {
    TBlatt& b = *Blatt;

    // Heading and text below it, each line centred in the type area; the groups' captions
    // at its left.
    const auto zeilenSchreiben = [&](const QFont& schrift, int groesse, const QStringList& zeilen,
                                     double y, bool mittig = true) {
        b.SchriftSetzen(schrift, groesse);
        const double vorschub = Kopfvorschub();
        for (const QString& zeile : zeilen) {
            double x = mittig ? (Satzbreite - b.TextBreite(zeile)) / 2 + RandLinks : RandLinks;
            if (x < 0)
                x = RandLinks;
            b.TextAus(zeile, x, y);
            y += vorschub;
        }
        return y;
    };
    b.TextfarbeSetzen(FarbeUeberschrift);
    zeilenSchreiben(SchriftUeberschrift, GroesseUeberschrift, UeberschriftGesetzt, RandOben);
    b.TextfarbeSetzen(FarbeAnweisung);
    KopfEnde = zeilenSchreiben(SchriftAnweisung, GroesseAnweisung, AnweisungGesetzt,
                               RandOben + Ueberschrifthoehe);

    if (Blattnummer >= 1) {
        b.SchriftSetzen(SchriftAnweisung, GroesseAnweisung);
        b.TextfarbeSetzen(FarbeAnweisung);
        b.TextAus(QString::number(Blattnummer), 0.4, 0.4);
    }
    if (Gruppen.empty()) {
        ZeilenZeichnen(RandOben + Kopfhoehe, 1, RandOben + Kopfhoehe);
        return;
    }
    // Each group under its caption, with its own columns.
    for (std::size_t k = 0; k < Gruppen.size(); ++k) {
        TSeitengruppe& gruppe = Gruppen[k];
        b.TextfarbeSetzen(FarbeAnweisung);
        zeilenSchreiben(SchriftAnweisung, GroesseAnweisung, gruppe.BeschriftungGesetzt, gruppe.Oben,
                        false);
        const double oben = gruppe.Oben + gruppe.Beschriftungshoehe;
        GruppeTauschen(gruppe);
        aktiv_ = static_cast<int>(k);
        ZeilenZeichnen(oben, gruppe.ErsteNummer, oben);
        GruppeTauschen(gruppe);
        aktiv_ = -1;
    }
}

void TSeite::ZeilenZeichnen(double y, int ersteNummer, double oben) {
    TBlatt& b = *Blatt;
    const double g = Spaltenluecke();

    const int strich = b.Strichstaerke(Strich);
    int laufend = ersteNummer - 1;
    for (int i = 0; i < Zeilenzahl; ++i) {
        double x = RandLinks;
        for (int j = 0; j < Spaltenzahl; ++j) {
            TAufgabe& p = Aufgabe(i, j);
            const TAufgabe& m = *Spaltenmaxima[j];
            const double ya = y + Aufgabenversatz; // top of the problem
            const double u = ya + (Aufgabenhoehe - Ziffernhoehe) / 2 + Textversatz;
            // Placeholder lines lie below the box or the text, whichever is taller; the cross
            // sum below them.
            const double a = ya + Zellenhoehe;
            const double q =
                a + (Platzhalterart == TPlatzhalterlinie::doppelt ? 0.4 * Leerbreite : 0.0) +
                0.1 * LoesungZiffernhoehe;
            b.StiftSetzen(strich);
            p.Links = p.Oben = p.Rechts = p.Unten = 0;
            ++laufend;
            if (MitNummerierung) {
                const int nummer = VertikalNummerieren ? ersteNummer + j * Zeilenzahl + i : laufend;
                b.SchriftSetzen(SchriftNummerierung, GroesseNummerierung);
                b.TextfarbeSetzen(FarbeNummerierung);
                b.TextAus(Nummernbeschriftung(nummer), x, u + Nummernversatz);
                x += m.Nummernbreite + AbstandNummerAufgabe;
            }
            b.SchriftSetzen(SchriftAufgaben, GroesseAufgaben);
            b.TextfarbeSetzen(FarbeAufgaben);
            if (p.IstFehler()) {
                // Drawn in place of the problem; its rectangle stays empty so it cannot be picked.
                b.TextAus(QCoreApplication::translate("TSeite", "Error!"), x, u);
            } else {
                p.Links = x;
                p.Rechts = x + m.Gesamtbreite;
                p.Oben = y;
                p.Unten = y + Zeilenhoehe;
                if (Schriftlich)
                    SchriftlichZeichnen(p, m, x, ya);
                else
                    WaagrechtZeichnen(p, m, x, u, a, q);
            }
            x += m.Gesamtbreite - Spaltenabstand;
            x += g / 2;
            if (MitTrennlinien && (MitLoesungsspalte || j != Spaltenzahl - 1)) {
                b.Bewege(x, oben);
                b.Linie(x, TrennlinienEnde);
            }
            x += g / 2;
        }
        if (MitLoesungsspalte && Spaltenzahl > 0 && !Aufgabe(i, Spaltenzahl - 1).IstFehler())
            Loesungen(i, x, y, ersteNummer);
        y += Zeilenhoehe + Zeilenluecke;
    }
}

void TSeite::Loesungen(int zeile, double x, double y, int ersteNummer) {
    TBlatt& b = *Blatt;
    b.SchriftSetzen(SchriftLoesungen, GroesseLoesungen);
    b.TextfarbeSetzen(FarbeLoesungen);
    const double v = y + (Zeilenhoehe - LoesungZiffernhoehe) / 2;
    // A page read from a file has no shuffle until it is laid out again.
    const bool gemischt =
        LoesungenDurcheinander && static_cast<std::int32_t>(Mischung.size()) > gezeigtGesamt_;
    for (int p = 0; p < Spaltenzahl; ++p) {
        const int nummer = ersteNummer + zeile * Spaltenzahl + p;
        const TAufgabe& a = gemischt ? GezeigteAufgabe(Mischung[nummer]) : Aufgabe(zeile, p);
        b.TextAus(a.Loesungstext, x, v);
        x += Antwortbreite(p, Spaltenzahl);
    }
}

void TSeite::Platzhalterlinien(double x, double breite, double a) {
    TBlatt& b = *Blatt;
    b.Bewege(x, a);
    b.Linie(x + breite, a);
    if (Platzhalterart == TPlatzhalterlinie::doppelt) {
        const double a2 = a + 0.4 * Leerbreite;
        b.Bewege(x, a2);
        b.Linie(x + breite, a2);
    }
}

void TSeite::QuersummeZeichnen(const TAufgabe& p, double x, double y) {
    TBlatt& b = *Blatt;
    b.SchriftSetzen(SchriftLoesungen, GroesseLoesungen);
    b.TextfarbeSetzen(FarbeLoesungen);
    b.TextAus(p.Quersummentext(), x, y);
    b.SchriftSetzen(SchriftAufgaben, GroesseAufgaben);
    b.TextfarbeSetzen(FarbeAufgaben);
}

void TSeite::WaagrechtZeichnen(const TAufgabe& p, const TAufgabe& m, double x, double u, double a,
                               double q) {
    TBlatt& b = *Blatt;
    const double sp = Leerbreite;
    const TPlatzhalterPos pos = p.Daten.PlatzhalterPos;
    const auto operand = [&](const QString& text, double textbreite, double platz,
                             TPlatzhalterPos stelle) {
        if (pos != stelle || LoesungAufPlatzhalter) {
            const double links =
                Rechtsbuendig ? x + platz - textbreite : x + (platz - textbreite) / 2;
            b.TextAus(text, links, u);
        }
        if (pos == stelle)
            Platzhalterlinien(x, platz, a);
    };

    operand(p.Text1, p.Text1Breite, m.Platz1, TPlatzhalterPos::Operand1);
    if (MitQuersumme)
        QuersummeZeichnen(p, x, q);
    x += m.Platz1 + sp;
    b.TextAus(ZeichenText(p.Daten.Rechenart), x + (m.PlatzZeichen - p.PlatzZeichen) / 2, u);
    x += m.PlatzZeichen + sp;
    operand(p.Text2, p.Text2Breite, m.Platz2, TPlatzhalterPos::Operand2);
    x += m.Platz2;
    if (NurRechnung)
        return;
    x += sp;
    b.TextAus(QStringLiteral("="), x, u);
    x += Gleichbreite + sp;
    // The result is centred in its slot whatever the operands' alignment.
    if (pos != TPlatzhalterPos::Ergebnis || LoesungAufPlatzhalter)
        b.TextAus(p.Ergebnistext, x + (m.PlatzErgebnis - p.ErgebnisTextBreite) / 2, u);
    if (pos == TPlatzhalterPos::Ergebnis)
        Platzhalterlinien(x, m.PlatzErgebnis, a);
}

void TSeite::Ziffernzeile(const TAufgabe& p, const QString& text, bool negativ, int h, double x0,
                          double t, double d, int n) {
    TBlatt& b = *Blatt;
    const double sp = Leerbreite;
    const double bw = Zellenbreite;
    const QString zeile = text.rightJustified(n);
    // In boxes each character stands centred in its own box; without boxes the places keep a
    // half-blank gap between groups of three and the characters a half-blank indent.
    const auto schreiben = [&](const QString& s, double links) {
        b.TextAus(s, Rechenkaestchen ? links + (bw - b.TextBreite(s)) / 2 : links + 0.5 * sp, t);
    };
    // The sign is no digit: it stands in front of the places, clear of the grid's edge.
    if (negativ) {
        const QString minus = QStringLiteral("-");
        b.TextAus(minus, x0 - b.TextBreite(minus) - (Rechenkaestchen ? 0.25 * sp : 0.0), t);
    }
    double links = x0;
    for (int k = 1; k <= n; ++k) {
        const int c = n - k + 1;
        const QChar zeichen = zeile[k - 1];
        const bool leer = zeichen == QLatin1Char(' ');
        const bool versteckt =
            Gespensteraufgaben && !LoesungAufPlatzhalter && c <= 10 && p.Daten.Ziffernwahl[c] == h;
        if (!versteckt) {
            if (!leer)
                schreiben(QString(zeichen), links);
        } else if (!leer && MitFragezeichen) {
            b.TextfarbeSetzen(Silber);
            schreiben(QStringLiteral("?"), links);
            b.TextfarbeSetzen(FarbeAufgaben);
        }
        if (Gespensteraufgaben && leer && MitX) {
            b.Bewege(links, t);
            b.Linie(links + bw, t + d);
            b.Bewege(links + bw, t);
            b.Linie(links, t + d);
        }
        links += bw;
        if (!Rechenkaestchen && (n - k == 3 || n - k == 6))
            links += 0.5 * sp;
    }
}

void TSeite::SchriftlichZeichnen(const TAufgabe& p, const TAufgabe& m, double x, double y) {
    TBlatt& b = *Blatt;
    const double sp = Leerbreite;
    const double bw = Zellenbreite;
    const double bh = Zellenhoehe;
    const int n = m.Stellen;
    const TPlatzhalterPos pos = p.Daten.PlatzhalterPos;
    const double x0 = x + Gleichbreite + m.Vorzeichenbreite;
    const double doppelt = 0.4 * sp;
    // Without boxes the digits stand indented and spread by the groups' gaps: the bar and the
    // rules reach over the last of them.
    double laenge = n * bw;
    if (!Rechenkaestchen && n > 0)
        laenge =
            std::max(laenge, 0.5 * sp * (1 + (n > 3) + (n > 6)) + (n - 1) * bw + Ziffernbreite);
    // A placeholder line stays empty unless its value is printed or its digits are hidden
    // one by one.
    const auto gezeigt = [&](TPlatzhalterPos stelle) {
        return pos != stelle || LoesungAufPlatzhalter || Gespensteraufgaben;
    };
    const auto waagrecht = [&](double ya, double xa, double xb) {
        b.Bewege(xa, ya);
        b.Linie(xb, ya);
    };
    const TGSAufgabe& d = p.Daten;

    if (gezeigt(TPlatzhalterPos::Operand1))
        Ziffernzeile(p, p.Text1, d.Operand1 < 0, 0, x0, y, bh, n);
    b.TextAus(ZeichenText(d.Rechenart), x, y + bh);
    if (gezeigt(TPlatzhalterPos::Operand2))
        Ziffernzeile(p, p.Text2, d.Operand2 < 0, 1, x0, y + bh, bh + doppelt, n);

    const double y3 = y + 2 * bh + sp;
    waagrecht(y3, x0, x0 + laenge);
    if (Rechenkaestchen)
        waagrecht(y3 - doppelt, x0, x0 + laenge);
    if (gezeigt(TPlatzhalterPos::Ergebnis))
        Ziffernzeile(p, p.Ergebnistext, d.Ergebnis < 0, 2, x0, y3,
                     Rechenkaestchen ? bh + doppelt : bh, n);

    const double y4 = y3 + bh + (Rechenkaestchen ? doppelt : 0.0);
    waagrecht(y4, x0, x0 + laenge);
    if (!Rechenkaestchen)
        waagrecht(y4 + doppelt, x0, x0 + laenge);

    if (Rechenkaestchen) {
        const double xr = x0 + n * bw;
        for (const double yg : {y, y + bh, y + 2 * bh + sp})
            waagrecht(yg, x0, xr);
        for (int k = 0; k <= n; ++k) {
            b.Bewege(x0 + k * bw, y);
            b.Linie(x0 + k * bw, y + 3 * bh + 1.4 * sp);
        }
    }
    // Below the bottom rule, or below the double underline without boxes.
    if (MitQuersumme)
        QuersummeZeichnen(p, x, y + 3 * bh + 1.4 * sp + 0.1 * LoesungZiffernhoehe);
}
