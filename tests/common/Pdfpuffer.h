// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QString>

// A PDF written into memory at 1200 dpi on A4 without printer margins.
struct TPdfPuffer {
    TPdfPuffer() {
        Puffer.open(QIODevice::WriteOnly);
        Schreiber.setResolution(1200);
        Schreiber.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    }

    // What was written, without the creation time: two equal drawings differ in nothing else.
    QByteArray OhneZeitstempel() const {
        static const QRegularExpression zeit(R"(/CreationDate \(D:\d+Z\))");
        return QString::fromLatin1(Daten).remove(zeit).toLatin1();
    }

    QByteArray Daten;
    QBuffer Puffer{&Daten};
    QPdfWriter Schreiber{&Puffer};
};
