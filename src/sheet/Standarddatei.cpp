// SPDX-License-Identifier: GPL-3.0-or-later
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
    // The user's folder comes first in Qt's list too; the system's follow in their order.
    const QString schule =
        QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                               QStringLiteral("ziffernkorb/") + QLatin1String(Standardname));
    if (!schule.isEmpty())
        return schule;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(Standardname);
}
