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
#include <QPdfWriter>
#include <QScopeGuard>
#include <QScopedValueRollback>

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
    EinstellungenUebertragen(Aufgabenwahl(), Generator);
    seitenwahl_.PlusKlammern = pruefung_.PlusKlammern;
}

void TArbeitsblatt::Pruefen() {
    AufgabenwahlMerken(Aufgabenwahl());
    Uebertragen();
    PlatzhalterartUebernehmen();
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
        ParameterUebergeben(seitenwahl_, *Seite);
        return Seite->Anordnen(true);
    });
    Aendern();
}

void TArbeitsblatt::Neuanordnen() {
    if (Ladevorgang || !Seite)
        return;
    Layout([this] {
        ParameterUebergeben(seitenwahl_, *Seite);
        return Seite->Anordnen(false);
    });
}

void TArbeitsblatt::SeiteNeuAnordnen() {
    if (Seite)
        Layout([this] { return Seite->Anordnen(false); });
}

void TArbeitsblatt::AufgabeErsetzen(TAufgabe& p) {
    p.NeueAufgabe(Generator);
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
        const TAufgabenwahl vorher = Aufgabenwahl();
        AufgabenwahlPruefen(AufgabenwahlAusDatei(d.Einstellungen, d.Dateiversion, vorher),
                            {&vorher, seitenwahl_.CBSchriftlich});
        PlatzhalterartUebernehmen();
        const TSeitenwahl w = SeitenwahlAusDatei(d.Texte, d.Hauptfenster, seitenwahl_);
        SeitenwahlAendern(darstellen ? darstellen(w) : w);
        // The page's new problems follow the settings just read, also while it is not shown.
        Uebertragen();
        if (Seite)
            ++seitenstand_; // the page keeps its objects, but every problem may change
        Layout([&] { return SeiteLaden(Seite, Generator, Blatt, seitenwahl_, d.Seite); });
    }
    // A fresh set for the problems asked for from now on; the layout keeps those just read.
    Generator.ErzeugeAufgabenmenge();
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
    return ArbeitsblattDatei(Aufgabenwahl(), seitenwahl_, Seite.get());
}

void TArbeitsblatt::VorlageAnwenden(const TVorlage& vorlage,
                                    const std::function<TSeitenwahl(const TSeitenwahl&)>& d) {
    Anwenden(vorlage.Datei(), d);
    Dateiname.clear();
    AlsUnveraendert();
}

TDateiErgebnis TArbeitsblatt::Speichern(const QString& name) {
    const std::string bytes = serialize(Datei());
    if (const std::optional<QString> f = ZuGross(name, bytes.size()))
        return {TDateiErgebnis::Fehlerhaft, *f};
    const std::string fehler = DateiSicherSchreiben(QFile::encodeName(name).toStdString(), bytes);
    if (!fehler.empty())
        return {TDateiErgebnis::Fehlerhaft, DateimeldungUebersetzt(fehler)};
    AlsUnveraendert();
    return {};
}

// --- printing ---

bool TArbeitsblatt::Drucken(TDruckziel& ziel, const TDruckumfang& umfang,
                            const std::function<bool(int)>& weiter) {
    std::unique_ptr<TSeite> eigene;
    std::optional<TGSAufgabengenerator> satz;
    const auto zurueck = qScopeGuard([&] {
        if (!eigene)
            return;
        Generator = std::move(*satz);
        Seite = std::move(eigene);
        Neuanordnen();
    });
    TDrucklaufAufrufe aufrufe;
    aufrufe.Seite = [this] { return Seite.get(); };
    aufrufe.NeueAufgaben = [&] {
        if (!eigene) {
            satz = Generator;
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
