// SPDX-License-Identifier: GPL-3.0-or-later
// Printing against a real print server that each test starts for itself.

#include "Druckserver.h"
#include "Pdfseiten.h"
#include "Warten.h"
#include "Zeichnenfenster.h"

#include "Druckdienst.h"
#include "UAnmeldung.h"
#include "UDrucken.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>

#include <cups/cups.h>

namespace {

// A server whose queue "Geheim" only the user lehrerin may use, after logging in.
std::unique_ptr<TDruckserver> MitAnmeldung() {
    auto server = std::make_unique<TDruckserver>(QStringLiteral("<Location /printers/Geheim>\n"
                                                                "  AuthType Basic\n"
                                                                "  Require user lehrerin\n"
                                                                "</Location>\n"));
    if (server->Laeuft())
        server->Warteschlange("Geheim", "iso_a4_210x297mm", true);
    return server;
}

using namespace std::chrono_literals;

class DruckserverTest : public Zeichnenfenster {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Laeuft()) << server.Fehler().toStdString();
        ASSERT_TRUE(ordner.isValid());
        umgebung = std::make_unique<TCupsServerSetzen>(server.Adresse());
        Zeichnenfenster::SetUp();
        // A server that is up answers when a busy machine lets it; the limits are for one that
        // never does, and are set short where that is tested.
        z->Suchgrenze = std::chrono::milliseconds(Wartefrist);
        z->Sendestille = std::chrono::milliseconds(Wartefrist);
        z->PdfDateiFragen = [this] {
            ++pdfGefragt;
            return ordner.filePath("ersatz.pdf");
        };
    }

    void TearDown() override {
        Zeichnenfenster::TearDown();
        umgebung.reset();
    }

    // Runs the print dialog; einrichten sets it up and presses its buttons.
    void Dialog(const std::function<void(TFDrucken&)>& einrichten) {
        modal = [&](QDialog& d) {
            if (auto* drucken = dynamic_cast<TFDrucken*>(&d))
                einrichten(*drucken);
            else if (auto* login = dynamic_cast<TFAnmeldung*>(&d); login && anmeldung)
                anmeldung(*login);
            else if (systemdialog)
                systemdialog(d);
            return d.result();
        };
        z->BDruckenClick();
    }

    // The print dialog's OK with the given counts.
    void OkDruecken(int blaetter = 1, int exemplare = 1, bool nummern = false,
                    bool loesungen = false) {
        Dialog([&](TFDrucken& d) {
            d.EVerschBlaetter->setValue(blaetter);
            d.EExemplare->setValue(exemplare);
            d.CBNummerieren->setChecked(nummern);
            d.CBLoesungsblaetter->setChecked(loesungen);
            d.BOKClick();
        });
    }

    TDruckserver server;
    std::unique_ptr<TCupsServerSetzen> umgebung;
    QTemporaryDir ordner;
    int pdfGefragt = 0;
    // Answers the system's printer dialog when it is shown.
    std::function<void(QDialog&)> systemdialog;
    // Answers the print server's login dialog when it is shown (Cancel while unset).
    std::function<void(TFAnmeldung&)> anmeldung;
};

// Each printer's default paper is the paper of the preview and of the job; the job holds every
// page and carries the program's name.
TEST_F(DruckserverTest, TheJobHasThePrintersPaperAndEveryPage) {
    const struct {
        const char* papier;
        QSizeF punkte;
    } faelle[] = {
        {"na_letter_8.5x11in", {612, 792}},
        {"iso_a4_210x297mm", {595.3, 841.9}},
        {"iso_a5_148x210mm", {419.5, 595.3}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.papier);
        const QString name = QString::fromLatin1(f.papier).section('_', 1, 1);
        server.Warteschlange(name, f.papier, true);
        OkDruecken(2, 1);
        ASSERT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
        EXPECT_EQ(z->Druckerwahl.Drucker, name);
        constexpr double punkt = 2.54 / 72;
        EXPECT_NEAR(z->Blatt->PapierBreite + 20 * punkt, f.punkte.width() * punkt, 1.5 * punkt);
        EXPECT_NEAR(z->Blatt->PapierHoehe + 20 * punkt, f.punkte.height() * punkt, 1.5 * punkt);
        const auto auftraege = server.Auftraege(name);
        ASSERT_EQ(auftraege.size(), 1u);
        EXPECT_EQ(auftraege[0].Name, "Ziffernkorb");
        const std::vector<QSizeF> groessen = Seitengroessen(auftraege[0].Datei);
        ASSERT_EQ(groessen.size(), 2u);
        for (const QSizeF& g : groessen) {
            EXPECT_NEAR(g.width(), f.punkte.width(), 1);
            EXPECT_NEAR(g.height(), f.punkte.height(), 1);
        }
    }
    EXPECT_EQ(pdfGefragt, 0);
}

TEST_F(DruckserverTest, SheetsCopiesAndSolutionsGoInOrderIntoOneJob) {
    server.Warteschlange("Q", "iso_a4_210x297mm", true);
    z->Dokument().Dateiname = ordner.filePath("Rechnen 3b.zkb");
    OkDruecken(2, 2, true, true);
    ASSERT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
    const auto auftraege = server.Auftraege("Q");
    ASSERT_EQ(auftraege.size(), 1u);
    EXPECT_EQ(auftraege[0].Name, "Ziffernkorb - Rechnen 3b.zkb");
    const std::vector<Druckseite> s = Seiten(auftraege[0].Datei);
    ASSERT_EQ(s.size(), 6u);
    const char* nummern[] = {"", "1", "1", "", "2", "2"};
    for (std::size_t i = 0; i < s.size(); ++i)
        EXPECT_EQ(s[i].Nummer.toStdString(), nummern[i]) << "page " << i + 1;
    EXPECT_EQ(s[0].Text, s[2].Text);
    EXPECT_GT(s[1].Ziffern, s[0].Ziffern) << "the solution sheet has the answers";
    EXPECT_NE(s[0].Text, s[3].Text) << "each sheet has its own problems";
}

// The system dialog only chooses: its copies become the program's own, its printer is used.
TEST_F(DruckserverTest, ThePrinterSettingsChooseThePrinterAndTheirCopiesCountOnce) {
    server.Warteschlange("Erster", "iso_a4_210x297mm", true);
    server.Warteschlange("Zweiter", "na_letter_8.5x11in");
    QStringList knoepfe;
    systemdialog = [&](QDialog& d) {
        ASSERT_NE(dynamic_cast<QPrintDialog*>(&d), nullptr);
        for (auto* box : d.findChildren<QDialogButtonBox*>())
            for (auto* knopf : box->buttons())
                knoepfe << knopf->text();
        auto* drucker = d.findChild<QComboBox*>("printers");
        ASSERT_NE(drucker, nullptr);
        drucker->setCurrentIndex(drucker->findText("Zweiter"));
        auto* kopien = d.findChild<QSpinBox*>("copies");
        ASSERT_NE(kopien, nullptr);
        kopien->setValue(3);
        d.accept();
    };
    Dialog([&](TFDrucken& d) {
        d.BDruckereinstellungenClick();
        EXPECT_EQ(d.EExemplare->value(), 3);
        d.BOKClick();
    });
    ASSERT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
    EXPECT_FALSE(knoepfe.isEmpty());
    for (const QString& k : knoepfe)
        EXPECT_FALSE(k.contains("Print", Qt::CaseInsensitive)) << k.toStdString();
    EXPECT_TRUE(server.Auftraege("Erster").empty());
    const auto auftraege = server.Auftraege("Zweiter");
    ASSERT_EQ(auftraege.size(), 1u);
    const std::vector<QSizeF> groessen = Seitengroessen(auftraege[0].Datei);
    EXPECT_EQ(groessen.size(), 3u) << "three copies, not three times three";
    ASSERT_FALSE(groessen.empty());
    // The paper shown in the dialog is the paper of the preview and of the job.
    const QRect papier = z->Druckerwahl.Papier.fullRectPoints();
    EXPECT_NEAR(groessen[0].width(), papier.width(), 1);
    EXPECT_NEAR(groessen[0].height(), papier.height(), 1);
    EXPECT_NEAR(z->Blatt->PapierBreite,
                z->Druckerwahl.Papier.paintRect(QPageLayout::Millimeter).width() / 10, 0.06);
}

TEST_F(DruckserverTest, CancelSendsNoJob) {
    server.Warteschlange("Q", "iso_a4_210x297mm", true);
    // Cancelled between two pages, and once every page is drawn while the job is sent.
    for (const int bei : {2, 4}) {
        SCOPED_TRACE(bei);
        z->Druckfortschritt = [&](int gedruckt, int) { return gedruckt < bei; };
        OkDruecken(2, 2);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
        EXPECT_TRUE(server.Auftraege("Q").empty());
    }
}

// Without a print server the sheets go into a PDF file; a server started later is asked at
// the next print.
TEST_F(DruckserverTest, AServerThatStartsLaterIsUsedAtTheNextPrint) {
    server.Warteschlange("Q", "iso_a4_210x297mm", true);
    {
        TCupsServerSetzen keiner(QStringLiteral("127.0.0.1:%1").arg(FreierPort()));
        OkDruecken();
        EXPECT_EQ(pdfGefragt, 1);
        EXPECT_TRUE(z->DruckDialog->LDruckziel->text().contains("No print server is running"))
            << z->DruckDialog->LDruckziel->text().toStdString();
        EXPECT_EQ(Seitengroessen(ordner.filePath("ersatz.pdf")).size(), 1u);
    }
    OkDruecken();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
    EXPECT_EQ(pdfGefragt, 1);
    EXPECT_EQ(server.Auftraege("Q").size(), 1u);
}

// A server that takes the connection and never answers: the search and the job give up in
// time, the window keeps running meanwhile, and the sheets go into a PDF file. "In time" is
// long before the default limits (5 s for the search, 30 s of silence for a job) would end the
// wait; what the print run does after the wait is not timed.
TEST_F(DruckserverTest, AServerThatNeverAnswersFreezesNothing) {
    constexpr auto Spaetestens = 4000ms;
    QTcpServer stumm;
    ASSERT_TRUE(stumm.listen(QHostAddress::LocalHost, 0));
    TCupsServerSetzen umleitung(QStringLiteral("127.0.0.1:%1").arg(stumm.serverPort()));
    z->Suchgrenze = 500ms;
    // The silent server's connection is taken on the window's thread: it counts only when the
    // window's events run while the search still waits (before it asks for a PDF file instead).
    int waehrendDerSuche = 0;
    QObject::connect(&stumm, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* verbindung = stumm.nextPendingConnection()) {
            verbindung->setParent(&stumm); // held open, never answered
            waehrendDerSuche += pdfGefragt == 0 ? 1 : 0;
        }
    });
    QElapsedTimer uhr;
    qint64 gewartet = -1;
    z->PdfDateiFragen = [&] {
        gewartet = uhr.elapsed();
        ++pdfGefragt;
        return ordner.filePath("ersatz.pdf");
    };

    uhr.start();
    OkDruecken();
    EXPECT_GE(gewartet, 0);
    EXPECT_LT(gewartet, Spaetestens.count());
    EXPECT_GE(waehrendDerSuche, 1) << "the window's events ran while the server was asked";
    EXPECT_EQ(pdfGefragt, 1);
    EXPECT_TRUE(z->DruckDialog->LDruckziel->text().contains("did not answer"))
        << z->DruckDialog->LDruckziel->text().toStdString();

    // The printer settings are not shown: the system dialog would ask the server unbounded.
    bool gezeigt = false;
    systemdialog = [&](QDialog&) { gezeigt = true; };
    uhr.restart();
    Dialog([](TFDrucken& d) {
        d.BDruckereinstellungenClick();
        d.BAbbruchClick();
    });
    EXPECT_LT(uhr.elapsed(), Spaetestens.count());
    EXPECT_FALSE(gezeigt);
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].contains("did not answer")) << fehler[0].toStdString();

    // Sending a job gives up after the silence it is allowed.
    std::atomic<bool> nie{false};
    uhr.restart();
    const TAuftragsergebnis e =
        AuftragSenden({"Q", "Ziffernkorb", ordner.filePath("ersatz.pdf"), "A4"}, nie, 500ms);
    EXPECT_LT(uhr.elapsed(), Spaetestens.count());
    EXPECT_FALSE(e.Gesendet);
    EXPECT_TRUE(e.Zurueckgezogen);
    EXPECT_TRUE(e.Grund.contains("did not answer")) << e.Grund.toStdString();
}

} // namespace

namespace {

// Waits, with the window's events running, until bedingung holds; a minute at most, which
// fails the test.
bool Warten(const std::function<bool()>& bedingung) {
    return QTest::qWaitFor(bedingung, 60000);
}

bool AlleZurueckgezogen(const std::vector<TDruckserver::TAuftrag>& auftraege) {
    return !auftraege.empty() && std::all_of(auftraege.begin(), auftraege.end(), [](const auto& a) {
        return a.Zustand == IPP_JSTATE_CANCELED;
    });
}

// The server stops answering once the pages are on their way: the job is said to have failed
// and is withdrawn. When only its answers are lost, the server may have the whole job: that is
// said too.
TEST_F(DruckserverTest, AJobLostWhileItIsSentIsSaidAndWithdrawn) {
    server.Warteschlange("Q", "iso_a4_210x297mm", true);
    const struct {
        bool nurAntworten;
        const char* ende;
    } faelle[] = {
        {false, "Nothing was printed."},
        {true, "The job could not be withdrawn: the printer may still print part of the pages."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nurAntworten);
        fehler.clear();
        // The search and Create-Job pass; the connection that carries the pages goes silent.
        TVermittler vermittler(server.Port(), 4096, f.nurAntworten);
        TCupsServerSetzen umleitung(vermittler.Adresse());
        z->Sendestille = 2s;
        OkDruecken();
        EXPECT_EQ(vermittler.Verstummt(), 1);
        ASSERT_EQ(fehler.size(), 1);
        const QString text = fehler[0];
        EXPECT_TRUE(text.startsWith("The printer \"Q\" did not take the job: the print server at "))
            << text.toStdString();
        EXPECT_TRUE(text.contains("did not answer for 2 seconds")) << text.toStdString();
        EXPECT_TRUE(text.endsWith(f.ende)) << text.toStdString();
        EXPECT_FALSE(text.contains("..")) << text.toStdString();
    }
    const auto auftraege = server.Auftraege("Q");
    ASSERT_EQ(auftraege.size(), 2u);
    EXPECT_EQ(auftraege[0].Zustand, IPP_JSTATE_CANCELED) << "withdrawn, not left held";
    EXPECT_EQ(auftraege[1].Zustand, IPP_JSTATE_COMPLETED) << "the server had all of it";
}

// Create-Job goes to the printer's own address, so that the queue's own access rules apply
// to it: a queue that refuses the user gets no job at all, not one made and then cancelled.
TEST_F(DruckserverTest, TheJobIsMadeAtThePrintersOwnAddress) {
    server.Warteschlange("Q", "iso_a4_210x297mm", true);
    OkDruecken();
    ASSERT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
    const QString log = server.Zugriffe();
    EXPECT_TRUE(
        QRegularExpression(R"("POST /printers/Q HTTP/1.1" 200 \d+ Create-Job successful-ok)")
            .match(log)
            .hasMatch())
        << log.toStdString();

    // Only a user who logs in may use it (an address rule would not do: the server always
    // lets its own machine in).
    const std::unique_ptr<TDruckserver> geschuetzt = MitAnmeldung();
    ASSERT_TRUE(geschuetzt->Laeuft()) << geschuetzt->Fehler().toStdString();
    TCupsServerSetzen umleitung(geschuetzt->Adresse());
    OkDruecken();
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_EQ(fehler[0].toStdString(),
              "The printer \"Geheim\" did not take the job: the print server asks for a user "
              "name and password, and none that it accepts was given (the print server says: "
              "\"Unauthorized\"). Nothing was printed.");
    EXPECT_TRUE(geschuetzt->Auftraege("Geheim").empty());
}

// A queue that rejects jobs: the reason given to cupsreject is shown, in one sentence.
TEST_F(DruckserverTest, ARejectingQueueShowsItsReason) {
    const struct {
        const char *name, *grund, *meldung;
    } faelle[] = {
        {"Klasse3b", "The toner is empty.",
         "The printer \"Klasse3b\" did not take the job: the printer is not accepting jobs at "
         "the moment (the reason the printer gives: \"The toner is empty\"). Nothing was "
         "printed."},
        {"Klasse4a", "",
         "The printer \"Klasse4a\" did not take the job: the printer is not accepting jobs at "
         "the moment (the reason the printer gives: \"Rejecting Jobs\"). Nothing was printed."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        fehler.clear();
        server.Warteschlange(f.name, "iso_a4_210x297mm", true);
        server.Ablehnen(f.name, QString::fromUtf8(f.grund));
        OkDruecken();
        ASSERT_EQ(fehler.size(), 1);
        EXPECT_EQ(fehler[0].toStdString(), f.meldung);
        EXPECT_TRUE(fehler[0].contains("not accepting jobs")) << fehler[0].toStdString();
        EXPECT_TRUE(fehler[0].endsWith(". Nothing was printed.")) << fehler[0].toStdString();
        EXPECT_FALSE(fehler[0].contains("..")) << fehler[0].toStdString();
        EXPECT_TRUE(server.Auftraege(f.name).empty());
        EXPECT_EQ(pdfGefragt, 0);
    }
}

// The server's terms become what they mean for the teacher; its own words may follow.
TEST_F(DruckserverTest, ServerJargonBecomesASentence) {
    server.Warteschlange("Q", "iso_a4_210x297mm", true);
    std::atomic<bool> nie{false};
    QFile pdf(ordner.filePath("seiten.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n");
    pdf.close();
    const TAuftragsergebnis e =
        AuftragSenden({"Fehlt", "Ziffernkorb", pdf.fileName(), "A4"}, nie, 5s);
    EXPECT_FALSE(e.Gesendet);
    EXPECT_EQ(e.Grund.toStdString(), "the print server does not know this printer");
    EXPECT_EQ(Auftragsmeldung("Fehlt", e).toStdString(),
              "The printer \"Fehlt\" did not take the job: the print server does not know this "
              "printer. Nothing was printed.");
}

// A server that hangs while the job is made: the job is said to have failed, and the empty job
// the server makes once it runs again is withdrawn.
TEST_F(DruckserverTest, AJobMadeWhileTheServerHungIsWithdrawnOnceItRunsAgain) {
    server.Warteschlange("Q", "iso_a4_210x297mm", true);
    z->Sendestille = 1500ms;
    bool angehalten = false;
    z->Druckfortschritt = [&](int gedruckt, int gesamt) {
        // Every page is drawn and the search is over: the job is next.
        if (gedruckt == gesamt && !angehalten) {
            server.Anhalten();
            angehalten = true;
        }
        return true;
    };
    OkDruecken();
    server.Fortsetzen();
    ASSERT_TRUE(angehalten);
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].contains("did not answer for 2 seconds")) << fehler[0].toStdString();
    EXPECT_TRUE(fehler[0].endsWith("Nothing was printed.")) << fehler[0].toStdString();
    EXPECT_TRUE(Warten([&] { return AlleZurueckgezogen(server.Auftraege("Q")); }));
}

// A queue behind a login: the job asks in a dialog of ours, again when the server refuses
// what was typed, and Cancel ends it with a sentence; the search asks nothing, and nothing
// holds up a later print on another queue. Without a window nobody is asked.
TEST_F(DruckserverTest, AQueueBehindALoginAsksInADialogOfOurs) {
    const std::unique_ptr<TDruckserver> geschuetzt = MitAnmeldung();
    ASSERT_TRUE(geschuetzt->Laeuft()) << geschuetzt->Fehler().toStdString();
    QStringList gefragt;
    anmeldung = [&](TFAnmeldung& d) {
        gefragt << d.LText->text();
        EXPECT_EQ(d.EPasswort->echoMode(), QLineEdit::Password);
        if (gefragt.size() == 1) {
            EXPECT_EQ(d.EBenutzer->text(), QString::fromLocal8Bit(cupsUser()));
            d.EBenutzer->setText("lehrerin");
            d.EPasswort->setText("falsch");
            d.accept();
        } else {
            EXPECT_EQ(d.EBenutzer->text(), "lehrerin") << "the name given before";
            d.reject();
        }
    };
    {
        TCupsServerSetzen umleitung(geschuetzt->Adresse());
        OkDruecken();
    }
    ASSERT_EQ(gefragt.size(), 2);
    EXPECT_EQ(gefragt[0].toStdString(), "The print server at " +
                                            geschuetzt->Adresse().toStdString() +
                                            " asks for your user name and password to print.");
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].startsWith("The printer \"Geheim\" did not take the job: the print "
                                     "server asks for a user name and password"))
        << fehler[0].toStdString();
    EXPECT_TRUE(fehler[0].endsWith(". Nothing was printed.")) << fehler[0].toStdString();
    EXPECT_TRUE(geschuetzt->Auftraege("Geheim").empty());

    fehler.clear();
    gefragt.clear();
    server.Warteschlange("Q", "iso_a4_210x297mm", true);
    OkDruecken();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
    EXPECT_EQ(server.Auftraege("Q").size(), 1u);
    EXPECT_EQ(pdfGefragt, 0);
    EXPECT_TRUE(gefragt.isEmpty());

    // Without a window (the batch): no question, an answer at once.
    AnmeldungFragen({});
    TCupsServerSetzen umleitung(geschuetzt->Adresse());
    std::atomic<bool> nie{false};
    const TAuftragsergebnis e =
        AuftragSenden({"Geheim", "Ziffernkorb", server.Auftraege("Q")[0].Datei, "A4"}, nie,
                      std::chrono::milliseconds(Wartefrist));
    EXPECT_FALSE(e.Gesendet);
    EXPECT_TRUE(e.Grund.startsWith("the print server asks for a user name and password"))
        << e.Grund.toStdString();
    EXPECT_TRUE(gefragt.isEmpty());
    EXPECT_TRUE(geschuetzt->Auftraege("Geheim").empty());
}

// A search that hangs past its limit (a server that answers a byte at a time is never
// silent) is left to itself: the next print asks anew and prints on the server that answers.
TEST_F(DruckserverTest, AStuckSearchNeverBlocksLaterSearches) {
    server.Warteschlange("Q", "iso_a4_210x297mm", true);
    z->Suchgrenze = 500ms;
    TTroepfler troepfler;
    {
        TCupsServerSetzen umleitung(troepfler.Adresse());
        OkDruecken();
    }
    ASSERT_GE(troepfler.Anfragen(), 1);
    EXPECT_EQ(pdfGefragt, 1) << "no answer in time: the sheets went into a PDF file";
    z->Suchgrenze = std::chrono::milliseconds(Wartefrist); // the server that answers may be slow
    OkDruecken();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
    EXPECT_EQ(pdfGefragt, 1);
    EXPECT_EQ(server.Auftraege("Q").size(), 1u);
}

// The notices about jobs after they were sent, as the window shows them.
QStringList Druckerhinweise(QWidget& fenster) {
    QStringList texte;
    for (auto* box : fenster.findChildren<QMessageBox*>("Druckerhinweis")) {
        EXPECT_FALSE(box->isModal());
        if (box->isVisible())
            texte << box->text();
    }
    return texte;
}

// A queue that is stopped with a reason while the job is on its way, one stopped after its
// printer (a print server of its own on the network) took the job and left it unfinished, and
// a job cancelled there: the window says so once, in a notice that blocks nothing. (The server
// may drop the reason of the second when it stops the job's transfer, so only the first needs
// to show it.)
TEST_F(DruckserverTest, APrinterThatStopsTheJobIsSaidOnce) {
    TDruckserver netz;
    ASSERT_TRUE(netz.Laeuft()) << netz.Fehler().toStdString();
    netz.Warteschlange("Ziel", "iso_a4_210x297mm", true);
    server.Warteschlange("Flur", "iso_a4_210x297mm");
    server.Warteschlange("Keller", "iso_a4_210x297mm", false,
                         QStringLiteral("ipp://%1/printers/Ziel").arg(netz.Adresse()));
    netz.Anhalten(); // a job for Keller stays unfinished on its way to the printer
    enum { Vorher, Nachher, Abgebrochen };
    const struct {
        const char* drucker;
        int wann;
        const char* hinweis;
    } faelle[] = {
        {"Flur", Vorher, "The printer \"Flur\" has stopped and holds your job: out of paper."},
        {"Keller", Nachher, "The printer \"Keller\" has stopped and holds your job"},
        {"Dach", Abgebrochen,
         "The printer \"Dach\" cancelled your job: nothing more of it will be printed."},
    };
    server.Warteschlange("Dach", "iso_a4_210x297mm", false,
                         QStringLiteral("ipp://%1/printers/Ziel").arg(netz.Adresse()));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.drucker);
        for (auto* box : z->findChildren<QMessageBox*>("Druckerhinweis"))
            box->close();
        z->Druckerwahl.Drucker.clear();
        server.Standard(f.drucker);
        z->Druckfortschritt = [&](int gedruckt, int gesamt) {
            if (f.wann == Vorher && gedruckt == gesamt)
                server.Deaktivieren(f.drucker, "out of paper");
            return true;
        };
        OkDruecken();
        ASSERT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
        const auto auftraege = server.Auftraege(f.drucker);
        ASSERT_EQ(auftraege.size(), 1u);
        if (f.wann == Nachher)
            server.Deaktivieren(f.drucker, "out of paper");
        else if (f.wann == Abgebrochen)
            server.Abbrechen(auftraege[0].Nummer);
        EXPECT_TRUE(Warten([&] { return !Druckerhinweise(*z).isEmpty(); }));
        const QStringList hinweise = Druckerhinweise(*z);
        ASSERT_EQ(hinweise.size(), 1);
        EXPECT_TRUE(hinweise[0].startsWith(f.hinweis)) << hinweise[0].toStdString();
    }
    z->Druckfortschritt = {};
    netz.Fortsetzen();
}

} // namespace
