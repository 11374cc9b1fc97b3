// SPDX-License-Identifier: GPL-3.0-or-later
// What a test sets up around the program: environment variables and files.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

// Sets an environment variable for one test and puts the old value back.
class Umgebung {
public:
    Umgebung(const char* name, const QByteArray& wert) : name_(name), alt_(qgetenv(name)) {
        qputenv(name, wert);
    }
    ~Umgebung() {
        if (alt_.isNull())
            qunsetenv(name_);
        else
            qputenv(name_, alt_);
    }

private:
    const char* name_;
    QByteArray alt_;
};

// Writes a file, making its folders.
inline void Schreiben(const QString& datei, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(datei).absolutePath());
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << datei.toStdString();
    f.write(inhalt);
}
