// SPDX-License-Identifier: GPL-3.0-or-later
#include "Adressen.h"
#include "UDrucken.h"
#include "UInfo.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The About box and the print dialog link only to the pages there are: no link, button or
// sentence leads nowhere.
TEST(Adressen, DialogsOfferOnlyThePagesThereAre) {
    const TAdressen faelle[] = {
        {},
        {QStringLiteral("https://schule.invalid/"), {}},
        {{}, QStringLiteral("https://schule.invalid/spenden")},
        {QStringLiteral("https://schule.invalid/"),
         QStringLiteral("https://schule.invalid/spenden")},
    };
    const QString ordner = qEnvironmentVariable("ZK_SCREENSHOT_DIR");
    int nummer = 0;
    for (const TAdressen& a : faelle) {
        SCOPED_TRACE(qPrintable(a.Produktseite + " | " + a.Spendenseite));
        const bool produkt = !a.Produktseite.isEmpty();
        const bool spende = !a.Spendenseite.isEmpty();
        std::vector<QUrl> geoeffnet;
        const auto oeffner = [&](const QUrl& url) {
            geoeffnet.push_back(url);
            return true;
        };
        TFInfo info(nullptr, a);
        TFDrucken druck({}, nullptr, a);
        info.UrlOeffner = druck.UrlOeffner = oeffner;
        info.show();
        druck.show();

        EXPECT_EQ(info.Label14->isVisible(), produkt);
        EXPECT_EQ(info.URLLabel->isVisible(), produkt);
        EXPECT_EQ(info.BitBtn1->isVisible(), spende);
        EXPECT_EQ(druck.BitBtn1->isVisible(), spende);
        for (const QString& text : {info.Memo1->toPlainText(), druck.MSpendentext->toPlainText()}) {
            EXPECT_EQ(text.contains("donation page"), spende) << text.toStdString();
            EXPECT_EQ(text.contains("web page"), produkt) << text.toStdString();
            EXPECT_TRUE(text.endsWith("Thank you!"));
        }
        // The print dialog writes the address out; the About box shows it below its text.
        EXPECT_EQ(druck.MSpendentext->toPlainText().contains("https://"), produkt);
        EXPECT_FALSE(info.Memo1->toPlainText().contains("https://"));

        if (!ordner.isEmpty()) {
            info.grab().save(
                QDir(ordner).filePath(QStringLiteral("about_adressen_%1.png").arg(nummer)));
            druck.grab().save(
                QDir(ordner).filePath(QStringLiteral("druck_adressen_%1.png").arg(nummer)));
        }
        ++nummer;

        info.URLLabelClick();
        info.BitBtn1Click();
        druck.BitBtn1Click();
        std::vector<QUrl> erwartet;
        if (produkt)
            erwartet.emplace_back(a.Produktseite);
        if (spende)
            erwartet.insert(erwartet.end(), 2, QUrl(a.Spendenseite));
        EXPECT_EQ(geoeffnet, erwartet);
    }
}

// Dialogs made without addresses take the build's, and show a link only where it has one.
TEST(Adressen, DialogsTakeTheBuildsAddresses) {
    const TAdressen gebaut = TAdressen::Gebaut();
    TFInfo info;
    TFDrucken druck;
    EXPECT_EQ(info.URLLabel->isHidden(), gebaut.Produktseite.isEmpty());
    EXPECT_EQ(info.BitBtn1->isHidden(), gebaut.Spendenseite.isEmpty());
    EXPECT_EQ(druck.BitBtn1->isHidden(), gebaut.Spendenseite.isEmpty());
    EXPECT_FALSE(gebaut.Produktseite.contains("example"));
    EXPECT_FALSE(gebaut.Spendenseite.contains("example"));
}

} // namespace
