#include "Main.h"
#include "UAufgbearbeiten.h"
#include "UInfo.h"
#include "UNummerierung.h"
#include "UUeberschrift.h"
#include "UZeichnen.h"
#include "Version.h"

#include <QApplication>
#include <QScreen>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ziffernkorb"));
    QApplication::setApplicationDisplayName(QLatin1String(Version::Anwendungstitel));

    // The windows in their start-up order, each hidden; the main window comes first.
    auto zeichnen = std::make_unique<TZeichnen>();
    auto hauptformular = std::make_unique<TMainForm>(zeichnen.get());
    auto* info = new TFInfo(zeichnen.get());
    auto* ueberschrift = new TFUeberschrift(zeichnen.get());
    auto* nummerierung = new TFNummerierung(NummerText, zeichnen.get());
    auto* editAufgabe = new TFEditAufgabe(zeichnen.get());
    zeichnen->FensterSetzen({hauptformular.get(), info, ueberschrift, nummerierung, editAufgabe});

    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        zeichnen->move(schirm->availableGeometry().center() - zeichnen->rect().center());
    QObject::connect(zeichnen.get(), &TZeichnen::Geschlossen, &app, &QApplication::quit);
    // Showing the main window runs the settings check and lays out the first page.
    zeichnen->show();
    const int ergebnis = QApplication::exec();

    // The main window's page draws from the settings window's generator: it goes first.
    hauptformular->HauptfensterSetzen(nullptr);
    zeichnen.reset();
    hauptformular.reset();
    return ergebnis;
}
