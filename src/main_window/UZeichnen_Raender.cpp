// The nine lengths of the page layout and the five page fonts: shown, typed, stepped, chosen.

#include "UZeichnen.h"

#include "Eingabetexte.h"

#include <QLineEdit>

namespace {

constexpr double Startwerte[10] = {0, 1.0, 1.0, 2.0, 2.0, 0.8, 0.5, 0.7, 0.3, 0.4};

} // namespace

void TZeichnen::RaenderEinrichten() {
    for (int i = 1; i <= 9; ++i)
        RandWerte[i] = Startwerte[i];

    const QString arial = QStringLiteral("Arial");
    Schriften[1] = QFont(arial);
    Schriften[1].setPointSize(16);
    Schriften[2] = QFont(arial);
    Schriften[3] = QFont(arial, -1, QFont::Bold);
    Schriften[4] = QFont(arial, -1, QFont::Bold);
    Schriften[5] = QFont(arial, -1, -1, true);
    Schriftgroessen = {0, 16, 8, 24, 16, 12};
    RandWerteEditsSetzen();
}

void TZeichnen::RandWerteEditsSetzen() {
    const char trenner = Dezimaltrenner.toLatin1() ? Dezimaltrenner.toLatin1() : '.';
    for (int i = 1; i <= 9; ++i)
        RandEdits[i]->setText(QString::fromStdString(RandTextAnzeigen(RandWerte[i], trenner)));
}

bool TZeichnen::RandWerteEditsLesen() {
    // The error box takes the focus from the edit; that exit must not start a second pass.
    if (liestRaender_)
        return false;
    liestRaender_ = true;
    struct Ende {
        bool& flag;
        ~Ende() { flag = false; }
    } ende{liestRaender_};

    for (int i = 1; i <= 9; ++i) {
        const QString text = RandEdits[i]->text();
        Dezimaltrenner = QLatin1Char('.');
        const std::optional<double> wert = RandTextLesen(text.toStdString());
        if (!wert) {
            FehlerZeigen(QStringLiteral("The %1 \"%2\" is not a length. Type a number of "
                                        "centimetres from 0 to 8, for example 1.5.")
                             .arg(QLatin1String(RandNamen[i]), text));
            return false;
        }
        if (RandWertGueltig(*wert))
            RandWerte[i] = *wert;
    }
    RandWerteEditsSetzen();
    Seitenmetrik();
    return true;
}

void TZeichnen::RandUDCLick(int tag, bool hoch) {
    if (tag < 1 || tag > 9)
        return;
    const long double schritt = hoch ? 0.1L : -0.1L;
    const auto v = static_cast<double>(static_cast<long double>(RandWerte[tag]) + schritt);
    if (!RandWertGueltig(v))
        return;
    RandWerte[tag] = v;
    RandWerteEditsSetzen();
    Seitenmetrik();
}

void TZeichnen::SchriftCLick(int tag) {
    if (tag < 1 || tag > 5)
        return;
    QFont vorgabe = Schriften[tag];
    if (Schriftgroessen[tag] > 0)
        vorgabe.setPointSize(Schriftgroessen[tag]);
    const QFont gewaehlt = SchriftWaehlen(vorgabe);
    Schriften[tag] = gewaehlt;
    if (gewaehlt.pointSize() > 0)
        Schriftgroessen[tag] = gewaehlt.pointSize();
    if (Seite)
        Seitenmetrik();
}
