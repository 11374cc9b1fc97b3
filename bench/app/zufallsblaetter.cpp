// SPDX-License-Identifier: GPL-3.0-or-later
// zufallsblaetter ORDNER ANZAHL [STARTWERT]: writes ANZAHL worksheets of random page and
// problem-type settings into ORDNER (blatt-0001.zkb, ...), for differential runs of two builds
// of the program over the same files (bench/app/vergleich.sh). Every switch the drawing reads
// is drawn at random; the problems come from the program itself (--new --seed).

#include "Arbeitsblatt.h"
#include "Arbeitsblattdatei.h"
#include "Aufgabenwahl.h"
#include "Seitenwahl.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

namespace {

std::mt19937_64 zufall;

bool Ja(double p = 0.5) {
    return std::bernoulli_distribution(p)(zufall);
}

int Zahl(int von, int bis) {
    return std::uniform_int_distribution<int>(von, bis)(zufall);
}

template <class T, std::size_t N> const T& Eines(const T (&liste)[N]) {
    return liste[Zahl(0, N - 1)];
}

TSchrift Schrift() {
    static const char* namen[] = {"Arial",       "Liberation Sans", "Liberation Serif",
                                  "DejaVu Sans", "Courier New",     "Times New Roman"};
    TSchrift s;
    s.Name = Eines(namen);
    s.Groesse = Zahl(6, 30);
    s.Stil = Ja(0.3) ? Zahl(0, 3) : 0;
    s.Farbe = Ja(0.2) ? Zahl(0, 0xffffff) : 0;
    return s;
}

std::vector<std::string> Zeilen() {
    static const char* texte[] = {
        "Übungsblatt",     "Klasse 3b – Größen", "Rechne aus!",    "Name: ____",
        "Datum:\tKlasse:", "Ωμέγα 12",           "Mathe (Teil 2)", "x"};
    std::vector<std::string> z;
    for (int i = Zahl(0, 3); i > 0; --i)
        z.push_back(Eines(texte));
    return z;
}

TArbeitsblattDatei Blatt() {
    TSeitenwahl s;
    for (std::size_t i = 1; i < s.RandWerte.size(); ++i)
        s.RandWerte[i] = Zahl(0, 30) / 10.0;
    s.CBLoesungen = Ja(0.3);
    s.RBGenauFestlegen = Ja(0.3);
    s.UDSpalten = Zahl(1, 6);
    s.UDZeilen = Zahl(1, 20);
    s.CBNummerierung = Ja();
    s.CBTrennlinien = Ja(0.3);
    s.NummerierungMitZiffern = Ja(0.7);
    s.ZeichenNachNummer = Ja() ? ")" : ".";
    s.CBNurRechnung = Ja(0.2);
    s.CBQuersumme = Ja(0.2);
    s.CBLoesungaufPlatzhalter = Ja(0.2);
    s.CBLoesungenDurcheinander = Ja(0.3);
    s.CBVertikalNummerieren = Ja(0.3);
    s.RBRechtsbuendig = Ja(0.3);
    s.CBSchriftlich = Ja(0.3);
    s.CBRechenkaestchen = Ja(0.5);
    s.CBGespensterAufgaben = Ja(0.4);
    s.CBX = Ja();
    s.CBFragezeichen = Ja();
    s.MUeberschrift = Zeilen();
    s.MArbeitsanweisung = Zeilen();
    for (std::size_t i = 1; i < s.Schriften.size(); ++i)
        if (Ja(0.4))
            s.Schriften[i] = {Schrift(), {}};

    TAufgabenwahl a;
    a.CBPluskommtvor = Ja();
    a.CBMinuskommtvor = Ja();
    a.CBMalkommtvor = Ja();
    a.CBGeteiltkommtvor = Ja();
    if (!a.CBPluskommtvor && !a.CBMinuskommtvor && !a.CBMalkommtvor && !a.CBGeteiltkommtvor)
        a.CBPluskommtvor = true;
    a.CBPlatzhalteraufgaben = Ja(0.4);
    a.CBPlatzhalterkommenvormultdiv = Ja(0.3);
    a.RGPlatzhalterart = Ja() ? TPlatzhalterlinie::einfach : TPlatzhalterlinie::doppelt;
    a.Zahlenraumwahl = static_cast<TZahlenraumwahl>(Zahl(0, 6));
    a.NegativPlusMinus = static_cast<TDreiwahl>(Zahl(0, 2));
    a.MalArt = Ja(0.3) ? TMalArt::Schriftlich : TMalArt::Einmaleins;
    a.GeteiltArt = Ja(0.3) ? TGeteiltArt::Schriftlich : TGeteiltArt::Einmaleins;
    a.Rest = static_cast<TDreiwahl>(Zahl(0, 2));
    a.NegativMalGeteilt = static_cast<TDreiwahl>(Zahl(0, 2));

    return ArbeitsblattDatei(a, s, nullptr);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: zufallsblaetter ORDNER ANZAHL [STARTWERT]\n");
        return 2;
    }
    const std::string ordner = argv[1];
    const int anzahl = std::atoi(argv[2]);
    zufall.seed(argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1);
    for (int i = 1; i <= anzahl; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/blatt-%04d.zkb", i);
        std::ofstream f(ordner + name, std::ios::binary);
        f << serialize(Blatt());
        if (!f) {
            std::fprintf(stderr, "zufallsblaetter: cannot write %s%s\n", ordner.c_str(), name);
            return 1;
        }
    }
    return 0;
}
