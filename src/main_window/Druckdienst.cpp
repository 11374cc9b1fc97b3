// SPDX-License-Identifier: GPL-3.0-or-later
#include "Druckdienst.h"

#include "UAnmeldung.h"

#include <QCoreApplication>
#include <QFile>
#include <QMarginsF>
#include <QMessageBox>
#include <QMetaObject>
#include <QPageSize>
#include <QPointer>
#include <QScopeGuard>
#include <QSizeF>
#include <QThread>

#include <cups/cups.h>
#include <cups/pwg.h>

#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

// What the server told about one printer. Only read once made, so a search's copy may be
// used by the job sent afterwards on another thread.
struct TDruckerangaben {
    QString Server; // "host:port" it came from
    QString Name;   // the printer's name as listed, with the instance
    cups_dest_t* Ziel = nullptr;
    cups_dinfo_t* Info = nullptr;

    TDruckerangaben() = default;
    TDruckerangaben(const TDruckerangaben&) = delete;
    TDruckerangaben& operator=(const TDruckerangaben&) = delete;
    ~TDruckerangaben() {
        cupsFreeDestInfo(Info);
        if (Ziel)
            cupsFreeDests(1, Ziel);
    }
};

namespace {

struct Druckdienst {
    Q_DECLARE_TR_FUNCTIONS(Druckdienst)
};

using Uhr = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long a failed job is looked after in the background until the server withdraws it.
constexpr auto Nachsorge = 10min;

// The print server a call talks to: the configured one as this thread reads it now.
struct TServer {
    QByteArray Host;
    int Port = 0;
    QString Name() const {
        return QStringLiteral("%1:%2").arg(QString::fromLocal8Bit(Host)).arg(Port);
    }
};

TServer JetzigerServer() {
    cupsSetServer(nullptr); // the server as configured now, not as this thread first saw it
    return {QByteArray(cupsServer()), ippPort()};
}

// When to give up waiting for the server, and the user's cancel.
struct TFrist {
    Uhr::time_point Ende;
    const std::atomic<bool>* Abbruch = nullptr;
    // Whether the user may be asked for a password (not for work in the background).
    bool Fragen = true;

    bool Abgelaufen() const { return Uhr::now() >= Ende; }
    bool Abgebrochen() const { return Abbruch && Abbruch->load(); }
};

// libcups asks this whenever the server has been silent for a short while; 0 gives up.
int WeiterWarten(http_t*, void* daten) {
    const auto* frist = static_cast<const TFrist*>(daten);
    return frist->Abgebrochen() || frist->Abgelaufen() ? 0 : 1;
}

// Who answers a server's request for a password, and what was given for each server.
struct TAnmeldestelle {
    std::mutex Sperre;
    TAnmeldungsfrage Frage;
    std::map<QString, TAnmeldung> Gegeben;
};

TAnmeldestelle& Anmeldestelle() {
    static TAnmeldestelle stelle;
    return stelle;
}

// What one connection's password requests have come to so far.
struct TAnmeldeversuch {
    TFrist* Frist = nullptr;
    QString Server;
    int Anfragen = 0;
    bool Abgelehnt = false; // the user cancelled: not asked again for this call
    QByteArray Passwort;    // handed to libcups, which copies it at once
};

// libcups' own answer to a server that asks for a password is a prompt on the terminal,
// which blocks the call for good where nobody reads it: this one asks the window, or gives
// none. The first request of a call takes what was given before; a further one means the
// server refused that, and the user is asked (three times at most).
const char* Passwortfrage(const char*, http_t*, const char*, const char*, void* daten) {
    if (!daten)
        return nullptr;
    auto& versuch = *static_cast<TAnmeldeversuch*>(daten);
    TAnmeldestelle& stelle = Anmeldestelle();
    ++versuch.Anfragen;
    std::optional<TAnmeldung> anmeldung;
    TAnmeldungsfrage frage;
    {
        std::lock_guard<std::mutex> g(stelle.Sperre);
        const auto gegeben = stelle.Gegeben.find(versuch.Server);
        if (gegeben != stelle.Gegeben.end()) {
            if (versuch.Anfragen == 1)
                anmeldung = gegeben->second;
            else
                stelle.Gegeben.erase(gegeben);
        }
        frage = stelle.Frage;
    }
    if (!anmeldung) {
        if (!frage || versuch.Abgelehnt || !versuch.Frist->Fragen || versuch.Anfragen > 3)
            return nullptr;
        const auto beginn = Uhr::now();
        anmeldung = frage(versuch.Server, QString::fromLocal8Bit(cupsUser()));
        versuch.Frist->Ende += Uhr::now() - beginn; // the user's time is not the server's
        if (!anmeldung) {
            versuch.Abgelehnt = true;
            return nullptr;
        }
        std::lock_guard<std::mutex> g(stelle.Sperre);
        stelle.Gegeben[versuch.Server] = *anmeldung;
    }
    if (!anmeldung->Benutzer.isEmpty())
        cupsSetUser(anmeldung->Benutzer.toLocal8Bit().constData());
    versuch.Passwort = anmeldung->Passwort.toUtf8();
    return versuch.Passwort.constData();
}

QString Sekunden(std::chrono::milliseconds dauer) {
    return QString::number(std::max<qint64>(1, (dauer.count() + 999) / 1000));
}

// A clause from a text that may end in a full stop: the sentence around it has its own.
QString OhneSchlusspunkt(QString text) {
    text = text.trimmed();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.trimmed();
}

// A connection to the server with what its password requests came to; it answers them
// while it lives.
class TVerbindung {
public:
    TVerbindung() = default;
    TVerbindung(http_t* http, TFrist& frist, const QString& server)
        : http_(http), versuch_(std::make_unique<TAnmeldeversuch>()) {
        versuch_->Frist = &frist;
        versuch_->Server = server;
        cupsSetPasswordCB2(Passwortfrage, versuch_.get());
    }
    TVerbindung(TVerbindung&&) = default;
    TVerbindung& operator=(TVerbindung&&) = default;
    ~TVerbindung() { reset(); }

    http_t* get() const { return http_.get(); }
    explicit operator bool() const { return bool(http_); }
    void reset() {
        if (versuch_)
            cupsSetPasswordCB2(Passwortfrage, nullptr);
        http_.reset();
        versuch_.reset();
    }

private:
    struct Trenner {
        void operator()(http_t* http) const { httpClose(http); }
    };
    std::unique_ptr<http_t, Trenner> http_;
    std::unique_ptr<TAnmeldeversuch> versuch_;
};

struct IppFrei {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using TAntwort = std::unique_ptr<ipp_t, IppFrei>;

// Why a server could not be reached: none runs there, or it took too long to accept.
QString Unerreichbar(const TServer& server, bool keinServer, bool alsSatz) {
    if (keinServer)
        return alsSatz ? Druckdienst::tr("No print server is running at %1.").arg(server.Name())
                       : Druckdienst::tr("no print server is running at %1").arg(server.Name());
    return alsSatz ? Druckdienst::tr("The print server at %1 did not answer in time.")
                         .arg(server.Name())
                   : Druckdienst::tr("the print server at %1 did not answer in time")
                         .arg(server.Name());
}

// A connection to the server that asks frist whenever it waits. Empty when the server cannot
// be reached; keinServer tells then that none runs there.
TVerbindung Verbinden(const TServer& server, TFrist& frist, bool& keinServer) {
    const auto rest =
        std::chrono::duration_cast<std::chrono::milliseconds>(frist.Ende - Uhr::now());
    int abbrechen = 0;
    http_t* verbunden =
        httpConnect2(server.Host.constData(), server.Port, nullptr, AF_UNSPEC, cupsEncryption(), 1,
                     std::max<int>(1, static_cast<int>(rest.count())), &abbrechen);
    TVerbindung http = verbunden ? TVerbindung(verbunden, frist, server.Name()) : TVerbindung();
    // A refused connection (errno is not kept reliably) fails at once; a server that takes
    // long to accept lets the time run out.
    keinServer = !http && !frist.Abgelaufen();
    if (http)
        httpSetTimeout(http.get(), 0.1, WeiterWarten, &frist);
    return http;
}

QString Schweigt(const TServer& server, std::chrono::milliseconds stille) {
    return Druckdienst::tr("the print server at %1 did not answer for %2 seconds")
        .arg(server.Name(), Sekunden(stille));
}

// What the server's refusal means for the teacher, a clause; the server's own words follow
// where they say more.
QString Verstaendlich(ipp_status_t status, const QString& worte) {
    QString satz;
    switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        satz = Druckdienst::tr("the printer is not accepting jobs at the moment");
        break;
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
    case IPP_STATUS_ERROR_ACCOUNT_AUTHORIZATION_FAILED:
    case IPP_STATUS_ERROR_CUPS_ACCOUNT_AUTHORIZATION_FAILED:
        satz = Druckdienst::tr("the print server asks for a user name and password, and none "
                               "that it accepts was given");
        break;
    case IPP_STATUS_ERROR_FORBIDDEN:
        satz = Druckdienst::tr("the print server does not let you print on this printer");
        break;
    case IPP_STATUS_ERROR_NOT_FOUND:
    case IPP_STATUS_ERROR_GONE:
        satz = Druckdienst::tr("the print server does not know this printer");
        break;
    case IPP_STATUS_ERROR_BAD_REQUEST:
    case IPP_STATUS_ERROR_ATTRIBUTES_OR_VALUES:
    case IPP_STATUS_ERROR_CONFLICTING:
    case IPP_STATUS_ERROR_REQUEST_VALUE:
    case IPP_STATUS_ERROR_REQUEST_ENTITY:
        satz = Druckdienst::tr("the print server did not understand the job it was sent");
        break;
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
    case IPP_STATUS_ERROR_DOCUMENT_UNPRINTABLE:
        satz = Druckdienst::tr("the printer cannot print these pages (a PDF document)");
        break;
    case IPP_STATUS_ERROR_BUSY:
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    case IPP_STATUS_ERROR_TEMPORARY:
        satz = Druckdienst::tr("the print server is too busy at the moment; try again shortly");
        break;
    default:
        satz = Druckdienst::tr("the print server refused the job");
        break;
    }
    const QString eigene = OhneSchlusspunkt(worte);
    if (eigene.isEmpty())
        return satz;
    return Druckdienst::tr("%1 (the print server says: \"%2\")").arg(satz, eigene);
}

// Why a call of libcups on http failed, a clause; empty when the user cancelled.
QString Ursache(const TServer& server, const TFrist& frist, std::chrono::milliseconds stille,
                http_t* http) {
    if (frist.Abgebrochen())
        return {};
    if (frist.Abgelaufen())
        return Schweigt(server, stille);
    if (httpError(http) != 0)
        return Druckdienst::tr("the connection to the print server at %1 broke off")
            .arg(server.Name());
    return Verstaendlich(cupsLastError(), QString::fromUtf8(cupsLastErrorString()));
}

// The printer's address as the server gives it, and the path on the server that serves it.
struct TAdresse {
    QByteArray Uri;
    QByteArray Pfad;
};

TAdresse Adresse(const TServer& server, cups_dest_t* ziel) {
    TAdresse a;
    if (const char* uri =
            cupsGetOption("printer-uri-supported", ziel->num_options, ziel->options)) {
        char schema[32], benutzer[256], host[256], pfad[1024];
        int port = 0;
        if (httpSeparateURI(HTTP_URI_CODING_ALL, uri, schema, sizeof schema, benutzer,
                            sizeof benutzer, host, sizeof host, &port, pfad,
                            sizeof pfad) >= HTTP_URI_STATUS_OK)
            return {QByteArray(uri), QByteArray(pfad)};
    }
    char uri[HTTP_MAX_URI];
    const QByteArray host = server.Host.startsWith('/') ? QByteArray("localhost") : server.Host;
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, host.constData(),
                     server.Port, "/printers/%s", ziel->name);
    a.Uri = uri;
    a.Pfad = QByteArray("/printers/") + ziel->name;
    return a;
}

TAntwort Anfrage(http_t* http, ipp_op_t operation, const TAdresse& adresse,
                 const std::function<void(ipp_t*)>& fuellen = {}) {
    ipp_t* anfrage = ippNewRequest(operation);
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 adresse.Uri.constData());
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    if (fuellen)
        fuellen(anfrage);
    return TAntwort(cupsDoRequest(http, anfrage, adresse.Pfad.constData()));
}

// The reason the printer gives for its state (the text of cupsreject -r), when it gives one.
QString Zustandsmeldung(http_t* http, const TAdresse& adresse) {
    static const char* const gewuenscht[] = {"printer-state-message"};
    const TAntwort antwort = Anfrage(http, IPP_OP_GET_PRINTER_ATTRIBUTES, adresse, [](ipp_t* a) {
        ippAddStrings(a, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr,
                      gewuenscht);
    });
    ipp_attribute_t* meldung =
        ippFindAttribute(antwort.get(), "printer-state-message", IPP_TAG_TEXT);
    return meldung ? OhneSchlusspunkt(QString::fromUtf8(ippGetString(meldung, 0, nullptr)))
                   : QString();
}

// The state of job nummer, none when the server does not tell.
std::optional<int> Auftragszustand(http_t* http, const TAdresse& adresse, int nummer) {
    static const char* const gewuenscht[] = {"job-state"};
    const TAntwort antwort = Anfrage(http, IPP_OP_GET_JOB_ATTRIBUTES, adresse, [nummer](ipp_t* a) {
        ippAddInteger(a, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", nummer);
        ippAddStrings(a, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr,
                      gewuenscht);
    });
    ipp_attribute_t* zustand = ippFindAttribute(antwort.get(), "job-state", IPP_TAG_ENUM);
    if (!zustand)
        return std::nullopt;
    return ippGetInteger(zustand, 0);
}

// What a failed job needs to be found again on the server.
struct TVerlorenerAuftrag {
    TServer Server;
    TAdresse Adresse;
    int Nummer = 0;     // 0: the server never said which job it made
    QByteArray Name;    // the job's name
    std::time_t Seit{}; // when it was sent, by this machine's clock
};

// The jobs this program is sending right now: an empty job of its name is one of these while
// its pages are on their way, and must not be taken for one left behind.
class TUnterwegs {
public:
    static TUnterwegs& Alle() {
        static TUnterwegs alle;
        return alle;
    }
    void Rein(const QByteArray& uri, int nummer) {
        std::lock_guard<std::mutex> g(sperre_);
        auftraege_.insert({uri, nummer});
    }
    void Raus(const QByteArray& uri, int nummer) {
        std::lock_guard<std::mutex> g(sperre_);
        auftraege_.erase({uri, nummer});
    }
    bool Enthaelt(const QByteArray& uri, int nummer) {
        std::lock_guard<std::mutex> g(sperre_);
        return auftraege_.count({uri, nummer}) > 0;
    }

private:
    std::mutex sperre_;
    std::set<std::pair<QByteArray, int>> auftraege_;
};

} // namespace

struct TAuftragsort {
    TVerlorenerAuftrag Auftrag;
};

namespace {

// The empty jobs of this user and name that wait for a document since the job was sent:
// those a Create-Job that got no answer left behind.
std::vector<int> Liegengeblieben(http_t* http, const TVerlorenerAuftrag& a) {
    static const char* const gewuenscht[] = {"job-id", "job-name", "job-state", "time-at-creation",
                                             "number-of-documents"};
    const TAntwort antwort = Anfrage(http, IPP_OP_GET_JOBS, a.Adresse, [](ipp_t* r) {
        ippAddBoolean(r, IPP_TAG_OPERATION, "my-jobs", 1);
        ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "not-completed");
        ippAddStrings(r, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                      int(std::size(gewuenscht)), nullptr, gewuenscht);
    });
    std::vector<int> nummern;
    struct {
        int Nummer = 0, Zustand = 0, Dokumente = 0, Erstellt = 0;
        QByteArray Name;
    } auftrag;
    const auto pruefen = [&] {
        // A few seconds of slack for a server whose clock is a little behind.
        if (auftrag.Nummer > 0 && auftrag.Zustand == IPP_JSTATE_HELD && auftrag.Dokumente == 0 &&
            auftrag.Name == a.Name && auftrag.Erstellt >= a.Seit - 5)
            nummern.push_back(auftrag.Nummer);
        auftrag = {};
    };
    for (ipp_attribute_t* attr = ippFirstAttribute(antwort.get()); attr;
         attr = ippNextAttribute(antwort.get())) {
        const char* name = ippGetName(attr);
        if (!name) { // between two jobs
            pruefen();
            continue;
        }
        const QByteArray n(name);
        if (n == "job-id")
            auftrag.Nummer = ippGetInteger(attr, 0);
        else if (n == "job-state")
            auftrag.Zustand = ippGetInteger(attr, 0);
        else if (n == "number-of-documents")
            auftrag.Dokumente = ippGetInteger(attr, 0);
        else if (n == "time-at-creation")
            auftrag.Erstellt = ippGetInteger(attr, 0);
        else if (n == "job-name")
            auftrag.Name = ippGetString(attr, 0, nullptr);
    }
    pruefen();
    return nummern;
}

// What became of an attempt to withdraw a job.
enum class TRueckzug {
    Weg,       // it is gone without printing: withdrawn now, or already cancelled or aborted
    Zuspaet,   // it was printed already
    Unerreicht // the server did not answer, or the job is not there (yet)
};

// Withdraws the job within grenze. A job the server never numbered is looked for among the
// empty ones it may have left: one that is not being sent and was there already at the look
// before (gesehen keeps them), so that a job made just now by a new print is never taken.
TRueckzug Zurueckziehen(const TVerlorenerAuftrag& a, std::chrono::milliseconds grenze,
                        std::set<int>* gesehen = nullptr) {
    TFrist frist{Uhr::now() + grenze};
    frist.Fragen = false; // what was given for the job, if anything
    bool keinServer = false;
    TVerbindung http = Verbinden(a.Server, frist, keinServer);
    if (!http)
        return TRueckzug::Unerreicht;
    std::vector<int> nummern{a.Nummer};
    if (a.Nummer == 0) {
        nummern.clear();
        std::set<int> jetzt;
        for (const int n : Liegengeblieben(http.get(), a))
            if (!TUnterwegs::Alle().Enthaelt(a.Adresse.Uri, n)) {
                jetzt.insert(n);
                if (gesehen && gesehen->count(n))
                    nummern.push_back(n);
            }
        if (gesehen)
            *gesehen = std::move(jetzt);
        if (nummern.empty())
            return TRueckzug::Unerreicht;
    }
    TRueckzug ergebnis = TRueckzug::Weg;
    for (const int nummer : nummern) {
        const TAntwort antwort =
            Anfrage(http.get(), IPP_OP_CANCEL_JOB, a.Adresse, [nummer](ipp_t* r) {
                ippAddInteger(r, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", nummer);
            });
        if (!antwort || frist.Abgelaufen())
            return TRueckzug::Unerreicht;
        if (ippGetStatusCode(antwort.get()) <= IPP_STATUS_OK_EVENTS_COMPLETE)
            continue;
        // Refused: fine only when the job is already over without printing.
        const std::optional<int> zustand = Auftragszustand(http.get(), a.Adresse, nummer);
        if (!zustand)
            return TRueckzug::Unerreicht;
        if (*zustand != IPP_JSTATE_CANCELED && *zustand != IPP_JSTATE_ABORTED)
            ergebnis =
                *zustand == IPP_JSTATE_COMPLETED ? TRueckzug::Zuspaet : TRueckzug::Unerreicht;
    }
    return ergebnis;
}

// Keeps trying to withdraw the job for a while, off every other thread; a server that did
// not answer may answer later, and only then can the job be withdrawn.
void ImHintergrundZurueckziehen(TVerlorenerAuftrag a) {
    std::thread([a = std::move(a)] {
        const auto ende = Uhr::now() + Nachsorge;
        std::set<int> gesehen;
        while (Uhr::now() < ende && Zurueckziehen(a, 5s, &gesehen) == TRueckzug::Unerreicht)
            std::this_thread::sleep_for(1s);
    }).detach();
}

// Withdraws the job now if the server lets it within a few seconds, else in the background;
// true when nothing of it will be printed.
bool Abziehen(const TVerlorenerAuftrag& a, std::chrono::milliseconds stille) {
    if (a.Nummer == 0) { // one left behind shows only later
        ImHintergrundZurueckziehen(a);
        return false;
    }
    const TRueckzug r = Zurueckziehen(a, std::min<std::chrono::milliseconds>(stille, 5s));
    if (r == TRueckzug::Unerreicht)
        ImHintergrundZurueckziehen(a);
    return r == TRueckzug::Weg;
}

// The paper a printer gives its jobs unless told otherwise, with the margins it cannot print
// on where it says.
std::optional<QPageLayout> Standardpapier(http_t* http, cups_dest_t* ziel, cups_dinfo_t* info) {
    const char* name = cupsGetOption("media", ziel->num_options, ziel->options);
    cups_size_t groesse{};
    const bool mitRaendern =
        info &&
        (name ? cupsGetDestMediaByName(http, ziel, info, name, CUPS_MEDIA_FLAGS_DEFAULT, &groesse)
              : cupsGetDestMediaDefault(http, ziel, info, CUPS_MEDIA_FLAGS_DEFAULT, &groesse));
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

// The server's destination and capabilities of a printer, asked on http; none with unbekannt
// set when the server listed its printers without this one.
std::shared_ptr<const TDruckerangaben> Nachschlagen(http_t* http, const TServer& server,
                                                    const QString& drucker, bool& unbekannt) {
    const QByteArray name = drucker.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instanz = drucker.section(QLatin1Char('/'), 1).toUtf8();
    auto angaben = std::make_shared<TDruckerangaben>();
    angaben->Server = server.Name();
    angaben->Name = drucker;
    // The whole list, as the search asks for it: cupsGetNamedDest waits minutes for a server
    // that does not answer, past any time limit.
    cups_dest_t* ziele = nullptr;
    const int anzahl = cupsGetDests2(http, &ziele);
    if (cups_dest_t* ziel = cupsGetDest(
            name.constData(), instanz.isEmpty() ? nullptr : instanz.constData(), anzahl, ziele))
        cupsCopyDest(ziel, 0, &angaben->Ziel);
    cupsFreeDests(anzahl, ziele);
    if (!angaben->Ziel) {
        unbekannt = anzahl > 0 || cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
        return {};
    }
    angaben->Info = cupsCopyDestInfo(http, angaben->Ziel);
    if (!angaben->Info)
        return {};
    return angaben;
}

} // namespace

TDruckerliste Zeitueberschreitung(std::chrono::milliseconds grenze) {
    TDruckerliste liste;
    liste.Grund = Druckdienst::tr("The print server at %1 did not answer within %2 seconds.")
                      .arg(JetzigerServer().Name(), Sekunden(grenze));
    return liste;
}

TDruckerliste DruckerSuchen(const QString& wunsch, std::chrono::milliseconds grenze) {
    const TServer server = JetzigerServer();
    TDruckerliste liste;
    // Only what was given before: the search runs unasked (at start, say), and what it asks
    // of a queue behind a login is only its paper; the job asks the user.
    TFrist frist{Uhr::now() + grenze};
    frist.Fragen = false;
    bool keinServer = false;
    TVerbindung http = Verbinden(server, frist, keinServer);
    if (!http) {
        // A server that is not there answers at once: that is an answer too.
        liste.Beantwortet = keinServer;
        liste.Grund = Unerreichbar(server, keinServer, true);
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
        liste.Grund =
            Druckdienst::tr("The print server at %1 did not list its printers: %2.")
                .arg(server.Name(),
                     Verstaendlich(cupsLastError(), QString::fromUtf8(cupsLastErrorString())));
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
        cups_dinfo_t* info = cupsCopyDestInfo(http.get(), gewaehlt);
        liste.Papier = Standardpapier(http.get(), gewaehlt, info);
        if (info && !frist.Abgelaufen()) {
            auto angaben = std::make_shared<TDruckerangaben>();
            angaben->Server = server.Name();
            angaben->Name = liste.Ziel;
            angaben->Info = info;
            cupsCopyDest(gewaehlt, 0, &angaben->Ziel);
            liste.Angaben = std::move(angaben);
        } else {
            cupsFreeDestInfo(info);
        }
    } else {
        liste.Grund = Druckdienst::tr("The print server at %1 has no printer.").arg(server.Name());
    }
    freigeben();
    return liste;
}

TAuftragsergebnis AuftragSenden(const TDruckauftrag& auftrag, const std::atomic<bool>& abbrechen,
                                std::chrono::milliseconds stille,
                                const std::function<void(qint64)>& fortschritt) {
    const TServer server = JetzigerServer();
    TAuftragsergebnis ergebnis;
    TFrist frist{Uhr::now() + stille, &abbrechen};
    QFile pdf(auftrag.Datei);
    const auto nichtLesbar = [&] {
        return Druckdienst::tr("the finished pages in \"%1\" could not be read: %2")
            .arg(auftrag.Datei, OhneSchlusspunkt(pdf.errorString()));
    };
    if (!pdf.open(QIODevice::ReadOnly)) {
        ergebnis.Grund = nichtLesbar();
        return ergebnis;
    }
    bool keinServer = false;
    TVerbindung http = Verbinden(server, frist, keinServer);
    if (!http) {
        ergebnis.Grund = Unerreichbar(server, keinServer, false);
        return ergebnis;
    }
    std::shared_ptr<const TDruckerangaben> angaben = auftrag.Angaben;
    if (!angaben || angaben->Server != server.Name() || angaben->Name != auftrag.Drucker) {
        bool unbekannt = false;
        angaben = Nachschlagen(http.get(), server, auftrag.Drucker, unbekannt);
        if (!angaben) {
            ergebnis.Grund = unbekannt && !frist.Abgelaufen()
                                 ? Verstaendlich(IPP_STATUS_ERROR_NOT_FOUND, QString())
                                 : Ursache(server, frist, stille, http.get());
            return ergebnis;
        }
    }
    TVerlorenerAuftrag verloren{server, Adresse(server, angaben->Ziel), 0, auftrag.Name.toUtf8(),
                                std::time(nullptr)};
    ergebnis.Adresse = QString::fromUtf8(verloren.Adresse.Uri);

    cups_option_t* optionen = nullptr;
    int optionenzahl = 0;
    if (!auftrag.Papier.isEmpty())
        optionenzahl =
            cupsAddOption("media", auftrag.Papier.toUtf8().constData(), optionenzahl, &optionen);
    int nummer = 0;
    const ipp_status_t angelegt =
        cupsCreateDestJob(http.get(), angaben->Ziel, angaben->Info, &nummer,
                          verloren.Name.constData(), optionenzahl, optionen);
    cupsFreeOptions(optionenzahl, optionen);
    if (nummer <= 0 || angelegt > IPP_STATUS_OK_EVENTS_COMPLETE) {
        ergebnis.Grund = Ursache(server, frist, stille, http.get());
        if (angelegt == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS && !frist.Abgelaufen()) {
            const QString zustand = Zustandsmeldung(http.get(), verloren.Adresse);
            if (!zustand.isEmpty())
                ergebnis.Grund = Druckdienst::tr("%1 (the reason the printer gives: \"%2\")")
                                     .arg(Verstaendlich(angelegt, QString()), zustand);
        }
        // Without an answer the server may still have made the job; it holds no pages, but
        // it must not stay on the queue.
        const bool beantwortet = !frist.Abgelaufen() && !frist.Abgebrochen() &&
                                 httpError(http.get()) == 0 &&
                                 angelegt > IPP_STATUS_OK_EVENTS_COMPLETE;
        verloren.Nummer = std::max(nummer, 0);
        if (!beantwortet || nummer > 0) {
            http.reset();
            const bool weg = Abziehen(verloren, stille);
            ergebnis.Zurueckgezogen = weg || nummer <= 0; // an empty job prints nothing
        }
        return ergebnis;
    }
    verloren.Nummer = nummer;
    ergebnis.Nummer = nummer;
    TUnterwegs::Alle().Rein(verloren.Adresse.Uri, nummer);
    const auto angekommen =
        qScopeGuard([&] { TUnterwegs::Alle().Raus(verloren.Adresse.Uri, nummer); });

    const auto fehlschlag = [&](const QString& warum) {
        ergebnis.Grund = frist.Abgebrochen()  ? QString()
                         : frist.Abgelaufen() ? Schweigt(server, stille)
                                              : warum;
        http.reset(); // the server drops a document that stops half-way
        // Withdrawn on a fresh connection; it may hold part of the pages, or all of them.
        ergebnis.Zurueckgezogen = Abziehen(verloren, stille);
        return ergebnis;
    };

    if (cupsStartDestDocument(http.get(), angaben->Ziel, angaben->Info, nummer,
                              verloren.Name.constData(), CUPS_FORMAT_PDF, 0, nullptr,
                              1) != HTTP_STATUS_CONTINUE)
        return fehlschlag(Ursache(server, frist, stille, http.get()));
    QByteArray puffer(64 * 1024, Qt::Uninitialized);
    qint64 gesendet = 0;
    for (;;) {
        if (frist.Abgebrochen())
            return fehlschlag(QString());
        const qint64 gelesen = pdf.read(puffer.data(), puffer.size());
        if (gelesen < 0)
            return fehlschlag(nichtLesbar());
        if (gelesen == 0)
            break;
        if (cupsWriteRequestData(http.get(), puffer.constData(), static_cast<size_t>(gelesen)) !=
            HTTP_STATUS_CONTINUE)
            return fehlschlag(Ursache(server, frist, stille, http.get()));
        gesendet += gelesen;
        frist.Ende = Uhr::now() + stille; // the limit is for silence, not for the whole job
        if (fortschritt)
            fortschritt(gesendet);
    }
    // cupsFinishDestDocument reads this same answer, but throws it away and hands back the
    // last status libcups noted, which is still Create-Job's success when no answer came: the
    // answer is read and judged here.
    const TAntwort antwort(cupsGetResponse(http.get(), verloren.Adresse.Pfad.constData()));
    if (!antwort || frist.Abgelaufen() || frist.Abgebrochen())
        return fehlschlag(Ursache(server, frist, stille, http.get()));
    const ipp_status_t status = ippGetStatusCode(antwort.get());
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
        ipp_attribute_t* worte = ippFindAttribute(antwort.get(), "status-message", IPP_TAG_TEXT);
        return fehlschlag(Verstaendlich(
            status, worte ? QString::fromUtf8(ippGetString(worte, 0, nullptr)) : QString()));
    }
    ergebnis.Gesendet = true;
    ergebnis.Ort = std::make_shared<TAuftragsort>(TAuftragsort{verloren});
    return ergebnis;
}

namespace {

// The states a printer reports that a teacher can do something about, each with what it
// means; a reason counts only as it is, or as an error, not as a warning or report.
QString Druckergrund(const QStringList& gruende) {
    static const struct {
        const char* Grund;
        const char* Satz;
    } bekannt[] = {
        {"media-empty", QT_TRANSLATE_NOOP("Druckdienst", "it is out of paper")},
        {"media-needed", QT_TRANSLATE_NOOP("Druckdienst", "it is out of paper")},
        {"input-tray-missing", QT_TRANSLATE_NOOP("Druckdienst", "a paper tray is missing")},
        {"media-jam", QT_TRANSLATE_NOOP("Druckdienst", "the paper is jammed")},
        {"toner-empty", QT_TRANSLATE_NOOP("Druckdienst", "it is out of toner")},
        {"marker-supply-empty", QT_TRANSLATE_NOOP("Druckdienst", "it is out of toner or ink")},
        {"door-open", QT_TRANSLATE_NOOP("Druckdienst", "a cover of the printer is open")},
        {"cover-open", QT_TRANSLATE_NOOP("Druckdienst", "a cover of the printer is open")},
        {"offline", QT_TRANSLATE_NOOP("Druckdienst", "it is switched off or not connected")},
        {"shutdown", QT_TRANSLATE_NOOP("Druckdienst", "it is switched off or not connected")},
    };
    for (QString g : gruende) {
        if (g.endsWith(QLatin1String("-error")))
            g.chop(6);
        for (const auto& b : bekannt)
            if (g == QLatin1String(b.Grund))
                return QCoreApplication::translate("Druckdienst", b.Satz);
    }
    return {};
}

QStringList Texte(ipp_t* antwort, const char* name) {
    QStringList texte;
    ipp_attribute_t* attr = ippFindAttribute(antwort, name, IPP_TAG_ZERO);
    for (int i = 0; attr && i < ippGetCount(attr); ++i)
        texte << QString::fromUtf8(ippGetString(attr, i, nullptr));
    return texte;
}

int Zahl(ipp_t* antwort, const char* name) {
    ipp_attribute_t* attr = ippFindAttribute(antwort, name, IPP_TAG_ENUM);
    return attr ? ippGetInteger(attr, 0) : 0;
}

// What to tell about the job now: a sentence when the printer stopped it, none while all goes
// well; fertig once there is nothing more to follow. ohneGrund counts the looks that found the
// printer stopped without a reason: the server may give it a moment later.
QString Auftragsstand(const QString& drucker, const TVerlorenerAuftrag& a, bool& fertig,
                      int& ohneGrund) {
    TFrist frist{Uhr::now() + 5s};
    frist.Fragen = false;
    bool keinServer = false;
    TVerbindung http = Verbinden(a.Server, frist, keinServer);
    if (!http)
        return {};
    static const char* const auftragsfelder[] = {"job-state", "job-state-reasons",
                                                 "job-printer-state-message"};
    const TAntwort auftrag =
        Anfrage(http.get(), IPP_OP_GET_JOB_ATTRIBUTES, a.Adresse, [&](ipp_t* r) {
            ippAddInteger(r, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", a.Nummer);
            ippAddStrings(r, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                          int(std::size(auftragsfelder)), nullptr, auftragsfelder);
        });
    const int zustand = Zahl(auftrag.get(), "job-state");
    if (zustand == 0)
        return {};
    fertig = zustand >= IPP_JSTATE_CANCELED;
    if (zustand == IPP_JSTATE_COMPLETED)
        return {};
    if (zustand == IPP_JSTATE_CANCELED)
        return Druckdienst::tr("The printer \"%1\" cancelled your job: nothing more of it will "
                               "be printed.")
            .arg(drucker);
    if (zustand == IPP_JSTATE_ABORTED) {
        QString grund = Druckergrund(Texte(auftrag.get(), "job-state-reasons"));
        const QStringList meldung = Texte(auftrag.get(), "job-printer-state-message");
        if (grund.isEmpty() && !meldung.isEmpty())
            grund = OhneSchlusspunkt(meldung.constFirst());
        if (grund.isEmpty())
            return Druckdienst::tr("The printer \"%1\" gave up your job: it was not printed in "
                                   "full.")
                .arg(drucker);
        return Druckdienst::tr("The printer \"%1\" gave up your job (%2): it was not printed in "
                               "full.")
            .arg(drucker, grund);
    }
    static const char* const druckerfelder[] = {"printer-state", "printer-state-reasons",
                                                "printer-state-message"};
    const TAntwort geraet =
        Anfrage(http.get(), IPP_OP_GET_PRINTER_ATTRIBUTES, a.Adresse, [](ipp_t* r) {
            ippAddStrings(r, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                          int(std::size(druckerfelder)), nullptr, druckerfelder);
        });
    const QString grund = Druckergrund(Texte(geraet.get(), "printer-state-reasons"));
    const bool angehalten = Zahl(geraet.get(), "printer-state") == IPP_PSTATE_STOPPED;
    if (!angehalten && grund.isEmpty())
        return {};
    QStringList meldung = Texte(geraet.get(), "printer-state-message");
    const QString worte = meldung.isEmpty() ? QString() : OhneSchlusspunkt(meldung.constFirst());
    if (worte.isEmpty() && grund.isEmpty() && ++ohneGrund < 3)
        return {};
    fertig = true;
    if (!worte.isEmpty())
        return Druckdienst::tr("The printer \"%1\" has stopped and holds your job: %2.")
            .arg(drucker, worte);
    if (!grund.isEmpty())
        return Druckdienst::tr("The printer \"%1\" has stopped and holds your job: %2.")
            .arg(drucker, grund);
    return Druckdienst::tr("The printer \"%1\" has stopped and holds your job.").arg(drucker);
}

} // namespace

void AuftragVerfolgen(const QString& drucker, const TAuftragsergebnis& ergebnis,
                      std::chrono::milliseconds dauer, std::function<void(const QString&)> melden) {
    if (!ergebnis.Ort)
        return;
    std::thread([drucker, a = ergebnis.Ort->Auftrag, dauer, melden = std::move(melden)] {
        const auto ende = Uhr::now() + dauer;
        int ohneGrund = 0;
        while (Uhr::now() < ende) {
            bool fertig = false;
            const QString text = Auftragsstand(drucker, a, fertig, ohneGrund);
            if (!text.isEmpty())
                melden(text);
            if (fertig)
                return;
            std::this_thread::sleep_for(1s);
        }
    }).detach();
}

void AuftragImFensterVerfolgen(QWidget* fenster, const QString& drucker,
                               const TAuftragsergebnis& ergebnis) {
    const QPointer<QWidget> ziel(fenster);
    AuftragVerfolgen(drucker, ergebnis, 3min, [ziel](const QString& text) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [ziel, text] {
                if (!ziel)
                    return;
                auto* box = new QMessageBox(QMessageBox::Warning, Druckdienst::tr("Print"), text,
                                            QMessageBox::Ok, ziel);
                box->setObjectName(QStringLiteral("Druckerhinweis"));
                box->setAttribute(Qt::WA_DeleteOnClose);
                box->setWindowModality(Qt::NonModal);
                box->show();
            },
            Qt::QueuedConnection);
    });
}

QString Auftragsmeldung(const QString& drucker, const TAuftragsergebnis& ergebnis) {
    const QString folge =
        ergebnis.Zurueckgezogen
            ? Druckdienst::tr("Nothing was printed.")
            : Druckdienst::tr("The job could not be withdrawn: the printer may still print "
                              "part of the pages.");
    QString grund = OhneSchlusspunkt(ergebnis.Grund);
    if (grund.isEmpty())
        grund = Druckdienst::tr("unknown error");
    return Druckdienst::tr("The printer \"%1\" did not take the job: %2. %3")
        .arg(drucker, grund, folge);
}

void AnmeldungFragen(TAnmeldungsfrage frage) {
    TAnmeldestelle& stelle = Anmeldestelle();
    std::lock_guard<std::mutex> g(stelle.Sperre);
    stelle.Frage = std::move(frage);
}

TAnmeldungsfrage AnmeldungImFenster(QWidget* fenster, std::function<int(QDialog&)> zeigen) {
    const QPointer<QWidget> ziel(fenster);
    return [ziel, zeigen](const QString& server,
                          const QString& benutzer) -> std::optional<TAnmeldung> {
        std::optional<TAnmeldung> anmeldung;
        const auto fragen = [&] {
            if (!ziel)
                return;
            TFAnmeldung dialog(server, benutzer, ziel);
            if (zeigen(dialog) == QDialog::Accepted)
                anmeldung = TAnmeldung{dialog.Benutzer(), dialog.Passwort()};
        };
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return std::nullopt;
        if (QThread::currentThread() == app->thread())
            fragen();
        else // the window's thread waits for the server with its events running
            QMetaObject::invokeMethod(app, fragen, Qt::BlockingQueuedConnection);
        return anmeldung;
    };
}
