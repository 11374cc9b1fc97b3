// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stapel.h"

#include "Arbeitsblatt.h"
#include "Dateizugriff.h"
#include "Drucklauf.h"
#include "Druckziel.h"
#include "Papier.h"
#include "Seitendatei.h"
#include "Sprache.h"
#include "Standarddatei.h"
#include "UGSAufgabe.h"
#include "USeite.h"
#include "Uebersetzt.h"
#include "Version.h"
#include "Vorlagen.h"
#include "Zufall.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <new>
#include <unistd.h>

namespace {

void Meldung(const QString& satz) {
    std::fprintf(stderr, "ziffernkorb: %s\n", satz.toLocal8Bit().constData());
}

// The name of a file as the user gave it, for messages ("-" is standard output or input).
QString Anzeigename(const std::string& pfad, bool eingabe = false) {
    if (pfad == "-")
        return eingabe ? QCoreApplication::translate("Stapel", "standard input")
                       : QCoreApplication::translate("Stapel", "standard output");
    return QString::fromLocal8Bit(pfad.c_str());
}

// Ends a TAusgabe: true when everything reached its place, else the reason is said.
bool Abschliessen(TAusgabe& ausgabe) {
    if (ausgabe.Abschliessen())
        return true;
    Meldung(Uebersetzt(ausgabe.Fehler()));
    return false;
}

// Writes text to standard output, checked to the end.
bool Ausgeben(std::string_view text) {
    TAusgabe aus("-");
    if (aus.Oeffnen())
        aus.Schreiben(text);
    return Abschliessen(aus);
}

// The preview at zoom percent: the whole paper with the grey border the preview scrolls to
// on every side, drawn by the one paint routine.
bool BildSchreiben(TArbeitsblatt& w, const std::string& datei, int zoom) {
    const QImage bild = w.Vorschaubild(zoom);
    if (bild.isNull())
        throw std::bad_alloc(); // how Qt says that the image's memory could not be had
    // Encoded in memory first: the encoder's own words on a failed write ("libpng error: Write
    // Error", "Unknown error") would say less than the writer's sentence.
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    TAusgabe ausgabe(datei);
    if (!QImageWriter(&png, "png").write(bild))
        ausgabe.Scheitern(
            TMeldung("Stapel", QT_TRANSLATE_NOOP("Stapel", "the image could not be encoded")));
    else if (ausgabe.Oeffnen())
        ausgabe.Schreiben(std::string_view(png.data().constData(), png.data().size()));
    return Abschliessen(ausgabe);
}

// Prints straight into the checked writer of the target: a file is replaced only once the
// whole run is written, and standard output, a FIFO or a device get it as it is drawn.
bool PdfSchreiben(TArbeitsblatt& w, const TBefehl& b) {
    // Measured from now on on a writer of the resolution every print run uses.
    w.PapierSetzen(w.Papier());
    const bool terminal = isatty(fileno(stderr));
    const int gesamt = Druckseiten({b.Blaetter, b.Exemplare, b.Blattnummern, b.Loesungsblaetter});
    const auto weiter = [terminal, gesamt](int gedruckt) {
        if (terminal)
            std::fprintf(stderr, "\r%s",
                         QCoreApplication::translate("Stapel", "Printed %1 of %2 pages")
                             .arg(gedruckt)
                             .arg(gesamt)
                             .toLocal8Bit()
                             .constData());
        return true;
    };
    bool ok = false;
    try {
        const auto ziel = TDruckziel::InAusgabe(b.Ausgabe, Anzeigename(b.Ausgabe), w.Papier(),
                                                QStringLiteral("Ziffernkorb"));
        ok =
            w.Drucken(*ziel, {b.Blaetter, b.Exemplare, b.Blattnummern, b.Loesungsblaetter}, weiter);
        if (!ok)
            Meldung(QCoreApplication::translate("Stapel", "Could not write \"%1\": %2.")
                        .arg(Anzeigename(b.Ausgabe),
                             QCoreApplication::translate("Stapel", "there is no page to print")));
    } catch (const std::exception& e) {
        Meldung(QString::fromUtf8(e.what()));
    }
    if (terminal)
        std::fprintf(stderr, "\r%*s\r", 40, "");
    return ok;
}

// Saves the worksheet as File > Save does, through the checked writer of the target.
bool Speichern(const TArbeitsblatt& w, const std::string& ziel) {
    const std::string bytes = serialize(w.Datei());
    if (const std::optional<QString> f = ZuGross(Anzeigename(ziel), bytes.size())) {
        Meldung(*f);
        return false;
    }
    TAusgabe ausgabe(ziel);
    if (ausgabe.Oeffnen())
        ausgabe.Schreiben(bytes);
    return Abschliessen(ausgabe);
}

// A worksheet named by bytes that Qt's file names cannot carry (not valid in the locale's
// encoding), or standard input, is opened by descriptor and read through its /proc name.
struct TEingabe {
    QString Name;    // what DateiOeffnen is given
    QString Anzeige; // what messages show instead
    int Fd = -1;
    ~TEingabe() {
        if (Fd > 0)
            ::close(Fd);
    }
};

bool EingabeVorbereiten(const std::string& pfad, TEingabe& e) {
    e.Anzeige = Anzeigename(pfad, true);
    if (pfad == "-") {
        e.Name = QStringLiteral("/proc/self/fd/0");
        return true;
    }
    const QString name = QFile::decodeName(QByteArray::fromStdString(pfad));
    if (QFile::encodeName(name).toStdString() == pfad) {
        e.Name = e.Anzeige = name;
        return true;
    }
    e.Fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (e.Fd < 0) {
        const int fehler = errno;
        Meldung(QCoreApplication::translate("Stapel", "Could not open \"%1\": %2")
                    .arg(e.Anzeige,
                         fehler == ENOENT
                             ? QCoreApplication::translate("Stapel", "there is no such file.")
                             : QCoreApplication::translate("Stapel", "the file cannot be read.")));
        return false;
    }
    e.Name = QStringLiteral("/proc/self/fd/%1").arg(e.Fd);
    return true;
}

// Opens the worksheet the command names (the default settings without one) into w, as the
// window's start does. Returns 0, or the exit status of a run that ends here, said.
int Oeffnen(TArbeitsblatt& w, const TBefehl& b) {
    TEingabe eingabe;
    if (b.Datei && !EingabeVorbereiten(*b.Datei, eingabe))
        return 1;
    const QString datei = b.Datei ? eingabe.Name : StartStandarddatei();
    const TArbeitsblattGelesen gelesen = ArbeitsblattLesen(datei, w.Blatt, w.Seitenwahl());
    if (gelesen.Datei) {
        w.Anwenden(*gelesen.Datei);
        if (QString hinweis = EndeHinweis(datei, *gelesen.Datei, w.Seite.get()); !hinweis.isEmpty())
            Meldung(b.Datei ? hinweis.replace(eingabe.Name, eingabe.Anzeige) : hinweis);
    } else if (b.Datei || gelesen.Status != TArbeitsblattGelesen::NichtLesbar) {
        // Without a named file, a missing default-settings file leaves the built-in defaults.
        QString satz = gelesen.Fehler;
        if (b.Datei)
            satz.replace(eingabe.Name, eingabe.Anzeige);
        Meldung(satz);
        return 1;
    }
    return 0;
}

// Starts w from the ready-made worksheet name; an unknown name is a usage error.
int VorlageAnwenden(TArbeitsblatt& w, const std::string& name) {
    const TVorlage* v = VorlageNachName(name);
    if (!v) {
        Meldung(
            QCoreApplication::translate(
                "Stapel", "There is no ready-made worksheet \"%1\"; --template list names them.")
                .arg(QString::fromLocal8Bit(name.c_str())));
        return 2;
    }
    w.VorlageAnwenden(*v);
    return 0;
}

} // namespace

void StapelblattEinrichten(TArbeitsblatt& w, const QPageSize& papier,
                           QPageLayout::Orientation lage) {
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        w.Blatt.SchirmDpiSetzen(schirm->logicalDotsPerInchX());
    // The paper first: the first page is drawn on it, so that how many problems it takes, and
    // with them the numbers a seed gives, never depend on the locale's paper. It is the paper
    // the window lays out on when no printer is chosen, turned as the printer settings turn it.
    w.PapierSetzen(Papierlayout(papier, lage));
    w.Pruefen();
    w.NeueAufgaben();
}

QString AufgabenListe(const TSeite* seite) {
    QString text;
    if (!seite)
        return text;
    int gruppe = 0;
    for (const TSeite::TGezeigteZeile& z : seite->GezeigteZeilen()) {
        // Groups stand apart by a blank line.
        if (z.Gruppe != gruppe && !text.isEmpty())
            text += QLatin1Char('\n');
        gruppe = z.Gruppe;
        for (int s = 0; s < z.Spalten; ++s)
            text += AufgabeAlsZeile(z.Zeile->Aufgabenliste[s]->Daten) + QLatin1Char('\n');
    }
    return text;
}

QString AufgabeAlsZeile(const TGSAufgabe& a) {
    if (!a.Meldung.empty())
        return QCoreApplication::translate("Stapel", "Error! ") +
               Uebersetzt(a.Meldungsvorlage.Wert());
    const auto zahl = [&](std::int32_t wert, TPlatzhalterPos stelle) {
        const QString t = QString::number(wert);
        return a.PlatzhalterPos == stelle ? QLatin1Char('[') + t + QLatin1Char(']') : t;
    };
    QString ergebnis = QString::number(a.Ergebnis);
    if (a.Rest != 0)
        ergebnis += QStringLiteral(" R ") + QString::number(a.Rest);
    if (a.PlatzhalterPos == TPlatzhalterPos::Ergebnis)
        ergebnis = QLatin1Char('[') + ergebnis + QLatin1Char(']');
    return zahl(a.Operand1, TPlatzhalterPos::Operand1) + QLatin1Char(' ') +
           QLatin1String(Rechenzeichen(a.Rechenart)) + QLatin1Char(' ') +
           zahl(a.Operand2, TPlatzhalterPos::Operand2) + QStringLiteral(" = ") + ergebnis;
}

int StapelAusfuehren(const TBefehl& b) {
    QGuiApplication::setApplicationName(QStringLiteral("ziffernkorb"));
    if (b.Startwert)
        ZufallFesterStartwert(*b.Startwert); // before the first problem set is drawn
    const QPageSize papier =
        b.Papier ? PapierNachName(QString::fromLocal8Bit(b.Papier->c_str())).value_or(Ortspapier())
                 : Ortspapier();
    TArbeitsblatt w;
    StapelblattEinrichten(w, papier, b.Quer ? QPageLayout::Landscape : QPageLayout::Portrait);

    if (const int code = b.Vorlage ? VorlageAnwenden(w, *b.Vorlage) : Oeffnen(w, b); code != 0)
        return code;
    if (b.Neu) {
        w.Pruefen();
        w.NeueAufgaben();
    }
    // What the page tells of itself is said once, also of the sheets a print run makes.
    QStringList hinweise = w.Seitenhinweise();
    QObject::connect(&w, &TArbeitsblatt::MeldungGeaendert, [&] {
        for (const QString& h : w.Seitenhinweise())
            if (!hinweise.contains(h))
                hinweise << h;
    });
    const auto hinweiseSagen = qScopeGuard([&] {
        for (const QString& h : std::as_const(hinweise))
            Meldung(h);
    });

    bool ok = true;
    switch (b.Modus) {
    case TBefehl::Aufgaben:
        ok = Ausgeben(AufgabenListe(w.Seite.get()).toUtf8().toStdString());
        break;
    case TBefehl::Png:
        ok = BildSchreiben(w, b.Ausgabe, b.Zoom);
        break;
    case TBefehl::Pdf:
        ok = PdfSchreiben(w, b);
        break;
    case TBefehl::Speichern:
        ok = Speichern(w, b.Ausgabe);
        break;
    default:
        break;
    }
    return ok ? 0 : 1;
}

int StapelStarten(int argc, char* argv[]) {
    std::vector<std::string> argumente(argv + 1, argv + argc);
    TBefehlErgebnis gelesen = BefehlLesen(argumente);
    if (gelesen.Befehl && gelesen.Befehl->Papier &&
        !PapierNachName(QString::fromLocal8Bit(gelesen.Befehl->Papier->c_str())))
        gelesen = {std::nullopt, PapierUnbekannt(*gelesen.Befehl->Papier)};
    // The application first, so that the help and every message come in the user's language.
    // No window is shown: no display is needed unless a platform was asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notices (a missing runtime folder and the like) are no output of a batch run.
    qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
        if (art == QtCriticalMsg || art == QtFatalMsg)
            Meldung(text);
    });
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    SpracheEinrichten();
    if (!gelesen.Befehl) {
        std::fprintf(
            stderr, "ziffernkorb: %s\n%s\n", Uebersetzt(gelesen.Fehler).toLocal8Bit().constData(),
            QCoreApplication::translate("Stapel", "Try 'ziffernkorb --help' for more information.")
                .toLocal8Bit()
                .constData());
        return 2;
    }
    const TBefehl& b = *gelesen.Befehl;
    // A reader that went away is a failed write, said and answered with exit status 1.
    std::signal(SIGPIPE, SIG_IGN);
    if (b.Modus == TBefehl::Hilfe)
        return Ausgeben(QCoreApplication::translate("Befehlszeile", Hilfetext().c_str())
                            .toLocal8Bit()
                            .toStdString())
                   ? 0
                   : 1;
    if (b.Modus == TBefehl::Vorlagenliste) {
        std::string liste;
        for (const TVorlage& v : Vorlagen())
            liste += std::string(v.Name) + '\t' +
                     QCoreApplication::translate("Stapel", "class %1").arg(v.Klasse).toStdString() +
                     '\t' + v.TitelUebersetzt().toLocal8Bit().toStdString() + '\n';
        return Ausgeben(liste) ? 0 : 1;
    }
    if (b.Modus == TBefehl::Version)
        return Ausgeben(std::string(Version::Anwendungstitel) + " " + Version::Nummer + "\n") ? 0
                                                                                              : 1;
    try {
        const int code = StapelAusfuehren(b);
#ifndef __SANITIZE_ADDRESS__
        // Everything is in its place and said: taking down the application, its fonts and
        // fontconfig's configuration, and unmapping each library again, would only cost a run
        // a twentieth of its time. A sanitizer build ends normally, so that LeakSanitizer
        // checks every run at its exit.
        std::fflush(nullptr);
        std::_Exit(code);
#endif
        return code;
    } catch (const std::bad_alloc&) {
        // Out of memory (under ulimit -v, say): the writer's temporary file went with the
        // unwinding, so the old file stands, as after a full disk.
        Meldung(Uebersetzt(
            Schreibfehlermeldung(b.Ausgabe.empty() ? "-" : b.Ausgabe,
                                 Dateimeldungen::Dateimeldung(Dateimeldungen::ZuWenigSpeicher))));
        return 1;
    }
}
