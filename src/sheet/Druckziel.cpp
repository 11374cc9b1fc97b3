// SPDX-License-Identifier: GPL-3.0-or-later
#include "Druckziel.h"

#include "Dateizugriff.h"
#include "Uebersetzt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <stdexcept>
#include <string>

namespace {

// Every run draws at this many dots per inch; texts are measured at it, so layouts agree.
constexpr int Aufloesung = 1200;

[[noreturn]] void Nichtschreibbar(const QString& datei, const QString& grund) {
    throw std::runtime_error(
        QCoreApplication::translate("TDruckziel", "The file \"%1\" could not be written: %2.")
            .arg(datei, grund)
            .toStdString());
}

// Hands what the PDF writer writes to the program's one all-or-nothing file writer. The
// writer hands over every object and line on its own; they go on in pieces of a good size,
// not as a system call each. A failed write is still said: the file writer remembers it and
// its end fails.
class TAusgabeGeraet : public QIODevice {
public:
    explicit TAusgabeGeraet(TAusgabe& ausgabe) : ausgabe_(ausgabe) {
        puffer_.reserve(Stueck);
        open(QIODevice::WriteOnly);
    }
    // Passes on what is still held.
    bool Leeren() {
        const bool ok = puffer_.empty() || ausgabe_.Schreiben(puffer_);
        puffer_.clear();
        return ok;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* daten, qint64 laenge) override {
        puffer_.append(daten, std::size_t(laenge));
        if (puffer_.size() >= Stueck && !Leeren())
            return -1;
        return laenge;
    }

private:
    static constexpr std::size_t Stueck = 64 * 1024;
    TAusgabe& ausgabe_;
    std::string puffer_;
};

} // namespace

std::unique_ptr<QPdfWriter> PdfGeraet(QIODevice* ausgabe, const QPageLayout& papier) {
    auto geraet = std::make_unique<QPdfWriter>(ausgabe);
    geraet->setResolution(Aufloesung);
    geraet->setPageLayout(papier);
    geraet->setCreator(QStringLiteral("Ziffernkorb"));
    return geraet;
}

TDruckziel::TDruckziel(QString datei, QString drucker, std::unique_ptr<QIODevice> ausgabe,
                       const QPageLayout& papier, const QString& titel)
    : datei_(std::move(datei)), drucker_(std::move(drucker)), ausgabe_(std::move(ausgabe)),
      geraet_(PdfGeraet(ausgabe_.get(), papier)) {
    geraet_->setTitle(titel);
}

TDruckziel::~TDruckziel() {
    // The writer goes first: it must not touch the file while that is thrown away (an
    // unfinished TAusgabe discards its temporary file and keeps the old one).
    geraet_.reset();
}

std::unique_ptr<TDruckziel> TDruckziel::InDatei(const QString& datei, const QPageLayout& papier,
                                                const QString& titel) {
    if (QFileInfo(datei).isDir())
        Nichtschreibbar(datei, QCoreApplication::translate("TDruckziel", "it is a folder"));
    return InAusgabe(QFile::encodeName(datei).toStdString(), datei, papier, titel);
}

std::unique_ptr<TDruckziel> TDruckziel::InAusgabe(const std::string& pfad, const QString& anzeige,
                                                  const QPageLayout& papier, const QString& titel) {
    auto schreiber = std::make_unique<TAusgabe>(pfad);
    if (!schreiber->Oeffnen())
        throw std::runtime_error(Uebersetzt(schreiber->Fehler()).toStdString());
    auto geraet = std::make_unique<TAusgabeGeraet>(*schreiber);
    std::unique_ptr<TDruckziel> ziel(
        new TDruckziel(anzeige, QString(), std::move(geraet), papier, titel));
    ziel->datei_ausgabe_ = std::move(schreiber);
    return ziel;
}

std::unique_ptr<TDruckziel>
TDruckziel::AufDrucker(const QString& drucker, const QPageLayout& papier, const QString& titel) {
    auto ausgabe = std::make_unique<QTemporaryFile>(
        QDir::temp().filePath(QStringLiteral("ziffernkorb-XXXXXX.pdf")));
    if (!ausgabe->open())
        throw std::runtime_error(
            QCoreApplication::translate("TDruckziel",
                                        "The pages for the printer \"%1\" could not be kept in a "
                                        "temporary file: %2.")
                .arg(drucker, ausgabe->errorString())
                .toStdString());
    QString name = ausgabe->fileName();
    return std::unique_ptr<TDruckziel>(
        new TDruckziel(std::move(name), drucker, std::move(ausgabe), papier, titel));
}

void TDruckziel::Abschliessen() {
    if (datei_ausgabe_) {
        // Fails when any write failed, and only then keeps the old file.
        static_cast<TAusgabeGeraet*>(ausgabe_.get())->Leeren();
        if (!datei_ausgabe_->Abschliessen())
            throw std::runtime_error(Uebersetzt(datei_ausgabe_->Fehler()).toStdString());
        return;
    }
    auto* zwischen = static_cast<QFileDevice*>(ausgabe_.get());
    if (!zwischen->flush() || zwischen->error() != QFileDevice::NoError)
        throw std::runtime_error(
            QCoreApplication::translate("TDruckziel",
                                        "The pages for the printer \"%1\" could not be kept in a "
                                        "temporary file: %2.")
                .arg(drucker_, zwischen->errorString())
                .toStdString());
}

QString TDruckziel::Zwischendatei() const {
    return IstDatei() ? QString() : datei_;
}

QString TDruckziel::Bezeichnung() const {
    if (IstDatei())
        return QCoreApplication::translate("TDruckziel", "the file \"%1\"").arg(datei_);
    return QCoreApplication::translate("TDruckziel", "the printer \"%1\"").arg(drucker_);
}
