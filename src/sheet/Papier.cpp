#include "Papier.h"

#include <QtGlobal>

#include <array>

namespace {

// The territories whose locales print on Letter (those of the C library's locale data).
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

} // namespace

QPageSize Ortspapier(const QByteArray& lcPaper, const QByteArray& lcAll, const QByteArray& lang) {
    const QByteArray& locale = !lcPaper.isEmpty() ? lcPaper : !lcAll.isEmpty() ? lcAll : lang;
    const QByteArray gebiet = Gebiet(locale);
    for (const char* land : Letterlaender)
        if (gebiet == land)
            return QPageSize(QPageSize::Letter);
    return QPageSize(QPageSize::A4);
}

QPageSize Ortspapier() {
    return Ortspapier(qgetenv("LC_PAPER"), qgetenv("LC_ALL"), qgetenv("LANG"));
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
