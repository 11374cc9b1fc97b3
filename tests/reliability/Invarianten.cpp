// SPDX-License-Identifier: GPL-3.0-or-later
#include "Invarianten.h"

#include "USeite.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <limits>

namespace {

// Every text the generator writes into a failed problem; numbers vary.
const char* const Meldungsmuster[] = {
    R"(In \+/- \(on bottom\) there is at least one operand without chosen digits\.)",
    R"(Choose problem type for plus!)",
    R"( Choose problem type for minus!)",
    R"(Choose problem type!)",
    R"(Choose times table entries!)",
    R"(Choose times table entries for division!)",
    R"(Choose multiplication problem type\.)",
    R"(Couldn't find division with a divisor other than 0\.)",
    R"(Couldn't find division with remainder >= \d+\.)",
    R"(Couldn't find addition problem in chosen operand interval\.)",
    R"(Couldn't find augend for addition problem\.)",
    R"(Couldn't find addend for -?\d+\.)",
    R"(Couldn't find 2nd operand for -?\d+\.)",
    R"(Couldn't find 2nd operand suitable for -?\d+\.)",
    R"(Couldn't find subtraction without negative numbers or zero\.)",
    R"(Couldn't find minuend for subtraction\.)",
    R"(Couldn't find minuend\.)",
    R"(Numbers too large: -?\d+ [-+x:] -?\d+ = -?\d+ is beyond 2147483647; choose fewer digits or a smaller range\.)",
};

const std::vector<QRegularExpression>& Muster() {
    static const std::vector<QRegularExpression> muster = [] {
        std::vector<QRegularExpression> v;
        for (const char* m : Meldungsmuster)
            v.emplace_back(QRegularExpression::anchoredPattern(QString::fromLatin1(m)));
        return v;
    }();
    return muster;
}

bool In32Bit(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
}

std::int32_t Textlaenge(std::int32_t n) {
    return static_cast<std::int32_t>(std::to_string(n).size());
}

// Whether z is the swapped twin of the addition a: b + a with the same blank and the codes of
// the two operands exchanged in every column that has a meaning.
bool IstZwilling(const TGSAufgabe& a, const TGSAufgabe& z) {
    if (z.Operand1 != a.Operand2 || z.Operand2 != a.Operand1 || z.Ergebnis != a.Ergebnis ||
        z.Rest != a.Rest || z.Rechenart != a.Rechenart || z.PlatzhalterPos != a.PlatzhalterPos ||
        z.Meldung != a.Meldung)
        return false;
    const std::int32_t spalten = std::min<std::int32_t>(TGSAufgabengenerator::Stellenbreite(a), 10);
    for (std::int32_t j = 1; j <= spalten; ++j) {
        const std::uint8_t c = a.Ziffernwahl[static_cast<std::size_t>(j)];
        if (z.Ziffernwahl[static_cast<std::size_t>(j)] != (c == 0 ? 1 : c == 1 ? 0 : c))
            return false;
    }
    return true;
}

} // namespace

bool BekannteMeldung(const std::string& text) {
    const QString t = QString::fromStdString(text);
    for (const QRegularExpression& m : Muster())
        if (m.match(t).hasMatch())
            return true;
    return false;
}

std::string AufgabeText(const TGSAufgabe& a) {
    std::string s = std::to_string(a.Operand1) + " <" + Rechenzeichen(a.Rechenart) + "> " +
                    std::to_string(a.Operand2) + " = " + std::to_string(a.Ergebnis) + " R " +
                    std::to_string(a.Rest) + ", blank " +
                    std::to_string(static_cast<std::int32_t>(a.PlatzhalterPos)) + ", digits ";
    for (std::size_t j = 1; j < a.Ziffernwahl.size(); ++j)
        s += std::to_string(a.Ziffernwahl[j]);
    if (!a.Meldung.empty())
        s += ", message \"" + a.Meldung + "\"";
    return s;
}

void TInvariantenPruefer::Melden(const std::string& wo, const std::string& was,
                                 const TGSAufgabe& a) {
    Fehler.push_back(wo + ": " + was + " [" + AufgabeText(a) + "]");
}

void TInvariantenPruefer::Aufgabe(const TGSAufgabe& a, const std::string& wo) {
    ++GepruefteAufgaben;
    if (!a.Meldung.empty()) {
        if (!BekannteMeldung(a.Meldung))
            Melden(wo, "unknown message", a);
        if (a.Operand1 != 0 || a.Operand2 != 0 || a.Rechenart != TRechenart::Plus)
            Melden(wo, "a failed problem is not 0 + 0", a);
        return;
    }
    const std::int64_t x = a.Operand1, y = a.Operand2;
    std::int64_t erg = 0, rest = 0;
    switch (a.Rechenart) {
    case TRechenart::Plus:
        erg = x + y;
        break;
    case TRechenart::Minus:
        erg = x - y;
        break;
    case TRechenart::Mal:
        erg = x * y;
        break;
    case TRechenart::Geteilt:
        if (y == 0) {
            Melden(wo, "division by zero", a);
            return;
        }
        erg = x / y;
        rest = x % y;
        break;
    default:
        Melden(wo, "unknown operator", a);
        return;
    }
    if (!In32Bit(erg))
        Melden(wo, "result beyond 32 bits", a);
    else if (erg != a.Ergebnis)
        Melden(wo, "wrong result", a);
    if (rest != a.Rest)
        Melden(wo, "wrong remainder", a);
    if (a.PlatzhalterPos < TPlatzhalterPos::Operand1 ||
        a.PlatzhalterPos > TPlatzhalterPos::Ergebnis)
        Melden(wo, "blank position outside 1 to 3", a);

    const std::int32_t breite = TGSAufgabengenerator::Stellenbreite(a);
    const std::int32_t laengen[3] = {Textlaenge(a.Operand1), Textlaenge(a.Operand2),
                                     Textlaenge(a.Ergebnis)};
    const std::int32_t spalten = std::min<std::int32_t>(breite, 10);
    for (std::int32_t j = 1; j <= spalten; ++j) {
        const std::uint8_t c = a.Ziffernwahl[static_cast<std::size_t>(j)];
        if (c > 2)
            Melden(wo, "hidden-digit code above 2 in column " + std::to_string(j), a);
        else if (laengen[c] < j)
            Melden(wo, "hidden digit in column " + std::to_string(j) + " of a shorter number", a);
    }
}

void TInvariantenPruefer::Menge(const TGSAufgabengenerator& g) {
    const TGSAufgabe leer;
    if (g.Anzahl < 1 || g.Anzahl > TGSAufgabengenerator::MaxAufgaben) {
        Melden("set", "holds " + std::to_string(g.Anzahl) + " problems", leer);
        return;
    }
    if (g.Naechste != 1 || g.LetzteNochmal)
        Melden("set", "does not start at its first problem", leer);
    for (std::int32_t i = 1; i <= g.Anzahl; ++i)
        Aufgabe(g.Aufgaben[i], "set[" + std::to_string(i) + "]");

    // The first part is the shortest prefix whose twins make up exactly the rest.
    std::int32_t erster = 0;
    for (std::int32_t n = 1; n <= g.Anzahl && erster == 0; ++n) {
        std::int32_t k = n;
        bool passt = true;
        for (std::int32_t j = 1; j <= n && k < TGSAufgabengenerator::MaxAufgaben && passt; ++j) {
            const TGSAufgabe& a = g.Aufgaben[j];
            if (a.Rechenart != TRechenart::Plus || a.Operand1 == a.Operand2)
                continue;
            ++k;
            passt = k <= g.Anzahl && IstZwilling(a, g.Aufgaben[k]);
        }
        if (passt && k == g.Anzahl)
            erster = n;
    }
    if (erster == 0) {
        Melden("set", "is not distinct problems followed by the twins of their additions", leer);
        return;
    }
    for (std::int32_t i = 1; i <= erster; ++i)
        for (std::int32_t j = i + 1; j <= erster; ++j)
            if (TGSAufgabengenerator::GleicheAufgabe(g.Aufgaben[i], g.Aufgaben[j]))
                Melden("set[" + std::to_string(i) + "]",
                       "repeated at " + std::to_string(j) + " in the distinct part", g.Aufgaben[i]);
}

void TInvariantenPruefer::Seite(const TSeite& seite, const std::string& ersteMeldung) {
    bool gescheitert = false;
    for (std::size_t z = 0; z < seite.Zeilen.size(); ++z) {
        const auto& liste = seite.Zeilen[z]->Aufgabenliste;
        for (std::size_t i = 0; i < liste.size(); ++i) {
            const TGSAufgabe& a = liste[i]->Daten;
            gescheitert = gescheitert || !a.Meldung.empty();
            Aufgabe(a, "page row " + std::to_string(z + 1) + " problem " + std::to_string(i + 1));
        }
    }
    if (!ersteMeldung.empty() && !BekannteMeldung(ersteMeldung))
        Melden("page", "reports the unknown message \"" + ersteMeldung + "\"", TGSAufgabe{});
    if (gescheitert && ersteMeldung.empty())
        Melden("page", "holds a failed problem but reports no message", TGSAufgabe{});
}
