#include "Standarddatei.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr const char* Standardname = "Standard.zkb";

} // namespace

QString StandardeinstellungenDatei() {
    const QString konfiguration =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (konfiguration.isEmpty())
        return QCoreApplication::applicationDirPath() + QLatin1Char('/') +
               QLatin1String(Standardname);
    return konfiguration + QStringLiteral("/ziffernkorb/") + QLatin1String(Standardname);
}

QString StartStandarddatei() {
    const QString eigene = StandardeinstellungenDatei();
    if (QFileInfo::exists(eigene))
        return eigene;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(Standardname);
}
