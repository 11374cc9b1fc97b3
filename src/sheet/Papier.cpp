// SPDX-License-Identifier: GPL-3.0-or-later
#include "Papier.h"

#include <QFile>
#include <QSizeF>
#include <QtGlobal>

#include <array>

#include <langinfo.h>
#include <locale.h>

namespace {

// The territories whose locales print on Letter (those of the C library's locale data), for
// locales the system has not installed.
constexpr std::array<const char*, 14> Letterlaender{"BO", "CA", "CL", "CO", "CR", "GT", "MX",
                                                    "NI", "PA", "PH", "PR", "SV", "US", "VE"};

// The territory of a locale name language[_TERRITORY][.codeset][@modifier], upper case.
QByteArray Gebiet(const QByteArray& locale) {
    const qsizetype strich = locale.indexOf('_');
    if (strich < 0)
        return {};
    qsizetype ende = strich + 1;
    while (ende < locale.size() && locale[ende] != '.' && locale[ende] != '@')
        ++ende;
    return locale.mid(strich + 1, ende - strich - 1).toUpper();
}

QPageSize Laenderliste(const QByteArray& locale) {
    const QByteArray gebiet = Gebiet(locale);
    for (const char* land : Letterlaender)
        if (gebiet == land)
            return QPageSize(QPageSize::Letter);
    return QPageSize(QPageSize::A4);
}

// The paper size the C library's data of the locale gives, when the system has the locale.
std::optional<QPageSize> Localepapier(const QByteArray& locale) {
    locale_t ort = newlocale(LC_PAPER_MASK, locale.constData(), locale_t(0));
    if (ort == locale_t(0))
        return std::nullopt;
    // These items are numbers handed out in the pointer's place, as the locale program reads
    // them.
    union {
        const char* Text;
        unsigned int Zahl;
    } breite{}, hoehe{};
    breite.Text = nl_langinfo_l(_NL_PAPER_WIDTH, ort);
    hoehe.Text = nl_langinfo_l(_NL_PAPER_HEIGHT, ort);
    freelocale(ort);
    if (breite.Zahl == 0 || hoehe.Zahl == 0 || breite.Zahl > 10000 || hoehe.Zahl > 10000)
        return std::nullopt;
    return QPageSize(QSizeF(breite.Zahl, hoehe.Zahl), QPageSize::Millimeter, QString(),
                     QPageSize::FuzzyMatch);
}

// The first paper name of libpaper's file, skipping comments and blank lines.
std::optional<QPageSize> Systempapier(const QString& papersize) {
    QFile datei(papersize);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    while (!datei.atEnd()) {
        const QByteArray zeile = datei.readLine(1024).trimmed();
        if (zeile.isEmpty() || zeile.startsWith('#'))
            continue;
        return PapierNachName(QString::fromLatin1(zeile.split(' ').constFirst()));
    }
    return std::nullopt;
}

} // namespace

QPageSize Ortspapier(const QByteArray& lcAll, const QByteArray& lcPaper, const QByteArray& lang,
                     const QString& papersize) {
    const QByteArray& locale = !lcAll.isEmpty() ? lcAll : !lcPaper.isEmpty() ? lcPaper : lang;
    if (locale.isEmpty())
        return Systempapier(papersize).value_or(QPageSize(QPageSize::A4));
    if (const std::optional<QPageSize> papier = Localepapier(locale))
        return *papier;
    return Laenderliste(locale);
}

QPageSize Ortspapier() {
    return Ortspapier(qgetenv("LC_ALL"), qgetenv("LC_PAPER"), qgetenv("LANG"));
}

std::optional<QPageSize> PapierNachName(const QString& name) {
    // Qt's names first ("B5" is ISO B5 there, "JIS B5" the Japanese one), then its keys,
    // which name the rest ("Letter", "Executive", "ISOB5").
    const QString gesucht = name.trimmed();
    for (const bool alsSchluessel : {false, true})
        for (int i = 0; i <= int(QPageSize::LastPageSize); ++i) {
            const auto id = static_cast<QPageSize::PageSizeId>(i);
            const QString n = alsSchluessel ? QPageSize::key(id) : QPageSize::name(id);
            if (id != QPageSize::Custom && n.compare(gesucht, Qt::CaseInsensitive) == 0)
                return QPageSize(id);
        }
    return std::nullopt;
}

QPageLayout Papierlayout(const QPageSize& papier, QPageLayout::Orientation lage) {
    return QPageLayout(papier, lage, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

QStringList Papiernamen() {
    QStringList namen;
    for (int i = 0; i <= int(QPageSize::LastPageSize); ++i) {
        const auto id = static_cast<QPageSize::PageSizeId>(i);
        if (id == QPageSize::Custom)
            continue;
        for (const QString& n : {QPageSize::name(id), QPageSize::key(id)})
            if (!n.isEmpty() && !n.contains(u' ') && !namen.contains(n))
                namen.append(n);
    }
    namen.sort(Qt::CaseInsensitive);
    return namen;
}
