#include "Druckdienst.h"

#include <QCoreApplication>
#include <QFile>
#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>

#include <cups/cups.h>
#include <cups/pwg.h>

#include <memory>

namespace {

using Uhr = std::chrono::steady_clock;

// When to give up waiting for the server, and the user's cancel.
struct TFrist {
    Uhr::time_point Ende;
    const std::atomic<bool>* Abbruch = nullptr;

    bool Abgelaufen() const { return Uhr::now() >= Ende; }
    bool Abgebrochen() const { return Abbruch && Abbruch->load(); }
};

// libcups asks this whenever the server has been silent for a short while; 0 gives up.
int WeiterWarten(http_t*, void* daten) {
    const auto* frist = static_cast<const TFrist*>(daten);
    return frist->Abgebrochen() || frist->Abgelaufen() ? 0 : 1;
}

QString ServerName() {
    return QStringLiteral("%1:%2").arg(QString::fromLocal8Bit(cupsServer())).arg(ippPort());
}

QString Sekunden(std::chrono::milliseconds dauer) {
    return QString::number(std::max<qint64>(1, (dauer.count() + 999) / 1000));
}

QString CupsGrund() {
    QString grund = QString::fromUtf8(cupsLastErrorString());
    if (grund.isEmpty())
        grund = QCoreApplication::translate("Druckdienst", "unknown error");
    return grund;
}

struct Trenner {
    void operator()(http_t* http) const { httpClose(http); }
};
using TVerbindung = std::unique_ptr<http_t, Trenner>;

// A connection to the server that asks frist whenever it waits. Empty with grund set when the
// server cannot be reached; keinServer tells that none runs there.
TVerbindung Verbinden(TFrist& frist, QString& grund, bool* keinServer = nullptr) {
    const auto rest =
        std::chrono::duration_cast<std::chrono::milliseconds>(frist.Ende - Uhr::now());
    int abbrechen = 0;
    TVerbindung http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                  std::max<int>(1, static_cast<int>(rest.count())), &abbrechen));
    if (!http) {
        // A refused connection (errno is not kept reliably) fails at once; a server that takes
        // long to accept lets the time run out.
        if (frist.Abgelaufen()) {
            grund = QCoreApplication::translate("Druckdienst",
                                                "The print server at %1 did not answer in time.")
                        .arg(ServerName());
        } else {
            if (keinServer)
                *keinServer = true;
            grund = QCoreApplication::translate("Druckdienst", "No print server is running at %1.")
                        .arg(ServerName());
        }
        return {};
    }
    httpSetTimeout(http.get(), 0.1, WeiterWarten, &frist);
    return http;
}

// The paper a printer gives its jobs unless told otherwise, with the margins it cannot print
// on where it says.
std::optional<QPageLayout> Standardpapier(http_t* http, cups_dest_t* ziel) {
    const char* name = cupsGetOption("media", ziel->num_options, ziel->options);
    cups_dinfo_t* info = cupsCopyDestInfo(http, ziel);
    cups_size_t groesse{};
    const bool mitRaendern =
        info &&
        (name ? cupsGetDestMediaByName(http, ziel, info, name, CUPS_MEDIA_FLAGS_DEFAULT, &groesse)
              : cupsGetDestMediaDefault(http, ziel, info, CUPS_MEDIA_FLAGS_DEFAULT, &groesse));
    cupsFreeDestInfo(info);
    int breite = 0, laenge = 0;
    QMarginsF raender;
    if (mitRaendern) {
        breite = groesse.width;
        laenge = groesse.length;
        raender = QMarginsF(groesse.left, groesse.top, groesse.right, groesse.bottom) / 100.0;
    } else if (name) {
        pwg_media_t* papier = pwgMediaForPWG(name);
        if (!papier)
            papier = pwgMediaForLegacy(name);
        if (!papier)
            papier = pwgMediaForPPD(name);
        if (papier) {
            breite = papier->width;
            laenge = papier->length;
        }
    }
    if (breite <= 0 || laenge <= 0)
        return std::nullopt;
    const QPageSize seite(QSizeF(breite / 100.0, laenge / 100.0), QPageSize::Millimeter, QString(),
                          QPageSize::FuzzyMatch);
    if (!mitRaendern) // unknown: the margins a PDF writer keeps
        return QPageLayout(seite, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                           QPageLayout::Point);
    return QPageLayout(seite, QPageLayout::Portrait, raender, QPageLayout::Millimeter);
}

} // namespace

TDruckerliste Zeitueberschreitung(std::chrono::milliseconds grenze) {
    TDruckerliste liste;
    liste.Grund = QCoreApplication::translate(
                      "Druckdienst", "The print server at %1 did not answer within %2 seconds.")
                      .arg(ServerName(), Sekunden(grenze));
    return liste;
}

TDruckerliste DruckerSuchen(const QString& wunsch, std::chrono::milliseconds grenze) {
    cupsSetServer(nullptr); // the server as configured now, not as this thread first saw it
    TDruckerliste liste;
    TFrist frist{Uhr::now() + grenze};
    bool keinServer = false;
    TVerbindung http = Verbinden(frist, liste.Grund, &keinServer);
    if (!http) {
        // A server that is not there answers at once: that is an answer too.
        liste.Beantwortet = keinServer;
        return liste;
    }
    cups_dest_t* ziele = nullptr;
    const int anzahl = cupsGetDests2(http.get(), &ziele);
    const auto freigeben = [&] { cupsFreeDests(anzahl, ziele); };
    if (frist.Abgelaufen()) {
        freigeben();
        return Zeitueberschreitung(grenze);
    }
    if (anzahl == 0 && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE &&
        cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
        freigeben();
        liste.Grund = QCoreApplication::translate(
                          "Druckdienst", "The print server at %1 did not list its printers: %2.")
                          .arg(ServerName(), CupsGrund());
        return liste;
    }
    liste.Beantwortet = true;
    cups_dest_t* gewaehlt = nullptr;
    for (int i = 0; i < anzahl; ++i) {
        QString name = QString::fromUtf8(ziele[i].name);
        if (ziele[i].instance)
            name += QLatin1Char('/') + QString::fromUtf8(ziele[i].instance);
        liste.Namen << name;
        if (ziele[i].is_default)
            liste.Standard = name;
        if (name == wunsch)
            gewaehlt = &ziele[i];
    }
    if (!gewaehlt)
        for (int i = 0; i < anzahl && !gewaehlt; ++i)
            if (ziele[i].is_default)
                gewaehlt = &ziele[i];
    if (!gewaehlt && anzahl > 0)
        gewaehlt = &ziele[0];
    if (gewaehlt) {
        liste.Ziel = liste.Namen[static_cast<int>(gewaehlt - ziele)];
        liste.Papier = Standardpapier(http.get(), gewaehlt);
    } else {
        liste.Grund =
            QCoreApplication::translate("Druckdienst", "The print server at %1 has no printer.")
                .arg(ServerName());
    }
    freigeben();
    return liste;
}

TAuftragsergebnis AuftragSenden(const TDruckauftrag& auftrag, const std::atomic<bool>& abbrechen,
                                std::chrono::milliseconds stille,
                                const std::function<void(qint64)>& fortschritt) {
    cupsSetServer(nullptr);
    TAuftragsergebnis ergebnis;
    TFrist frist{Uhr::now() + stille, &abbrechen};
    const auto schweigt = [&] {
        return QCoreApplication::translate("Druckdienst",
                                           "the print server at %1 did not answer for %2 seconds")
            .arg(ServerName(), Sekunden(stille));
    };
    QFile pdf(auftrag.Datei);
    if (!pdf.open(QIODevice::ReadOnly)) {
        ergebnis.Grund = QCoreApplication::translate(
                             "Druckdienst", "the finished pages in \"%1\" could not be read: %2")
                             .arg(auftrag.Datei, pdf.errorString());
        return ergebnis;
    }
    QString grund;
    TVerbindung http = Verbinden(frist, grund);
    if (!http) {
        grund.chop(1); // the caller ends the sentence
        ergebnis.Grund = grund;
        return ergebnis;
    }
    // The printer's own name, without the instance of the user's saved options.
    const QByteArray drucker = auftrag.Drucker.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray name = auftrag.Name.toUtf8();
    cups_option_t* optionen = nullptr;
    int optionenzahl = 0;
    if (!auftrag.Papier.isEmpty())
        optionenzahl =
            cupsAddOption("media", auftrag.Papier.toUtf8().constData(), optionenzahl, &optionen);
    // The job is made by hand: cupsCreateJob first looks the printer up in ways that wait
    // minutes for a server that does not answer, past any time limit.
    char adresse[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, adresse, sizeof adresse, "ipp", nullptr, "localhost",
                     ippPort(), "/printers/%s", drucker.constData());
    ipp_t* anfrage = ippNewRequest(IPP_OP_CREATE_JOB);
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, adresse);
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, name.constData());
    cupsEncodeOptions2(anfrage, optionenzahl, optionen, IPP_TAG_OPERATION);
    cupsEncodeOptions2(anfrage, optionenzahl, optionen, IPP_TAG_JOB);
    cupsFreeOptions(optionenzahl, optionen);
    ipp_t* antwort = cupsDoRequest(http.get(), anfrage, "/printers/");
    ipp_attribute_t* nummer = ippFindAttribute(antwort, "job-id", IPP_TAG_INTEGER);
    const int auftragsnummer =
        nummer && cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE ? ippGetInteger(nummer, 0) : 0;
    ippDelete(antwort);
    if (auftragsnummer == 0) {
        ergebnis.Grund = frist.Abgebrochen()  ? QString()
                         : frist.Abgelaufen() ? schweigt()
                                              : CupsGrund();
        return ergebnis;
    }

    const auto fehlschlag = [&](const QString& warum) {
        ergebnis.Grund = frist.Abgebrochen() ? QString() : frist.Abgelaufen() ? schweigt() : warum;
        http.reset(); // the server drops a document that stops half-way
        // Withdraw the job on a fresh connection; it may still hold part of the pages.
        TFrist nachher{Uhr::now() + stille};
        QString egal;
        TVerbindung neu = Verbinden(nachher, egal);
        ergebnis.Zurueckgezogen =
            neu && cupsCancelJob2(neu.get(), drucker.constData(), auftragsnummer, 1) <=
                       IPP_STATUS_OK_EVENTS_COMPLETE;
        return ergebnis;
    };

    if (cupsStartDocument(http.get(), drucker.constData(), auftragsnummer, name.constData(),
                          CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
        return fehlschlag(CupsGrund());
    QByteArray puffer(64 * 1024, Qt::Uninitialized);
    qint64 gesendet = 0;
    for (;;) {
        if (frist.Abgebrochen())
            return fehlschlag(QString());
        const qint64 gelesen = pdf.read(puffer.data(), puffer.size());
        if (gelesen < 0)
            return fehlschlag(
                QCoreApplication::translate("Druckdienst",
                                            "the finished pages in \"%1\" could not be read: %2")
                    .arg(auftrag.Datei, pdf.errorString()));
        if (gelesen == 0)
            break;
        if (cupsWriteRequestData(http.get(), puffer.constData(), static_cast<size_t>(gelesen)) !=
            HTTP_STATUS_CONTINUE)
            return fehlschlag(CupsGrund());
        gesendet += gelesen;
        frist.Ende = Uhr::now() + stille; // the limit is for silence, not for the whole job
        if (fortschritt)
            fortschritt(gesendet);
    }
    if (cupsFinishDocument(http.get(), drucker.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return fehlschlag(CupsGrund());
    ergebnis.Gesendet = true;
    return ergebnis;
}
