// SPDX-License-Identifier: GPL-3.0-or-later
#include "Befehlszeile.h"

#include "Uebersetzbar.h"

#include <cctype>
#include <charconv>
#include <set>
#include <string_view>

namespace {

// A whole decimal number within [lo, hi]; a trailing percent sign is allowed when prozent.
std::optional<std::uint64_t> ZahlLesen(std::string_view text, std::uint64_t lo, std::uint64_t hi,
                                       bool prozent = false) {
    if (prozent && !text.empty() && text.back() == '%')
        text.remove_suffix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    std::uint64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size() || wert < lo || wert > hi)
        return std::nullopt;
    return wert;
}

constexpr const char* NurEinModus = QT_TRANSLATE_NOOP(
    "Befehlszeile",
    "Only one of --pdf, --png, --problems, --save, --help and --version may be given.");
constexpr const char* UnbekannteOption =
    QT_TRANSLATE_NOOP("Befehlszeile", "Unknown option \"%1\".");
constexpr const char* ZweiteDatei = QT_TRANSLATE_NOOP(
    "Befehlszeile", "Only one worksheet may be named, but \"%1\" follows \"%2\".");
constexpr const char* Zweimal = QT_TRANSLATE_NOOP("Befehlszeile", "The option %1 is given twice.");
constexpr const char* OhneWert = QT_TRANSLATE_NOOP("Befehlszeile", "The option %1 takes no value.");
constexpr const char* BrauchtWert =
    QT_TRANSLATE_NOOP("Befehlszeile", "The option %1 needs a value.");
constexpr const char* BrauchtDatei =
    QT_TRANSLATE_NOOP("Befehlszeile", "The option %1 needs a file name.");
constexpr const char* BrauchtAnzahl = QT_TRANSLATE_NOOP(
    "Befehlszeile", "The option %1 needs a whole number from 1 to %2, not \"%3\".");
constexpr const char* BrauchtZoom = QT_TRANSLATE_NOOP(
    "Befehlszeile", "The option --zoom needs a percentage from 11 to 999, not \"%1\".");
constexpr const char* BrauchtStartwert = QT_TRANSLATE_NOOP(
    "Befehlszeile", "The option --seed needs a whole number from 0 to %1, not \"%2\".");
constexpr const char* BrauchtPapier = QT_TRANSLATE_NOOP(
    "Befehlszeile", "The option --paper needs a paper name such as A4 or Letter.");
constexpr const char* KeinModus = QT_TRANSLATE_NOOP(
    "Befehlszeile", "One of --pdf, --png, --problems, --save, --help and --version must be given.");
constexpr const char* Allein = QT_TRANSLATE_NOOP("Befehlszeile", "The option %1 stands alone.");
constexpr const char* PapierNichtBekannt = QT_TRANSLATE_NOOP(
    "Befehlszeile", "The paper \"%1\" is unknown; name one such as A4, A5, Letter or Legal.");
constexpr const char* PapierQuer = QT_TRANSLATE_NOOP(
    "Befehlszeile",
    "The paper \"%1\" is unknown; name the paper alone, such as A4 or Letter, and add "
    "--landscape to turn it sideways.");
constexpr const char* GehoertZu = QT_TRANSLATE_NOOP("Befehlszeile", "The option %1 belongs to %2.");
constexpr const char* BrauchtVorlage = QT_TRANSLATE_NOOP(
    "Befehlszeile", "The option --template needs the name of a ready-made worksheet.");
constexpr const char* VorlageUndDatei = QT_TRANSLATE_NOOP(
    "Befehlszeile",
    "Name either a ready-made worksheet with --template or a worksheet file, not both.");

// The usage error of vorlage filled with teile.
TBefehlErgebnis Fehler(const char* vorlage, std::vector<TMeldung> teile = {}) {
    return {std::nullopt, TMeldung("Befehlszeile", vorlage, std::move(teile))};
}

} // namespace

bool IstStapelaufruf(const std::vector<std::string>& argumente) {
    for (const std::string& a : argumente) {
        if (a == "--")
            return false;
        if (a.size() > 1 && a.front() == '-')
            return true;
    }
    return false;
}

TBefehlErgebnis BefehlLesen(const std::vector<std::string>& argumente) {
    TBefehl b;
    std::optional<TBefehl::TModus> modus;
    std::set<std::string> gesehen;
    bool optionenEnde = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        std::string a = argumente[i];
        if (!optionenEnde && (a == "-h" || a == "-V"))
            a = a == "-h" ? "--help" : "--version";
        if (!optionenEnde && a.size() > 1 && a.front() == '-' && a.rfind("--", 0) != 0)
            return Fehler(UnbekannteOption, {a});
        if (optionenEnde || a.rfind("--", 0) != 0 || a == "-") {
            if (b.Datei)
                return Fehler(ZweiteDatei, {a, *b.Datei});
            b.Datei = a;
            continue;
        }
        if (a == "--") {
            optionenEnde = true;
            continue;
        }
        std::string name = a;
        std::optional<std::string> wert;
        if (const auto gleich = a.find('='); gleich != std::string::npos) {
            name = a.substr(0, gleich);
            wert = a.substr(gleich + 1);
        }
        if (!gesehen.insert(name).second)
            return Fehler(Zweimal, {name});
        const bool mitWert = name == "--pdf" || name == "--png" || name == "--save" ||
                             name == "--sheets" || name == "--copies" || name == "--zoom" ||
                             name == "--seed" || name == "--paper" || name == "--template";
        const bool ohneWert = name == "--problems" || name == "--help" || name == "--version" ||
                              name == "--sheet-numbers" || name == "--solutions" ||
                              name == "--new" || name == "--landscape";
        if (!mitWert && !ohneWert)
            return Fehler(UnbekannteOption, {name});
        if (ohneWert && wert)
            return Fehler(OhneWert, {name});
        if (mitWert && !wert) {
            if (i + 1 >= argumente.size())
                return Fehler(BrauchtWert, {name});
            wert = argumente[++i];
        }
        const auto modusSetzen = [&](TBefehl::TModus m) {
            const bool zweiter = modus.has_value();
            modus = m;
            return !zweiter;
        };
        if (name == "--pdf" || name == "--png" || name == "--save") {
            if (!modusSetzen(name == "--pdf"   ? TBefehl::Pdf
                             : name == "--png" ? TBefehl::Png
                                               : TBefehl::Speichern))
                return Fehler(NurEinModus);
            if (wert->empty())
                return Fehler(BrauchtDatei, {name});
            b.Ausgabe = *wert;
        } else if (name == "--problems" || name == "--help" || name == "--version") {
            const auto m = name == "--problems" ? TBefehl::Aufgaben
                           : name == "--help"   ? TBefehl::Hilfe
                                                : TBefehl::Version;
            if (!modusSetzen(m))
                return Fehler(NurEinModus);
        } else if (name == "--sheets" || name == "--copies") {
            const auto n = ZahlLesen(*wert, 1, HoechsteAnzahl);
            if (!n)
                return Fehler(BrauchtAnzahl, {name, std::to_string(HoechsteAnzahl), *wert});
            (name == "--sheets" ? b.Blaetter : b.Exemplare) = static_cast<int>(*n);
        } else if (name == "--zoom") {
            // The range the zoom box accepts.
            const auto n = ZahlLesen(*wert, 11, 999, true);
            if (!n)
                return Fehler(BrauchtZoom, {*wert});
            b.Zoom = static_cast<int>(*n);
        } else if (name == "--seed") {
            const auto n = ZahlLesen(*wert, 0, UINT64_MAX);
            if (!n)
                return Fehler(BrauchtStartwert, {std::to_string(UINT64_MAX), *wert});
            b.Startwert = *n;
        } else if (name == "--paper") {
            if (wert->empty())
                return Fehler(BrauchtPapier);
            b.Papier = *wert;
        } else if (name == "--template") {
            if (wert->empty())
                return Fehler(BrauchtVorlage);
            b.Vorlage = *wert;
        } else if (name == "--sheet-numbers") {
            b.Blattnummern = true;
        } else if (name == "--solutions") {
            b.Loesungsblaetter = true;
        } else if (name == "--new") {
            b.Neu = true;
        } else if (name == "--landscape") {
            b.Quer = true;
        }
    }
    if (b.Vorlage == "list") {
        if (modus || gesehen.size() > 1 || b.Datei || optionenEnde)
            return Fehler(Allein, {std::string("--template list")});
        modus = TBefehl::Vorlagenliste;
    }
    if (!modus)
        return Fehler(KeinModus);
    b.Modus = *modus;
    if (b.Vorlage && b.Datei)
        return Fehler(VorlageUndDatei);
    if ((b.Modus == TBefehl::Hilfe || b.Modus == TBefehl::Version) &&
        (gesehen.size() > 1 || b.Datei || optionenEnde))
        return Fehler(Allein, {std::string(b.Modus == TBefehl::Hilfe ? "--help" : "--version")});
    const auto nurMit = [&](const char* option, TBefehl::TModus m) {
        return gesehen.count(option) && b.Modus != m;
    };
    for (const char* o : {"--sheets", "--copies", "--sheet-numbers", "--solutions"})
        if (nurMit(o, TBefehl::Pdf))
            return Fehler(GehoertZu, {std::string(o), std::string("--pdf")});
    if (nurMit("--zoom", TBefehl::Png))
        return Fehler(GehoertZu, {std::string("--zoom"), std::string("--png")});
    return {b, {}};
}

TMeldung PapierUnbekannt(const std::string& name) {
    // "A4 landscape", "a4-landscape": the paper with the way it stands.
    std::string klein = name;
    for (char& c : klein)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool quer = klein.find("landscape") != std::string::npos;
    return TMeldung("Befehlszeile", quer ? PapierQuer : PapierNichtBekannt, {name});
}

std::string Hilfetext() {
    return QT_TRANSLATE_NOOP(
        "Befehlszeile",
        "Usage:\n"
        "  ziffernkorb [FILE.zkb]                          the window\n"
        "  ziffernkorb --pdf OUT.pdf [options] [FILE]      print to a PDF file\n"
        "  ziffernkorb --png OUT.png [--zoom PERCENT] [FILE]\n"
        "                                                  the page's preview as an image\n"
        "  ziffernkorb --problems [--new] [FILE]           list the page's problems\n"
        "  ziffernkorb --save OUT.zkb [--new] [FILE]       save the worksheet in the newest\n"
        "                                                  layout\n"
        "  ziffernkorb -h | --help | -V | --version\n"
        "  ziffernkorb --template list                     the ready-made worksheets\n"
        "\n"
        "Options for --pdf:\n"
        "  --sheets N         different problem sheets (default 1)\n"
        "  --copies N         copies of each sheet (default 1)\n"
        "  --sheet-numbers    print the sheet number\n"
        "  --solutions        print an additional sheet with solutions\n"
        "Option for --png:\n"
        "  --zoom PERCENT     11 to 999 (default 100)\n"
        "Options for all:\n"
        "  --new              draw a new problem set instead of the one stored in FILE\n"
        "  --seed N           reproducible random numbers\n"
        "  --template NAME    start from a ready-made worksheet instead of FILE\n"
        "  --paper NAME       the paper the page is laid out on: A4, A5, Letter, Legal, ...\n"
        "                     (default: the paper of the locale of LC_ALL, else LC_PAPER,\n"
        "                     else LANG: its own where the system has it, else Letter in\n"
        "                     the US, Canada, Mexico and the other Letter countries, A4\n"
        "                     elsewhere; with none set, the system's paper, /etc/papersize)\n"
        "  --landscape        the paper turned sideways (landscape), as the printer\n"
        "                     settings of the window turn it\n"
        "  -h, --help         show this help and end\n"
        "  -V, --version      show the version and end\n"
        "\n"
        "Options may stand before or after FILE. Without FILE the default settings are used,\n"
        "as at start-up. FILE - reads the worksheet from standard input; OUT - writes to\n"
        "standard output. A FIFO or a device named as OUT is written directly; any other OUT\n"
        "is replaced only once it is completely written.\n");
}
