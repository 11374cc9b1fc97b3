#include "Druckziel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <stdexcept>

namespace {

// Every run draws at this many dots per inch; texts are measured at it, so layouts agree.
constexpr int Aufloesung = 1200;

QString tr(const char* text) {
    return QCoreApplication::translate("TDruckziel", text);
}

[[noreturn]] void Nichtschreibbar(const QString& datei, const QString& grund) {
    throw std::runtime_error(
        tr("The file \"%1\" could not be written: %2.").arg(datei, grund).toStdString());
}

} // namespace

std::unique_ptr<QPdfWriter> PdfGeraet(QIODevice* ausgabe, const QPageLayout& papier) {
    auto geraet = std::make_unique<QPdfWriter>(ausgabe);
    geraet->setResolution(Aufloesung);
    geraet->setPageLayout(papier);
    geraet->setCreator(QStringLiteral("Ziffernkorb"));
    return geraet;
}

TDruckziel::TDruckziel(QString datei, QString drucker, std::unique_ptr<QFileDevice> ausgabe,
                       const QPageLayout& papier, const QString& titel)
    : datei_(std::move(datei)), drucker_(std::move(drucker)), ausgabe_(std::move(ausgabe)),
      geraet_(PdfGeraet(ausgabe_.get(), papier)) {
    geraet_->setTitle(titel);
}

TDruckziel::~TDruckziel() {
    // The writer goes first: it must not touch the file while that is thrown away.
    geraet_.reset();
    if (auto* datei = qobject_cast<QSaveFile*>(ausgabe_.get()))
        datei->cancelWriting();
}

std::unique_ptr<TDruckziel> TDruckziel::InDatei(const QString& datei, const QPageLayout& papier,
                                                const QString& titel) {
    if (QFileInfo(datei).isDir())
        Nichtschreibbar(datei, tr("it is a folder"));
    auto ausgabe = std::make_unique<QSaveFile>(datei);
    if (!ausgabe->open(QIODevice::WriteOnly))
        Nichtschreibbar(datei, ausgabe->errorString());
    return std::unique_ptr<TDruckziel>(
        new TDruckziel(datei, QString(), std::move(ausgabe), papier, titel));
}

std::unique_ptr<TDruckziel>
TDruckziel::AufDrucker(const QString& drucker, const QPageLayout& papier, const QString& titel) {
    auto ausgabe = std::make_unique<QTemporaryFile>(
        QDir::temp().filePath(QStringLiteral("ziffernkorb-XXXXXX.pdf")));
    if (!ausgabe->open())
        throw std::runtime_error(tr("The pages for the printer \"%1\" could not be kept in a "
                                    "temporary file: %2.")
                                     .arg(drucker, ausgabe->errorString())
                                     .toStdString());
    QString name = ausgabe->fileName();
    return std::unique_ptr<TDruckziel>(
        new TDruckziel(std::move(name), drucker, std::move(ausgabe), papier, titel));
}

void TDruckziel::Abschliessen() {
    if (auto* datei = qobject_cast<QSaveFile*>(ausgabe_.get())) {
        // commit fails when any write failed, and only then keeps the old file.
        if (!datei->commit())
            Nichtschreibbar(datei_, datei->errorString());
        return;
    }
    if (!ausgabe_->flush() || ausgabe_->error() != QFileDevice::NoError)
        throw std::runtime_error(tr("The pages for the printer \"%1\" could not be kept in a "
                                    "temporary file: %2.")
                                     .arg(drucker_, ausgabe_->errorString())
                                     .toStdString());
}

QString TDruckziel::Zwischendatei() const {
    return IstDatei() ? QString() : datei_;
}

QString TDruckziel::Bezeichnung() const {
    if (IstDatei())
        return tr("the file \"%1\"").arg(datei_);
    return tr("the printer \"%1\"").arg(drucker_);
}
