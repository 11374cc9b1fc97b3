// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A message of standard-library code as it reaches the user: the English template, marked for
// translation where it is written, and the parts that fill it. Where the message reaches Qt the
// template is translated as a whole and then filled, so that each language orders its words
// freely and a part (a file name, a number) is never taken apart again.

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// Appends vorlage to text with each place %1..%9 that has a part (its number at most anzahl)
// replaced by what teil(n, text) appends for part n (0-based), in one pass, so that a part
// holding "%2" stays as it is; a place without a part stays too.
template <class F>
void VorlageFuellen(std::string& text, const char* vorlage, std::size_t anzahl, F teil) {
    const char* rest = vorlage;
    while (const char* platz = anzahl > 0 ? std::strchr(rest, '%') : nullptr) {
        text.append(rest, static_cast<std::size_t>(platz - rest));
        const std::size_t n = static_cast<std::size_t>(platz[1] - '1');
        if (platz[1] >= '1' && platz[1] <= '9' && n < anzahl) {
            teil(n, text);
            rest = platz + 2;
        } else {
            text += '%';
            rest = platz + 1;
        }
    }
    text += rest;
}

class TMeldung {
public:
    // No message.
    TMeldung() = default;
    // The template vorlage of kontext (with %1..%9 for teile in order); both must live as long
    // as the program, as the literals of QT_TRANSLATE_NOOP do.
    TMeldung(const char* kontext, const char* vorlage, std::vector<TMeldung> teile = {});
    // A part as it stands, never translated: a number, a file name, the system's own text, or
    // a text already in the user's language.
    TMeldung(std::string text);

    bool Leer() const { return !vorlage_ && Text().empty(); }
    // True for a part that stands as it is.
    bool IstText() const { return !vorlage_; }
    const char* Kontext() const { return kontext_; }
    const char* Vorlage() const { return vorlage_; }
    const std::string& Text() const;
    const std::vector<TMeldung>& Teile() const;

    // The English sentence: the template with every %n replaced by the English of part n, in
    // one pass, so that a part holding "%2" stays as it is; a place without a part stays too.
    std::string Englisch() const;
    // The same into text, which keeps its room: a search may fail many times over.
    void EnglischIn(std::string& text) const;

    // Equal when they say the same: the same template of the same context with equal parts.
    bool operator==(const TMeldung& m) const;

private:
    // Copies stay cheap: no message and a template without parts are two pointers, and the rest
    // is shared, as a value it never changes.
    struct TRest {
        std::string Text;
        std::vector<TMeldung> Teile;
    };
    void Anhaengen(std::string& text) const;

    const char* kontext_ = nullptr;
    const char* vorlage_ = nullptr;
    std::shared_ptr<const TRest> rest_;
};
