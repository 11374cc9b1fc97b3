// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a reader sees of a PDF: every page rendered by poppler (pdftoppm) and the text it
// extracts (pdftotext). Two PDFs that look and read the same compare equal, however their
// bytes differ.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

struct TPdfAnsicht {
    std::vector<QImage> Seiten;
    QString Text;
    bool operator==(const TPdfAnsicht&) const = default;
};

inline QByteArray PdfWerkzeug(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    EXPECT_TRUE(p.waitForFinished(-1)) << programm.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << programm.toStdString() << ": "
                               << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// The pages at dpi dots per inch and the text of pdf.
inline TPdfAnsicht PdfAnsehen(const QByteArray& pdf, int dpi = 150) {
    TPdfAnsicht ansicht;
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("seiten.pdf");
    QFile f(datei);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(pdf) == pdf.size());
    f.close();
    PdfWerkzeug("pdftoppm", {"-r", QString::number(dpi), "-png", datei, ordner.filePath("s")});
    for (const QString& bild : QDir(ordner.path()).entryList({"s-*.png"}, QDir::Files, QDir::Name))
        ansicht.Seiten.push_back(QImage(ordner.filePath(bild)));
    EXPECT_FALSE(ansicht.Seiten.empty()) << "pdftoppm rendered no page";
    ansicht.Text = QString::fromUtf8(PdfWerkzeug("pdftotext", {datei, "-"}));
    return ansicht;
}
