// SPDX-License-Identifier: GPL-3.0-or-later
// Printing several sheets with copies, solution sheets and sheet numbers, the printers the
// print server offers, the print dialog's side of the main window, and the page as a picture
// on the clipboard.

#include "UZeichnen.h"

#include "Druckdienst.h"
#include "Drucklauf.h"
#include "Druckziel.h"
#include "Papier.h"
#include "UDrucken.h"
#include "UInfo.h"
#include "Vorschau.h"
#include "Zufall.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPromise>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

// What printing keeps between runs: the last search for printers.
struct TDruckstand {
    QFuture<TDruckerliste> Suche;
    QFutureWatcher<TDruckerliste>* Waechter = nullptr; // a child of the window
    bool Frisch = false; // the search was started after the last print took its result
    std::chrono::steady_clock::time_point SucheBis; // when the search is given up
    // What the last search told about the printer to print on, for sending to it.
    std::shared_ptr<const TDruckerangaben> Angaben;
};

namespace {

using Uhr = std::chrono::steady_clock;

// The paper when there is no printer: the locale's, with the margins a PDF writer keeps.
QPageLayout Ortslayout() {
    return Papierlayout(Ortspapier());
}

// The paper's name as the print server knows it.
QString Papiername(const QPageLayout& papier) {
    const QPageSize seite = papier.pageSize();
    if (seite.id() != QPageSize::Custom)
        return seite.key();
    const QSizeF mm = seite.size(QPageSize::Millimeter);
    return QStringLiteral("Custom.%1x%2mm").arg(mm.width()).arg(mm.height());
}

// Shows a failed print step to the user instead of letting it escape into the dialog.
void Melden(TZeichnen& z, const std::function<void()>& schritt) {
    try {
        schritt();
    } catch (const std::exception& e) {
        z.FehlerZeigen(QString::fromUtf8(e.what()));
    } catch (...) {
        z.FehlerZeigen(TZeichnen::tr("Printing failed because of an unexpected error."));
    }
}

// Runs arbeit on a thread of its own that nothing waits for at exit: a print server that
// hangs must not hold the program when it closes.
template <class F> auto Nebenher(F arbeit) -> QFuture<decltype(arbeit())> {
    using T = decltype(arbeit());
    auto versprechen = std::make_shared<QPromise<T>>();
    QFuture<T> zukunft = versprechen->future();
    versprechen->start();
    std::thread([versprechen, arbeit = std::move(arbeit)]() mutable {
        versprechen->addResult(arbeit());
        versprechen->finish();
    }).detach();
    return zukunft;
}

// Runs the event loop until the future is done, or until weiterWarten, asked every tenth of
// a second, says no; then there is no result.
template <class T>
std::optional<T> Abwarten(QFuture<T> zukunft, const std::function<bool()>& weiterWarten) {
    if (!zukunft.isFinished()) {
        QEventLoop schleife;
        QFutureWatcher<T> waechter;
        QObject::connect(&waechter, &QFutureWatcherBase::finished, &schleife, &QEventLoop::quit);
        QTimer takt;
        QObject::connect(&takt, &QTimer::timeout, [&] {
            if (!weiterWarten())
                schleife.quit();
        });
        takt.start(100);
        waechter.setFuture(zukunft);
        if (!zukunft.isFinished())
            schleife.exec();
        if (!zukunft.isFinished())
            return std::nullopt;
    }
    return zukunft.result();
}

// Tells the progress of a run and asks whether to go on: the window's replacement when set,
// otherwise a progress dialog while the window is shown.
class Fortschritt {
public:
    Fortschritt(TZeichnen& z, int gesamt) : z_(z), gesamt_(gesamt) {}

    bool Weiter(int gedruckt) {
        if (z_.Druckfortschritt)
            return z_.Druckfortschritt(gedruckt, gesamt_);
        if (!z_.isVisible())
            return true;
        if (!dialog_) {
            // One more step than pages, so that the dialog stays while the job is sent.
            dialog_ = std::make_unique<QProgressDialog>(
                TZeichnen::tr("Printing ..."), TZeichnen::tr("Cancel"), 0, gesamt_ + 1, &z_);
            dialog_->setWindowTitle(TZeichnen::tr("Print"));
            dialog_->setWindowModality(Qt::ApplicationModal);
            dialog_->setAutoClose(false);
            dialog_->setAutoReset(false);
        }
        if (gedruckt < gesamt_)
            dialog_->setLabelText(
                TZeichnen::tr("Printing page %1 of %2 ...").arg(gedruckt + 1).arg(gesamt_));
        else if (!senden_.isEmpty())
            dialog_->setLabelText(senden_);
        dialog_->setValue(gedruckt); // a modal progress dialog takes the Cancel click here
        return !dialog_->wasCanceled();
    }

    // From now on the pages are sent to the printer.
    void Senden(const QString& drucker) {
        senden_ = TZeichnen::tr("Sending the pages to the printer \"%1\" ...").arg(drucker);
    }

private:
    TZeichnen& z_;
    int gesamt_;
    QString senden_;
    std::unique_ptr<QProgressDialog> dialog_;
};

// Sends the finished pages as one job, with the window responsive and Cancel working. Returns
// false when the user cancelled and nothing will be printed; throws a sentence naming the
// printer when the job failed.
bool Senden(TZeichnen& z, const TDruckziel& ziel, Fortschritt& fortschritt, int gedruckt) {
    auto abbrechen = std::make_shared<std::atomic<bool>>(false);
    const TDruckauftrag auftrag{ziel.Drucker(), z.Auftragsname(), ziel.Zwischendatei(),
                                Papiername(z.Druckerwahl.Papier), z.Druckstand->Angaben};
    const auto stille = z.Sendestille;
    fortschritt.Senden(ziel.Drucker());
    // After a cancel the sending thread stops within a moment; it is waited for only so long.
    std::optional<Uhr::time_point> aufgeben;
    const std::optional<TAuftragsergebnis> gewartet =
        Abwarten(Nebenher([=] { return AuftragSenden(auftrag, *abbrechen, stille); }), [&] {
            if (!aufgeben && !fortschritt.Weiter(gedruckt)) {
                abbrechen->store(true);
                aufgeben = Uhr::now() + std::chrono::seconds(3);
            }
            return !aufgeben || Uhr::now() < *aufgeben;
        });
    TAuftragsergebnis ergebnis;
    if (gewartet) {
        ergebnis = *gewartet;
    } else {
        ergebnis.Zurueckgezogen = false;
    }
    if (ergebnis.Gesendet) {
        AuftragImFensterVerfolgen(&z, ziel.Drucker(), ergebnis);
        return true;
    }
    if (abbrechen->load()) {
        if (ergebnis.Zurueckgezogen)
            return false;
        throw std::runtime_error(
            TZeichnen::tr("Printing was cancelled, but the job could not be withdrawn "
                          "from the printer \"%1\": it may still print part of the "
                          "pages.")
                .arg(ziel.Drucker())
                .toStdString());
    }
    throw std::runtime_error(Auftragsmeldung(ziel.Drucker(), ergebnis).toStdString());
}

// One print run onto ziel through the page's print run, with the window's progress and
// messages; then, for a printer, the job sent.
bool Drucklauf(TZeichnen& z, TDruckziel& ziel, int verschiedeneBlaetter, int exemplare,
               bool blattnummern, bool loesungsblaetter) {
    const TDruckumfang umfang{verschiedeneBlaetter, exemplare, blattnummern, loesungsblaetter};
    // The preview shows the page once the run is over, not every set and layout on the way.
    const bool vorschauAn = z.PaintBox->updatesEnabled();
    z.PaintBox->setUpdatesEnabled(false);
    const auto vorschau = qScopeGuard([&] { z.PaintBox->setUpdatesEnabled(vorschauAn); });

    Fortschritt fortschritt(z, Druckseiten(umfang));
    if (!z.Dokument().Drucken(
            ziel, umfang, [&fortschritt](int gedruckt) { return fortschritt.Weiter(gedruckt); }))
        return false;
    if (ziel.IstDatei())
        return true;
    return Senden(z, ziel, fortschritt, Druckseiten(umfang));
}

QString PdfDateiDialog(QWidget* eltern) {
    QFileDialog d(eltern, TZeichnen::tr("Print into a PDF file"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(TZeichnen::tr("PDF document (*.pdf)"));
    d.setDefaultSuffix(QStringLiteral("pdf"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().constFirst();
}

// What the print dialog shows about where the sheets go.
QString Druckzieltext(const TDruckerwahl& w) {
    const QString papier = w.Papier.pageSize().name();
    if (!w.Drucker.isEmpty())
        return TZeichnen::tr("Printer: %1, paper %2").arg(w.Drucker, papier);
    if (!w.Datei.isEmpty())
        return TZeichnen::tr("PDF file: %1, paper %2").arg(w.Datei, papier);
    const QString grund = w.Grund.isEmpty() ? TZeichnen::tr("No printer is set up.") : w.Grund;
    return TZeichnen::tr("%1 The sheets go into a PDF file, paper %2.").arg(grund, papier);
}

// The print dialog's OK: prints on the printer, or into a PDF file when there is none.
void DialogDrucken(TZeichnen& z, int blaetter, int exemplare, bool nummern, bool loesungen) {
    z.DruckerlisteAbwarten();
    if (!z.Druckerwahl.Drucker.isEmpty() || !z.Druckerwahl.Datei.isEmpty()) {
        z.Print(blaetter, exemplare, nummern, loesungen);
        return;
    }
    QString datei = z.PdfDateiFragen ? z.PdfDateiFragen() : PdfDateiDialog(&z);
    if (datei.isEmpty())
        return;
    if (QFileInfo(datei).suffix().isEmpty())
        datei += QStringLiteral(".pdf");
    z.PdfDrucken(datei, blaetter, exemplare, nummern, loesungen);
}

} // namespace

namespace {

TDruckstand& Stand(TZeichnen& z) {
    if (!z.Druckstand) {
        z.Druckstand = std::make_shared<TDruckstand>();
        // A print server that wants a password asks in this window.
        AnmeldungFragen(AnmeldungImFenster(&z, [&z](QDialog& d) { return z.ModalZeigen(d); }));
        if (!z.Druckerwahl.Papier.isValid())
            z.Druckerwahl.Papier = Ortslayout();
    }
    return *z.Druckstand;
}

// Takes a search's result over: the printer to print on and its paper, unless the user chose
// a PDF file or this printer's paper in the printer settings.
void DruckerlisteAnwenden(TZeichnen& z, const TDruckerliste& liste) {
    Stand(z).Angaben = liste.Angaben;
    TDruckerwahl w = z.Druckerwahl;
    if (!w.VonHand || w.Datei.isEmpty() || !w.Drucker.isEmpty()) {
        if (!liste.Ziel.isEmpty()) {
            if (!w.VonHand || w.Drucker != liste.Ziel) {
                w.Papier = liste.Papier.value_or(Ortslayout());
                w.VonHand = false;
            }
            w.Drucker = liste.Ziel;
            w.Datei.clear();
            w.Grund.clear();
        } else {
            w = TDruckerwahl{};
            w.Papier = Ortslayout();
            w.Grund = liste.Grund;
        }
    }
    const bool neuesPapier = !w.Papier.isEquivalentTo(z.Druckerwahl.Papier) ||
                             w.Papier.orientation() != z.Druckerwahl.Papier.orientation();
    z.Druckerwahl = w;
    // The first answer also moves the preview from the sheet's own paper to the chosen one.
    Stand(z);
    if (neuesPapier || !z.Dokument().Messgeraet())
        z.SetPrinter();
    if (z.DruckDialog)
        z.DruckDialog->DruckzielZeigen(Druckzieltext(w));
}

} // namespace

void TZeichnen::SetPrinter() {
    Stand(*this);
    dokument_.PapierSetzen(Druckerwahl.Papier);
    VorschauAnordnen(); // the scroll bars follow the paper
}

void TZeichnen::DruckerSuchenNebenher() {
    TDruckstand& s = Stand(*this);
    // A search past its limit is stuck: it is left to itself, and a new one asks.
    if (s.Suche.isRunning() && Uhr::now() < s.SucheBis)
        return;
    if (DruckerVorhanden && !DruckerVorhanden()) {
        TDruckerliste keine;
        keine.Beantwortet = true;
        s.Suche = QtFuture::makeReadyFuture(keine);
    } else {
        // The printer chosen by hand is kept while it exists; otherwise the default is taken.
        const QString wunsch = Druckerwahl.VonHand ? Druckerwahl.Drucker : QString();
        const auto grenze = Suchgrenze;
        s.Suche = Nebenher([=] { return DruckerSuchen(wunsch, grenze); });
    }
    if (!s.Waechter) {
        s.Waechter = new QFutureWatcher<TDruckerliste>(this);
        connect(s.Waechter, &QFutureWatcherBase::finished, this, [this] {
            Sicher([this] { DruckerlisteAnwenden(*this, Druckstand->Waechter->result()); });
        });
    }
    s.Frisch = true;
    // The search keeps its own limit; this one holds even if the print server's library does not.
    s.SucheBis = Uhr::now() + Suchgrenze + std::chrono::seconds(1);
    s.Waechter->setFuture(s.Suche);
    if (DruckDialog && s.Suche.isRunning())
        DruckDialog->DruckzielZeigen(tr("Looking for printers ..."));
}

TDruckerliste TZeichnen::DruckerlisteAbwarten() {
    TDruckstand& s = Stand(*this);
    if (!s.Frisch)
        DruckerSuchenNebenher();
    const TDruckerliste liste = Abwarten(s.Suche, [&] {
                                    return Uhr::now() < s.SucheBis;
                                }).value_or(Zeitueberschreitung(Suchgrenze));
    s.Frisch = false;
    // Taken over here already: the watcher's signal may come only after the caller goes on.
    DruckerlisteAnwenden(*this, liste);
    return liste;
}

bool TZeichnen::PdfDrucken(const QString& datei, int verschiedeneBlaetter, int exemplare,
                           bool blattnummern, bool loesungsblaetter) {
    if (!Seite)
        return false;
    if (!Druckstand || Blatt->Drucker() != dokument_.Messgeraet())
        SetPrinter();
    if (!Seite)
        return false;
    const auto ziel = TDruckziel::InDatei(datei, Druckerwahl.Papier, Auftragsname());
    return Drucklauf(*this, *ziel, verschiedeneBlaetter, exemplare, blattnummern, loesungsblaetter);
}

bool TZeichnen::Print(int verschiedeneBlaetter, int exemplare, bool blattnummern,
                      bool loesungsblaetter) {
    if (!Seite)
        return false;
    if (Druckerwahl.Drucker.isEmpty()) {
        if (!Druckerwahl.Datei.isEmpty())
            return PdfDrucken(Druckerwahl.Datei, verschiedeneBlaetter, exemplare, blattnummern,
                              loesungsblaetter);
        throw std::runtime_error(tr("There is no printer to print on.").toStdString());
    }
    if (!Druckstand || Blatt->Drucker() != dokument_.Messgeraet())
        SetPrinter();
    if (!Seite)
        return false;
    const auto ziel =
        TDruckziel::AufDrucker(Druckerwahl.Drucker, Druckerwahl.Papier, Auftragsname());
    return Drucklauf(*this, *ziel, verschiedeneBlaetter, exemplare, blattnummern, loesungsblaetter);
}

QString TZeichnen::Auftragsname() const {
    if (dokument_.Dateiname.isEmpty())
        return QStringLiteral("Ziffernkorb");
    return QStringLiteral("Ziffernkorb - ") + QFileInfo(dokument_.Dateiname).fileName();
}

int TZeichnen::Druckereinstellungen() {
    const TDruckerliste liste = DruckerlisteAbwarten();
    if (!liste.Beantwortet) {
        // The system dialog asks the server itself, on this thread and without a limit.
        FehlerZeigen(tr("%1 The printer settings can be shown once the print server answers.")
                         .arg(liste.Grund));
        return 1;
    }
    QPrinter drucker(QPrinter::HighResolution);
    if (!Druckerwahl.Drucker.isEmpty()) {
        drucker.setPrinterName(Druckerwahl.Drucker);
    } else {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(Druckerwahl.Datei);
    }
    if (!drucker.setPageLayout(Druckerwahl.Papier)) {
        drucker.setPageSize(Druckerwahl.Papier.pageSize());
        drucker.setPageOrientation(Druckerwahl.Papier.orientation());
    }
    drucker.setDocName(Auftragsname());
    QPrintDialog dialog(&drucker, this);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog only chooses; the print dialog's OK prints.
    if (auto* knoepfe = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = knoepfe->button(QDialogButtonBox::Ok))
            ok->setText(tr("OK"));
    if (ModalZeigen(dialog) != QDialog::Accepted)
        return 1;
    TDruckerwahl w;
    w.VonHand = true;
    if (drucker.outputFormat() == QPrinter::PdfFormat)
        w.Datei = drucker.outputFileName();
    else
        w.Drucker = drucker.printerName();
    w.Papier = drucker.pageLayout();
    Druckerwahl = w;
    if (DruckDialog)
        DruckDialog->DruckzielZeigen(Druckzieltext(w));
    return std::max(1, drucker.copyCount());
}

void TZeichnen::BDruckenClick() {
    Stand(*this);
    if (!DruckDialog) {
        TDruckAufrufe aufrufe;
        aufrufe.Druckereinstellungen = [this] {
            int kopien = 1;
            Melden(*this, [&] { kopien = Druckereinstellungen(); });
            return kopien;
        };
        aufrufe.SetPrinter = [this] { Melden(*this, [this] { SetPrinter(); }); };
        aufrufe.Print = [this](int blaetter, int exemplare, bool nummern, bool loesungen) {
            Melden(*this,
                   [=, this] { DialogDrucken(*this, blaetter, exemplare, nummern, loesungen); });
        };
        DruckDialog = new TFDrucken(std::move(aufrufe), this);
    }
    // Which printers there are is asked anew for every print.
    DruckDialog->DruckzielZeigen(Druckzieltext(Druckerwahl));
    Melden(*this, [this] { DruckerSuchenNebenher(); });
    ModalZeigen(*DruckDialog);
}

void TZeichnen::Kopieren1Click() {
    if (!KopierHinweisGezeigt) {
        ZufallUhrzeitStart();
        if (Zufall(20) == 5) {
            if (fenster_.Info)
                ModalZeigen(*fenster_.Info);
            KopierHinweisGezeigt = true;
        }
    }
    const TKopie kopie = Blatt->Kopieren([this](QPainter& p) { PaintBoxPaint(p); });
    auto* daten = new QMimeData;
    daten->setData(QStringLiteral("image/svg+xml"), kopie.Svg);
    daten->setImageData(kopie.Bild);
    QGuiApplication::clipboard()->setMimeData(daten);
}
