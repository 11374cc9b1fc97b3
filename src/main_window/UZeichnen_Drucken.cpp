// Printing several sheets with copies, solution sheets and sheet numbers, the print dialog's
// side of the main window, and the page as a picture on the clipboard.

#include "UZeichnen.h"

#include "Druckziel.h"
#include "UDrucken.h"
#include "UInfo.h"
#include "Vorschau.h"
#include "Zufall.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QScopeGuard>

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

namespace {

// How many tries a new problem set gets to come out in the first sheet's rows and columns.
constexpr int FormVersuche = 50;

// Thrown between two pages when the user cancelled the run.
struct Abgebrochen {};

// Shows a failed print step to the user instead of letting it escape into the dialog.
void Melden(TZeichnen& z, const std::function<void()>& schritt) {
    try {
        schritt();
    } catch (const std::exception& e) {
        z.FehlerZeigen(QString::fromUtf8(e.what()));
    } catch (...) {
        z.FehlerZeigen(QStringLiteral("Printing failed because of an unexpected error."));
    }
}

// Tells the progress of a run and asks whether to go on: the window's replacement when set,
// otherwise a progress dialog while the window is shown and the run has several pages.
class Fortschritt {
public:
    Fortschritt(TZeichnen& z, int gesamt) : z_(z), gesamt_(gesamt) {}

    bool Weiter(int gedruckt) {
        if (z_.Druckfortschritt)
            return z_.Druckfortschritt(gedruckt, gesamt_);
        if (!z_.isVisible() || gesamt_ < 2)
            return true;
        if (!dialog_) {
            dialog_ = std::make_unique<QProgressDialog>(QStringLiteral("Printing ..."),
                                                        QStringLiteral("Cancel"), 0, gesamt_, &z_);
            dialog_->setWindowTitle(QStringLiteral("Print"));
            dialog_->setWindowModality(Qt::ApplicationModal);
        }
        if (gedruckt < gesamt_)
            dialog_->setLabelText(
                QStringLiteral("Printing page %1 of %2 ...").arg(gedruckt + 1).arg(gesamt_));
        dialog_->setValue(gedruckt); // a modal progress dialog takes the Cancel click here
        return !dialog_->wasCanceled();
    }

private:
    TZeichnen& z_;
    int gesamt_;
    std::unique_ptr<QProgressDialog> dialog_;
};

QString PdfDateiDialog(QWidget* eltern) {
    QFileDialog d(eltern, QStringLiteral("Print into a PDF file"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(QStringLiteral("PDF document (*.pdf)"));
    d.setDefaultSuffix(QStringLiteral("pdf"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().constFirst();
}

// The print dialog's OK: prints on the printer, or into a PDF file when there is none.
void DialogDrucken(TZeichnen& z, int blaetter, int exemplare, bool nummern, bool loesungen) {
    const bool vorhanden =
        z.DruckerVorhanden ? z.DruckerVorhanden() : !QPrinterInfo::availablePrinters().isEmpty();
    if (vorhanden) {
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

QPrinter& TZeichnen::Drucker() {
    if (!DruckerObjekt) {
        DruckerObjekt = std::make_shared<QPrinter>(QPrinter::HighResolution);
        if (DruckerObjekt->outputFormat() == QPrinter::PdfFormat)
            DruckerObjekt->setPageSize(TBlatt::StandardPapier());
    }
    return *DruckerObjekt;
}

void TZeichnen::SetPrinter() {
    Blatt->DruckerSetzen(&Drucker());
    Blatt->Anpassen(); // the paper may have changed size, and the scroll bars with it
    VorschauAnordnen();
    Seitenmetrik();
}

bool TZeichnen::PdfDrucken(const QString& datei, int verschiedeneBlaetter, int exemplare,
                           bool blattnummern, bool loesungsblaetter) {
    QPrinter& drucker = Drucker();
    const QPrinter::OutputFormat format = drucker.outputFormat();
    const QString vorher = drucker.outputFileName();
    // The printer the user chose stays chosen for the next print.
    const auto zurueck = qScopeGuard([&] {
        if (format != QPrinter::PdfFormat)
            drucker.setOutputFormat(format);
        drucker.setOutputFileName(vorher);
    });
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    SetPrinter();
    return Print(verschiedeneBlaetter, exemplare, blattnummern, loesungsblaetter);
}

bool TZeichnen::Print(int verschiedeneBlaetter, int exemplare, bool blattnummern,
                      bool loesungsblaetter) {
    if (!Seite)
        return false;
    QPrinter& drucker = Drucker();
    if (Blatt->Drucker() != &drucker)
        SetPrinter();
    if (!Seite)
        return false;
    verschiedeneBlaetter = std::max(1, verschiedeneBlaetter);
    exemplare = std::max(1, exemplare);
    const std::int32_t z0 = Seite->Zeilenzahl;
    const std::int32_t s0 = Seite->Spaltenzahl;

    TDruckziel ziel(drucker);
    if (!Blatt->DruckBeginnen())
        throw std::runtime_error(QStringLiteral("Printing on %1 could not begin.")
                                     .arg(ziel.Bezeichnung())
                                     .toStdString());
    bool fertig = false;
    const auto beenden = qScopeGuard([&] {
        if (!fertig)
            drucker.abort(); // a printer drops what it was sent; a temporary file just goes
        Blatt->DruckBeenden();
    });

    // The preview shows the page once the run is over, not every set and layout on the way.
    const bool vorschauAn = PaintBox->updatesEnabled();
    PaintBox->setUpdatesEnabled(false);
    const auto vorschau = qScopeGuard([&] { PaintBox->setUpdatesEnabled(vorschauAn); });

    Fortschritt fortschritt(*this, verschiedeneBlaetter * (exemplare + (loesungsblaetter ? 1 : 0)));
    int gedruckt = 0;
    const auto seiteDrucken = [&] {
        if (gedruckt > 0 && !fortschritt.Weiter(gedruckt))
            throw Abgebrochen{};
        Blatt->SeiteDrucken([this](QPainter& p) { PaintBoxPaint(p); });
        ++gedruckt;
    };
    const auto nummer = [&](std::int32_t n) {
        if (Seite)
            Seite->Blattnummer = n;
    };

    try {
        for (int i = 1; i <= verschiedeneBlaetter; ++i) {
            for (int k = 1; k <= exemplare; ++k) {
                const auto ohneNummer = qScopeGuard([&] { nummer(-1); });
                if (loesungsblaetter && k == exemplare) {
                    // The solution sheet: the answers written in, then the setting as it was.
                    const bool vorher = CBLoesungaufPlatzhalter->isChecked();
                    const auto zurueck =
                        qScopeGuard([&] { CBLoesungaufPlatzhalter->setChecked(vorher); });
                    CBLoesungaufPlatzhalter->setChecked(true);
                    if (blattnummern)
                        nummer(i);
                    seiteDrucken();
                }
                if (blattnummern && !loesungsblaetter)
                    nummer(i);
                seiteDrucken();
            }
            if (verschiedeneBlaetter >= 2) {
                for (int versuch = 0; versuch < FormVersuche; ++versuch) {
                    BNeueAufgabeClick();
                    if (Seite && Seite->Zeilenzahl == z0 && Seite->Spaltenzahl == s0)
                        break;
                }
            }
        }
    } catch (const Abgebrochen&) {
        return false;
    } catch (const std::exception& e) {
        QString grund = QString::fromUtf8(e.what());
        if (!grund.endsWith(QLatin1Char('.')))
            grund += QLatin1Char('.');
        throw std::runtime_error(QStringLiteral("Printing on %1 stopped: %2")
                                     .arg(ziel.Bezeichnung(), grund)
                                     .toStdString());
    }
    fortschritt.Weiter(gedruckt);
    fertig = true;
    Blatt->DruckBeenden();
    ziel.Uebernehmen();
    return true;
}

void TZeichnen::BDruckenClick() {
    if (!DruckDialog) {
        TDruckAufrufe aufrufe;
        aufrufe.Druckereinstellungen = [this] {
            Melden(*this, [this] {
                QPrintDialog d(&Drucker(), this);
                ModalZeigen(d);
            });
        };
        aufrufe.SetPrinter = [this] { Melden(*this, [this] { SetPrinter(); }); };
        aufrufe.Print = [this](int blaetter, int exemplare, bool nummern, bool loesungen) {
            Melden(*this,
                   [=, this] { DialogDrucken(*this, blaetter, exemplare, nummern, loesungen); });
        };
        DruckDialog = new TFDrucken(std::move(aufrufe), this);
    }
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
