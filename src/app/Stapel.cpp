#include "Stapel.h"

#include "Main.h"
#include "Sprache.h"
#include "Start.h"
#include "UGSAufgabe.h"
#include "UZeichnen.h"
#include "Uebersetzt.h"
#include "Unbeaufsichtigt.h"
#include "Version.h"
#include "Zufall.h"

#include "Dateizugriff.h"
#include "Papier.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <exception>
#include <fcntl.h>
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
    Meldung(QString::fromLocal8Bit(ausgabe.Fehler().c_str()));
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
// on every side, drawn by the window's paint routine.
bool BildSchreiben(TZeichnen& z, const std::string& datei, int zoom) {
    TBlatt& b = *z.Blatt;
    b.ZoomTaste(TBlatt::EingabeTaste, QString::number(zoom));
    const int saum = qRound(b.SaumX * b.SchirmPunkteX);
    const int breite = qRound(b.PapierBreite * b.SchirmPunkteX) + 2 * saum;
    const int hoehe = qRound(b.PapierHoehe * b.SchirmPunkteY) + 2 * saum;
    // An area the size of the image shows it whole, without scroll bars, centred.
    b.BereichSetzen(breite, hoehe, 0, 0);
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        z.PaintBoxPaint(p);
    }
    // Encoded in memory first: the encoder's own words on a failed write ("libpng error: Write
    // Error", "Unknown error") would say less than the writer's sentence.
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    TAusgabe ausgabe(datei);
    if (!QImageWriter(&png, "png").write(bild))
        ausgabe.Scheitern(QCoreApplication::translate("Stapel", "the image could not be encoded")
                              .toLocal8Bit()
                              .toStdString());
    else if (ausgabe.Oeffnen())
        ausgabe.Schreiben(std::string_view(png.data().constData(), png.data().size()));
    return Abschliessen(ausgabe);
}

// Copies the complete file fertig (a private temporary one) to ziel through a TAusgabe.
bool Uebergeben(const QString& fertig, const std::string& ziel) {
    const TGelesen inhalt =
        DateiLesenHoechstens(QFile::encodeName(fertig).toStdString(), UINTMAX_MAX);
    TAusgabe ausgabe(ziel);
    if (!inhalt.Inhalt)
        ausgabe.Scheitern(
            QCoreApplication::translate("Stapel", "what was made could not be read back")
                .toLocal8Bit()
                .toStdString());
    else if (ausgabe.Oeffnen())
        ausgabe.Schreiben(*inhalt.Inhalt);
    return Abschliessen(ausgabe);
}

// Prints into a private temporary file first, then hands the complete PDF to its target:
// so standard output, a FIFO or a device get it as any file does, whole or not at all.
bool PdfSchreiben(TZeichnen& z, const TBefehl& b) {
    const bool terminal = isatty(fileno(stderr));
    z.Druckfortschritt = [terminal](int gedruckt, int gesamt) {
        if (terminal)
            std::fprintf(stderr, "\r%s",
                         QCoreApplication::translate("Stapel", "Printed %1 of %2 pages")
                             .arg(gedruckt)
                             .arg(gesamt)
                             .toLocal8Bit()
                             .constData());
        return true;
    };
    QTemporaryDir zwischen;
    const QString datei = zwischen.filePath(QStringLiteral("druck.pdf"));
    bool ok = zwischen.isValid();
    QString grund = zwischen.errorString();
    if (ok) {
        try {
            ok = z.PdfDrucken(datei, b.Blaetter, b.Exemplare, b.Blattnummern, b.Loesungsblaetter);
            if (!ok)
                grund = QCoreApplication::translate("Stapel", "there is no page to print");
        } catch (const std::exception& e) {
            ok = false;
            grund = QString::fromUtf8(e.what());
        }
    }
    if (terminal)
        std::fprintf(stderr, "\r%*s\r", 40, "");
    if (!ok) {
        if (grund.endsWith(QLatin1Char('.')))
            grund.chop(1);
        Meldung(QCoreApplication::translate("Stapel", "Could not write \"%1\": %2.")
                    .arg(Anzeigename(b.Ausgabe), grund));
        return false;
    }
    return Uebergeben(datei, b.Ausgabe);
}

// Saves the worksheet as File > Save does, handed to its target like a PDF.
bool Speichern(TZeichnen& z, const std::string& ziel) {
    QTemporaryDir zwischen;
    const QString datei = zwischen.filePath(QStringLiteral("blatt.zkb"));
    const TZeichnen::TDateiErgebnis e =
        zwischen.isValid() ? z.DateiSpeichern(datei)
                           : TZeichnen::TDateiErgebnis{TZeichnen::TDateiErgebnis::Fehlerhaft,
                                                       zwischen.errorString()};
    if (!e.Ok()) {
        QString satz = e.Fehler;
        Meldung(satz.replace(datei, Anzeigename(ziel)));
        return false;
    }
    return Uebergeben(datei, ziel);
}

// The paper the page is laid out and printed on: the sheet measures on it, and the printer
// of --pdf prints on it.
void PapierSetzen(TZeichnen& z, const QPageSize& papier, QPdfWriter& messgeraet, bool drucken) {
    messgeraet.setPageSize(papier);
    z.Blatt->DruckerSetzen(&messgeraet);
    if (drucken) // the writer's own margins, as the sheet measures with
        z.Druckerwahl.Papier =
            QPageLayout(papier, QPageLayout::Portrait,
                        messgeraet.pageLayout().margins(QPageLayout::Point), QPageLayout::Point);
    z.Blatt->Anpassen();
    z.Seitenmetrik();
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

} // namespace

QString AufgabenListe(TZeichnen& z) {
    QString text;
    if (z.Seite)
        for (int r = 0; r < z.Seite->Zeilenzahl; ++r)
            for (int s = 0; s < z.Seite->Spaltenzahl; ++s)
                text += AufgabeAlsZeile(z.Seite->Aufgabe(r, s).Daten) + QLatin1Char('\n');
    return text;
}

QString AufgabeAlsZeile(const TGSAufgabe& a) {
    if (!a.Meldung.empty())
        return QCoreApplication::translate("Stapel", "Error! ") +
               GeneratormeldungUebersetzt(a.Meldung);
    const auto zahl = [&](std::int32_t wert, int stelle) {
        const QString t = QString::number(wert);
        return a.PlatzhalterPos == stelle ? QLatin1Char('[') + t + QLatin1Char(']') : t;
    };
    QString ergebnis = QString::number(a.Ergebnis);
    if (a.Rest != 0)
        ergebnis += QStringLiteral(" R ") + QString::number(a.Rest);
    if (a.PlatzhalterPos == 3)
        ergebnis = QLatin1Char('[') + ergebnis + QLatin1Char(']');
    const char* zeichen = a.Rechenart < Rechenzeichen.size() ? Rechenzeichen[a.Rechenart] : "?";
    return zahl(a.Operand1, 1) + QLatin1Char(' ') + QLatin1String(zeichen) + QLatin1Char(' ') +
           zahl(a.Operand2, 2) + QStringLiteral(" = ") + ergebnis;
}

void OhneFenster(TProgramm& programm) {
    TZeichnen& z = *programm.Zeichnen;
    // Nothing may wait for a click: errors go to standard error, boxes are dismissed.
    z.FehlerZeigen = [](const QString& satz) { Meldung(satz); };
    z.HinweisZeigen = [](const QString&, const QString&) {};
    z.ModalZeigen = [](QDialog&) { return int(QDialog::Rejected); };
    z.DruckerVorhanden = [] { return false; };
    // Opening a worksheet that combines written form with multiplication repeats the warning
    // its author saw in the window; a run without a user has nobody to tell.
    programm.Hauptformular->WarnungZeigen = [](const QString&, const QString&) {};
    // Any other box closes at once; its text still reaches standard error.
    new TUnbeaufsichtigt(
        [&z](const QString& text, bool fehler) {
            if (fehler && z.FehlerZeigen)
                z.FehlerZeigen(text);
            else
                Meldung(text);
        },
        &programm);
    // What the first showing does: check the settings and draw a page from the defaults.
    z.GeneratorSetzen(programm.Hauptformular->Generator.get());
    programm.Hauptformular->LogikCheck();
    programm.Hauptformular->EinstellungenUebertragen();
    z.BNeueAufgabeClick();
}

int StapelAusfuehren(const TBefehl& b) {
    QApplication::setApplicationName(QStringLiteral("ziffernkorb"));
    if (b.Startwert)
        ZufallFesterStartwert(*b.Startwert); // before any window draws a random number
    const QPageSize papier =
        b.Papier ? PapierNachName(QString::fromLocal8Bit(b.Papier->c_str())).value_or(Ortspapier())
                 : Ortspapier();

    TProgramm programm({}, TStartArt{false, false});
    TZeichnen& z = *programm.Zeichnen;
    bool fehler = false;
    OhneFenster(programm);
    z.FehlerZeigen = [&](const QString& satz) {
        fehler = true;
        Meldung(satz);
    };
    QPdfWriter messgeraet(QString{});
    PapierSetzen(z, papier, messgeraet, b.Modus == TBefehl::Pdf);

    TEingabe eingabe;
    if (b.Datei && !EingabeVorbereiten(*b.Datei, eingabe))
        return 1;
    const QString datei = b.Datei ? eingabe.Name : TZeichnen::StartStandarddatei();
    const TZeichnen::TDateiErgebnis e = z.DateiOeffnen(datei);
    // Without a named file, a missing default-settings file leaves the built-in defaults.
    if (!e.Ok() && (b.Datei || e.Status != TZeichnen::TDateiErgebnis::NichtLesbar)) {
        QString satz = e.Fehler;
        if (b.Datei)
            satz.replace(eingabe.Name, eingabe.Anzeige);
        Meldung(satz);
        return 1;
    }
    if (b.Neu) {
        programm.Hauptformular->EinstellungenUebertragen();
        z.BNeueAufgabeClick();
    }

    bool ok = true;
    switch (b.Modus) {
    case TBefehl::Aufgaben:
        ok = Ausgeben(AufgabenListe(z).toUtf8().toStdString());
        break;
    case TBefehl::Png:
        ok = BildSchreiben(z, b.Ausgabe, b.Zoom);
        break;
    case TBefehl::Pdf:
        ok = PdfSchreiben(z, b);
        break;
    case TBefehl::Speichern:
        ok = Speichern(z, b.Ausgabe);
        break;
    default:
        break;
    }
    return ok && !fehler ? 0 : 1;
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
    QApplication app(qtArgc, argv);
    SpracheEinrichten();
    if (!gelesen.Befehl) {
        std::fprintf(
            stderr, "ziffernkorb: %s\n%s\n",
            Uebersetzt("Befehlszeile", gelesen.Fehler, Befehlszeilenvorlagen())
                .toLocal8Bit()
                .constData(),
            QCoreApplication::translate("Stapel", "Try 'ziffernkorb --help' for more information.")
                .toLocal8Bit()
                .constData());
        return 2;
    }
    const TBefehl& b = *gelesen.Befehl;
    // A reader that went away is a failed write, said and answered with exit status 1.
    std::signal(SIGPIPE, SIG_IGN);
    if (b.Modus == TBefehl::Hilfe)
        return Ausgeben(Uebersetzt("Befehlszeile", Hilfetext()).toLocal8Bit().toStdString()) ? 0
                                                                                             : 1;
    if (b.Modus == TBefehl::Version)
        return Ausgeben(std::string(Version::Anwendungstitel) + " " + Version::Nummer + "\n") ? 0
                                                                                              : 1;
    return StapelAusfuehren(b);
}
