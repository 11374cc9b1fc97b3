#include "Stapelblatt.h"

#include "Druckziel.h"
#include "LogikCheck.h"
#include "Seitendatei.h"
#include "Seitenparameter.h"
#include "Uebertragen.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QScreen>

TStapelblatt::TStapelblatt(const QPageSize& papier) {
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        Blatt.SchirmDpiSetzen(schirm->logicalDotsPerInchX());
    // The paper first: the first page is drawn on it, so that how many problems it takes, and
    // with them the numbers a seed gives, never depend on the locale's paper.
    messgeraet_ = std::make_unique<QPdfWriter>(QString());
    messgeraet_->setPageSize(papier);
    Blatt.DruckerSetzen(messgeraet_.get());
    // The writer's own margins, as the sheet measures with.
    Papier = QPageLayout(papier, QPageLayout::Portrait,
                         messgeraet_->pageLayout().margins(QPageLayout::Point), QPageLayout::Point);
    Blatt.Anpassen();
    Pruefen();
    NeueAufgaben();
}

TStapelblatt::~TStapelblatt() {
    Seite.reset(); // before the generator it draws from
}

void TStapelblatt::Pruefen() {
    const TLogikErgebnis e = LogikCheck(Aufgaben);
    Aufgaben = e.Wahl;
    EinstellungenUebertragen(Aufgaben, Generator);
    Seitenwahl.PlusKlammern = e.PlusKlammern;
    Seitenwahl.Platzhalterart = Aufgaben.RGPlatzhalterart;
}

void TStapelblatt::NeueAufgaben() {
    Seite.reset();
    Seite = std::make_unique<TSeite>(Generator, Blatt);
    ParameterUebergeben(Seitenwahl, *Seite);
    Seite->Anordnen(true);
}

void TStapelblatt::Neuanordnen() {
    if (!Seite)
        Seite = std::make_unique<TSeite>(Generator, Blatt);
    ParameterUebergeben(Seitenwahl, *Seite);
    Seite->Anordnen(false);
}

void TStapelblatt::Oeffnen(const TArbeitsblattDatei& d) {
    Aufgaben = AufgabenwahlAusDatei(d.Einstellungen, d.Dateiversion, Aufgaben);
    Seitenwahl = SeitenwahlAusDatei(d.Texte, d.Hauptfenster, Seitenwahl);
    Pruefen();
    SeiteLaden(Seite, Generator, Blatt, Seitenwahl, d.Seite);
    // A fresh set for the problems asked for from now on; the layout keeps those just read.
    Generator.ErzeugeAufgabenmenge();
    Neuanordnen();
}

TArbeitsblattDatei TStapelblatt::Datei() const {
    TArbeitsblattDatei d;
    d.Kopf = std::string(Dateikopf);
    d.Einstellungen = DateiAusAufgabenwahl(Aufgaben);
    TSeitenbloecke b = DateiAusSeitenwahl(Seitenwahl);
    d.Texte = std::move(b.Texte);
    d.Hauptfenster = std::move(b.Hauptfenster);
    if (Seite)
        d.Seite = SeitenInhalt(*Seite);
    return d;
}

void TStapelblatt::Druckbereit() {
    puffer_ = std::make_unique<QBuffer>();
    std::unique_ptr<QPdfWriter> neu = PdfGeraet(puffer_.get(), Papier);
    Blatt.DruckerSetzen(neu.get());
    messgeraet_ = std::move(neu);
    Blatt.Anpassen();
    Neuanordnen();
}
