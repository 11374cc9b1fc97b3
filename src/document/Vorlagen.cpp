// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vorlagen.h"

#include "Arbeitsblatt.h"
#include "Aufgabenwahl.h"
#include "Seitenwahl.h"

#include <QCoreApplication>
#include <QPainter>
#include <QtGlobal>

namespace {

using A = TAufgabenwahl;
using S = TSeitenwahl;

// The operations a sheet asks: exactly those switched on.
void Nur(A& a, bool plus, bool minus, bool mal, bool geteilt) {
    a.CBPluskommtvor = plus;
    a.CBMinuskommtvor = minus;
    a.CBMalkommtvor = mal;
    a.CBGeteiltkommtvor = geteilt;
}

void Bis(A& a, TZahlenraumwahl z) {
    a.Zahlenraumwahl = z;
    ZahlenraumGewaehlt(a, z);
}

// Crossing a ten (and a hundred): never, or on every problem.
void Zehner(A& a, TUebergang u) {
    a.Zehneruebergang = u;
    a.ZUModus = u;
}

void Hunderter(A& a, TUebergang u) {
    a.Hunderteruebergang = u;
    a.HUModus = u;
}

void Reihen(std::array<bool, 21>& reihen, std::initializer_list<int> welche) {
    reihen.fill(false);
    for (const int r : welche)
        reihen[static_cast<std::size_t>(r)] = true;
}

void Einmaleins(std::array<bool, 21>& reihen) {
    Reihen(reihen, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

// Only times (or only divide) within all the tables, as several sheets and groups ask.
void Einmaleinsmal(A& a) {
    Nur(a, false, false, true, false);
    a.MalArt = TMalArt::Einmaleins;
    Einmaleins(a.CBMalReihe);
}

void Einmaleinsgeteilt(A& a) {
    Nur(a, false, false, false, true);
    a.GeteiltArt = TGeteiltArt::Einmaleins;
    Einmaleins(a.CBGeteiltReihe);
}

// Digits from and up to of the written form's numbers (Tag 1, 5, 9, 13 start the
// multiplicand, multiplier, dividend and divisor), with no zeroes asked for.
void Stellen(A& a, int erste, int von, int bis) {
    a.UDStellenIntervall[erste] = von;
    a.UDStellenIntervall[erste + 1] = bis;
    a.UDStellenIntervall[erste + 2] = 0;
    a.UDStellenIntervall[erste + 3] = 0;
}

void Schriftlich(S& s) {
    s.CBSchriftlich = true;
    s.CBRechenkaestchen = true;
}

const std::vector<TVorlage> Alle = {
    {"class1-plus-10", 1, QT_TRANSLATE_NOOP("Vorlagen", "Addition within 10"),
     QT_TRANSLATE_NOOP("Vorlagen", "Add within 10"),
     [](A& a, S&) {
         Nur(a, true, false, false, false);
         Bis(a, TZahlenraumwahl::bis10);
     }},
    {"class1-minus-10", 1, QT_TRANSLATE_NOOP("Vorlagen", "Subtraction within 10"),
     QT_TRANSLATE_NOOP("Vorlagen", "Subtract within 10"),
     [](A& a, S&) {
         Nur(a, false, true, false, false);
         Bis(a, TZahlenraumwahl::bis10);
     }},
    {"class1-20-without-crossing", 1,
     QT_TRANSLATE_NOOP("Vorlagen", "Plus and minus within 20, without crossing a ten"),
     QT_TRANSLATE_NOOP("Vorlagen", "Plus and minus within 20"),
     [](A& a, S&) {
         Nur(a, true, true, false, false);
         Bis(a, TZahlenraumwahl::bis20);
         Zehner(a, TUebergang::ohne);
     }},
    {"class1-20-crossing", 1,
     QT_TRANSLATE_NOOP("Vorlagen", "Plus and minus within 20, crossing a ten"),
     QT_TRANSLATE_NOOP("Vorlagen", "Cross the ten"),
     [](A& a, S&) {
         Nur(a, true, true, false, false);
         Bis(a, TZahlenraumwahl::bis20);
         Zehner(a, TUebergang::immer);
     }},
    {"class1-placeholders-20", 1, QT_TRANSLATE_NOOP("Vorlagen", "Missing numbers within 20"),
     QT_TRANSLATE_NOOP("Vorlagen", "Find the missing number"),
     [](A& a, S&) {
         Nur(a, true, true, false, false);
         Bis(a, TZahlenraumwahl::bis20);
         a.CBPlatzhalteraufgaben = true;
     }},
    {"class1-mixed",
     1,
     QT_TRANSLATE_NOOP("Vorlagen", "Mixed sheet for class 1"),
     QT_TRANSLATE_NOOP("Vorlagen", "Plus and minus"),
     [](A& a, S&) {
         Nur(a, true, false, false, false);
         Bis(a, TZahlenraumwahl::bis20);
     },
     {{QT_TRANSLATE_NOOP("Vorlagen", "1. Add."), 4, nullptr},
      {QT_TRANSLATE_NOOP("Vorlagen", "2. Subtract."), 4,
       [](A& a) {
           Nur(a, false, true, false, false);
           Bis(a, TZahlenraumwahl::bis20);
       }},
      {QT_TRANSLATE_NOOP("Vorlagen", "3. Find the missing number."), 0,
       [](A& a) {
           Nur(a, true, true, false, false);
           Bis(a, TZahlenraumwahl::bis20);
           a.CBPlatzhalteraufgaben = true;
       }}}},
    {"class2-100-without-crossing", 2,
     QT_TRANSLATE_NOOP("Vorlagen", "Plus and minus within 100, without crossing a ten"),
     QT_TRANSLATE_NOOP("Vorlagen", "Plus and minus within 100"),
     [](A& a, S&) {
         Nur(a, true, true, false, false);
         Bis(a, TZahlenraumwahl::bis100);
         Zehner(a, TUebergang::ohne);
     }},
    {"class2-100-crossing", 2,
     QT_TRANSLATE_NOOP("Vorlagen", "Plus and minus within 100, crossing a ten"),
     QT_TRANSLATE_NOOP("Vorlagen", "Cross the ten within 100"),
     [](A& a, S&) {
         Nur(a, true, true, false, false);
         Bis(a, TZahlenraumwahl::bis100);
         Zehner(a, TUebergang::immer);
     }},
    {"class2-times-2-5-10", 2, QT_TRANSLATE_NOOP("Vorlagen", "Times tables of 2, 5 and 10"),
     QT_TRANSLATE_NOOP("Vorlagen", "Times tables of 2, 5 and 10"),
     [](A& a, S&) {
         Nur(a, false, false, true, false);
         a.MalArt = TMalArt::Einmaleins;
         Reihen(a.CBMalReihe, {2, 5, 10});
     }},
    {"class2-times-tables", 2, QT_TRANSLATE_NOOP("Vorlagen", "All times tables"),
     QT_TRANSLATE_NOOP("Vorlagen", "Times tables"), [](A& a, S&) { Einmaleinsmal(a); }},
    {"class2-division-tables", 2, QT_TRANSLATE_NOOP("Vorlagen", "Division within the tables"),
     QT_TRANSLATE_NOOP("Vorlagen", "Divide"), [](A& a, S&) { Einmaleinsgeteilt(a); }},
    {"class2-placeholders-tables", 2,
     QT_TRANSLATE_NOOP("Vorlagen", "Missing numbers in the times tables"),
     QT_TRANSLATE_NOOP("Vorlagen", "Find the missing number"),
     [](A& a, S&) {
         Einmaleinsmal(a);
         a.CBPlatzhalterkommenvormultdiv = true;
     }},
    {"class2-mixed",
     2,
     QT_TRANSLATE_NOOP("Vorlagen", "Mixed sheet for class 2"),
     QT_TRANSLATE_NOOP("Vorlagen", "Plus, minus, times and divide"),
     [](A& a, S&) {
         Nur(a, true, true, false, false);
         Bis(a, TZahlenraumwahl::bis100);
     },
     {{QT_TRANSLATE_NOOP("Vorlagen", "1. Calculate in your head."), 4, nullptr},
      {QT_TRANSLATE_NOOP("Vorlagen", "2. Multiply."), 4, Einmaleinsmal},
      {QT_TRANSLATE_NOOP("Vorlagen", "3. Divide."), 0, Einmaleinsgeteilt}}},
    {"class3-1000-crossing-hundred", 3,
     QT_TRANSLATE_NOOP("Vorlagen", "Plus and minus within 1000, crossing a hundred"),
     QT_TRANSLATE_NOOP("Vorlagen", "Cross the hundred"),
     [](A& a, S&) {
         Nur(a, true, true, false, false);
         Bis(a, TZahlenraumwahl::bis1000);
         Hunderter(a, TUebergang::immer);
     }},
    {"class3-written-addition", 3, QT_TRANSLATE_NOOP("Vorlagen", "Written addition"),
     QT_TRANSLATE_NOOP("Vorlagen", "Add in columns"),
     [](A& a, S& s) {
         Nur(a, true, false, false, false);
         Bis(a, TZahlenraumwahl::bis1000);
         Schriftlich(s);
     }},
    {"class3-written-subtraction", 3, QT_TRANSLATE_NOOP("Vorlagen", "Written subtraction"),
     QT_TRANSLATE_NOOP("Vorlagen", "Subtract in columns"),
     [](A& a, S& s) {
         Nur(a, false, true, false, false);
         Bis(a, TZahlenraumwahl::bis1000);
         Schriftlich(s);
     }},
    {"class3-division-remainder", 3, QT_TRANSLATE_NOOP("Vorlagen", "Division with remainders"),
     QT_TRANSLATE_NOOP("Vorlagen", "Divide with remainders"),
     [](A& a, S&) {
         Einmaleinsgeteilt(a);
         a.Rest = TDreiwahl::immer;
     }},
    {"class3-mixed",
     3,
     QT_TRANSLATE_NOOP("Vorlagen", "Mixed sheet for class 3"),
     QT_TRANSLATE_NOOP("Vorlagen", "Plus, minus, times and divide"),
     [](A& a, S&) {
         Nur(a, true, true, false, false);
         Bis(a, TZahlenraumwahl::bis1000);
         Hunderter(a, TUebergang::immer);
     },
     {{QT_TRANSLATE_NOOP("Vorlagen", "1. Cross the hundred."), 4, nullptr},
      {QT_TRANSLATE_NOOP("Vorlagen", "2. Multiply."), 3, Einmaleinsmal},
      {QT_TRANSLATE_NOOP("Vorlagen", "3. Divide with remainders."), 0,
       [](A& a) {
           Einmaleinsgeteilt(a);
           a.Rest = TDreiwahl::immer;
       }}}},
    {"class4-written-multiplication", 4, QT_TRANSLATE_NOOP("Vorlagen", "Written multiplication"),
     QT_TRANSLATE_NOOP("Vorlagen", "Multiply in columns"),
     [](A& a, S&) {
         Nur(a, false, false, true, false);
         a.MalArt = TMalArt::Schriftlich;
         Stellen(a, 1, 2, 3);
         Stellen(a, 5, 1, 1);
     }},
    {"class4-written-division", 4, QT_TRANSLATE_NOOP("Vorlagen", "Written division"),
     QT_TRANSLATE_NOOP("Vorlagen", "Divide in columns"),
     [](A& a, S&) {
         Nur(a, false, false, false, true);
         a.GeteiltArt = TGeteiltArt::Schriftlich;
         Stellen(a, 9, 3, 4);
         Stellen(a, 13, 1, 1);
         a.Rest = TDreiwahl::nein;
     }},
    {"class4-million", 4, QT_TRANSLATE_NOOP("Vorlagen", "Plus and minus within a million"),
     QT_TRANSLATE_NOOP("Vorlagen", "Plus and minus within a million"),
     [](A& a, S&) {
         Nur(a, true, true, false, false);
         Bis(a, TZahlenraumwahl::bis1000000);
     }},
    {"class4-mixed",
     4,
     QT_TRANSLATE_NOOP("Vorlagen", "Mixed sheet for class 4"),
     QT_TRANSLATE_NOOP("Vorlagen", "Plus, minus, times and divide"),
     [](A& a, S&) {
         Nur(a, true, true, false, false);
         Bis(a, TZahlenraumwahl::bis1000000);
     },
     {{QT_TRANSLATE_NOOP("Vorlagen", "1. Add and subtract."), 3, nullptr},
      {QT_TRANSLATE_NOOP("Vorlagen", "2. Multiply."), 3,
       [](A& a) {
           Nur(a, false, false, true, false);
           a.MalArt = TMalArt::Schriftlich;
           Stellen(a, 1, 2, 3);
           Stellen(a, 5, 1, 2);
       }},
      {QT_TRANSLATE_NOOP("Vorlagen", "3. Divide."), 0,
       [](A& a) {
           Nur(a, false, false, false, true);
           a.GeteiltArt = TGeteiltArt::Schriftlich;
           Stellen(a, 9, 3, 4);
           Stellen(a, 13, 1, 1);
       }}}},
};

} // namespace

QString TVorlage::TitelUebersetzt() const {
    return QCoreApplication::translate("Vorlagen", Titel);
}

QString TVorlage::UeberschriftUebersetzt() const {
    return QCoreApplication::translate("Vorlagen", Ueberschrift);
}

TArbeitsblattDatei TVorlage::Datei() const {
    TAufgabenwahl aufgaben;
    TSeitenwahl seite;
    Einrichten(aufgaben, seite);
    seite.MUeberschrift = {UeberschriftUebersetzt().toStdString()};
    return ArbeitsblattDatei(aufgaben, seite, nullptr);
}

const std::vector<TVorlage>& Vorlagen() {
    return Alle;
}

const TVorlage* VorlageNachName(std::string_view name) {
    for (const TVorlage& v : Alle)
        if (name == v.Name)
            return &v;
    return nullptr;
}

QImage Vorlagenbild(const TVorlage& vorlage, const QPageLayout& papier, int zoom) {
    TArbeitsblatt w;
    w.Blatt.SchirmDpiSetzen(96);
    w.PapierSetzen(papier);
    w.VorlageAnwenden(vorlage);
    const QImage bild = w.Vorschaubild(zoom);
    const TBlatt& b = w.Blatt;
    // The paper alone, without the grey the preview scrolls over.
    const int links = b.XPixel(true, 0), oben = b.YPixel(true, 0);
    return bild.copy(links, oben, b.XPixel(true, b.PapierBreite) - links,
                     b.YPixel(true, b.PapierHoehe) - oben);
}
