// SPDX-License-Identifier: GPL-3.0-or-later
#include "Druckserver.h"

#include "Warten.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QThread>

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

void Schreiben(const QString& pfad, const QString& text) {
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly)) << pfad.toStdString();
    datei.write(text.toUtf8());
}

} // namespace

int FreierPort() {
    // Port 0 lets the system choose. The probe gives the port up again on return, so take the
    // number right before using it; 0 means that listening failed.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

TDruckserver::TDruckserver(const QString& zusatz) {
    // A failed step puts its reason into fehler_ and ends the setup; when the server answers, the
    // constructor returns without setting it.
    if (!ordner_.isValid()) {
        fehler_ = QStringLiteral("no temporary folder");
        return;
    }
    const QDir o(ordner_.path());
    for (const char* unter : {"spool", "cache", "state", "tmp", "log", "ppd"})
        o.mkpath(QString::fromLatin1(unter));
    // Run as root, cupsd hands the spool to its own group; the folders must let it in.
    QFile::setPermissions(o.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                        QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                        QFileDevice::ExeOther);
    port_ = FreierPort();
    // The port is filled in before zusatz is appended, so a percent sign in zusatz is left as it
    // is, and its directives follow the default policy.
    Schreiben(o.filePath("cupsd.conf"), QStringLiteral(R"(Listen 127.0.0.1:%1
LogLevel warn
AccessLogLevel all
Browsing No
WebInterface No
DefaultAuthType None
PreserveJobFiles Yes
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)")
                                                .arg(port_) +
                                            zusatz);
    QString dateien = QStringLiteral(R"(ServerRoot %1
RequestRoot %1/spool
CacheDir %1/cache
StateDir %1/state
TempDir %1/tmp
AccessLog %1/log/access_log
ErrorLog %1/log/error_log
PageLog %1/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
)")
                          .arg(o.path());
    if (geteuid() != 0) // as a user, cupsd runs everything as that user
        dateien += QStringLiteral("User %1\n").arg(QString::fromLocal8Bit(qgetenv("USER")));
    Schreiben(o.filePath("cups-files.conf"), dateien);

    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground, so it remains this object's child and its state,
    // output and process id can be used below.
    cupsd_.start(QStringLiteral("/usr/sbin/cupsd"),
                 {"-f", "-c", o.filePath("cupsd.conf"), "-s", o.filePath("cups-files.conf")});
    if (!cupsd_.waitForStarted(Wartefrist)) {
        fehler_ = QStringLiteral("cupsd could not be started: ") + cupsd_.errorString();
        return;
    }
    QElapsedTimer uhr;
    uhr.start();
    // A started process may not listen yet, so connecting is tried again after 50 ms pauses until
    // it works, cupsd dies or Wartefrist runs out.
    while (uhr.elapsed() < Wartefrist) {
        http_t* http = httpConnect2("127.0.0.1", port_, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER,
                                    1, 200, nullptr);
        if (http) {
            httpClose(http);
            return;
        }
        if (cupsd_.state() != QProcess::Running) {
            fehler_ = QStringLiteral("cupsd stopped: ") + QString::fromLocal8Bit(cupsd_.readAll());
            return;
        }
        QThread::msleep(50);
    }
    fehler_ = QStringLiteral("cupsd did not answer on port %1").arg(port_);
}

TDruckserver::~TDruckserver() {
    if (cupsd_.state() == QProcess::NotRunning)
        return;
    // A process stopped by Anhalten() would not act on the terminate signal until continued, so it
    // is woken first. Killing is the last resort after 5 seconds.
    Fortsetzen();
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(5000)) {
        cupsd_.kill();
        cupsd_.waitForFinished(2000);
    }
}

QString TDruckserver::Adresse() const {
    return QStringLiteral("127.0.0.1:%1").arg(port_);
}

void TDruckserver::Werkzeug(const QString& programm, QStringList argumente) {
    // Prepended in reverse, so that -h and the address end up before the tool's own arguments and
    // it talks to this cupsd instead of the system's.
    argumente.prepend(Adresse());
    argumente.prepend(QStringLiteral("-h"));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programm, argumente);
    ASSERT_TRUE(p.waitForFinished(Wartefrist)) << programm.toStdString();
    ASSERT_EQ(p.exitCode(), 0) << programm.toStdString() << ": "
                               << QString::fromLocal8Bit(p.readAll()).toStdString();
}

void TDruckserver::Warteschlange(const QString& name, const QString& papier, bool standard,
                                 const QString& geraet) {
    // After -p, -E enables the queue and lets it accept jobs; placed before -p it would ask for
    // encryption instead.
    Werkzeug(QStringLiteral("lpadmin"),
             {"-p", name, "-E", "-v", geraet, "-o", "media-default=" + papier});
    if (standard)
        Standard(name);
}

void TDruckserver::Ablehnen(const QString& name, const QString& grund) {
    QStringList argumente{name};
    if (!grund.isEmpty())
        argumente = QStringList{QStringLiteral("-r"), grund, name};
    Werkzeug(QStringLiteral("cupsreject"), argumente);
}

void TDruckserver::Abbrechen(int nummer) {
    Werkzeug(QStringLiteral("cancel"), {QString::number(nummer)});
}

void TDruckserver::Standard(const QString& name) {
    Werkzeug(QStringLiteral("lpadmin"), {"-d", name});
}

void TDruckserver::Deaktivieren(const QString& name, const QString& grund) {
    Werkzeug(QStringLiteral("cupsdisable"), {"-r", grund, name});
}

// A stopped cupsd keeps its sockets, so clients can still connect but get no answer until
// Fortsetzen().
void TDruckserver::Anhalten() {
    ::kill(static_cast<pid_t>(cupsd_.processId()), SIGSTOP);
}

void TDruckserver::Fortsetzen() {
    ::kill(static_cast<pid_t>(cupsd_.processId()), SIGCONT);
}

QString TDruckserver::Zugriffe() const {
    QFile log(QDir(ordner_.path()).filePath(QStringLiteral("log/access_log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll());
}

std::vector<TDruckserver::TAuftrag> TDruckserver::Auftraege(const QString& warteschlange) const {
    std::vector<TAuftrag> liste;
    http_t* http = httpConnect2("127.0.0.1", port_, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1,
                                5000, nullptr);
    // An unreachable server gives an empty list, the same as a queue without jobs.
    if (!http)
        return liste;
    cups_job_t* auftraege = nullptr;
    // 0 asks for the jobs of all users, and CUPS_WHICHJOBS_ALL includes finished ones, which
    // PreserveJobHistory keeps.
    const int anzahl =
        cupsGetJobs2(http, &auftraege, warteschlange.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    // Job 7 maps to spool/d00007-001, its first document, which PreserveJobFiles keeps after
    // printing. The titles are copied into QStrings because the array is freed afterwards.
    for (int i = 0; i < anzahl; ++i)
        liste.push_back(
            {auftraege[i].id, QString::fromUtf8(auftraege[i].title),
             QDir(ordner_.path())
                 .filePath(
                     QStringLiteral("spool/d%1-001").arg(auftraege[i].id, 5, 10, QLatin1Char('0'))),
             int(auftraege[i].state)});
    cupsFreeJobs(anzahl, auftraege);
    httpClose(http);
    std::sort(liste.begin(), liste.end(),
              [](const TAuftrag& a, const TAuftrag& b) { return a.Nummer < b.Nummer; });
    return liste;
}

namespace {

// A socket listening on a free port of the loopback address; its port in port.
int Lauschen(int& port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, so bind picks a free one and getsockname reads it
    // back. On failure port is left unchanged.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof a;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(s, 16) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &laenge) != 0) {
        ADD_FAILURE() << "could not listen on the loopback address";
        return s;
    }
    port = ntohs(a.sin_port);
    return s;
}

} // namespace

TVermittler::TVermittler(int zielport, qint64 schwelle, bool nurAntworten)
    : zielport_(zielport), schwelle_(schwelle), nurAntworten_(nurAntworten) {
    // The listener has to exist before the thread that polls it starts.
    lauscher_ = Lauschen(port_);
    annahme_ = std::thread([this] { Annehmen(); });
}

TVermittler::~TVermittler() {
    ende_ = true;
    // Acceptance is joined first so that no connection is added while verbindungen_ is walked;
    // that is why the loop needs no lock.
    if (annahme_.joinable())
        annahme_.join();
    for (std::thread& t : verbindungen_)
        t.join();
    ::close(lauscher_);
}

QString TVermittler::Adresse() const {
    return QStringLiteral("127.0.0.1:%1").arg(port_);
}

void TVermittler::Annehmen() {
    while (!ende_) {
        pollfd p{lauscher_, POLLIN, 0};
        // The 50 ms limit lets the loop notice ende_; a bare accept() would block until somebody
        // connects.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int programm = ::accept(lauscher_, nullptr, nullptr);
        if (programm < 0)
            continue;
        std::lock_guard<std::mutex> g(sperre_);
        verbindungen_.emplace_back([this, programm] { Weiterreichen(programm); });
    }
}

void TVermittler::Weiterreichen(int programm) {
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(zielport_));
    if (::connect(server, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(server);
        ::close(programm);
        return;
    }
    qint64 vomProgramm = 0;
    bool stumm = false;
    char puffer[16384];
    // send() may take part of the data, hence the loop; MSG_NOSIGNAL turns a closed peer into an
    // error instead of a SIGPIPE that would end the test program.
    const auto schreiben = [](int nach, const char* daten, qint64 n) {
        for (qint64 geschrieben = 0; geschrieben < n;) {
            const ssize_t w =
                ::send(nach, daten + geschrieben, size_t(n - geschrieben), MSG_NOSIGNAL);
            if (w <= 0)
                return false;
            geschrieben += w;
        }
        return true;
    };
    while (!ende_) {
        // Silent: holds both ends open; only the program's bytes may still pass.
        pollfd p[2] = {{programm, POLLIN, 0}, {server, short(stumm ? 0 : POLLIN), 0}};
        // In full silence neither end is read or closed, so both sides see a connection that stays
        // open without an answer.
        if (stumm && !nurAntworten_) {
            ::usleep(20000);
            continue;
        }
        if (::poll(p, 2, 50) <= 0)
            continue;
        bool zu = false;
        for (int i = 0; i < 2 && !zu; ++i) {
            // poll reports a hang-up even when no events are requested, so the server's end is
            // skipped by hand once silent; otherwise its closing would end the connection to the
            // program.
            if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR)) || (i == 1 && stumm))
                continue;
            qint64 n = ::read(p[i].fd, puffer, sizeof puffer);
            if (n <= 0) {
                zu = true;
                break;
            }
            // With schwelle_ 1000 and 900 bytes passed, a block of 300 trips this. Full silence
            // forwards the first 100 and then stops; with nurAntworten_ all 300 and later blocks
            // go through and just the replies are withheld. Testing stumm first makes verstummt_
            // count a connection once.
            if (i == 0 && !stumm && vomProgramm + n > schwelle_) {
                stumm = true;
                ++verstummt_;
                if (!nurAntworten_)
                    n = schwelle_ - vomProgramm;
            }
            vomProgramm += i == 0 ? n : 0;
            zu = !schreiben(i == 0 ? server : programm, puffer, n);
        }
        if (zu)
            break;
    }
    ::close(server);
    ::close(programm);
}

TTroepfler::TTroepfler() {
    lauscher_ = Lauschen(port_);
    annahme_ = std::thread([this] {
        std::vector<int> offen;
        // The announced length of 1000000 at one byte about every 30 ms would take over eight
        // hours, so the reader keeps waiting for the rest.
        const char kopf[] = "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
                            "Content-Length: 1000000\r\n\r\n";
        while (!ende_) {
            pollfd p{lauscher_, POLLIN, 0};
            // Polling without a wait keeps the drip going for open connections while nobody new
            // arrives.
            if (::poll(&p, 1, 0) > 0) {
                const int c = ::accept(lauscher_, nullptr, nullptr);
                if (c >= 0) {
                    ++anfragen_;
                    ::send(c, kopf, sizeof kopf - 1, MSG_NOSIGNAL);
                    offen.push_back(c);
                }
            }
            // One byte of an IPP answer's version each time: never complete, never silent.
            for (const int c : offen)
                ::send(c, "\x02", 1, MSG_NOSIGNAL);
            ::usleep(30000);
        }
        for (const int c : offen)
            ::close(c);
    });
}

TTroepfler::~TTroepfler() {
    ende_ = true;
    // The thread still polls lauscher_ and closes the accepted connections itself, so it has to
    // end before the listener is closed.
    annahme_.join();
    ::close(lauscher_);
}

QString TTroepfler::Adresse() const {
    return QStringLiteral("127.0.0.1:%1").arg(port_);
}

// The old value and whether it was set are both saved before the change: an empty variable and a
// missing one both read as empty, but have to be restored differently.
TCupsServerSetzen::TCupsServerSetzen(const QString& adresse)
    : vorher_(qgetenv("CUPS_SERVER")), hatte_(qEnvironmentVariableIsSet("CUPS_SERVER")) {
    qputenv("CUPS_SERVER", adresse.toUtf8());
    cupsSetServer(nullptr); // this thread reads it anew
}

TCupsServerSetzen::~TCupsServerSetzen() {
    if (hatte_)
        qputenv("CUPS_SERVER", vorher_);
    else
        qunsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
}
