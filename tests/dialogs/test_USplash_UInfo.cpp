#include "Adressen.h"
#include "UInfo.h"
#include "USplash.h"
#include "Version.h"

#include <QEnterEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(Version, TextsOfTheWindows) {
    EXPECT_EQ(Version::Versionszeile(), "Version 3.2 , 2018-04-11");
    EXPECT_EQ(Version::Hauptfenstertitel(),
              "Ziffernkorb 3.2 - prints pages full of highly configurable math problems");
}

TEST(Splash, FirstTickOpensTheWorksheetAndTheSecondCloses) {
    TFSplash splash;
    QSignalSpy oeffnen(&splash, &TFSplash::OeffnenFaellig);
    QSignalSpy zu(&splash, &TFSplash::Geschlossen);
    EXPECT_TRUE(splash.Timer1->isActive()); // runs from creation
    EXPECT_EQ(splash.Timer1->interval(), 1500);
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.Label10->text(), "Version 3.2 , 2018-04-11");

    QWidget haupt;
    haupt.setGeometry(100, 100, 800, 600);
    splash.ZeigenUeber(&haupt);
    EXPECT_TRUE(splash.isVisible());

    splash.Timer1Timer();
    EXPECT_EQ(oeffnen.count(), 1);
    EXPECT_FALSE(splash.OeffnenAusstehend);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.Timer1->isActive());

    splash.Timer1Timer();
    EXPECT_EQ(oeffnen.count(), 1);
    EXPECT_EQ(zu.count(), 1);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.Timer1->isActive());
}

TEST(Splash, TimerClosesItWithoutTheUser) {
    TFSplash splash;
    splash.Timer1->setInterval(1); // the real interval, shortened for the test
    QSignalSpy zu(&splash, &TFSplash::Geschlossen);
    splash.show();
    EXPECT_TRUE(zu.wait(2000));
    EXPECT_FALSE(splash.isVisible());
}

class About : public ::testing::Test {
protected:
    About() {
        info.UrlOeffner = [this](const QUrl& url) {
            geoeffnet.push_back(url);
            return true;
        };
    }
    TFInfo info;
    std::vector<QUrl> geoeffnet;
};

TEST_F(About, ShowsNameVersionCreditsAndTheProductAddress) {
    EXPECT_EQ(info.windowTitle(), "About...");
    EXPECT_TRUE(info.isModal());
    EXPECT_EQ(info.Label1->text(), "Ziffernkorb");
    EXPECT_EQ(info.Label2->text(), "Version 3.2 , 2018-04-11");
    for (QLabel* l : {info.Label3, info.Label4, info.Label5})
        EXPECT_FALSE(l->text().isEmpty());
    EXPECT_EQ(info.Label14->text(),
              "Download newest program version and other freeware programs on");
    EXPECT_EQ(info.URLLabel->text(), Adressen::Produktseite);
    EXPECT_TRUE(info.Memo1->isReadOnly());
    EXPECT_TRUE(info.BitBtn1->text().isEmpty());
    EXPECT_FALSE(info.BitBtn1->icon().isNull());
}

TEST_F(About, AddressTurnsBlueUnderTheMouseAndOpensOnClick) {
    info.show();
    const auto farbe = [this] { return info.URLLabel->palette().color(QPalette::WindowText); };
    EXPECT_EQ(farbe(), QColor(Qt::black));
    QEnterEvent rein(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(info.URLLabel, &rein);
    EXPECT_EQ(farbe(), QColor(Qt::blue));
    QEvent raus(QEvent::Leave);
    QCoreApplication::sendEvent(info.URLLabel, &raus);
    EXPECT_EQ(farbe(), QColor(Qt::black));

    QTest::mouseClick(info.URLLabel, Qt::LeftButton);
    QTest::mouseClick(info.URLLabel, Qt::RightButton);
    info.BitBtn1->click();
    ASSERT_EQ(geoeffnet.size(), 2u);
    EXPECT_EQ(geoeffnet[0], QUrl(Adressen::Produktseite));
    EXPECT_EQ(geoeffnet[1], QUrl(Adressen::Spendenseite));
    EXPECT_TRUE(info.isVisible()); // opening a page leaves the box open

    info.BOk->click();
    EXPECT_FALSE(info.isVisible());
}

} // namespace
