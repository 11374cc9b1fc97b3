#include "Stapel.h"

#include "Main.h"
#include "Start.h"
#include "UGSAufgabe.h"
#include "UZeichnen.h"
#include "Unbeaufsichtigt.h"
#include "Version.h"
#include "Zufall.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>
#include <exception>
#include <unistd.h>

namespace {

void Meldung(const QString& satz) {
    std::fprintf(stderr, "ziffernkorb: %s\n", satz.toLocal8Bit().constData());
}

// The preview at zoom percent: the whole paper with the grey border the preview scrolls to
// on every side, drawn by the window's paint routine.
bool BildSchreiben(TZeichnen& z, const QString& datei, int zoom) {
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
    QSaveFile ausgabe(datei);
    if (!ausgabe.open(QIODevice::WriteOnly) || !bild.save(&ausgabe, "PNG") || !ausgabe.commit()) {
        Meldung(QStringLiteral("Could not write \"%1\": %2.")
                    .arg(datei, ausgabe.errorString().isEmpty() ? QStringLiteral("unknown error")
                                                                : ausgabe.errorString()));
        return false;
    }
    return true;
}

bool PdfSchreiben(TZeichnen& z, const TBefehl& b, const QString& datei) {
    const bool terminal = isatty(fileno(stderr));
    z.Druckfortschritt = [terminal](int gedruckt, int gesamt) {
        if (terminal)
            std::fprintf(stderr, "\rPrinted %d of %d pages", gedruckt, gesamt);
        return true;
    };
    bool ok = false;
    QString grund;
    try {
        ok = z.PdfDrucken(datei, b.Blaetter, b.Exemplare, b.Blattnummern, b.Loesungsblaetter);
    } catch (const std::exception& e) {
        grund = QString::fromLocal8Bit(e.what());
    }
    if (terminal)
        std::fprintf(stderr, "\r%*s\r", 40, "");
    if (!ok)
        Meldung(QStringLiteral("Could not write \"%1\": %2")
                    .arg(datei,
                         grund.isEmpty() ? QStringLiteral("there is no page to print.") : grund));
    return ok;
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
        return QStringLiteral("Error! ") + QString::fromStdString(a.Meldung);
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

    TProgramm programm({}, TStartArt{false, false});
    TZeichnen& z = *programm.Zeichnen;
    bool fehler = false;
    OhneFenster(programm);
    z.FehlerZeigen = [&](const QString& satz) {
        fehler = true;
        Meldung(satz);
    };

    const QString datei =
        b.Datei ? QString::fromLocal8Bit(b.Datei->c_str()) : TZeichnen::StartStandarddatei();
    const TZeichnen::TDateiErgebnis e = z.DateiOeffnen(datei);
    // Without a named file, a missing default-settings file leaves the built-in defaults.
    if (!e.Ok() && (b.Datei || e.Status != TZeichnen::TDateiErgebnis::NichtLesbar)) {
        Meldung(e.Fehler);
        return 1;
    }
    if (b.Neu) {
        programm.Hauptformular->EinstellungenUebertragen();
        z.BNeueAufgabeClick();
    }

    const QString ausgabe = QString::fromLocal8Bit(b.Ausgabe.c_str());
    bool ok = true;
    switch (b.Modus) {
    case TBefehl::Aufgaben: {
        const QByteArray bytes = AufgabenListe(z).toUtf8();
        std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
        std::fflush(stdout);
        break;
    }
    case TBefehl::Png:
        ok = BildSchreiben(z, ausgabe, b.Zoom);
        break;
    case TBefehl::Pdf:
        ok = PdfSchreiben(z, b, ausgabe);
        break;
    default:
        break;
    }
    return ok && !fehler ? 0 : 1;
}

int StapelStarten(int argc, char* argv[]) {
    std::vector<std::string> argumente(argv + 1, argv + argc);
    const TBefehlErgebnis gelesen = BefehlLesen(argumente);
    if (!gelesen.Befehl) {
        std::fprintf(stderr, "ziffernkorb: %s\nTry 'ziffernkorb --help' for more information.\n",
                     gelesen.Fehler.c_str());
        return 2;
    }
    const TBefehl& b = *gelesen.Befehl;
    if (b.Modus == TBefehl::Hilfe) {
        std::fputs(Hilfetext().c_str(), stdout);
        return 0;
    }
    if (b.Modus == TBefehl::Version) {
        std::printf("%s %s\n", Version::Anwendungstitel, Version::Nummer);
        return 0;
    }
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
    return StapelAusfuehren(b);
}
