// SPDX-License-Identifier: GPL-3.0-or-later
// Helper of the kill test: saves two worksheets (the bytes of two files) alternately to one
// path, for ever, the way the program saves. Prints "ready" when it is about to start and then
// the letter of each worksheet whose save has completed (B first, then A, B, ...).
#include "Dateizugriff.h"

#include <iostream>
#include <string>

#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " <worksheet file> <content A> <content B>\n";
        return 2;
    }
    const std::optional<std::string> a = DateiLesen(argv[2]);
    const std::optional<std::string> b = DateiLesen(argv[3]);
    if (!a || !b)
        return 2;
    // Unbuffered writes, so that the reader sees each line the moment it is true.
    if (::write(1, "ready\n", 6) != 6)
        return 2;
    for (bool naechsteIstB = true;; naechsteIstB = !naechsteIstB) {
        const std::string fehler = DateiSicherSchreiben(argv[1], naechsteIstB ? *b : *a).Englisch();
        if (!fehler.empty()) {
            std::cerr << fehler << "\n";
            return 1;
        }
        if (::write(1, naechsteIstB ? "B" : "A", 1) != 1)
            return 2;
    }
}
