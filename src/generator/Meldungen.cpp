// SPDX-License-Identifier: GPL-3.0-or-later
#include "Meldungen.h"

#include <charconv>
#include <cstring>

namespace {

void Anhaengen(std::string& text, const TZahlteil& teil) {
    if (teil.Zeichen) {
        text += teil.Zeichen;
        return;
    }
    char ziffern[24];
    const auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, teil.Zahl).ptr;
    text.append(ziffern, ende);
}

} // namespace

TGeneratormeldung::TGeneratormeldung(const char* vorlage, std::initializer_list<TZahlteil> teile)
    : vorlage_(vorlage) {
    for (const TZahlteil& t : teile) {
        if (anzahl_ == teile_.size())
            break;
        if (t.Zeichen)
            zeichen_ |= static_cast<std::uint8_t>(1u << anzahl_);
        teile_[anzahl_++] =
            t.Zeichen ? static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(t.Zeichen))
                      : t.Zahl;
    }
}

TZahlteil TGeneratormeldung::Teil(std::size_t n) const {
    if (zeichen_ & (1u << n))
        return TZahlteil(reinterpret_cast<const char*>(static_cast<std::uintptr_t>(teile_[n])));
    return TZahlteil(teile_[n]);
}

void TGeneratormeldung::EnglischIn(std::string& text) const {
    if (!vorlage_)
        text.clear();
    else if (anzahl_ == 0)
        text.assign(vorlage_);
    else {
        text.clear();
        VorlageFuellen(text, vorlage_, anzahl_,
                       [&](std::size_t n, std::string& t) { Anhaengen(t, Teil(n)); });
    }
}

TMeldung TGeneratormeldung::Wert() const {
    if (!vorlage_)
        return {};
    std::vector<TMeldung> teile;
    for (std::size_t n = 0; n < anzahl_; ++n) {
        std::string text;
        Anhaengen(text, Teil(n));
        teile.emplace_back(std::move(text));
    }
    return TMeldung("Generator", vorlage_, std::move(teile));
}

bool TGeneratormeldung::operator==(const TGeneratormeldung& m) const {
    if (anzahl_ != m.anzahl_ || zeichen_ != m.zeichen_)
        return false;
    if (vorlage_ != m.vorlage_ &&
        (!vorlage_ || !m.vorlage_ || std::strcmp(vorlage_, m.vorlage_) != 0))
        return false;
    for (std::size_t n = 0; n < anzahl_; ++n) {
        const TZahlteil a = Teil(n), b = m.Teil(n);
        if (a.Zeichen ? std::strcmp(a.Zeichen, b.Zeichen) != 0 : a.Zahl != b.Zahl)
            return false;
    }
    return true;
}
