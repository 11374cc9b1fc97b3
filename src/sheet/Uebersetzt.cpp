// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uebersetzt.h"

#include "Dateimeldungen.h"
#include "Meldungen.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <optional>

namespace {

// The pattern that matches vorlage filled in, and the number of the place each group stands for.
struct TMuster {
    QRegularExpression Ausdruck;
    QList<int> Nummern;
};

// Each template's pattern, compiled at its first use: a page of error problems asks for the
// same few templates once a line. Templates are the program's own, so the list stays short.
const TMuster& Muster(const QString& v, bool lang) {
    thread_local QHash<QString, TMuster> kurz, gierig;
    QHash<QString, TMuster>& liste = lang ? gierig : kurz;
    if (const auto it = liste.constFind(v); it != liste.cend())
        return *it;
    static const QRegularExpression platz(QStringLiteral("%([1-9])"));
    QString muster = QStringLiteral("^");
    TMuster m;
    qsizetype bis = 0;
    for (const QRegularExpressionMatch& stelle : platz.globalMatch(v)) {
        muster += QRegularExpression::escape(v.mid(bis, stelle.capturedStart() - bis));
        muster += lang ? QStringLiteral("(.*)") : QStringLiteral("(.*?)");
        m.Nummern.append(stelle.captured(1).toInt());
        bis = stelle.capturedEnd();
    }
    muster += QRegularExpression::escape(v.mid(bis)) + QStringLiteral("$");
    m.Ausdruck = QRegularExpression(muster, QRegularExpression::DotMatchesEverythingOption);
    return *liste.insert(v, std::move(m));
}

// The parts text fills vorlage with, by their number (index 1..9), or nothing when text is not
// vorlage filled in. Where text can be read more than one way, each part is as short as it can
// be, or with lang as long as it can be, the first part first.
std::optional<QStringList> Teile(const QString& v, const QString& text, bool lang = false) {
    const TMuster& muster = Muster(v, lang);
    const QRegularExpressionMatch m = muster.Ausdruck.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    QStringList teile(10);
    for (qsizetype i = 0; i < muster.Nummern.size(); ++i)
        teile[muster.Nummern[i]] = m.captured(static_cast<int>(i + 1));
    return teile;
}

// vorlage with each %n replaced by teile[n], in one pass, so that a part holding "%2" stays as
// it is.
QString Fuellen(const QString& vorlage, const QStringList& teile) {
    QString ergebnis;
    for (qsizetype i = 0; i < vorlage.size(); ++i) {
        const QChar c = vorlage[i];
        if (c == u'%' && i + 1 < vorlage.size() && vorlage[i + 1] >= u'1' &&
            vorlage[i + 1] <= u'9') {
            ergebnis += teile.value(vorlage[i + 1].digitValue());
            ++i;
        } else {
            ergebnis += c;
        }
    }
    return ergebnis;
}

} // namespace

QString Uebersetzt(const char* kontext, const QString& englisch,
                   std::span<const char* const> vorlagen) {
    const QByteArray schluessel = englisch.toUtf8();
    const QString eigen = QCoreApplication::translate(kontext, schluessel.constData());
    if (eigen != englisch)
        return eigen;
    for (const char* vorlage : vorlagen)
        if (const std::optional<QStringList> teile = Teile(QString::fromUtf8(vorlage), englisch))
            return Fuellen(QCoreApplication::translate(kontext, vorlage), *teile);
    return englisch;
}

QString Uebersetzt(const char* kontext, std::string_view text,
                   std::span<const char* const> vorlagen) {
    return Uebersetzt(kontext, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                      vorlagen);
}

QString GeneratormeldungUebersetzt(std::string_view text) {
    return Uebersetzt("Generator", text, Meldungen::Vorlagen);
}

QString DateimeldungUebersetzt(std::string_view text) {
    const QString englisch =
        QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
    const auto uebersetzt = [](const char* vorlage) {
        return QCoreApplication::translate("Datei", vorlage);
    };
    // A failed write: the sentence with each known reason in its place (the system's text as
    // %9), so that a file name holding the sentence's own words still splits where it should
    // (the name comes first and takes all it can: the system's text never holds a quote); then
    // with any reason, which comes from outside and is already in the user's language.
    for (const char* vorlage : Dateimeldungen::Schreibfehler) {
        const QString satz = QString::fromUtf8(vorlage);
        const int stelle = satz.contains(u"%2") ? 2 : 1;
        const QString platz = u'%' + QString::number(stelle);
        for (const char* grund : Dateimeldungen::Gruende) {
            const QString ganz = QString(satz).replace(
                platz,
                QString::fromUtf8(grund).replace(QStringLiteral("%1"), QStringLiteral("%9")));
            if (std::optional<QStringList> teile = Teile(ganz, englisch, true)) {
                (*teile)[stelle] = Fuellen(uebersetzt(grund), {QString(), (*teile)[9]});
                return Fuellen(uebersetzt(vorlage), *teile);
            }
        }
        if (const std::optional<QStringList> teile = Teile(satz, englisch, true))
            return Fuellen(uebersetzt(vorlage), *teile);
    }
    return Uebersetzt("Datei", englisch, Dateimeldungen::Lesen);
}
