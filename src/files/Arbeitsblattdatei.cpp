// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arbeitsblattdatei.h"

#include "Dateimeldungen.h"

#include <algorithm>
#include <iterator>

namespace {

using Dateimeldungen::Dateimeldung;

using TE = TAufgabenEinstellungen;

// B1 and B2 in file order.
constexpr bool TE::*Kontrollkaestchen[] = {&TE::CBPluskommtvor,
                                           &TE::CBMinuskommtvor,
                                           &TE::CBMalkommtvor,
                                           &TE::CBGeteiltkommtvor,
                                           &TE::CBNullKommtVor,
                                           &TE::CBSchwereEinmaleinshaeufiger,
                                           &TE::CBDivSchwerehaeufiger,
                                           &TE::CBEmalZ,
                                           &TE::CBZEmalZ,
                                           &TE::CBNullkommtvorMultDiv,
                                           &TE::CBPlatzhalterkommenvormultdiv,
                                           &TE::CBMalUA,
                                           &TE::CBGeteiltUA,
                                           &TE::CBPlatzhalterOp1,
                                           &TE::CBPlatzhalterOp2,
                                           &TE::CBPlatzhalterErg,
                                           &TE::CBPlatzhaleraddsub,
                                           &TE::CBPlatzhalterMultDiv,
                                           &TE::CBPluskv,
                                           &TE::CBMinuskv,
                                           &TE::CBGeteiltkv,
                                           &TE::CBMalkv,
                                           &TE::CBMultkzmalkz,
                                           &TE::CBMultkzmalgz,
                                           &TE::CBMultgzmalgz,
                                           &TE::CBDivkzdurchkz,
                                           &TE::CBDivgzdurchkz,
                                           &TE::CBDivgzdurchgz};
static_assert(std::size(Kontrollkaestchen) == 28);

constexpr bool TE::*Optionsfelder[] = {&TE::RBZRbis10,
                                       &TE::RBZRbis20,
                                       &TE::RBZRbis100,
                                       &TE::RBZRbis1000,
                                       &TE::RBZRbis10000,
                                       &TE::RBZRbis100000,
                                       &TE::RBZRbis1000000,
                                       &TE::RBManuelleEingabe,
                                       &TE::RBOhneZU,
                                       &TE::RBMitZU,
                                       &TE::RBImmerZU,
                                       &TE::RBAlleRechenarten,
                                       &TE::RBNichtAlle,
                                       &TE::RBOhneHU,
                                       &TE::RBMitHU,
                                       &TE::RBImmerHU,
                                       &TE::RBEinmaleins,
                                       &TE::RBSchriftlich,
                                       &TE::RBBesondereProdukte,
                                       &TE::RBEinmaleinsdiv,
                                       &TE::RBSchriftlichdiv,
                                       &TE::RBRestnie,
                                       &TE::RBRestJa,
                                       &TE::RBRestimmer,
                                       &TE::RBPlusMinusohneNegative,
                                       &TE::RBPlusMinusmitNegative,
                                       &TE::RBPlusMinusNegativeImmer,
                                       &TE::RBMalGeteiltNegativeNie,
                                       &TE::RBMalGeteiltNegativeja,
                                       &TE::RBMalGeteiltNegativeImmer};
static_assert(std::size(Optionsfelder) == 30);

// The file layout below is written once and run with one of these two: the reader fills the
// record from tokens, the writer turns the record into tokens.
class TLeser {
public:
    static constexpr bool Liest = true;
    explicit TLeser(TLoadSave& ls) : ls_(ls) {}

    std::int32_t Rang = 11;

    void Wert(bool& b) { b = ls_.ReadBool(); }
    void Wert(std::int32_t& i) { i = ls_.ReadInt(); }
    void Wert(double& d) { d = ls_.ReadReal(); }
    void Wert(std::string& s) { s = ls_.ReadString(); }
    void Wert(TSchrift& f) { f = ls_.ReadFont(); }
    void Zeilenende() {}

    // A group that files from rank abRang on hold; absent below.
    template <class T, class F> void Gruppe(std::optional<T>& g, std::int32_t abRang, F lesen) {
        g.reset();
        if (Rang >= abRang)
            lesen(g.emplace());
    }

    // A count of list entries, each of which takes at least bytesJeEintrag bytes of the file.
    void Anzahl(std::int32_t& n, const Dateimeldungen::TAnzahlfehler& was,
                std::size_t bytesJeEintrag, bool negativIstNull) {
        n = ls_.ReadInt();
        if (n < 0 && negativIstNull)
            n = 0;
        if (n < 0)
            throw ls_.FehlerAmToken(Dateimeldung(was.Negativ, {std::to_string(n)}));
        // The last entry may end at the end of the file without its separator.
        if (static_cast<std::size_t>(n) > (ls_.Rest() + 1) / bytesJeEintrag)
            throw ls_.FehlerAmToken(Dateimeldung(was.ZuViel, {std::to_string(n)}));
    }

    // A value that must lie in [von, bis] to fit the field it goes into.
    // was is a template with %1 to %2 the range and %3 the value found.
    void Bereich(std::int32_t wert, std::int32_t von, std::int32_t bis, const char* was) {
        if (wert < von || wert > bis)
            throw ls_.FehlerAmToken(Dateimeldung(
                was, {std::to_string(von), std::to_string(bis), std::to_string(wert)}));
    }

    // A problem's code from its number; one outside [von, bis] is refused.
    template <class E> void Code(E& code, E von, E bis, const char* was) {
        const std::int32_t wert = ls_.ReadInt();
        Bereich(wert, static_cast<std::int32_t>(von), static_cast<std::int32_t>(bis), was);
        code = static_cast<E>(wert);
    }
    // A problem's code that every number stands for.
    template <class E> void Code(E& code) { code = static_cast<E>(ls_.ReadInt()); }

    // A count of the page's rows or of a row's problems. A file cut short may announce more
    // than it holds, so only a negative count is an error here.
    void Anzahl(std::int32_t& n, const Dateimeldungen::TAnzahlfehler& was) {
        n = ls_.ReadInt();
        if (n < 0)
            throw ls_.FehlerAmToken(Dateimeldung(was.Negativ, {std::to_string(n)}));
    }

    template <class T> void Eintrag(std::vector<T>& liste, std::size_t i) {
        if (i == liste.size())
            liste.emplace_back();
    }

    // Room for the n entries a list announces, as far as the rest of the file can hold them
    // (bytesJeEintrag each at the least): proportional to the file, and it spares the list its
    // doubling copies while it grows.
    template <class T>
    void Platz(std::vector<T>& liste, std::int32_t n, std::size_t bytesJeEintrag) {
        liste.reserve(std::min(static_cast<std::size_t>(n), (ls_.Rest() + 1) / bytesJeEintrag));
    }

    // Reads row z of the page with lesen, which counts the row's complete problems in fertig.
    // A row that cannot be read ends the page: false, with the place noted in seite.Abbruch.
    template <class F>
    bool Zeile(TSeitenInhalt& seite, std::size_t z, const std::size_t& fertig, F lesen) {
        try {
            lesen();
            return true;
        } catch (const TDateiFehler& fehler) {
            const bool ende = fehler.Dateiende;
            seite.Abbruch =
                TSeitenabbruch{z, ende, fehler.Zeile, fehler.Spalte, fehler.Beschreibung};
            // A file cut short keeps what it holds of the row; a damaged row is not taken.
            seite.Zeilen[z].resize(ende ? fertig : 0);
            seite.Zeilen.resize(seite.Zeilen[z].empty() ? z : z + 1);
            return false;
        }
    }

private:
    TLoadSave& ls_;
};

class TSchreiber {
public:
    static constexpr bool Liest = false;
    explicit TSchreiber(TLoadSave& ls) : ls_(ls) {}

    void Wert(bool b) { ls_.WriteBool(b); }
    void Wert(std::int32_t i) { ls_.WriteInt(i); }
    void Wert(double d) { ls_.WriteReal(d); }
    void Wert(const std::string& s) { ls_.WriteString(s); }
    void Wert(const TSchrift& f) { ls_.WriteFont(f); }
    void Zeilenende() { ls_.NewLine(); }

    template <class T, class F> void Gruppe(std::optional<T>& g, std::int32_t, F schreiben) {
        schreiben(g ? *g : g.emplace());
    }

    void Anzahl(std::int32_t n, const Dateimeldungen::TAnzahlfehler&, std::size_t, bool) {
        ls_.WriteInt(n);
    }
    void Anzahl(std::int32_t n, const Dateimeldungen::TAnzahlfehler&) { ls_.WriteInt(n); }
    void Bereich(std::int32_t, std::int32_t, std::int32_t, const char*) {}
    template <class E> void Code(E code, E, E, const char*) { Code(code); }
    template <class E> void Code(E code) { ls_.WriteInt(static_cast<std::int32_t>(code)); }
    template <class T> void Eintrag(std::vector<T>&, std::size_t) {}
    template <class T> void Platz(std::vector<T>&, std::int32_t, std::size_t) {}
    template <class F> bool Zeile(TSeitenInhalt&, std::size_t, const std::size_t&, F schreiben) {
        schreiben();
        return true;
    }

private:
    TLoadSave& ls_;
};

// The count the file gives for a list.
template <class T> std::int32_t Groesse(const std::vector<T>& v) {
    return static_cast<std::int32_t>(std::min<std::size_t>(v.size(), INT32_MAX));
}

template <class S> void Einstellungen(S& s, TE& e) {
    for (auto feld : Kontrollkaestchen) // B1
        s.Wert(e.*feld);
    for (auto feld : Optionsfelder) // B2
        s.Wert(e.*feld);
    for (int i = 1; i <= 16; ++i) // B3
        s.Wert(e.UDStellenIntervall[i]);
    for (auto* reihen : {&e.CBMalReihe, &e.CBGeteiltReihe}) { // B4, B5
        for (int i = 1; i <= 20; ++i)
            s.Wert((*reihen)[i]);
        s.Zeilenende();
    }
    for (int i = 1; i <= 7; ++i) { // B6
        for (int k = 1; k <= i; ++k)
            s.Wert(e.CBOperandenkombination[i][k]);
        s.Zeilenende();
    }
    s.Wert(e.EZahlenraumbis); // B7
    s.Wert(e.EMinErgDivision);
    s.Zeilenende();
    s.Zeilenende();
    s.Gruppe(e.CBNurFolgendeOperanden, 1, [&](bool& b) { // B8
        s.Wert(b);
        s.Zeilenende();
    });
    s.Gruppe(e.CBStellenwert, 1, [&](TE::TStellenwerte& w) { // B9
        for (int j = 1; j <= 2; ++j)
            for (int r = 1; r <= 2; ++r) {
                for (int stelle = 1; stelle <= 7; ++stelle)
                    s.Wert(w[j][r][stelle]);
                s.Zeilenende();
            }
    });
    s.Gruppe(e.PlusArten, 2, [&](TPlusArten& g) { // B10
        s.Wert(g.RBZEplusE);
        s.Wert(g.RBEplusZE);
        s.Wert(g.RBPlusArtenbeide);
    });
    s.Gruppe(e.CBPositiveZahlenKlammernMG, 3, [&](bool& b) { s.Wert(b); }); // B11
    s.Gruppe(e.RGPlatzhalterart, 5, [&](std::int32_t& i) { s.Wert(i); });   // B12
    s.Gruppe(e.Quadrataufgaben, 6, [&](TQuadrataufgaben& g) {               // B13
        s.Wert(g.CBQuadrataufgaben);
        s.Wert(g.QuadrataufgabenBis);
    });
    s.Gruppe(e.Minimalwert, 7, [&](TMinimalwert& g) { // B14
        s.Wert(g.CBMinimalWert);
        s.Wert(g.Minimalwert);
        s.Wert(g.CBKeine10HochN);
    });
    s.Gruppe(e.Ergaenzen, 8, [&](TErgaenzen& g) { // B15
        s.Wert(g.CBErgZehner);
        s.Wert(g.CBErgHunderter);
    });
    s.Gruppe(e.FaktorIntervalle, 11, [&](TFaktorIntervalle& g) { // B16
        s.Wert(g.RBFaktorenInnerhalbVonIntervallen);
        s.Wert(g.UDIntFaktor1Von);
        s.Wert(g.UDIntFaktor1Bis);
        s.Wert(g.UDIntFaktor2Von);
        s.Wert(g.UdIntFaktor2Bis);
    });
}

template <class S>
void Memo(S& s, std::vector<std::string>& zeilen, const Dateimeldungen::TAnzahlfehler& was) {
    std::int32_t n = Groesse(zeilen);
    // Older versions read a count of zero or below as an empty memo.
    s.Anzahl(n, was, 1, true);
    s.Zeilenende();
    if constexpr (S::Liest)
        zeilen.assign(static_cast<std::size_t>(n), {});
    for (std::int32_t i = 0; i < n; ++i) {
        s.Wert(zeilen[i]);
        s.Zeilenende();
    }
}

template <class S> void Texte(S& s, TUeberschriftTexte& t) {
    Memo(s, t.MUeberschrift, Dateimeldungen::Ueberschriftzeilen);
    Memo(s, t.MArbeitsanweisung, Dateimeldungen::Anweisungszeilen);
    s.Zeilenende();
    s.Zeilenende();
}

template <class S> void Hauptfenster(S& s, THauptfensterEinstellungen& h) {
    for (int k = 1; k <= 5; ++k) // D1
        s.Wert(h.Schriften[k]);
    for (int k = 1; k <= 9; ++k) // D2
        s.Wert(h.RandWerte[k]);
    s.Wert(h.CBLoesungen); // D3
    s.Wert(h.RBGenauFestlegen);
    s.Wert(h.UDSpalten); // D4
    s.Wert(h.UDZeilen);
    s.Wert(h.CBNummerierung); // D5
    s.Wert(h.CBTrennlinien);
    s.Wert(h.NummerierungMitZiffern);
    s.Wert(h.ZeichenNachNummer); // D6
    s.Wert(h.CBNurRechnung);     // D7
    s.Wert(h.CBQuersumme);
    s.Wert(h.CBLoesungaufPlatzhalter);
    s.Gruppe(h.CBSchriftlich, 4, [&](bool& b) { s.Wert(b); });    // D8
    s.Gruppe(h.Loesungsanordnung, 7, [&](TLoesungsanordnung& g) { // D9
        s.Wert(g.CBLoesungenDurcheinander);
        s.Wert(g.CBVertikalNummerieren);
    });
    s.Gruppe(h.Ausrichtung, 9, [&](TAusrichtung& g) { // D10
        s.Wert(g.RBRechtsbuendig);
        s.Wert(g.CBRechenkaestchen);
    });
    s.Gruppe(h.LeereZiffern, 10, [&](TLeereZiffern& g) { // D11
        s.Wert(g.CBGespensterAufgaben);
        s.Wert(g.CBX);
        s.Wert(g.CBFragezeichen);
    });
    s.Zeilenende();
    s.Zeilenende();
}

template <class S> void Aufgabe(S& s, TGSAufgabe& a, bool mitZiffernwahl) {
    s.Wert(a.Operand1);
    s.Code(a.Rechenart, TRechenart::Plus, TRechenart::Geteilt,
           Dateimeldungen::Rechenzeichenbereich);
    s.Wert(a.Operand2);
    s.Wert(a.Ergebnis);
    s.Wert(a.Rest);
    // Any number other than the three places leaves nothing blank, as it always did.
    s.Code(a.PlatzhalterPos);
    s.Wert(a.Quersumme);
    if (mitZiffernwahl) {
        // The map is as wide as the widest number; columns beyond the tenth hold no choice.
        const std::int32_t n = TGSAufgabengenerator::Stellenbreite(a);
        for (std::int32_t k = 1; k <= n; ++k) {
            const bool gespeichert = k < static_cast<std::int32_t>(a.Ziffernwahl.size());
            std::int32_t wahl = gespeichert ? a.Ziffernwahl[k] : 0;
            s.Wert(wahl);
            s.Bereich(wahl, 0, 2, Dateimeldungen::Ziffernwahlbereich);
            if (gespeichert)
                a.Ziffernwahl[k] = static_cast<std::uint8_t>(wahl);
        }
    }
    s.Zeilenende();
}

// Seven integers with a separator each at the least.
constexpr std::size_t MindestbytesJeAufgabe = 13;

template <class S> void Seite(S& s, TSeitenInhalt& seite) {
    // The writer always writes the newest layout, digit map included.
    if constexpr (S::Liest)
        seite.MitZiffernwahl = s.Rang >= 10;
    else
        seite.MitZiffernwahl = true;
    seite.Abbruch.reset();
    std::int32_t zeilen = Groesse(seite.Zeilen);
    s.Anzahl(zeilen, Dateimeldungen::Seitenzeilen);
    s.Platz(seite.Zeilen, zeilen, 2);
    for (std::int32_t z = 0; z < zeilen; ++z) {
        s.Eintrag(seite.Zeilen, static_cast<std::size_t>(z));
        std::size_t fertig = 0;
        const bool gelesen = s.Zeile(seite, static_cast<std::size_t>(z), fertig, [&] {
            auto& zeile = seite.Zeilen[z];
            std::int32_t aufgaben = Groesse(zeile);
            s.Anzahl(aufgaben, Dateimeldungen::Zeilenaufgaben);
            s.Platz(zeile, aufgaben, MindestbytesJeAufgabe);
            s.Zeilenende();
            for (std::int32_t i = 0; i < aufgaben; ++i) {
                s.Eintrag(zeile, static_cast<std::size_t>(i));
                Aufgabe(s, zeile[i], seite.MitZiffernwahl);
                ++fertig;
            }
            s.Zeilenende();
        });
        if (!gelesen)
            break;
    }
}

constexpr std::string_view Gruppenmarke = "Gruppen";

// The groups after block E: the mark, their count, each group's caption and rows, then the
// problem types of every group after the first.
template <class S>
void Gruppen(S& s, std::vector<TGruppeDatei>& gruppen, std::int32_t seitenzeilen) {
    std::int32_t n = Groesse(gruppen);
    s.Wert(n);
    s.Bereich(n, 1, HoechsteGruppen, Dateimeldungen::Gruppenzahl);
    s.Zeilenende();
    if constexpr (S::Liest)
        gruppen.assign(static_cast<std::size_t>(n), {});
    std::int32_t summe = 0;
    for (TGruppeDatei& g : gruppen) {
        s.Wert(g.Beschriftung);
        s.Bereich(static_cast<std::int32_t>(std::min<std::size_t>(g.Beschriftung.size(), 1 << 30)),
                  0, HoechsteBeschriftung, Dateimeldungen::Beschriftungslaenge);
        s.Wert(g.Zeilen);
        s.Bereich(g.Zeilen, 0, HoechsteGruppenzeilen, Dateimeldungen::Gruppenzeilen);
        s.Wert(g.Seitenzeilen);
        s.Bereich(g.Seitenzeilen, 0, seitenzeilen - summe, Dateimeldungen::Gruppenseitenzeilen);
        summe += g.Seitenzeilen;
        s.Zeilenende();
    }
    for (std::size_t k = 1; k < gruppen.size(); ++k) {
        Einstellungen(s, gruppen[k].Einstellungen);
        s.Zeilenende();
    }
}

template <class S> void Arbeitsblatt(S& s, TArbeitsblattDatei& d) {
    Einstellungen(s, d.Einstellungen);
    Texte(s, d.Texte);
    s.Zeilenende();
    Hauptfenster(s, d.Hauptfenster);
    Seite(s, d.Seite);
}

} // namespace

std::int32_t DateiversionAusKopf(std::string_view kopf) {
    static constexpr std::string_view Alte[] = {
        "Ziffernkorb 2.0", "Ziffernkorb 2.1", "Ziffernkorb 2.2", "Ziffernkorb 2.3",
        "Ziffernkorb 2.4", "Ziffernkorb 2.5", "Ziffernkorb 2.6", "Ziffernkorb 2.7",
        "Ziffernkorb 2.8", "Ziffernkorb 2.9", "Ziffernkorb 3.0"};
    const auto* treffer = std::find(std::begin(Alte), std::end(Alte), kopf);
    return static_cast<std::int32_t>(treffer - std::begin(Alte));
}

TLeseErgebnis parse(std::string_view bytes) {
    TLoadSave ls(bytes);
    TLeser leser(ls);
    TArbeitsblattDatei d;
    try {
        d.Kopf = ls.ReadString();
        d.Dateiversion = DateiversionAusKopf(d.Kopf);
        leser.Rang = d.Dateiversion;
        Arbeitsblatt(leser, d);
        // A page read to its end may be followed by groups; anything else after it was never
        // read and stays so.
        if (!d.Seite.Abbruch && ls.StringFolgt(Gruppenmarke))
            Gruppen(leser, d.Gruppen, Groesse(d.Seite.Zeilen));
    } catch (const TDateiFehler& fehler) {
        return {std::nullopt, fehler};
    }
    return {std::move(d), std::nullopt};
}

std::string serialize(const TArbeitsblattDatei& datei) {
    // The writer fills absent groups with defaults, so it works on a copy.
    TArbeitsblattDatei d = datei;
    TLoadSave ls;
    TSchreiber schreiber(ls);
    ls.WriteString(Dateikopf);
    ls.NewLine();
    Arbeitsblatt(schreiber, d);
    if (!d.Gruppen.empty()) {
        ls.WriteString(Gruppenmarke);
        Gruppen(schreiber, d.Gruppen, Groesse(d.Seite.Zeilen));
    }
    return ls.Text();
}
