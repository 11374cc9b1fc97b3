// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One worksheet: its problem-type and page settings as values, the generator, the sheet it is
// measured on, its page, the file it came from and whether it has changed since. It opens,
// checks, generates, lays out, prints and saves. The windows and the batch are views of it:
// they show its values, turn what the user does into calls on it and learn of changes through
// its signals. It makes no widget.

#include "Arbeitsblattdatei.h"
#include "Aufgabenwahl.h"
#include "Drucklauf.h"
#include "LogikCheck.h"
#include "Seitendatei.h"
#include "Seitenwahl.h"
#include "UBlatt.h"
#include "UGSAufgabe.h"
#include "USeite.h"

#include <QBuffer>
#include <QImage>
#include <QObject>
#include <QPageLayout>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPdfWriter;
class TDruckziel;
struct TVorlage;

// What reading or writing a worksheet came to.
struct TDateiErgebnis {
    enum TStatus { Erledigt, NichtLesbar, Fehlerhaft };
    TDateiErgebnis() = default;
    TDateiErgebnis(TStatus status, const QString& fehler) : Status(status), Fehler(fehler) {}
    TStatus Status = Erledigt;
    QString Fehler; // unless Erledigt: a sentence naming the file and what was wrong
    // Erledigt, yet worth a word: a sentence naming the file (it was cut short).
    QString Hinweis;
    bool Ok() const { return Status == Erledigt; }
};

// One group of problems of a worksheet: its checked problem types, its generator, its caption
// line and how many rows it takes.
struct TAufgabengruppe {
    TLogikErgebnis Pruefung; // of the chosen group: the worksheet's own (Pruefung())
    // The first group draws from the worksheet's own Generator.
    std::unique_ptr<TGSAufgabengenerator> Generator;
    QString Beschriftung;
    std::int32_t Zeilen = 0; // 0: the rest of the page
};

class TArbeitsblatt : public QObject {
    Q_OBJECT
public:
    // The built-in settings, checked; no page until the first new set or file.
    explicit TArbeitsblatt(QObject* parent = nullptr);
    ~TArbeitsblatt() override;
    TArbeitsblatt(const TArbeitsblatt&) = delete;
    TArbeitsblatt& operator=(const TArbeitsblatt&) = delete;

    // --- the worksheet's parts (the generator before the page that draws from it) ---
    TGSAufgabengenerator Generator;
    TBlatt Blatt;
    std::unique_ptr<TSeite> Seite;
    // Layout rank of the worksheet read last (11: the newest).
    std::int32_t Dateiversion = 11;
    // The file the worksheet was last opened from or saved to; empty for none.
    QString Dateiname;
    // True while the page is shown (the main window is visible): only then does a check of
    // the problem types hand them to the generator with a new set at once.
    bool Angezeigt = false;
    // True while a file is being applied: layouts and new sets wait until it is done.
    bool Ladevorgang = false;

    // --- problem types ---
    const TAufgabenwahl& Aufgabenwahl() const { return pruefung_.Wahl; }
    const TLogikErgebnis& Pruefung() const { return pruefung_; }
    // Checks w and takes it (umfeld: the settings before, for the warnings, which go out as
    // Hinweis); with the page shown the generator takes it and a new set is laid out.
    void AufgabenwahlPruefen(const TAufgabenwahl& w, const TUmfeld& umfeld = {});
    // Takes w checked, without warnings and without a new set (a typed text not yet taken,
    // the parentheses, the placeholder line).
    void AufgabenwahlMerken(const TAufgabenwahl& w);
    // The page takes the problem types' placeholder line; a change lays it out again.
    void PlatzhalterartUebernehmen();
    // Hands the problem types to the generator, without a new set.
    void Uebertragen();
    // Checks the problem types in force and hands them to the generator; the page takes their
    // parentheses and placeholder line. No new set.
    void Pruefen();

    // --- groups of problems ---
    // A worksheet holds one or more groups in order; the settings window edits the chosen
    // one, whose problem types are Aufgabenwahl(). A worksheet of one group without caption
    // that takes the whole page is the plain worksheet.
    int Gruppenzahl() const { return static_cast<int>(gruppen_.size()); }
    int GewaehlteGruppe() const { return gewaehlt_; }
    const TAufgabenwahl& GruppenWahl(int g) const;
    const QString& Beschriftung(int g) const { return gruppen_[g].Beschriftung; }
    std::int32_t Gruppenzeilen(int g) const { return gruppen_[g].Zeilen; }
    // How many rows group g showed in the last layout (0 without a page).
    std::int32_t GezeigteGruppenzeilen(int g) const;
    TGSAufgabengenerator& GruppenGenerator(int g);
    // From now on the settings window shows and edits group g.
    void GruppeWaehlen(int g);
    // A new group after the chosen one, with its problem types, becomes the chosen one.
    void GruppeHinzufuegen();
    // A new group after the chosen one with these problem types (checked and handed to its
    // generator), caption and rows; it becomes the chosen one.
    void GruppeHinzufuegen(const TAufgabenwahl& aufgaben, const QString& beschriftung,
                           std::int32_t zeilen);
    // Removes the chosen group (never the only one).
    void GruppeEntfernen();
    // Moves the chosen group to position nach.
    void GruppeVerschieben(int nach);
    void GruppeBeschriften(int g, const QString& text);
    // zeilen from 1 to 100; 0 (the rest of the page) only for the last group.
    void GruppenzeilenSetzen(int g, std::int32_t zeilen);

    // --- page settings ---
    const TSeitenwahl& Seitenwahl() const { return seitenwahl_; }
    // Takes w as the page settings and lays the page out again (with nurMitSeite only when
    // there is a page). Switching written form on warns when the problem types multiply or
    // divide.
    void SeitenwahlAendern(const TSeitenwahl& w, bool nurMitSeite = false);
    // Takes w as the page settings without a layout (a count or length typed, not yet taken).
    void SeitenwahlMerken(const TSeitenwahl& w);

    // --- the page ---
    // "New set of problems": a new problem set on a new page, laid out.
    void NeueAufgaben();
    // Hands the page settings to the page and lays it out again, keeping its problems.
    void Neuanordnen();
    // Lays the page out again with the settings it holds (a print run changes some of them).
    void SeiteNeuAnordnen();
    // A new problem in p's place, from the generator's set; the page is laid out again.
    void AufgabeErsetzen(TAufgabe& p);
    // p takes neu as edited by hand; the page is laid out again.
    void AufgabeAendern(TAufgabe& p, const TGSAufgabe& neu);
    // Takes the page out, counted as freed; there is no page until the next new set.
    std::unique_ptr<TSeite> SeiteAbnehmen();
    // False while a layout runs or a file is read: nothing may draw the page then.
    bool SeiteBereit() const { return seiteBereit_ && !Ladevorgang; }
    // Counts the pages freed so far: whoever holds a problem of the page can tell whether it
    // still exists.
    std::uint64_t Seitenstand() const { return seitenstand_; }
    // The first generator message of the last layout, followed by the page's notes, a line
    // each.
    const QString& Meldung() const { return meldung_; }
    // The page's notes of the last layout: heading lines wrapped, rows and columns outside the
    // paper.
    const QStringList& Seitenhinweise() const { return hinweise_; }

    // --- paper ---
    // From now on the sheet measures on a writer of the print runs' resolution with papier;
    // the page is laid out again on it.
    void PapierSetzen(const QPageLayout& papier);
    // The paper the sheet measures on, and the writer it measures with (null before the first
    // PapierSetzen).
    const QPageLayout& Papier() const { return papier_; }
    const QPagedPaintDevice* Messgeraet() const;

    // --- files ---
    // Reads and checks the worksheet name before anything changes, and applies it.
    // darstellen gives the page settings as the view keeps them (the window's fonts and
    // heading), before the page is laid out with them.
    TDateiErgebnis Oeffnen(const QString& name,
                           const std::function<TSeitenwahl(const TSeitenwahl&)>& darstellen = {});
    // Applies a worksheet read from a file (it must have passed ArbeitsblattLesen):
    // settings, heading, fonts, lengths, switches and the stored problems; places the file
    // does not fill get new problems.
    void Anwenden(const TArbeitsblattDatei& datei,
                  const std::function<TSeitenwahl(const TSeitenwahl&)>& darstellen = {});
    // The worksheet as a file stores it: every setting and every problem the page holds.
    TArbeitsblattDatei Datei() const;
    // Starts a new worksheet, without a file and unchanged, from a ready-made one: as opening
    // its file does, with a new problem in every place.
    void VorlageAnwenden(const TVorlage& vorlage,
                         const std::function<TSeitenwahl(const TSeitenwahl&)>& darstellen = {});
    // Writes the worksheet to name, replacing the file only once it is complete.
    TDateiErgebnis Speichern(const QString& name);

    // --- printing ---
    // Prints the run onto ziel (see Drucklauf). The new sets of further sheets exist only for
    // the printer: afterwards the page and the generator's set are as they were before.
    bool Drucken(TDruckziel& ziel, const TDruckumfang& umfang,
                 const std::function<bool(int gedruckt)>& weiter = {});
    // The one paint routine onto flaeche: the sheet's frame around the page when it is ready.
    void Malen(QPainter& flaeche);
    // The preview at zoom percent as an image: the whole paper with the grey border the
    // preview scrolls to on every side. A null image when its memory could not be had.
    QImage Vorschaubild(int zoom);

    // --- whether the work is saved ---
    bool Geaendert() const { return geaendert_; }
    // From now on the worksheet counts as unchanged (opened, saved, or freshly started).
    void AlsUnveraendert();

signals:
    // The problem-type settings changed (by a check, a file, the defaults).
    void AufgabenwahlGeaendert();
    // The page settings changed from outside a window's own action (a file, a check).
    void SeitenwahlGeaendert();
    // The page was laid out or replaced: whatever shows it draws it again.
    void SeiteGeaendert();
    // The first generator message of a layout (empty: none), after every layout.
    void MeldungGeaendert(const QString& meldung);
    // A warning of a check, for the user.
    void Hinweis(const QString& titel, const QString& text);
    // The worksheet became changed or unchanged.
    void GeaendertGeaendert(bool geaendert);
    // Groups were added, removed, moved, chosen, captioned or given rows.
    void GruppenGeaendert();

private:
    void Aendern();
    // Whether w differs from the problem types in force.
    bool Anders(const TAufgabenwahl& w) const;
    void Layout(const std::function<QString()>& anordnen);
    bool EinfacheGruppe() const;
    // Hands the groups to the page (none for the plain worksheet).
    void GruppenUebergeben(TSeite& seite);
    // After a change of the groups' order or number: the first group's generator is the
    // worksheet's own, and a new set is laid out.
    void GruppenNeuOrdnen(std::vector<TGSAufgabengenerator> generatoren,
                          std::vector<TAufgabengruppe> gruppen, int gewaehlt);
    // Takes every group but ohne out, each with its generator, for GruppenNeuOrdnen.
    void GruppenHerausnehmen(std::vector<TGSAufgabengenerator>& generatoren,
                             std::vector<TAufgabengruppe>& gruppen, int ohne = -1);
    TLogikErgebnis& PruefungVon(int g) { return g == gewaehlt_ ? pruefung_ : gruppen_[g].Pruefung; }

    TLogikErgebnis pruefung_;
    std::vector<TAufgabengruppe> gruppen_ = std::vector<TAufgabengruppe>(1);
    int gewaehlt_ = 0;
    TSeitenwahl seitenwahl_;
    QPageLayout papier_;
    std::unique_ptr<QBuffer> puffer_; // what the measuring writer writes, never read
    std::unique_ptr<QPdfWriter> messgeraet_;
    QString meldung_;
    QStringList hinweise_;
    std::uint64_t seitenstand_ = 0;
    bool seiteBereit_ = true;
    bool geaendert_ = false;
};

// A worksheet file's record of these settings and, with a page, its problems.
TArbeitsblattDatei ArbeitsblattDatei(const TAufgabenwahl& aufgaben, const TSeitenwahl& seitenwahl,
                                     const TSeite* seite);

// The worksheet a view is handed, or, without one, a new one the view keeps in eigenes.
TArbeitsblatt& ArbeitsblattOderEigenes(TArbeitsblatt* dokument,
                                       std::unique_ptr<TArbeitsblatt>& eigenes);
