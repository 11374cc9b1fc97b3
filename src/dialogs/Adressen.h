// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's web addresses. A build names them (the CMake settings ZK_PRODUKTSEITE and
// ZK_SPENDENSEITE); where a build names none, the dialogs show no link and no donation button
// rather than one that leads nowhere.
struct TAdressen {
    QString Produktseite; // newest versions and the makers' other free programs
    QString Spendenseite; // voluntary donations

    // The addresses this build was given.
    static TAdressen Gebaut();
};

// The makers' request for support in the About box and the print dialog. It speaks only of
// the pages there are; mitAdresse writes the product page's address into the text itself.
QString Spendenbitte(const TAdressen& adressen, bool mitAdresse);
