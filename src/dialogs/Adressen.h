// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's fixed web addresses, kept in one place so that a new site needs one change.
namespace Adressen {

// The product's page: newest versions and the makers' other free programs.
inline constexpr const char* Produktseite = "https://ziffernkorb.example.org/";

// The makers' page for voluntary donations.
inline constexpr const char* Spendenseite = "https://ziffernkorb.example.org/donate";

} // namespace Adressen
