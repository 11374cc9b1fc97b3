#include "Druckserver.h"

#include "Warten.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QThread>

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

void Schreiben(const QString& pfad, const QString& text) {
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly)) << pfad.toStdString();
    datei.write(text.toUtf8());
}

} // namespace

int FreierPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

TDruckserver::TDruckserver() {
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
    Schreiben(o.filePath("cupsd.conf"), QStringLiteral(R"(Listen 127.0.0.1:%1
LogLevel warn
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
                                            .arg(port_));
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
    cupsd_.start(QStringLiteral("/usr/sbin/cupsd"),
                 {"-f", "-c", o.filePath("cupsd.conf"), "-s", o.filePath("cups-files.conf")});
    if (!cupsd_.waitForStarted(Wartefrist)) {
        fehler_ = QStringLiteral("cupsd could not be started: ") + cupsd_.errorString();
        return;
    }
    QElapsedTimer uhr;
    uhr.start();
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
    argumente.prepend(Adresse());
    argumente.prepend(QStringLiteral("-h"));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programm, argumente);
    ASSERT_TRUE(p.waitForFinished(Wartefrist)) << programm.toStdString();
    ASSERT_EQ(p.exitCode(), 0) << programm.toStdString() << ": "
                               << QString::fromLocal8Bit(p.readAll()).toStdString();
}

void TDruckserver::Warteschlange(const QString& name, const QString& papier, bool standard) {
    Werkzeug(QStringLiteral("lpadmin"),
             {"-p", name, "-E", "-v", "file:///dev/null", "-o", "media-default=" + papier});
    if (standard)
        Werkzeug(QStringLiteral("lpadmin"), {"-d", name});
}

void TDruckserver::Ablehnen(const QString& name) {
    Werkzeug(QStringLiteral("cupsreject"), {name});
}

std::vector<TDruckserver::TAuftrag> TDruckserver::Auftraege(const QString& warteschlange) const {
    std::vector<TAuftrag> liste;
    http_t* http = httpConnect2("127.0.0.1", port_, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1,
                                5000, nullptr);
    if (!http)
        return liste;
    cups_job_t* auftraege = nullptr;
    const int anzahl =
        cupsGetJobs2(http, &auftraege, warteschlange.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    for (int i = 0; i < anzahl; ++i)
        liste.push_back({auftraege[i].id, QString::fromUtf8(auftraege[i].title),
                         QDir(ordner_.path())
                             .filePath(QStringLiteral("spool/d%1-001")
                                           .arg(auftraege[i].id, 5, 10, QLatin1Char('0')))});
    cupsFreeJobs(anzahl, auftraege);
    httpClose(http);
    std::sort(liste.begin(), liste.end(),
              [](const TAuftrag& a, const TAuftrag& b) { return a.Nummer < b.Nummer; });
    return liste;
}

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
