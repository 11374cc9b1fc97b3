// SPDX-License-Identifier: GPL-3.0-or-later
#include "USeite.h"

#include "Uebersetzt.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

namespace {

std::int64_t Betrag(std::int64_t n) {
    return n < 0 ? -n : n;
}

// The digit of |n| in column spalte (1 = units).
std::int32_t ZifferInSpalte(std::int64_t n, int spalte) {
    n = Betrag(n);
    for (int i = 1; i < spalte; ++i)
        n /= 10;
    return static_cast<std::int32_t>(n % 10);
}

} // namespace

QString ZeichenText(TRechenart rechenart) {
    return QString::fromLatin1(Rechenzeichen(rechenart));
}

QString ZahlText(std::int64_t n) {
    if (n == 0)
        return QStringLiteral("0");
    std::int64_t rest = Betrag(n);
    QString s;
    while (rest >= 1000) {
        s.prepend(QStringLiteral(" %1").arg(rest % 1000, 3, 10, QLatin1Char('0')));
        rest /= 1000;
    }
    s.prepend(QString::number(rest));
    if (n < 0)
        s.prepend(QLatin1Char('-'));
    return s;
}

QString OperandText(const TSeite& seite, std::int32_t n) {
    QString s = ZahlText(n);
    if (seite.PlusKlammern && n > 0)
        s.prepend(QLatin1Char('+'));
    if (n < 0 || seite.PlusKlammern)
        s = QStringLiteral("( ") + s + QStringLiteral(" )");
    return s;
}

QString NummerText(bool mitZiffern, const QString& zeichen, std::int32_t n) {
    if (mitZiffern)
        return QString::number(n) + zeichen;
    const std::int64_t m = static_cast<std::int64_t>(n) - 1;
    // Numbers below 1 have no letter; Euclidean remainder keeps the letter in a..z anyway.
    const std::int64_t buchstabe = ((m % 26) + 26) % 26;
    QString s(QChar(static_cast<char16_t>(u'a' + buchstabe)));
    if (n > 26)
        s += QString::number(m / 26 + 1);
    return s + zeichen;
}

QString GezeigteZeichenNachNummer(const QString& zeichen) {
    if (zeichen.size() <= HoechsteZeichenNachNummer)
        return zeichen;
    // Never half a character.
    const qsizetype n = HoechsteZeichenNachNummer -
                        (zeichen[HoechsteZeichenNachNummer - 1].isHighSurrogate() ? 1 : 0);
    return zeichen.left(n);
}

QString TSeite::Nummernbeschriftung(std::int32_t n) const {
    return NummerText(NummerierungMitZiffern, GezeigteZeichenNachNummer(ZeichenNachNummer), n);
}

std::int32_t Stellenzahl(std::int64_t n) {
    n = Betrag(n);
    std::int32_t stellen = 1;
    while (n >= 10) {
        n /= 10;
        ++stellen;
    }
    return stellen;
}

TAufgabe::TAufgabe(TSeite* seite) : Seite(seite) {
    Daten.PlatzhalterPos = TPlatzhalterPos::Keiner;
}

std::int32_t TAufgabe::Ziffernsumme(std::int64_t n) {
    n = Betrag(n);
    std::int32_t summe = 0;
    for (; n > 0; n /= 10)
        summe += static_cast<std::int32_t>(n % 10);
    return summe;
}

void TAufgabe::QuersummeBerechnen() {
    const TGSAufgabe& d = Daten;
    if (Seite->Gespensteraufgaben) {
        std::int32_t summe = 0;
        for (int j = 1; j <= 10; ++j) {
            switch (d.Ziffernwahl[j]) {
            case 0:
                summe += ZifferInSpalte(d.Operand1, j);
                break;
            case 1:
                summe += ZifferInSpalte(d.Operand2, j);
                break;
            case 2:
                summe += ZifferInSpalte(d.Ergebnis, j);
                break;
            default:
                break;
            }
        }
        Daten.Quersumme = summe;
        return;
    }
    switch (d.PlatzhalterPos) {
    case TPlatzhalterPos::Operand1:
        Daten.Quersumme = Ziffernsumme(d.Operand1);
        break;
    case TPlatzhalterPos::Operand2:
        Daten.Quersumme = Ziffernsumme(d.Operand2);
        break;
    case TPlatzhalterPos::Ergebnis:
        Daten.Quersumme = Ziffernsumme(d.Ergebnis) + Ziffernsumme(d.Rest);
        break;
    default:
        break;
    }
}

QString TAufgabe::Quersummentext() const {
    return Seite->QuersummeText + QStringLiteral(": ") + QString::number(Daten.Quersumme);
}

void TAufgabe::NeueAufgabe(TGSAufgabengenerator& generator) {
    generator.NaechsteAufgabe(Daten);
    if (!Daten.Meldung.empty() && Seite->ErsteMeldung.isEmpty())
        Seite->ErsteMeldung = Uebersetzt(Daten.Meldungsvorlage.Wert());
    QuersummeBerechnen();
}

void TAufgabe::Ausmessen(std::int32_t nummer, std::int32_t spalte) {
    TSeite& s = *Seite;
    TBlatt& blatt = *s.Blatt;
    const TGSAufgabe& d = Daten;

    if (s.Schriftlich) {
        // The places hold digits only; a minus sign stands in front of them.
        Text1 = QString::number(Betrag(d.Operand1));
        Text2 = QString::number(Betrag(d.Operand2));
    } else {
        Text1 = OperandText(s, d.Operand1);
        Text2 = OperandText(s, d.Operand2);
    }

    while (static_cast<std::int32_t>(s.Spaltenmaxima.size()) <= spalte)
        s.Spaltenmaxima.push_back(std::make_unique<TAufgabe>(&s));
    TAufgabe& m = *s.Spaltenmaxima[spalte];

    blatt.MessSchriftSetzen(s.SchriftNummerierung, s.GroesseNummerierung);
    Nummernbreite = blatt.TextBreite(s.Nummernbeschriftung(nummer));
    m.Nummernbreite = std::max(m.Nummernbreite, Nummernbreite);

    // The problem's width also holds what is written below it or in its place.
    Beschriftungsbreite = 0;
    if (IstFehler()) {
        blatt.MessSchriftSetzen(s.SchriftAufgaben, s.GroesseAufgaben);
        Beschriftungsbreite = blatt.TextBreite(QCoreApplication::translate("TSeite", "Error!"));
    } else if (s.MitQuersumme) {
        blatt.MessSchriftSetzen(s.SchriftLoesungen, s.GroesseLoesungen);
        Beschriftungsbreite = blatt.TextBreite(Quersummentext());
    }
    m.Beschriftungsbreite = std::max(m.Beschriftungsbreite, Beschriftungsbreite);

    const double sp = s.Leerbreite;
    if (s.Schriftlich) {
        Ergebnistext = QString::number(Betrag(d.Ergebnis));
        Stellen =
            static_cast<std::int32_t>(std::max({Text1.size(), Text2.size(), Ergebnistext.size()}));
        m.Stellen = std::max(m.Stellen, Stellen);
        Stellen = m.Stellen;
        Text1 = Text1.rightJustified(Stellen);
        Text2 = Text2.rightJustified(Stellen);
        Ergebnistext = Ergebnistext.rightJustified(Stellen);
        Vorzeichenbreite = 0;
        if (d.Operand1 < 0 || d.Operand2 < 0 || d.Ergebnis < 0) {
            blatt.MessSchriftSetzen(s.SchriftAufgaben, s.GroesseAufgaben);
            Vorzeichenbreite = blatt.TextBreite(QStringLiteral("-")) + 0.5 * sp;
        }
        m.Vorzeichenbreite = std::max(m.Vorzeichenbreite, Vorzeichenbreite);
        double w = Stellen * s.Zellenbreite + s.Gleichbreite + m.Vorzeichenbreite + 0.5 * sp;
        if (Stellen > 3)
            w += 0.5 * sp;
        if (Stellen > 6)
            w += 0.5 * sp;
        w = std::max(w, m.Beschriftungsbreite) + s.Spaltenabstand;
        m.Gesamtbreite = std::max(m.Gesamtbreite, w);
        Gesamtbreite = m.Gesamtbreite;
    } else {
        blatt.MessSchriftSetzen(s.SchriftAufgaben, s.GroesseAufgaben);
        // A placeholder takes one box per digit, and room for its printed value on solution
        // sheets ("( -5 )" is wider than one box).
        const auto platz = [&](double zeichen, double textbreite, TPlatzhalterPos stelle) {
            return d.PlatzhalterPos == stelle ? std::max(zeichen * s.Kaestchenbreite, textbreite)
                                              : textbreite;
        };
        Text1Breite = blatt.TextBreite(Text1);
        Platz1 = platz(Stellenzahl(d.Operand1), Text1Breite, TPlatzhalterPos::Operand1);
        m.Platz1 = std::max(m.Platz1, Platz1);
        Text2Breite = blatt.TextBreite(Text2);
        Platz2 = platz(Stellenzahl(d.Operand2), Text2Breite, TPlatzhalterPos::Operand2);
        m.Platz2 = std::max(m.Platz2, Platz2);
        PlatzZeichen = blatt.TextBreite(ZeichenText(d.Rechenart));
        m.PlatzZeichen = std::max(m.PlatzZeichen, PlatzZeichen);

        Ergebnistext = ZahlText(d.Ergebnis);
        if (d.Rest != 0)
            Ergebnistext += QStringLiteral(" R ") + ZahlText(d.Rest);
        ErgebnisTextBreite = blatt.TextBreite(Ergebnistext);
        PlatzErgebnis = platz(Ergebnistext.size(), ErgebnisTextBreite, TPlatzhalterPos::Ergebnis);
        if (s.NurRechnung)
            PlatzErgebnis = 0;
        m.PlatzErgebnis = std::max(m.PlatzErgebnis, PlatzErgebnis);

        Gesamtbreite = m.Platz1 + m.PlatzZeichen + m.Platz2 + s.Gleichbreite + m.PlatzErgebnis +
                       4 * sp + s.Spaltenabstand;
        if (s.NurRechnung)
            Gesamtbreite -= s.Gleichbreite + 2 * sp;
        Gesamtbreite = std::max(Gesamtbreite, m.Beschriftungsbreite + s.Spaltenabstand);
        m.Gesamtbreite = Gesamtbreite;
    }

    if (s.MitNummerierung)
        Gesamtbreite += m.Nummernbreite + s.AbstandNummerAufgabe;

    switch (d.PlatzhalterPos) {
    case TPlatzhalterPos::Operand1:
        Loesungstext = ZahlText(d.Operand1);
        break;
    case TPlatzhalterPos::Operand2:
        Loesungstext = ZahlText(d.Operand2);
        break;
    case TPlatzhalterPos::Ergebnis:
        // The written form's result is padded to its places; its answer is not.
        Loesungstext = s.Schriftlich ? QString::number(d.Ergebnis) : Ergebnistext;
        break;
    default:
        Loesungstext.clear();
        break;
    }
    Loesungstext += QLatin1Char(';');

    blatt.MessSchriftSetzen(s.SchriftLoesungen, s.GroesseLoesungen);
    Loesungsbreite = blatt.TextBreite(Loesungstext) + s.LoesungLeerbreite;
    m.Loesungsbreite = std::max(m.Loesungsbreite, Loesungsbreite);
    Loesungsbreite = s.MitLoesungsspalte
                         ? s.Antwortbreite(spalte, static_cast<int>(s.Spaltenmaxima.size()))
                         : 0.0;
}
