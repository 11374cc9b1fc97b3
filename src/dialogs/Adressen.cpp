// SPDX-License-Identifier: GPL-3.0-or-later
#include "Adressen.h"

#include <QCoreApplication>
#include <QStringList>

#ifndef ZK_PRODUKTSEITE
#define ZK_PRODUKTSEITE ""
#endif
#ifndef ZK_SPENDENSEITE
#define ZK_SPENDENSEITE ""
#endif

namespace {

QString Text(const char* text) {
    return QCoreApplication::translate("Spendenbitte", text);
}

} // namespace

TAdressen TAdressen::Gebaut() {
    return {QString::fromUtf8(ZK_PRODUKTSEITE), QString::fromUtf8(ZK_SPENDENSEITE)};
}

QString Spendenbitte(const TAdressen& adressen, bool mitAdresse) {
    QStringList absaetze{Text(QT_TRANSLATE_NOOP(
        "Spendenbitte",
        "Ziffernkorb is free: you may use it, copy it and pass it on to colleagues at no "
        "cost."))};
    if (!adressen.Spendenseite.isEmpty()) {
        absaetze << Text(QT_TRANSLATE_NOOP(
                        "Spendenbitte",
                        "If the worksheets save you time in your teaching, please think about a "
                        "small voluntary donation. It helps us keep the program up to date and "
                        "free for every school."))
                 << Text(QT_TRANSLATE_NOOP(
                        "Spendenbitte",
                        "How to give: the button with the heart below opens our donation page, "
                        "where you can give by bank transfer or by online payment. Schools and "
                        "parents' associations are welcome to give together."));
    } else {
        absaetze << Text(QT_TRANSLATE_NOOP(
            "Spendenbitte",
            "If the worksheets save you time in your teaching, the best thanks is to "
            "pass the program on to colleagues."));
    }
    if (adressen.Produktseite.isEmpty())
        absaetze << Text(QT_TRANSLATE_NOOP(
            "Spendenbitte",
            "Newer versions of Ziffernkorb come with your system's software updates, "
            "or from wherever you got this copy."));
    else if (mitAdresse)
        absaetze
            << Text(QT_TRANSLATE_NOOP(
                        "Spendenbitte",
                        "Newer versions of Ziffernkorb can always be found on our web page:\n%1"))
                   .arg(adressen.Produktseite);
    else
        absaetze << Text(QT_TRANSLATE_NOOP(
            "Spendenbitte", "Newer versions of Ziffernkorb are always published on our web page, "
                            "whose address is shown below."));
    absaetze << Text(QT_TRANSLATE_NOOP("Spendenbitte", "Thank you!"));
    return absaetze.join(QStringLiteral("\n\n"));
}
