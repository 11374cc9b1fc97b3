/*
 * Translates finished English messages whose variable parts are already filled in. A message is
 * first looked up whole; failing that, it is matched against the English templates and its
 * captured parts go into the translated template. Text that fits no template comes back in
 * English.
 */
#include "Uebersetzt.h"

#include "Meldungen.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The template as a pattern: its own text literally, each %n one captured part. Returns the
// numbers n in the order they stand.
QRegularExpression Muster(const QString& vorlage, QList<int>& nummern) {
    static const QRegularExpression platz(QStringLiteral("%([1-9])"));
    QString muster = QStringLiteral("^");
    qsizetype bis = 0;
    for (const QRegularExpressionMatch& m : platz.globalMatch(vorlage)) {
        muster += QRegularExpression::escape(vorlage.mid(bis, m.capturedStart() - bis));
        // Lazy, so a part ends at the first place where the rest of the template still fits.
        muster += QStringLiteral("(.*?)");
        nummern.append(m.captured(1).toInt());
        bis = m.capturedEnd();
    }
    muster += QRegularExpression::escape(vorlage.mid(bis)) + QStringLiteral("$");
    return QRegularExpression(muster, QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

QString Uebersetzt(const char* kontext, std::string_view text,
                   std::span<const char* const> vorlagen) {
    const QString englisch = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // translate() needs a terminating zero, which a string_view does not promise.
    const QByteArray schluessel = englisch.toUtf8();
    const QString eigen = QCoreApplication::translate(kontext, schluessel.constData());
    // translate() hands back the key itself when it finds no translation.
    if (eigen != englisch)
        return eigen;
    // The first template that fits wins, so their order matters.
    for (const char* vorlage : vorlagen) {
        QList<int> nummern;
        const QRegularExpressionMatch m =
            Muster(QString::fromUtf8(vorlage), nummern).match(englisch);
        if (!m.hasMatch())
            continue;
        QString uebersetzt = QCoreApplication::translate(kontext, vorlage);
        // Filled in one pass, so that a part holding "%2" stays as it is.
        QStringList teile(10);
        // Captures count by position, teile by n: "%2 of %1" against "3 of 9" gives teile[2] = "3"
        // and teile[1] = "9".
        for (qsizetype i = 0; i < nummern.size(); ++i)
            teile[nummern[i]] = m.captured(static_cast<int>(i + 1));
        QString ergebnis;
        for (qsizetype i = 0; i < uebersetzt.size(); ++i) {
            const QChar c = uebersetzt[i];
            if (c == u'%' && i + 1 < uebersetzt.size() && uebersetzt[i + 1] >= u'1' &&
                uebersetzt[i + 1] <= u'9') {
                // A number the English template lacks inserts nothing.
                ergebnis += teile[uebersetzt[i + 1].digitValue()];
                ++i;
            } else {
                ergebnis += c;
            }
        }
        return ergebnis;
    }
    return englisch;
}

QString GeneratormeldungUebersetzt(std::string_view text) {
    return Uebersetzt("Generator", text, Meldungen::Vorlagen);
}
