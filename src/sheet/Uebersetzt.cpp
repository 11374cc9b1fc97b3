#include "Uebersetzt.h"

#include "Dateimeldungen.h"
#include "Meldungen.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <optional>

namespace {

// The parts text fills vorlage with, by their number (index 1..9), or nothing when text is not
// vorlage filled in.
std::optional<QStringList> Teile(const char* vorlage, const QString& text) {
    static const QRegularExpression platz(QStringLiteral("%([1-9])"));
    const QString v = QString::fromUtf8(vorlage);
    QString muster = QStringLiteral("^");
    QList<int> nummern;
    qsizetype bis = 0;
    for (const QRegularExpressionMatch& m : platz.globalMatch(v)) {
        muster += QRegularExpression::escape(v.mid(bis, m.capturedStart() - bis));
        muster += QStringLiteral("(.*?)");
        nummern.append(m.captured(1).toInt());
        bis = m.capturedEnd();
    }
    muster += QRegularExpression::escape(v.mid(bis)) + QStringLiteral("$");
    const QRegularExpressionMatch m =
        QRegularExpression(muster, QRegularExpression::DotMatchesEverythingOption).match(text);
    if (!m.hasMatch())
        return std::nullopt;
    QStringList teile(10);
    for (qsizetype i = 0; i < nummern.size(); ++i)
        teile[nummern[i]] = m.captured(static_cast<int>(i + 1));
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
        if (const std::optional<QStringList> teile = Teile(vorlage, englisch))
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
    // A failed write: the sentence and, inside it, the reason (its last part).
    for (const char* vorlage : Dateimeldungen::Schreibfehler)
        if (std::optional<QStringList> teile = Teile(vorlage, englisch)) {
            QString& grund = (*teile)[QString::fromUtf8(vorlage).contains(u"%2") ? 2 : 1];
            grund = Uebersetzt("Datei", grund, Dateimeldungen::Gruende);
            return Fuellen(QCoreApplication::translate("Datei", vorlage), *teile);
        }
    return Uebersetzt("Datei", englisch, Dateimeldungen::Lesen);
}
