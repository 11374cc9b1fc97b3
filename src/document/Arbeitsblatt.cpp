// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arbeitsblatt.h"

#include "Dateizugriff.h"
#include "Druckziel.h"
#include "Seitenparameter.h"
#include "Uebersetzt.h"
#include "Uebertragen.h"
#include "Vorlagen.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>
#include <optional>

namespace {

// The texts of a check's warnings are the settings window's.
QString Satz(const std::string& text) {
    return QCoreApplication::translate("TMainForm", text.c_str());
}

} // namespace

TArbeitsblatt::TArbeitsblatt(QObject* parent) : QObject(parent) {
    pruefung_ = LogikCheck(pruefung_.Wahl);
}

TArbeitsblatt::~TArbeitsblatt() {
    seiteBereit_ = false;
    Seite.reset(); // before the generator it draws from
}

// --- problem types ---

bool TArbeitsblatt::Anders(const TAufgabenwahl& w) const {
    // A check of the settings in force (the window's own check) needs no comparison.
    return &w != &Aufgabenwahl() && !(w == Aufgabenwahl());
}

void TArbeitsblatt::AufgabenwahlPruefen(const TAufgabenwahl& w, const TUmfeld& umfeld) {
    const bool anders = Anders(w);
    pruefung_ = LogikCheck(w, umfeld);
    if (anders)
        Aendern();
    for (const THinweis& h : pruefung_.Hinweise)
        emit Hinweis(Satz(h.Titel), Satz(h.Text));
    emit AufgabenwahlGeaendert();
    if (Angezeigt) {
        Uebertragen();
        NeueAufgaben();
    }
    seitenwahl_.PlusKlammern = pruefung_.PlusKlammern;
}

void TArbeitsblatt::AufgabenwahlMerken(const TAufgabenwahl& w) {
    if (Anders(w))
        Aendern();
    pruefung_ = LogikCheck(w);
    emit AufgabenwahlGeaendert();
    seitenwahl_.PlusKlammern = pruefung_.PlusKlammern;
}

void TArbeitsblatt::PlatzhalterartUebernehmen() {
    if (Aufgabenwahl().RGPlatzhalterart == seitenwahl_.Platzhalterart)
        return;
    seitenwahl_.Platzhalterart = Aufgabenwahl().RGPlatzhalterart;
    Neuanordnen();
}

void TArbeitsblatt::Uebertragen() {
    EinstellungenUebertragen(Aufgabenwahl(), GruppenGenerator(gewaehlt_));
    seitenwahl_.PlusKlammern = pruefung_.PlusKlammern;
}

void TArbeitsblatt::Pruefen() {
    AufgabenwahlMerken(Aufgabenwahl());
    Uebertragen();
    PlatzhalterartUebernehmen();
}

// --- groups of problems ---

const TAufgabenwahl& TArbeitsblatt::GruppenWahl(int g) const {
    return g == gewaehlt_ ? pruefung_.Wahl : gruppen_[g].Pruefung.Wahl;
}

TGSAufgabengenerator& TArbeitsblatt::GruppenGenerator(int g) {
    return g == 0 ? Generator : *gruppen_[g].Generator;
}

std::int32_t TArbeitsblatt::GezeigteGruppenzeilen(int g) const {
    if (!Seite)
        return 0;
    if (Seite->Gruppen.empty())
        return Seite->Zeilenzahl;
    return g < static_cast<int>(Seite->Gruppen.size()) ? Seite->Gruppen[g].Zeilenzahl : 0;
}

bool TArbeitsblatt::EinfacheGruppe() const {
    return gruppen_.size() == 1 && gruppen_[0].Beschriftung.isEmpty() && gruppen_[0].Zeilen == 0;
}

void TArbeitsblatt::GruppenUebergeben(TSeite& seite) {
    if (EinfacheGruppe()) {
        seite.GruppenzahlSetzen(0);
        return;
    }
    seite.GruppenzahlSetzen(gruppen_.size());
    for (int k = 0; k < Gruppenzahl(); ++k) {
        TSeitengruppe& g = seite.Gruppen[k];
        g.Generator = &GruppenGenerator(k);
        g.Zeilenwunsch = gruppen_[k].Zeilen;
        g.Beschriftung = gruppen_[k].Beschriftung;
        g.PlusKlammern = PruefungVon(k).PlusKlammern;
        g.Platzhalterart = GruppenWahl(k).RGPlatzhalterart;
    }
}

void TArbeitsblatt::GruppeWaehlen(int g) {
    if (g == gewaehlt_ || g < 0 || g >= Gruppenzahl())
        return;
    std::swap(gruppen_[gewaehlt_].Pruefung, pruefung_);
    std::swap(gruppen_[g].Pruefung, pruefung_);
    gewaehlt_ = g;
    seitenwahl_.PlusKlammern = pruefung_.PlusKlammern;
    emit GruppenGeaendert();
    emit AufgabenwahlGeaendert();
}

void TArbeitsblatt::GruppenNeuOrdnen(std::vector<TGSAufgabengenerator> generatoren,
                                     std::vector<TAufgabengruppe> gruppen, int gewaehlt) {
    // The page draws from the generators: it goes first.
    SeiteAbnehmen().reset();
    Generator = std::move(generatoren[0]);
    for (std::size_t k = 0; k < gruppen.size(); ++k)
        gruppen[k].Generator =
            k == 0 ? nullptr : std::make_unique<TGSAufgabengenerator>(std::move(generatoren[k]));
    // Only the last group may take the rest of the page.
    for (std::size_t k = 0; k + 1 < gruppen.size(); ++k)
        if (gruppen[k].Zeilen == 0)
            gruppen[k].Zeilen = 3;
    gruppen_ = std::move(gruppen);
    gewaehlt_ = gewaehlt;
    pruefung_ = gruppen_[gewaehlt_].Pruefung;
    seitenwahl_.PlusKlammern = pruefung_.PlusKlammern;
    Aendern();
    emit GruppenGeaendert();
    emit AufgabenwahlGeaendert();
    NeueAufgaben();
}

void TArbeitsblatt::GruppenHerausnehmen(std::vector<TGSAufgabengenerator>& generatoren,
                                        std::vector<TAufgabengruppe>& gruppen, int ohne) {
    for (int k = 0; k < Gruppenzahl(); ++k) {
        if (k == ohne)
            continue;
        generatoren.push_back(std::move(GruppenGenerator(k)));
        TAufgabengruppe& g = gruppen.emplace_back();
        g.Pruefung = PruefungVon(k);
        g.Beschriftung = gruppen_[k].Beschriftung;
        g.Zeilen = gruppen_[k].Zeilen;
    }
}

void TArbeitsblatt::GruppeHinzufuegen() {
    if (Gruppenzahl() >= HoechsteGruppen)
        return;
    std::vector<TGSAufgabengenerator> generatoren;
    std::vector<TAufgabengruppe> gruppen;
    GruppenHerausnehmen(generatoren, gruppen);
    const int neu = gewaehlt_ + 1;
    TAufgabengruppe g;
    g.Pruefung = pruefung_;
    // A group added at the end takes the rest of the page from the one before.
    if (neu == Gruppenzahl()) {
        if (gruppen.back().Zeilen == 0)
            gruppen.back().Zeilen = std::max(1, GezeigteGruppenzeilen(gewaehlt_) / 2);
    } else {
        g.Zeilen = 3;
    }
    TGSAufgabengenerator erzeuger;
    EinstellungenUebertragen(g.Pruefung.Wahl, erzeuger);
    gruppen.insert(gruppen.begin() + neu, std::move(g));
    generatoren.insert(generatoren.begin() + neu, std::move(erzeuger));
    GruppenNeuOrdnen(std::move(generatoren), std::move(gruppen), neu);
}

void TArbeitsblatt::GruppeHinzufuegen(const TAufgabenwahl& aufgaben, const QString& beschriftung,
                                      std::int32_t zeilen) {
    GruppeHinzufuegen();
    AufgabenwahlPruefen(aufgaben);
    Uebertragen();
    GruppeBeschriften(gewaehlt_, beschriftung);
    GruppenzeilenSetzen(gewaehlt_, zeilen);
}

void TArbeitsblatt::GruppeEntfernen() {
    if (Gruppenzahl() <= 1)
        return;
    std::vector<TGSAufgabengenerator> generatoren;
    std::vector<TAufgabengruppe> gruppen;
    GruppenHerausnehmen(generatoren, gruppen, gewaehlt_);
    // A single group left takes the whole page again, as a plain worksheet does.
    if (gruppen.size() == 1)
        gruppen[0].Zeilen = 0;
    GruppenNeuOrdnen(std::move(generatoren), std::move(gruppen),
                     std::min(gewaehlt_, static_cast<int>(gruppen.size()) - 1));
}

void TArbeitsblatt::GruppeVerschieben(int nach) {
    if (nach < 0 || nach >= Gruppenzahl() || nach == gewaehlt_)
        return;
    std::vector<TGSAufgabengenerator> generatoren;
    std::vector<TAufgabengruppe> gruppen;
    GruppenHerausnehmen(generatoren, gruppen);
    const bool warLetzte = gruppen.back().Zeilen == 0;
    const auto schieben = [&](auto& liste) {
        auto eintrag = std::move(liste[gewaehlt_]);
        liste.erase(liste.begin() + gewaehlt_);
        liste.insert(liste.begin() + nach, std::move(eintrag));
    };
    schieben(generatoren);
    schieben(gruppen);
    // The rest of the page stays with whichever group is last now.
    if (warLetzte) {
        for (auto& g : gruppen)
            if (g.Zeilen == 0)
                g.Zeilen = std::max(1, GezeigteGruppenzeilen(gewaehlt_));
        gruppen.back().Zeilen = 0;
    }
    GruppenNeuOrdnen(std::move(generatoren), std::move(gruppen), nach);
}

void TArbeitsblatt::GruppeBeschriften(int g, const QString& text) {
    if (g < 0 || g >= Gruppenzahl() || gruppen_[g].Beschriftung == text)
        return;
    gruppen_[g].Beschriftung = text;
    Aendern();
    emit GruppenGeaendert();
    Neuanordnen();
}

void TArbeitsblatt::GruppenzeilenSetzen(int g, std::int32_t zeilen) {
    if (g < 0 || g >= Gruppenzahl())
        return;
    zeilen = std::clamp(zeilen, g + 1 == Gruppenzahl() ? 0 : 1, HoechsteGruppenzeilen);
    if (gruppen_[g].Zeilen == zeilen)
        return;
    gruppen_[g].Zeilen = zeilen;
    Aendern();
    emit GruppenGeaendert();
    Neuanordnen();
}

// --- page settings ---

void TArbeitsblatt::SeitenwahlAendern(const TSeitenwahl& w, bool nurMitSeite) {
    const bool schriftlichNeu = w.CBSchriftlich && !seitenwahl_.CBSchriftlich;
    if (!(w == seitenwahl_))
        Aendern();
    seitenwahl_ = w;
    emit SeitenwahlGeaendert();
    if (schriftlichNeu && (Aufgabenwahl().CBMalkommtvor || Aufgabenwahl().CBGeteiltkommtvor)) {
        const THinweis h = SchriftlichWarnung();
        emit Hinweis(Satz(h.Titel), Satz(h.Text));
    }
    if (!nurMitSeite || Seite)
        Neuanordnen();
}

void TArbeitsblatt::SeitenwahlMerken(const TSeitenwahl& w) {
    if (!(w == seitenwahl_))
        Aendern();
    seitenwahl_ = w;
}

// --- the page ---

void TArbeitsblatt::Layout(const std::function<QString()>& anordnen) {
    // Should the layout throw, the page stays undrawn until it is laid out again.
    seiteBereit_ = false;
    meldung_ = anordnen();
    // What the page tells of itself follows the generator's message, a line each.
    hinweise_ = Seite ? Seite->Hinweise : QStringList();
    for (const QString& h : std::as_const(hinweise_))
        meldung_ += (meldung_.isEmpty() ? QString() : QStringLiteral("\n")) + h;
    seiteBereit_ = true;
    emit MeldungGeaendert(meldung_);
    // A page read from a file is complete only with the layout that ends the reading.
    if (!Ladevorgang)
        emit SeiteGeaendert();
}

void TArbeitsblatt::NeueAufgaben() {
    if (Ladevorgang)
        return;
    // Only a teacher who sees the page waits for it.
    const bool sanduhr = Angezeigt;
    if (sanduhr)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const auto fertig = qScopeGuard([sanduhr] {
        if (sanduhr)
            QGuiApplication::restoreOverrideCursor();
    });
    Layout([this] {
        SeiteAbnehmen().reset();
        Seite = std::make_unique<TSeite>(Generator, Blatt);
        for (int g = 1; g < Gruppenzahl(); ++g)
            GruppenGenerator(g).ErzeugeAufgabenmenge();
        ParameterUebergeben(seitenwahl_, *Seite);
        GruppenUebergeben(*Seite);
        return Seite->Anordnen(true);
    });
    Aendern();
}

void TArbeitsblatt::Neuanordnen() {
    if (Ladevorgang || !Seite)
        return;
    Layout([this] {
        ParameterUebergeben(seitenwahl_, *Seite);
        GruppenUebergeben(*Seite);
        return Seite->Anordnen(false);
    });
}

void TArbeitsblatt::SeiteNeuAnordnen() {
    if (Seite)
        Layout([this] { return Seite->Anordnen(false); });
}

void TArbeitsblatt::AufgabeErsetzen(TAufgabe& p) {
    // From the set of the group it stands in.
    const int g = Seite && !Seite->Gruppen.empty() ? Seite->GruppeVon(&p) : 0;
    p.NeueAufgabe(g > 0 && g < Gruppenzahl() ? GruppenGenerator(g) : Generator);
    Aendern();
    Neuanordnen();
}

void TArbeitsblatt::AufgabeAendern(TAufgabe& p, const TGSAufgabe& neu) {
    p.Daten = neu;
    p.QuersummeBerechnen();
    Aendern();
    Neuanordnen();
}

std::unique_ptr<TSeite> TArbeitsblatt::SeiteAbnehmen() {
    if (Seite)
        ++seitenstand_;
    return std::move(Seite);
}

// --- paper ---

void TArbeitsblatt::PapierSetzen(const QPageLayout& papier) {
    auto puffer = std::make_unique<QBuffer>();
    std::unique_ptr<QPdfWriter> neu = PdfGeraet(puffer.get(), papier);
    // The old device stays until the sheet has the new one.
    Blatt.DruckerSetzen(neu.get());
    messgeraet_ = std::move(neu);
    puffer_ = std::move(puffer);
    papier_ = papier;
    Blatt.Anpassen(); // the paper may have changed size
    Neuanordnen();
}

const QPagedPaintDevice* TArbeitsblatt::Messgeraet() const {
    return messgeraet_.get();
}

// --- files ---

TDateiErgebnis TArbeitsblatt::Oeffnen(const QString& name,
                                      const std::function<TSeitenwahl(const TSeitenwahl&)>& d) {
    const TArbeitsblattGelesen gelesen = ArbeitsblattLesen(name, Blatt, seitenwahl_);
    if (!gelesen.Datei)
        return {gelesen.Status == TArbeitsblattGelesen::NichtLesbar ? TDateiErgebnis::NichtLesbar
                                                                    : TDateiErgebnis::Fehlerhaft,
                gelesen.Fehler};
    Anwenden(*gelesen.Datei, d);
    AlsUnveraendert();
    TDateiErgebnis e;
    e.Hinweis = EndeHinweis(name, *gelesen.Datei, Seite.get());
    return e;
}

void TArbeitsblatt::Anwenden(const TArbeitsblattDatei& d,
                             const std::function<TSeitenwahl(const TSeitenwahl&)>& darstellen) {
    {
        const QScopedValueRollback laden(Ladevorgang, true);
        Dateiversion = d.Dateiversion;
        // The file's first group is block B; the others follow its page.
        if (gewaehlt_ != 0) {
            gruppen_[gewaehlt_].Pruefung = pruefung_;
            pruefung_ = gruppen_[0].Pruefung;
            gewaehlt_ = 0;
        }
        gruppen_.resize(1);
        gruppen_[0].Beschriftung.clear();
        gruppen_[0].Zeilen = 0;
        const TAufgabenwahl vorher = Aufgabenwahl();
        AufgabenwahlPruefen(AufgabenwahlAusDatei(d.Einstellungen, d.Dateiversion, vorher),
                            {&vorher, seitenwahl_.CBSchriftlich});
        PlatzhalterartUebernehmen();
        const TSeitenwahl w = SeitenwahlAusDatei(d.Texte, d.Hauptfenster, seitenwahl_);
        SeitenwahlAendern(darstellen ? darstellen(w) : w);
        // The page's new problems follow the settings just read, also while it is not shown.
        Uebertragen();
        for (std::size_t k = 0; k < d.Gruppen.size(); ++k) {
            if (k > 0) {
                TAufgabengruppe& g = gruppen_.emplace_back();
                // Each group read as onto the built-in settings, whatever was open before.
                g.Pruefung = LogikCheck(AufgabenwahlAusDatei(d.Gruppen[k].Einstellungen,
                                                             Dateiversion, TAufgabenwahl{}));
                g.Generator = std::make_unique<TGSAufgabengenerator>();
                EinstellungenUebertragen(g.Pruefung.Wahl, *g.Generator);
            }
            gruppen_[k].Beschriftung = QString::fromStdString(d.Gruppen[k].Beschriftung);
            gruppen_[k].Zeilen = d.Gruppen[k].Zeilen;
        }
        if (Seite)
            ++seitenstand_; // the page keeps its objects, but every problem may change
        Layout([&] {
            return SeiteLaden(Seite, Generator, Blatt, seitenwahl_, d.Seite, [&](TSeite& s) {
                if (d.Gruppen.empty()) {
                    s.GruppenzahlSetzen(0);
                    return;
                }
                // The rows come from the file alone.
                s.Zeilen.clear();
                s.Gruppen.clear();
                GruppenUebergeben(s);
                for (std::size_t k = 0; k < d.Gruppen.size() && k < s.Gruppen.size(); ++k)
                    s.Gruppen[k].Dateizeilen = d.Gruppen[k].Seitenzeilen;
                for (int g = 1; g < Gruppenzahl(); ++g)
                    GruppenGenerator(g).ErzeugeAufgabenmenge();
            });
        });
    }
    // A fresh set for the problems asked for from now on; the layout keeps those just read.
    Generator.ErzeugeAufgabenmenge();
    for (int g = 1; g < Gruppenzahl(); ++g)
        GruppenGenerator(g).ErzeugeAufgabenmenge();
    emit GruppenGeaendert();
    Neuanordnen();
}

TArbeitsblattDatei ArbeitsblattDatei(const TAufgabenwahl& aufgaben, const TSeitenwahl& seitenwahl,
                                     const TSeite* seite) {
    TArbeitsblattDatei d;
    d.Kopf = std::string(Dateikopf);
    d.Einstellungen = DateiAusAufgabenwahl(aufgaben);
    TSeitenbloecke b = DateiAusSeitenwahl(seitenwahl);
    d.Texte = std::move(b.Texte);
    d.Hauptfenster = std::move(b.Hauptfenster);
    if (seite)
        d.Seite = SeitenInhalt(*seite);
    return d;
}

TArbeitsblattDatei TArbeitsblatt::Datei() const {
    TArbeitsblattDatei d = ArbeitsblattDatei(GruppenWahl(0), seitenwahl_, Seite.get());
    if (!EinfacheGruppe()) {
        const bool geteilt = Seite && static_cast<int>(Seite->Gruppen.size()) == Gruppenzahl();
        for (int k = 0; k < Gruppenzahl(); ++k) {
            TGruppeDatei& g = d.Gruppen.emplace_back();
            g.Beschriftung = gruppen_[k].Beschriftung.toStdString();
            g.Zeilen = gruppen_[k].Zeilen;
            // The last group takes the rows left.
            g.Seitenzeilen = geteilt && k + 1 < Gruppenzahl()
                                 ? static_cast<std::int32_t>(Seite->Gruppen[k].Zeilen.size())
                                 : 0;
            if (k > 0)
                g.Einstellungen = DateiAusAufgabenwahl(GruppenWahl(k));
        }
        if (geteilt)
            d.Gruppen.back().Seitenzeilen =
                static_cast<std::int32_t>(Seite->Gruppen.back().Zeilen.size());
    }
    return d;
}

void TArbeitsblatt::VorlageAnwenden(const TVorlage& vorlage,
                                    const std::function<TSeitenwahl(const TSeitenwahl&)>& d) {
    Anwenden(vorlage.Datei(), d);
    for (std::size_t g = 0; g < vorlage.Gruppen.size(); ++g) {
        const TVorlagengruppe& gruppe = vorlage.Gruppen[g];
        const QString beschriftung = QCoreApplication::translate("Vorlagen", gruppe.Beschriftung);
        if (g == 0) {
            GruppeBeschriften(0, beschriftung);
            GruppenzeilenSetzen(0, gruppe.Zeilen);
        } else {
            TAufgabenwahl aufgaben;
            gruppe.Einrichten(aufgaben);
            GruppeHinzufuegen(aufgaben, beschriftung, gruppe.Zeilen);
        }
    }
    if (!vorlage.Gruppen.empty()) {
        GruppeWaehlen(0);
        NeueAufgaben();
    }
    Dateiname.clear();
    AlsUnveraendert();
}

TDateiErgebnis TArbeitsblatt::Speichern(const QString& name) {
    const std::string bytes = serialize(Datei());
    if (const std::optional<QString> f = ZuGross(name, bytes.size()))
        return {TDateiErgebnis::Fehlerhaft, *f};
    const TMeldung fehler = DateiSicherSchreiben(QFile::encodeName(name).toStdString(), bytes);
    if (!fehler.Leer())
        return {TDateiErgebnis::Fehlerhaft, Uebersetzt(fehler)};
    AlsUnveraendert();
    return {};
}

// --- printing ---

bool TArbeitsblatt::Drucken(TDruckziel& ziel, const TDruckumfang& umfang,
                            const std::function<bool(int)>& weiter) {
    std::unique_ptr<TSeite> eigene;
    std::optional<TGSAufgabengenerator> satz;
    std::vector<TGSAufgabengenerator> saetze; // of the groups after the first
    const auto zurueck = qScopeGuard([&] {
        if (!eigene)
            return;
        Generator = std::move(*satz);
        for (std::size_t k = 0; k < saetze.size(); ++k)
            GruppenGenerator(static_cast<int>(k) + 1) = std::move(saetze[k]);
        Seite = std::move(eigene);
        Neuanordnen();
    });
    TDrucklaufAufrufe aufrufe;
    aufrufe.Seite = [this] { return Seite.get(); };
    aufrufe.NeueAufgaben = [&] {
        if (!eigene) {
            satz = Generator;
            for (int g = 1; g < Gruppenzahl(); ++g)
                saetze.push_back(GruppenGenerator(g));
            eigene = SeiteAbnehmen();
        }
        NeueAufgaben();
    };
    aufrufe.Neuanordnen = [this] { SeiteNeuAnordnen(); };
    aufrufe.Zeichnen = [this](QPainter& p) { Malen(p); };
    aufrufe.Weiter = weiter;
    const bool geaendert = geaendert_;
    const bool gedruckt = Drucklauf(Blatt, ziel, umfang, aufrufe);
    // Sets made only for the printer change nothing the teacher made.
    if (!geaendert)
        AlsUnveraendert();
    return gedruckt;
}

void TArbeitsblatt::Malen(QPainter& flaeche) {
    SeiteMalen(Blatt, SeiteBereit() ? Seite.get() : nullptr, flaeche);
}

QImage TArbeitsblatt::Vorschaubild(int zoom) {
    Blatt.ZoomTaste(TBlatt::EingabeTaste, QString::number(zoom));
    const int saum = qRound(Blatt.SaumX * Blatt.SchirmPunkteX);
    const int breite = qRound(Blatt.PapierBreite * Blatt.SchirmPunkteX) + 2 * saum;
    const int hoehe = qRound(Blatt.PapierHoehe * Blatt.SchirmPunkteY) + 2 * saum;
    // An area the size of the image shows it whole, without scroll bars, centred.
    Blatt.BereichSetzen(breite, hoehe, 0, 0);
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    if (bild.isNull())
        return bild;
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        Malen(p);
    }
    return bild;
}

// --- whether the work is saved ---

void TArbeitsblatt::Aendern() {
    if (geaendert_)
        return;
    geaendert_ = true;
    emit GeaendertGeaendert(true);
}

void TArbeitsblatt::AlsUnveraendert() {
    if (!geaendert_)
        return;
    geaendert_ = false;
    emit GeaendertGeaendert(false);
}

TArbeitsblatt& ArbeitsblattOderEigenes(TArbeitsblatt* dokument,
                                       std::unique_ptr<TArbeitsblatt>& eigenes) {
    if (dokument)
        return *dokument;
    eigenes = std::make_unique<TArbeitsblatt>();
    return *eigenes;
}
