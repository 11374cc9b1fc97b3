// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uebersetzt.h"

#include <QCoreApplication>

QString Uebersetzt(const TMeldung& m) {
    if (m.IstText())
        return QString::fromLocal8Bit(m.Text().data(), static_cast<qsizetype>(m.Text().size()));
    const QString vorlage = QCoreApplication::translate(m.Kontext(), m.Vorlage());
    // Filled in one pass, so that a part holding "%2" or the template's own words stays as it
    // is; a place without a part stays too.
    const std::vector<TMeldung>& teile = m.Teile();
    QString text;
    text.reserve(vorlage.size());
    for (qsizetype i = 0; i < vorlage.size(); ++i) {
        const QChar c = vorlage[i];
        if (c == u'%' && i + 1 < vorlage.size() && vorlage[i + 1] >= u'1' &&
            vorlage[i + 1] <= u'9') {
            const auto n = static_cast<std::size_t>(vorlage[i + 1].unicode() - u'1');
            if (n < teile.size()) {
                text += Uebersetzt(teile[n]);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}
