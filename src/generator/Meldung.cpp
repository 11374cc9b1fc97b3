// SPDX-License-Identifier: GPL-3.0-or-later
#include "Meldung.h"

#include <utility>

TMeldung::TMeldung(const char* kontext, const char* vorlage, std::vector<TMeldung> teile)
    : kontext_(kontext), vorlage_(vorlage) {
    if (!teile.empty())
        rest_ = std::make_shared<const TRest>(TRest{{}, std::move(teile)});
}

TMeldung::TMeldung(std::string text) {
    if (!text.empty())
        rest_ = std::make_shared<const TRest>(TRest{std::move(text), {}});
}

const std::string& TMeldung::Text() const {
    static const std::string leer;
    return rest_ ? rest_->Text : leer;
}

const std::vector<TMeldung>& TMeldung::Teile() const {
    static const std::vector<TMeldung> keine;
    return rest_ ? rest_->Teile : keine;
}

std::string TMeldung::Englisch() const {
    std::string text;
    EnglischIn(text);
    return text;
}

void TMeldung::EnglischIn(std::string& text) const {
    text.clear();
    Anhaengen(text);
}

void TMeldung::Anhaengen(std::string& text) const {
    if (!vorlage_) {
        text += Text();
        return;
    }
    const std::vector<TMeldung>& teile = Teile();
    VorlageFuellen(text, vorlage_, teile.size(),
                   [&](std::size_t n, std::string& t) { teile[n].Anhaengen(t); });
}

bool TMeldung::operator==(const TMeldung& m) const {
    // The same literal may have more than one address: the texts count.
    const auto gleich = [](const char* a, const char* b) {
        return a == b || (a && b && std::strcmp(a, b) == 0);
    };
    return gleich(kontext_, m.kontext_) && gleich(vorlage_, m.vorlage_) && Text() == m.Text() &&
           Teile() == m.Teile();
}
