// SPDX-License-Identifier: GPL-3.0-or-later
#include "Adressen.h"
#include "Lesefolge.h"
#include "UInfo.h"
#include "Zierzeichen.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The .invalid domain is reserved and never resolves, so a page opened by mistake reaches no site.
// The two addresses differ, so a test can tell which control opened what.
const TAdressen Testadressen{QStringLiteral("https://schule.invalid/"),
                             QStringLiteral("https://schule.invalid/spenden")};

// Swaps the box's page opener for a recorder, so clicks fill geoeffnet in order and no browser
// starts.
class About : public ::testing::Test {
protected:
    About() {
        // The lambda captures the fixture and is kept in info, so it may run only while geoeffnet
        // is alive.
        info.UrlOeffner = [this](const QUrl& url) {
            geoeffnet.push_back(url);
            return true;
        };
    }
    TFInfo info{nullptr, Testadressen};
    std::vector<QUrl> geoeffnet;
};

TEST_F(About, ShowsNameVersionCreditsAndTheProductAddress) {
    EXPECT_EQ(info.windowTitle(), "About...");
    EXPECT_TRUE(info.isModal());
    EXPECT_EQ(info.Label1->text(), "Ziffernkorb");
    EXPECT_EQ(info.Label2->text(), "Version 3.2 , 2018-04-11");
    // The credits need only be present; their wording can change without touching this test.
    for (QLabel* l : {info.Label3, info.Label4, info.Label5})
        EXPECT_FALSE(l->text().isEmpty());
    EXPECT_TRUE(info.LLizenz->text().contains("GPL-3.0-or-later"));
    EXPECT_EQ(info.Label14->text(),
              "Download newest program version and other freeware programs on");
    EXPECT_EQ(info.URLLabel->text(), Testadressen.Produktseite);
    EXPECT_TRUE(info.Memo1->isReadOnly());
    EXPECT_TRUE(info.BitBtn1->text().isEmpty());
    EXPECT_FALSE(info.BitBtn1->icon().isNull());
}

TEST_F(About, AddressTurnsBlueUnderTheMouseAndOpensOnClick) {
    info.show();
    // Reads the palette anew at each call, so it has to be called again after every event.
    const auto farbe = [this] { return info.URLLabel->palette().color(QPalette::WindowText); };
    EXPECT_EQ(farbe(), QColor(Qt::black));
    // Sent straight to the label, the event is handled before sendEvent returns and does not
    // depend on where the real pointer is.
    QEnterEvent rein(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(info.URLLabel, &rein);
    EXPECT_EQ(farbe(), QColor(Qt::blue));
    QEvent raus(QEvent::Leave);
    QCoreApplication::sendEvent(info.URLLabel, &raus);
    EXPECT_EQ(farbe(), QColor(Qt::black));

    // Three clicks follow but only two addresses are expected: the right click must open nothing.
    QTest::mouseClick(info.URLLabel, Qt::LeftButton);
    QTest::mouseClick(info.URLLabel, Qt::RightButton);
    info.BitBtn1->click();
    // ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(geoeffnet.size(), 2u);
    EXPECT_EQ(geoeffnet[0], QUrl(Testadressen.Produktseite));
    EXPECT_EQ(geoeffnet[1], QUrl(Testadressen.Spendenseite));
    EXPECT_TRUE(info.isVisible()); // opening a page leaves the box open

    info.BOk->click();
    EXPECT_FALSE(info.isVisible());
}

// The strongest contrast any pixel of the picture's right part (the word) has to grund.
double WortKontrast(const QIcon& icon, const QColor& grund) {
    const QImage bild = icon.pixmap(180, 64).toImage();
    // 1 is the lowest possible contrast, so a picture without a solid pixel right of x = 64 fails
    // the 4.5 the caller asks for.
    double best = 1;
    // Only fully opaque pixels count: a half-transparent edge pixel is blended with what lies
    // behind it, so its own colour is not the one seen.
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 64; x < bild.width(); ++x)
            if (qAlpha(bild.pixel(x, y)) == 255)
                best = std::max(best, Kontrast(QColor(bild.pixel(x, y)), grund));
    return best;
}

// In a dark scheme, with the common blue link colour and with the toolkit's own, the address,
// its hover colour and the word on the donation button stay readable.
TEST(AboutFarben, ReadableInLightAndDarkSchemes) {
    QPalette dunkel;
    for (const auto& [rolle, farbe] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{
             {QPalette::Window, QColor(53, 53, 53)},
             {QPalette::WindowText, Qt::white},
             {QPalette::Base, QColor(42, 42, 42)},
             {QPalette::Text, Qt::white},
             {QPalette::Button, QColor(53, 53, 53)},
             {QPalette::ButtonText, Qt::white},
             {QPalette::Link, Qt::blue}})
        dunkel.setColor(rolle, farbe);
    // Differs from dunkel in the link colour alone.
    QPalette dunkelBlau = dunkel;
    dunkelBlau.setColor(QPalette::Link, QColor(42, 130, 218));
    const QString ordner = qEnvironmentVariable("ZK_SCREENSHOT_DIR");
    const QPalette schemata[] = {QApplication::palette(), dunkel, dunkelBlau};
    for (std::size_t i = 0; i < std::size(schemata); ++i) {
        SCOPED_TRACE(i);
        // A new box for each scheme, so the hover state left by the previous round cannot carry
        // over.
        TFInfo info(nullptr, Testadressen);
        info.setPalette(schemata[i]);
        info.show();
        const QColor grund = schemata[i].color(QPalette::Window);
        const auto url = [&] { return info.URLLabel->palette().color(QPalette::WindowText); };
        EXPECT_GE(Kontrast(url(), grund), 4.5);
        QEnterEvent rein(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(info.URLLabel, &rein);
        EXPECT_GE(Kontrast(url(), grund), 4.5);
        // Compared with the readable form of the plain text colour, since Lesbar may have changed
        // the scheme's own colour.
        EXPECT_NE(url(), Lesbar(schemata[i].color(QPalette::WindowText), grund))
            << "the address changes under the mouse";
        // The picture lies on the button, so the button colour is its background, not the
        // window's.
        EXPECT_GE(WortKontrast(info.BitBtn1->icon(), schemata[i].color(QPalette::Button)), 4.5);
        // Runs only when the variable names a folder. No Leave event was sent, so the pictures
        // about_0.png to about_2.png show the address in its hover colour.
        if (!ordner.isEmpty())
            info.grab().save(QDir(ordner).filePath(QStringLiteral("about_%1.png").arg(i)));
    }
}

TEST_F(About, TabFollowsTheReadingOrder) {
    info.show();
    // Keyboard focus needs an active window, so the test stops here if the box does not become
    // one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&info));
    EXPECT_TRUE(lesefolge::FolgtDerLesefolge(&info));
}

} // namespace
