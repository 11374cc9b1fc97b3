// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Main.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

// Which control shows which setting. One table serves both directions: the window shows a
// settings value through it, and a user's action on a control makes the new value through it.
namespace wahltabelle {

// A check box and the setting it shows; a mirrored pair is two rows with one setting.
struct TKasten {
    QCheckBox* TMainForm::*kasten;
    bool TAufgabenwahl::*feld;
};
std::span<const TKasten> Kaesten();

// A radio button and the choice it stands for in its group.
template <class E> struct TKnopf {
    QRadioButton* TMainForm::*knopf;
    E wahl;
};

// A radio group: its setting, its buttons and what choosing a button changes besides.
template <class E> struct TGruppe {
    std::optional<E> TAufgabenwahl::*feld;
    std::vector<TKnopf<E>> knoepfe;
    void (*auchSetzen)(TAufgabenwahl&, E) = nullptr;
};
using TGruppen =
    std::tuple<TGruppe<TZahlenraumwahl>, TGruppe<TUebergang>, TGruppe<TUebergang>,
               TGruppe<TOperandenwahl>, TGruppe<TReihenfolge>, TGruppe<TDreiwahl>, TGruppe<TMalArt>,
               TGruppe<TGeteiltArt>, TGruppe<TDreiwahl>, TGruppe<TDreiwahl>>;
const TGruppen& Gruppen();

// An up-down and the position it shows.
struct TZaehler {
    TUpDownEdit* TMainForm::*zaehler;
    std::int32_t TAufgabenwahl::*feld;
};
std::span<const TZaehler> Zaehler();

// A numeric edit: the text it shows as typed and the number the text is read into on Enter
// or on leaving the edit.
struct TZahlfeld {
    QLineEdit* TMainForm::*feld;
    std::string TAufgabenwahl::*text;
    std::int32_t TAufgabenwahl::*zahl;
};
std::span<const TZahlfeld> Zahlfelder();

} // namespace wahltabelle
