// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eingabesitz.h"

#include <QByteArray>

#include <wayland-client.h>

namespace {

// Whether the platform Qt will take may be Wayland: asked for, or left to Qt on a desktop that
// offers a Wayland display.
bool WaylandMoeglich() {
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    if (!plattform.isEmpty())
        return plattform.contains("wayland");
    return !qgetenv("WAYLAND_DISPLAY").isEmpty() || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

void Global(void* daten, wl_registry*, uint32_t, const char* schnittstelle, uint32_t) {
    *static_cast<QStringList*>(daten) << QString::fromLatin1(schnittstelle);
}

void GlobalWeg(void*, wl_registry*, uint32_t) {}

} // namespace

QStringList WaylandSchnittstellen() {
    // A socket handed down (WAYLAND_SOCKET) serves one connection only: Qt's.
    if (!WaylandMoeglich() || !qgetenv("WAYLAND_SOCKET").isEmpty())
        return {};
    wl_display* anzeige = wl_display_connect(nullptr);
    if (!anzeige)
        return {};
    QStringList schnittstellen;
    wl_registry* verzeichnis = wl_display_get_registry(anzeige);
    static const wl_registry_listener hoerer = {Global, GlobalWeg};
    wl_registry_add_listener(verzeichnis, &hoerer, &schnittstellen);
    if (wl_display_roundtrip(anzeige) < 0)
        schnittstellen.clear();
    wl_registry_destroy(verzeichnis);
    wl_display_disconnect(anzeige);
    return schnittstellen;
}

bool WaylandOhneSitz() {
    const QStringList schnittstellen = WaylandSchnittstellen();
    return !schnittstellen.isEmpty() &&
           !schnittstellen.contains(QString::fromLatin1(wl_seat_interface.name));
}

void EingabemethodeWaehlen() {
    if (qEnvironmentVariableIsSet("QT_IM_MODULE"))
        return;
    if (WaylandOhneSitz())
        qputenv("QT_IM_MODULE", "compose");
}
