#include "Druckziel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

[[noreturn]] void Nichtschreibbar(const QString& datei, const QString& grund) {
    throw std::runtime_error(QStringLiteral("The file \"%1\" could not be written: %2.")
                                 .arg(datei, grund)
                                 .toStdString());
}

} // namespace

TDruckziel::TDruckziel(QPrinter& drucker) : drucker_(drucker) {
    if (drucker_.outputFormat() != QPrinter::PdfFormat)
        return;
    datei_ = drucker_.outputFileName();
    if (datei_.isEmpty())
        throw std::runtime_error("No file was named for the PDF output.");
    const QFileInfo info(datei_);
    if (info.isDir())
        Nichtschreibbar(datei_, QStringLiteral("it is a folder"));
    zwischen_ = std::make_unique<QTemporaryFile>(
        info.dir().filePath(QStringLiteral(".%1-XXXXXX.part").arg(info.fileName())));
    if (!zwischen_->open())
        Nichtschreibbar(datei_, zwischen_->errorString());
    zwischen_->close(); // the printer opens it by name; the file stays until taken over
    drucker_.setOutputFileName(zwischen_->fileName());
}

TDruckziel::~TDruckziel() {
    if (!datei_.isEmpty())
        drucker_.setOutputFileName(datei_);
}

void TDruckziel::Uebernehmen() {
    if (!zwischen_)
        return;
    // The temporary file is private to its owner; the finished one reads like any other
    // file the user saves, or keeps the rights of the file it replaces.
    const QFileDevice::Permissions rechte =
        QFile::exists(datei_)
            ? QFile::permissions(datei_)
            : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    zwischen_->setPermissions(rechte);
    std::error_code fehler;
    std::filesystem::rename(QFile::encodeName(zwischen_->fileName()).toStdString(),
                            QFile::encodeName(datei_).toStdString(), fehler);
    if (fehler)
        Nichtschreibbar(datei_, QString::fromStdString(fehler.message()));
    zwischen_->setAutoRemove(false);
    zwischen_.reset();
}

QString TDruckziel::Bezeichnung() const {
    if (IstDatei())
        return QStringLiteral("the file \"%1\"").arg(datei_);
    return QStringLiteral("the printer \"%1\"").arg(drucker_.printerName());
}
