// SPDX-License-Identifier: GPL-3.0-or-later
// The nine lengths of the page layout and the five page fonts: shown, typed, stepped, chosen.

#include "UZeichnen.h"

#include "Eingabetexte.h"

#include <QFontInfo>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

void TZeichnen::RandWerteEditsSetzen() {
    const char trenner = Dezimaltrenner.toLatin1() ? Dezimaltrenner.toLatin1() : '.';
    for (int i = 1; i <= 9; ++i)
        RandEdits[i]->setText(
            QString::fromStdString(RandTextAnzeigen(Seitenwahl().RandWerte[i], trenner)));
    gezeigteLaengen_ = Seitenwahl().RandWerte;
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

    TSeitenwahl w = Seitenwahl();
    for (int i = 1; i <= 9; ++i) {
        const QString text = RandEdits[i]->text();
        const std::optional<double> wert = RandTextLesen(text.toStdString());
        if (!wert) {
            dokument_.SeitenwahlMerken(w); // the edits before it count
            FehlerZeigen(tr("The %1 \"%2\" is not a length. Type a number of "
                            "centimetres from 0 to 8, for example 1.5.")
                             .arg(tr(RandNamen[i]), text));
            return false;
        }
        if (RandWertGueltig(*wert))
            w.RandWerte[i] = *wert;
    }
    dokument_.SeitenwahlMerken(w);
    RandWerteEditsSetzen();
    Seitenmetrik();
    return true;
}

void TZeichnen::RandUDCLick(int tag, bool hoch) {
    if (tag < 1 || tag > 9)
        return;
    const long double schritt = hoch ? 0.1L : -0.1L;
    TSeitenwahl w = Seitenwahl();
    const auto v = static_cast<double>(static_cast<long double>(w.RandWerte[tag]) + schritt);
    if (!RandWertGueltig(v))
        return;
    w.RandWerte[tag] = v;
    dokument_.SeitenwahlMerken(w);
    RandWerteEditsSetzen();
    Seitenmetrik();
}

namespace {

// The font as the system draws it: the face it resolves to (Arial may be drawn by a
// metric-compatible face), with the style, size and effects of f. The font dialog can only
// preselect faces that exist.
QFont AlsGezeichnet(const QFont& f) {
    QFont gezeichnet = f;
    gezeichnet.setFamily(QFontInfo(f).family());
    return gezeichnet;
}

bool GleicheWahl(const QFont& a, const QFont& b) {
    return a.family() == b.family() && a.weight() == b.weight() && a.italic() == b.italic() &&
           a.underline() == b.underline() && a.strikeOut() == b.strikeOut() &&
           a.pointSize() == b.pointSize();
}

// A letter over a bar in the font's colour, as word processors show a font colour.
QIcon Farbsymbol(const QColor& farbe, const QColor& schrift) {
    QPixmap bild(20, 20);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    QFont f = p.font();
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(schrift);
    p.drawText(QRect(0, 0, 20, 14), Qt::AlignCenter, QStringLiteral("A"));
    p.setPen(QColor(128, 128, 128)); // a frame keeps white and the window's colour visible
    p.setBrush(farbe);
    p.drawRect(1, 14, 17, 5);
    return QIcon(bild);
}

} // namespace

void TZeichnen::SchriftCLick(int tag) {
    if (tag < 1 || tag > 5)
        return;
    const TSchrift& s = Seitenwahl().Schriften[tag].Schrift;
    QFont vorgabe = SeitenQFont(Seitenwahl().Schriften[tag]);
    if (s.Groesse > 0)
        vorgabe.setPointSize(s.Groesse);
    const QFont gezeigt = AlsGezeichnet(vorgabe);
    const QFont gewaehlt = SchriftWaehlen(gezeigt);
    // OK without a change, or Cancel: the font stays as it was, under its own name.
    if (GleicheWahl(gewaehlt, gezeigt))
        return;
    TSeitenwahl w = Seitenwahl();
    w.Schriften[tag] =
        AlsSeitenschrift(gewaehlt, gewaehlt.pointSize() > 0 ? gewaehlt.pointSize() : s.Groesse,
                         s.Farbe, s.Zeichensatz);
    Aendern(w, true);
}

void TZeichnen::FarbeCLick(int tag) {
    if (tag < 1 || tag > 5)
        return;
    const QColor gewaehlt =
        FarbeWaehlen(Schriftfarbe(Seitenwahl().Schriften[tag].Schrift.Farbe), FarbTitel(tag));
    if (!gewaehlt.isValid())
        return;
    TSeitenwahl w = Seitenwahl();
    w.Schriften[tag].Schrift.Farbe = Farbwert(gewaehlt);
    Aendern(w, true);
}

QString TZeichnen::SchriftTitel(int tag) {
    switch (tag) {
    case 1:
        return tr("Font of the problems");
    case 2:
        return tr("Font of the results");
    case 3:
        return tr("Font of the caption");
    case 4:
        return tr("Font of the numbering");
    default:
        return tr("Font of the text below caption");
    }
}

QString TZeichnen::FarbTitel(int tag) {
    switch (tag) {
    case 1:
        return tr("Colour of the problems");
    case 2:
        return tr("Colour of the results");
    case 3:
        return tr("Colour of the caption");
    case 4:
        return tr("Colour of the numbering");
    default:
        return tr("Colour of the text below caption");
    }
}

void TZeichnen::FarbknoepfeZeigen() {
    for (QToolButton* b : farbknoepfe_) {
        const int tag = b->property("Tag").toInt();
        const QColor farbe = Schriftfarbe(Seitenwahl().Schriften[tag].Schrift.Farbe);
        const QColor schrift = b->palette().color(QPalette::ButtonText);
        // Only a changed colour gets a new symbol; this runs at every layout.
        if (b->property("Farbe").value<QColor>() == farbe &&
            b->property("Schrift").value<QColor>() == schrift)
            continue;
        b->setProperty("Farbe", farbe);
        b->setProperty("Schrift", schrift);
        b->setIcon(Farbsymbol(farbe, schrift));
    }
}
