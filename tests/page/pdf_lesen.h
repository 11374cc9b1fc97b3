// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads a drawn page back from the PDF it was printed to: the words with their boxes
// (pdftotext -bbox), and every glyph's ink box and every line (pdftocairo -svg).

#include "USeite.h"
#include "Warten.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

// A box in cm from the paper's top-left corner; text is a word's text.
struct Wort {
    QString text;
    double x, y, x2, y2;
};

// A glyph: the x of its origin, the box of its ink and its baseline, in cm.
struct Glyphe {
    double ursprung;
    double x, y, x2, y2;
    double grundlinie;
};

// A straight line, in cm.
struct Strich {
    double x1, y1, x2, y2;
};

struct PdfSeite {
    std::vector<Wort> woerter;
    std::vector<Glyphe> glyphen;
    std::vector<Strich> linien;
};

inline constexpr double CmProPunkt = 2.54 / 72;

inline QPageLayout A4OhneRand() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

inline QString Ausgabe(QProcess& prozess) {
    EXPECT_TRUE(prozess.waitForFinished(Wartefrist)) << prozess.program().toStdString();
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

// Prints the page as the printer does into a PDF file.
inline void PdfDrucken(TBlatt& blatt, TSeite& seite, const QString& pdf) {
    QPdfWriter schreiber(pdf);
    schreiber.setResolution(1200);
    schreiber.setPageLayout(A4OhneRand());
    QPainter maler(&schreiber);
    blatt.Ausgabe = true;
    blatt.Vorbereiten(maler);
    seite.SeiteZeichnen();
    blatt.Abschliessen();
    blatt.Ausgabe = false;
}

inline std::vector<Wort> WoerterLesen(QProcess& pdftotext) {
    const QString html = Ausgabe(pdftotext);
    static const QRegularExpression muster(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Wort> woerter;
    for (auto it = muster.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        woerter.push_back({m.captured(5), m.captured(1).toDouble() * CmProPunkt,
                           m.captured(2).toDouble() * CmProPunkt,
                           m.captured(3).toDouble() * CmProPunkt,
                           m.captured(4).toDouble() * CmProPunkt});
    }
    EXPECT_FALSE(woerter.empty()) << "pdftotext found no text";
    return woerter;
}

// The numbers of an SVG path, in order.
inline std::vector<double> Zahlen(const QString& d) {
    static const QRegularExpression zahl(R"(-?\d*\.?\d+(?:e-?\d+)?)");
    std::vector<double> v;
    for (auto it = zahl.globalMatch(d); it.hasNext();)
        v.push_back(it.next().captured(0).toDouble());
    return v;
}

// Glyphs and lines of the page, from the SVG that pdftocairo makes of the PDF.
inline void SvgLesen(QProcess& pdftocairo, const QString& svgDatei, PdfSeite& seite) {
    Ausgabe(pdftocairo);
    QFile datei(svgDatei);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << "pdftocairo made no SVG";
    const QString svg = QString::fromUtf8(datei.readAll());

    // Each glyph's outline, relative to its origin, in points.
    struct Tinte {
        double x, y, x2, y2;
    };
    std::map<QString, Tinte> umrisse;
    static const QRegularExpression symbol(
        R"re(<symbol overflow="visible" id="([^"]+)">\s*<path style="stroke:none;" d="([^"]*)"/>)re");
    for (auto it = symbol.globalMatch(svg); it.hasNext();) {
        const auto m = it.next();
        const std::vector<double> z = Zahlen(m.captured(2));
        if (z.size() < 2)
            continue; // a blank has no ink
        Tinte t{z[0], z[1], z[0], z[1]};
        for (std::size_t i = 0; i + 1 < z.size(); i += 2) {
            t.x = std::min(t.x, z[i]);
            t.x2 = std::max(t.x2, z[i]);
            t.y = std::min(t.y, z[i + 1]);
            t.y2 = std::max(t.y2, z[i + 1]);
        }
        umrisse[m.captured(1)] = t;
    }
    static const QRegularExpression verwendung(
        R"re(<use xlink:href="#([^"]+)" x="([-\d.e]+)" y="([-\d.e]+)"/>)re");
    for (auto it = verwendung.globalMatch(svg); it.hasNext();) {
        const auto m = it.next();
        const auto u = umrisse.find(m.captured(1));
        if (u == umrisse.end())
            continue;
        const double x = m.captured(2).toDouble(), y = m.captured(3).toDouble();
        const Tinte& t = u->second;
        seite.glyphen.push_back({x * CmProPunkt, (x + t.x) * CmProPunkt, (y + t.y) * CmProPunkt,
                                 (x + t.x2) * CmProPunkt, (y + t.y2) * CmProPunkt, y * CmProPunkt});
    }
    static const QRegularExpression pfad(
        R"re(<path style="fill:none;[^"]*" d="([^"]*)"(?: transform="matrix\(([^)]*)\)")?/>)re");
    for (auto it = pfad.globalMatch(svg); it.hasNext();) {
        const auto m = it.next();
        std::vector<double> a = {1, 0, 0, 1, 0, 0};
        if (m.hasCaptured(2))
            a = Zahlen(m.captured(2));
        const auto px = [&](double x, double y) {
            return (a[0] * x + a[2] * y + a[4]) * CmProPunkt;
        };
        const auto py = [&](double x, double y) {
            return (a[1] * x + a[3] * y + a[5]) * CmProPunkt;
        };
        static const QRegularExpression schritt(R"(([ML])\s*(-?[\d.e]+)\s+(-?[\d.e]+))");
        double x0 = 0, y0 = 0;
        for (auto s = schritt.globalMatch(m.captured(1)); s.hasNext();) {
            const auto t = s.next();
            const double x = t.captured(2).toDouble(), y = t.captured(3).toDouble();
            if (t.captured(1) == QLatin1String("L"))
                seite.linien.push_back({px(x0, y0), py(x0, y0), px(x, y), py(x, y)});
            x0 = x;
            y0 = y;
        }
    }
}

// Prints the page into a PDF and reads its words back.
inline std::vector<Wort> PdfWoerter(TBlatt& blatt, TSeite& seite) {
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath("seite.pdf");
    PdfDrucken(blatt, seite, pdf);
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", pdf, "-"});
    return WoerterLesen(pdftotext);
}

// Prints the page into a PDF and reads its words, glyphs and lines back.
inline PdfSeite PdfLesen(TBlatt& blatt, TSeite& seite) {
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath("seite.pdf");
    PdfDrucken(blatt, seite, pdf);
    // Both readers run at once.
    QProcess pdftotext, pdftocairo;
    pdftotext.start("pdftotext", {"-bbox", pdf, "-"});
    pdftocairo.start("pdftocairo", {"-svg", pdf, pdf + ".svg"});
    PdfSeite s;
    s.woerter = WoerterLesen(pdftotext);
    SvgLesen(pdftocairo, pdf + ".svg", s);
    return s;
}
