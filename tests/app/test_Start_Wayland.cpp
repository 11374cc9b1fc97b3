// SPDX-License-Identifier: GPL-3.0-or-later
// The window program on a Wayland compositor of its own (Kompositor.sh starts it): weston
// without input devices, or sway, which brings windows to the front. It starts, draws, and goes
// through every window and dialog, each answered once the compositor shows it. Any crash fails
// the run. ZK_OHNE_AUSWEG=1 runs it without the program's choice of input method, to see Qt's
// fault under weston.
#include "Eingabesitz.h"
#include "Start.h"

#include "Arbeitsblatt.h"
#include "Main.h"
#include "UAufgbearbeiten.h"
#include "UDrucken.h"
#include "UInfo.h"
#include "UNummerierung.h"
#include "USplash.h"
#include "UUeberschrift.h"
#include "UVorlagen.h"
#include "UZeichnen.h"
#include "Vorschau.h"
#include "Warten.h"
#include "Zufall.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace {

// Answers the modal dialogs as they come up, in the order given, each once the compositor has
// shown its window: as a user answers what they see, where there is no seat to click with.
class TAntworten : public QObject {
public:
    using TAntwort = std::function<void(QDialog&)>;

    TAntworten() {
        connect(&uhr_, &QTimer::timeout, this, &TAntworten::Pruefen);
        uhr_.start(10);
    }
    void Dann(TAntwort antwort) { offen_.push_back(std::move(antwort)); }
    bool AlleBeantwortet() const { return offen_.empty(); }
    // The class of every dialog answered, in order.
    QStringList Gesehen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == beantwortet_)
            beantwortet_ = nullptr;
        return QObject::eventFilter(watched, event);
    }

private:
    void Pruefen() {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A dialog that stays in front, unanswered or after its answer, fails instead of
        // waiting for ever.
        if (d != oben_) {
            oben_ = d;
            seit_.start();
        } else if (d && seit_.hasExpired(Wartefrist)) {
            ADD_FAILURE() << d->metaObject()->className() << " stayed open";
            seit_.start();
            d->reject();
            return;
        }
        if (!d || d == beantwortet_ || offen_.empty() || !d->windowHandle() ||
            !d->windowHandle()->isExposed())
            return;
        beantwortet_ = d;
        seit_.start();
        d->installEventFilter(this);
        Gesehen << QString::fromLatin1(d->metaObject()->className());
        // Queued, so that a dialog the answer opens runs while this timer goes on.
        QMetaObject::invokeMethod(
            this,
            [d = QPointer<QDialog>(d), antwort = std::move(offen_.front())] {
                if (d)
                    antwort(*d);
            },
            Qt::QueuedConnection);
        offen_.pop_front();
    }

    QTimer uhr_;
    std::deque<TAntwort> offen_;
    QPointer<QDialog> beantwortet_;
    QPointer<QDialog> oben_;
    QElapsedTimer seit_;
};

// The program as it starts (splash, start-up worksheet), without the file-type registration.
class Wayland : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ordner = new QTemporaryDir;
        ZufallFesterStartwert(4);
        programm = new TProgramm({}, TStartArt{false, true});
        programm->Zeichnen->show();
    }
    static void TearDownTestSuite() {
        delete programm;
        delete ordner;
        ZufallFreigeben();
    }

    TZeichnen& z() { return *programm->Zeichnen; }

    // Runs schritt, which shows modal dialogs; fails when one of the answers was not used.
    void Bedienen(const std::function<void()>& schritt) {
        schritt();
        EXPECT_TRUE(antworten.AlleBeantwortet()) << antworten.Gesehen.join(' ').toStdString();
    }

    static QTemporaryDir* ordner;
    static TProgramm* programm;
    TAntworten antworten;
};
QTemporaryDir* Wayland::ordner = nullptr;
TProgramm* Wayland::programm = nullptr;

// Types name into a file dialog's name field and accepts it.
TAntworten::TAntwort Datei(const QString& name) {
    return [name](QDialog& d) {
        auto& f = dynamic_cast<QFileDialog&>(d);
        // A name field with the focus keeps what the user types over what selectFile says.
        if (QWidget* fokus = f.focusWidget())
            fokus->clearFocus();
        f.selectFile(name);
        d.accept();
    };
}

TEST_F(Wayland, RunsNativelyAndDraws) {
    ASSERT_EQ(QGuiApplication::platformName(), "wayland");
    if (qgetenv("ZK_KOMPOSITOR") == "weston") {
        ASSERT_TRUE(WaylandOhneSitz()) << "weston's headless backend has no seat";
    }
    // Without a seat the text fields keep away from Qt's fault; with one, Qt's own choice.
    EXPECT_EQ(qgetenv("QT_IM_MODULE") == "compose", WaylandOhneSitz());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&z(), Wartefrist));
    // The splash opens the start-up worksheet and goes.
    ASSERT_TRUE(programm->Splash);
    ASSERT_TRUE(QTest::qWaitFor([] { return !programm->Splash->isVisible(); }, Wartefrist));
    ASSERT_TRUE(z().Seite);
    EXPECT_GT(z().Seite->Zeilenzahl, 0);
    // The preview draws on the compositor's surface.
    int gemalt = 0;
    struct TZaehler : QObject {
        int* n;
        bool eventFilter(QObject*, QEvent* e) override {
            *n += e->type() == QEvent::Paint;
            return false;
        }
    } zaehler;
    zaehler.n = &gemalt;
    z().PaintBox->installEventFilter(&zaehler);
    z().PaintBox->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return gemalt > 0; }, Wartefrist));
    z().PaintBox->removeEventFilter(&zaehler);
}

TEST_F(Wayland, TheSettingsWindowOpensAndItsButtonShowsTheMainWindow) {
    TMainForm& f = *programm->Hauptformular;
    z().BHauptformularClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, Wartefrist));
    f.CBPluskommtvor->setChecked(!f.CBPluskommtvor->isChecked()); // a new set on the way
    z().hide();
    // "to main window...".
    f.BitBtn1->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&z(), Wartefrist));
    EXPECT_FALSE(z().isMinimized());
    f.close();
}

// Runs wtype (a keyboard of the compositor's) with the arguments and waits until it is done.
void Tippen(const QStringList& argumente) {
    QProcess wtype;
    wtype.start(QStringLiteral("wtype"), argumente);
    ASSERT_TRUE(wtype.waitForStarted(Wartefrist)) << wtype.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wtype.state() == QProcess::NotRunning; }, Wartefrist));
    EXPECT_EQ(wtype.exitCode(), 0) << wtype.readAllStandardError().toStdString();
}

TEST_F(Wayland, ToMainWindowBringsTheMainWindowToTheFrontThroughXdgActivation) {
    if (!WaylandSchnittstellen().contains(QStringLiteral("xdg_activation_v1")))
        GTEST_SKIP() << "the compositor lets no program bring a window to the front (weston 10 "
                        "has no xdg-activation): \"to main window...\" only shows it";
    TMainForm& f = *programm->Hauptformular;
    z().BHauptformularClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == f.windowHandle(); },
                                Wartefrist))
        << "the compositor gives a new window the focus";
    // The compositor grants the main window the front only for an input the user made, so a
    // teacher presses Space on "to main window..." with a keyboard of the compositor's. While
    // one keyboard stays, text typed with another reaches a field of the settings window once
    // Qt has taken up the seat's keyboard; then the Space goes to the button.
    QProcess bleibt;
    bleibt.start(QStringLiteral("wtype"), {QStringLiteral("-")});
    ASSERT_TRUE(bleibt.waitForStarted(Wartefrist));
    auto* feld = new QLineEdit(&f);
    feld->show();
    feld->setFocus();
    QDeadlineTimer frist(Wartefrist);
    while (feld->text().isEmpty() && !frist.hasExpired() && !HasFatalFailure())
        Tippen({QStringLiteral("x")});
    ASSERT_FALSE(feld->text().isEmpty()) << "no key reached the settings window";
    delete feld;
    bool geklickt = false;
    QObject::connect(f.BitBtn1, &QPushButton::clicked, &f, [&] { geklickt = true; });
    f.BitBtn1->setFocus();
    Tippen({QStringLiteral("-k"), QStringLiteral("space")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return geklickt; }, Wartefrist));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return QGuiApplication::focusWindow() == z().windowHandle(); }, Wartefrist))
        << "the main window is in front";
    bleibt.closeWriteChannel();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return bleibt.state() == QProcess::NotRunning; }, Wartefrist));
    f.close();
}

TEST_F(Wayland, PrintDialogOkPrintsIntoThePdfFileTheFileDialogNames) {
    const QString pdf = ordner->filePath(QStringLiteral("blaetter.pdf"));
    antworten.Dann([](QDialog& d) { dynamic_cast<TFDrucken&>(d).BOK->click(); });
    // No print server: the sheets go into the PDF file the user names.
    antworten.Dann(Datei(pdf));
    Bedienen([this] { z().BDruckenClick(); });
    EXPECT_EQ(antworten.Gesehen, QStringList({"TFDrucken", "QFileDialog"}));
    QFile datei(pdf);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << pdf.toStdString();
    EXPECT_TRUE(datei.read(5) == "%PDF-");
}

TEST_F(Wayland, ThePrinterSettingsOpenFromThePrintDialog) {
    // The printer settings, or the sentence that they wait for the print server.
    antworten.Dann([this](QDialog& d) {
        auto& drucken = dynamic_cast<TFDrucken&>(d);
        antworten.Dann([](QDialog& e) { e.reject(); });
        drucken.BDruckereinstellungen->click();
        drucken.BAbbruchClick();
    });
    Bedienen([this] { z().BDruckenClick(); });
    ASSERT_EQ(antworten.Gesehen.size(), 2);
    EXPECT_TRUE(antworten.Gesehen[1] == "QPrintDialog" || antworten.Gesehen[1] == "QMessageBox")
        << antworten.Gesehen[1].toStdString();
}

TEST_F(Wayland, TheEditDialogOpensOnARightClickWithItsFocusInAField) {
    z().PaintBox->repaint();
    const TAufgabe& p = z().Seite->Aufgabe(0, 0);
    const QPoint punkt(z().Blatt->XPixel(true, p.Links + 0.1),
                       z().Blatt->YPixel(true, (p.Oben + p.Unten) / 2));
    antworten.Dann([](QDialog& d) {
        auto& edit = dynamic_cast<TFEditAufgabe&>(d);
        // A text field with the focus: where Qt's fault struck.
        EXPECT_NE(qobject_cast<QLineEdit*>(d.focusWidget()), nullptr);
        edit.BUebernehmen->click();
    });
    Bedienen([&] { QTest::mouseClick(z().PaintBox, Qt::RightButton, {}, punkt); });
    EXPECT_EQ(antworten.Gesehen, QStringList{"TFEditAufgabe"});
}

TEST_F(Wayland, TheHeadingDialogAndItsFontDialogOpen) {
    TFUeberschrift& u = *programm->Ueberschrift;
    z().BUeberschrifteditierenClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&u, Wartefrist));
    antworten.Dann([](QDialog& d) { dynamic_cast<QFontDialog&>(d).accept(); });
    Bedienen([&] { u.BSchrift->click(); });
    EXPECT_EQ(antworten.Gesehen, QStringList{"QFontDialog"});
    u.BOK->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !u.isVisible(); }, Wartefrist));
}

TEST_F(Wayland, TheNumberingDialogAndTheAboutBoxOpen) {
    antworten.Dann([](QDialog& d) { dynamic_cast<TFNummerierung&>(d).BOK->click(); });
    Bedienen([this] { z().BNummerierungsartClick(); });
    antworten.Dann([](QDialog& d) { dynamic_cast<TFInfo&>(d).BOk->click(); });
    Bedienen([this] { z().InfoClick(); });
    EXPECT_EQ(antworten.Gesehen, QStringList({"TFNummerierung", "TFInfo"}));
}

TEST_F(Wayland, TheFileDialogsSaveAndOpenAWorksheet) {
    const QString datei = ordner->filePath(QStringLiteral("Woche 3.zkb"));
    antworten.Dann(Datei(datei));
    Bedienen([this] { z().SpeichernClick(); });
    ASSERT_TRUE(QFile::exists(datei));
    antworten.Dann(Datei(datei));
    Bedienen([this] { z().OeffnenClick(); });
    EXPECT_EQ(antworten.Gesehen, QStringList({"QFileDialog", "QFileDialog"}));
    EXPECT_EQ(z().Dokument().Dateiname, datei);
    // The ready-made worksheets.
    antworten.Dann([](QDialog& d) { dynamic_cast<TFVorlagen&>(d).reject(); });
    Bedienen([this] { z().VorlageClick(); });
}

} // namespace

int main(int argc, char** argv) {
    // As the program does before its QApplication.
    if (qEnvironmentVariableIsEmpty("ZK_OHNE_AUSWEG"))
        EingabemethodeWaehlen();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
