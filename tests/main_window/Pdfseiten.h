// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Warten.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

// What pdftotext reads on one printed page: the sheet number in the top-left corner (empty
// when there is none) and how many digits the rest of the page holds.
struct Druckseite {
    QString Nummer;
    int Ziffern = 0;
    QString Text;
};

// Every page of a PDF file, read back with pdftotext.
inline std::vector<Druckseite> Seiten(const QString& pdf) {
    QProcess prozess;
    prozess.start("pdftotext", {"-bbox", pdf, "-"});
    EXPECT_TRUE(prozess.waitForFinished(Wartefrist));
    const QString html = QString::fromUtf8(prozess.readAllStandardOutput());
    static const QRegularExpression wortMuster(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re");
    constexpr double cm = 2.54 / 72;
    std::vector<Druckseite> seiten;
    const QStringList teile = html.split(QStringLiteral("<page "));
    for (int i = 1; i < teile.size(); ++i) {
        Druckseite s;
        for (auto it = wortMuster.globalMatch(teile[i]); it.hasNext();) {
            const auto m = it.next();
            const QString wort = m.captured(4);
            // The number sits 0.4 cm into the printable area, far above the 2 cm top margin.
            if (m.captured(3).toDouble() * cm < 1.5 && m.captured(1).toDouble() * cm < 2) {
                s.Nummer += wort;
                continue;
            }
            s.Text += wort + QLatin1Char(' ');
            for (QChar c : wort)
                s.Ziffern += c.isDigit() ? 1 : 0;
        }
        seiten.push_back(s);
    }
    return seiten;
}

// The size of every page of a PDF file in points, read back with pdfinfo.
inline std::vector<QSizeF> Seitengroessen(const QString& pdf) {
    QProcess zaehlen;
    zaehlen.start("pdfinfo", {pdf});
    EXPECT_TRUE(zaehlen.waitForFinished(Wartefrist));
    static const QRegularExpression seitenzahl(R"(Pages: +(\d+))");
    const auto anzahl = seitenzahl.match(QString::fromUtf8(zaehlen.readAllStandardOutput()));
    EXPECT_TRUE(anzahl.hasMatch()) << "pdfinfo cannot read " << pdf.toStdString();
    if (!anzahl.hasMatch())
        return {};
    QProcess prozess;
    prozess.start("pdfinfo", {"-f", "1", "-l", anzahl.captured(1), pdf});
    EXPECT_TRUE(prozess.waitForFinished(Wartefrist));
    static const QRegularExpression muster(R"(Page +\d+ size: +([\d.]+) x ([\d.]+) pts)");
    std::vector<QSizeF> groessen;
    const QString text = QString::fromUtf8(prozess.readAllStandardOutput());
    for (auto it = muster.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        groessen.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return groessen;
}
