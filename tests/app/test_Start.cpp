// SPDX-License-Identifier: GPL-3.0-or-later
#include "Start.h"

#include "Einstellungsbild.h"
#include "Main.h"
#include "UInfo.h"
#include "USplash.h"
#include "UUeberschrift.h"
#include "UZeichnen.h"
#include "Version.h"
#include "Warten.h"
#include "Zufall.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Programs started in a temporary configuration folder, without file-type registration and
// with every box replaced by a recorder.
class Programmstart : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    QByteArray altesXdg;
    std::unique_ptr<TProgramm> programm;
    QStringList meldungen;

    void SetUp() override {
        altesXdg = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.filePath("konfiguration")));
    }
    void TearDown() override {
        programm.reset();
        ZufallFreigeben();
        if (altesXdg.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", altesXdg);
    }

    // Starts the program and shows its main window; the splash's timer is left running only
    // when asked for.
    TZeichnen& Starten(const QStringList& argumente, bool zeitgeberLaeuft = false) {
        programm.reset();
        programm = std::make_unique<TProgramm>(argumente, TStartArt{false, true});
        if (!zeitgeberLaeuft)
            programm->Splash->Timer1->stop();
        TZeichnen& z = *programm->Zeichnen;
        z.FehlerZeigen = [this](const QString& t) { meldungen << "error: " + t; };
        z.HinweisZeigen = [this](const QString& titel, const QString& t) {
            meldungen << titel + "|" + t;
        };
        z.ModalZeigen = [](QDialog&) { return int(QDialog::Rejected); };
        programm->Hauptformular->WarnungZeigen = [this](const QString&, const QString& t) {
            meldungen << "warning: " + t;
        };
        z.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&z));
        return z;
    }

    // The problems the page shows, row by row.
    static std::vector<TGSAufgabe> Gezeigt(const TZeichnen& z) {
        std::vector<TGSAufgabe> a;
        for (int r = 0; r < z.Seite->Zeilenzahl; ++r)
            for (int s = 0; s < z.Seite->Spaltenzahl; ++s)
                a.push_back(z.Seite->Zeilen[r]->Aufgabenliste[s]->Daten);
        return a;
    }
};

TEST_F(Programmstart, FirstShowingSetsTheVersionTextsShowsTheSplashAndLaysOutAPage) {
    TZeichnen& z = Starten({});
    EXPECT_EQ(z.windowTitle(),
              "Ziffernkorb 3.2 - prints pages full of highly configurable math problems");
    EXPECT_EQ(programm->Info->Label2->text(), "Version 3.2 , 2018-04-11");
    EXPECT_EQ(programm->Splash->Label10->text(), Version::Versionszeile());
    EXPECT_TRUE(programm->Splash->isVisible());
    ASSERT_TRUE(z.Seite);
    EXPECT_GT(z.Seite->Zeilenzahl, 0);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

TEST_F(Programmstart, SplashOpensTheNamedWorksheetAtItsFirstTickAndClosesAtTheSecond) {
    // A worksheet to start with, saved by an earlier run.
    const QString datei = ordner.filePath("Woche 3.ZKB");
    {
        TZeichnen& z = Starten({});
        programm->Ueberschrift->setUeberschriftZeilen({"Week 3"});
        ASSERT_TRUE(z.SaveFile(datei));
    }
    ZufallFesterStartwert(5);
    Starten({datei, "ignored.zkb"}, true);
    EXPECT_TRUE(programm->Splash->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !programm->Splash->isVisible(); }, Wartefrist));
    EXPECT_FALSE(programm->Splash->OeffnenAusstehend);
    EXPECT_FALSE(programm->Splash->Timer1->isActive());
    EXPECT_EQ(programm->Ueberschrift->UeberschriftZeilen(), QStringList{"Week 3"});
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

TEST_F(Programmstart, DefaultSettingsComeBackAfterARestartWithTheirProblems) {
    {
        TZeichnen& z = Starten({});
        programm->Splash->Timer1Timer(); // nothing to open yet
        TMainForm& f = *programm->Hauptformular;
        f.RBZRbis100->setChecked(true);
        f.CBPluskommtvor->setChecked(true);
        f.CBMinuskommtvor->setChecked(true);
        f.CBMalkommtvor->setChecked(false);
        f.CBGeteiltkommtvor->setChecked(false);
        f.CBPlatzhalterOp1->setChecked(true);
        z.CBNummerierung->setChecked(true);
        z.RandUDCLick(3, true);
        programm->Ueberschrift->setUeberschriftZeilen({"Class 2b"});
        z.BNeueAufgabeClick();
        meldungen.clear();
        z.StandardeinstellungenSpeichern1Click();
        EXPECT_EQ(meldungen, QStringList{"Default settings...|Current settings have been saved "
                                         "as default settings."});
    }
    const auto bild = Einstellungsbild(*programm->Zeichnen);
    const auto aufgaben = Gezeigt(*programm->Zeichnen);

    ZufallFesterStartwert(99);
    TZeichnen& z = Starten({});
    ASSERT_NE(Gezeigt(z), aufgaben) << "the built-in defaults come first";
    meldungen.clear();
    programm->Splash->Timer1Timer();
    EXPECT_EQ(Unterschiede(bild, Einstellungsbild(z)).toStdString(), "");
    EXPECT_EQ(Gezeigt(z), aufgaben);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

TEST_F(Programmstart, BrokenDefaultSettingsAreReportedAndTheDefaultsStay) {
    TZeichnen& z = Starten({});
    QDir().mkpath(ordner.filePath("konfiguration/ziffernkorb"));
    QFile kaputt(TZeichnen::StandardeinstellungenDatei());
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("[Ziffernkorb 3.2]\r\n true false 12x");
    kaputt.close();
    const auto bild = Einstellungsbild(z);
    programm->Splash->Timer1Timer();
    EXPECT_EQ(Unterschiede(bild, Einstellungsbild(z)).toStdString(), "");
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains("Standard.zkb")) << meldungen[0].toStdString();
}

} // namespace
