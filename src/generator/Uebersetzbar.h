// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts of standard-library code that reach the user. They are marked for Qt's translation
// tools: lupdate finds the marker by its name, the code keeps the plain English text, and the
// text is translated where it reaches Qt, with the same context. The marker is spelled exactly
// as Qt spells it, so that either definition may come first.

#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// vorlage with %1..%9 replaced by the given parts in order, as QString::arg() would: the
// English text of a message whose template is translated as a whole.
inline std::string Einsetzen(std::string_view vorlage, std::initializer_list<std::string> teile) {
    std::string text;
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        const char c = vorlage[i];
        if (c == '%' && i + 1 < vorlage.size() && vorlage[i + 1] >= '1' && vorlage[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(vorlage[i + 1] - '1');
            if (n < teile.size()) {
                text += *(teile.begin() + n);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}
