// SPDX-License-Identifier: GPL-3.0-or-later
// The page behind the preview: handing the layout settings to it, re-laying and renewing it,
// painting it, and the preview's resize, mouse, wheel and zoom handling.

#include "UZeichnen.h"

#include "Drucklauf.h"
#include "Eingabetexte.h"
#include "Main.h"
#include "Seitenparameter.h"
#include "Steuerelemente.h"
#include "UAufgbearbeiten.h"
#include "UUeberschrift.h"
#include "Vorschau.h"
#include "Vorschauzugang.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace {

void BalkenSetzen(QScrollBar* s, const TBalken& b) {
    const QSignalBlocker still(s); // arranging must not count as the user scrolling
    s->setVisible(b.Sichtbar);
    if (!b.Sichtbar)
        return;
    s->setGeometry(b.Rechteck.Links, b.Rechteck.Oben, b.Rechteck.Breite, b.Rechteck.Hoehe);
    // The sheet counts the page into its maximum; the bar's maximum is the last position.
    s->setRange(b.Minimum, std::max(b.Minimum, b.Maximum - b.Seitengroesse));
    s->setPageStep(std::max(1, b.Seitengroesse));
    s->setSingleStep(std::max(1, b.KleineAenderung));
    s->setValue(b.Position);
}

} // namespace

// --- layout parameters ---

namespace {

QStringList AlsZeilen(const std::vector<std::string>& zeilen) {
    QStringList l;
    for (const std::string& zeile : zeilen)
        l << QString::fromStdString(zeile);
    return l;
}

std::vector<std::string> AusZeilen(const QStringList& zeilen) {
    std::vector<std::string> l;
    for (const QString& zeile : zeilen)
        l.push_back(zeile.toStdString());
    return l;
}

} // namespace

TSeitenwahl TZeichnen::Darstellen(const TSeitenwahl& neu) {
    TSeitenwahl w = neu;
    // Each font as the window keeps it: its face, and its nominal size where it has none.
    for (int k = 1; k <= 5; ++k) {
        const TSeitenschrift& s = w.Schriften[k];
        w.Schriften[k] = AlsSeitenschrift(SeitenQFont(s), Nenngroesse(s), s.Schrift.Farbe,
                                          s.Schrift.Zeichensatz);
    }
    w.UDZeilen = std::clamp(w.UDZeilen, ZeilenBereich.Min, ZeilenBereich.Max);
    w.UDSpalten = std::clamp(w.UDSpalten, SpaltenBereich.Min, SpaltenBereich.Max);
    // The heading as its memos keep it (cleaned, a last empty line dropped).
    if (TFUeberschrift* u = fenster_.Ueberschrift) {
        const QSignalBlocker still(u);
        u->setUeberschriftZeilen(AlsZeilen(w.MUeberschrift));
        u->setArbeitsanweisungZeilen(AlsZeilen(w.MArbeitsanweisung));
        w.MUeberschrift = AusZeilen(u->UeberschriftZeilen());
        w.MArbeitsanweisung = AusZeilen(u->ArbeitsanweisungZeilen());
    }
    return w;
}

void TZeichnen::SeitenwahlZeigen(const TSeitenwahl& neu) {
    const TSeitenwahl w = Darstellen(neu);
    if (!(w == Seitenwahl()))
        dokument_.SeitenwahlAendern(w);
    else
        WahlAnzeigen();
}

void TZeichnen::WahlAnzeigen() {
    const TSeitenwahl& w = Seitenwahl();
    const TSeitenfreigaben f = Freigaben(w);
    for (const TSchalterZeile& z : schalter_) {
        const QSignalBlocker still(z.Knopf);
        const bool an = (w.*z.Feld) != z.Gegenteil;
        // A radio button is only ever selected; its partner goes off by itself.
        if (an || !z.Knopf->autoExclusive())
            z.Knopf->setChecked(an);
        if (z.Frei)
            z.Knopf->setEnabled(f.*z.Frei);
    }
    for (const TZahlZeile& z : zahlen_) {
        const QSignalBlocker still(z.UD); // positions set from a value run no handler
        z.UD->setValue(w.*z.Feld);
        z.UD->setEnabled(f.*z.Frei);
    }
    CBLoesungenDurcheinander->setVisible(f.CBLoesungenDurcheinanderSichtbar);
    if (EQuersumme->text().toStdString() != w.EQuersumme) {
        const QSignalBlocker still(EQuersumme);
        EQuersumme->setText(QString::fromStdString(w.EQuersumme));
    }
    if (w.RandWerte != gezeigteLaengen_)
        RandWerteEditsSetzen();
    FarbknoepfeZeigen();
}

void TZeichnen::Aendern(const TSeitenwahl& w, bool nurMitSeite) {
    dokument_.SeitenwahlAendern(w, nurMitSeite);
}

void TZeichnen::Seitenmetrik() {
    dokument_.Neuanordnen();
}

void TZeichnen::BNeueAufgabeClick() {
    dokument_.NeueAufgaben();
}

// --- painting ---

void TZeichnen::PaintBoxPaint(QPainter& flaeche) {
    const QScopedValueRollback malt(Zeichnet, true);
    dokument_.Malen(flaeche);
}

void TZeichnen::VorschauZeichnen() {
    if (PaintBox->isVisible())
        PaintBox->repaint();
    else
        PaintBox->update();
}

void TZeichnen::FormPaint(QPainter& p) {
    const int w = flaeche_->width();
    const int fh = flaeche_->height();
    const int h = PCEigenschaften->height();
    const int a = befehlszeile_->geometry().bottom() + 1;
    p.setPen(palette().color(QPalette::Dark));
    const QPoint schatten[] = {{w, h + 1}, {0, h + 1}, {0, fh}};
    p.drawPolyline(schatten, 3);
    p.drawLine(w, a + 3, 2, a + 3);
    p.drawLine(w, a + 5, 2, a + 5);
    p.setPen(palette().color(QPalette::Light));
    const QPoint licht[] = {{w, h + 2}, {1, h + 2}, {1, fh}};
    p.drawPolyline(licht, 3);
    p.drawLine(w, a + 4, 1, a + 4);
}

// --- arrangement ---

void TZeichnen::FormResize() {
    const int w = flaeche_->width();
    const int h = flaeche_->height();
    const int tabHoehe = PCEigenschaften->sizeHint().height();
    PCEigenschaften->setGeometry(0, 0, w, tabHoehe);
    const int zeilenHoehe = befehlszeile_->sizeHint().height();
    befehlszeile_->setGeometry(0, tabHoehe + 4, w, zeilenHoehe);
    if (!Blatt)
        return;
    const int a = tabHoehe + 4 + zeilenHoehe;
    Blatt->BereichSetzen(std::max(1, w - 3), std::max(1, h - a - 6), 3, a + 6);
    VorschauAnordnen();
}

void TZeichnen::VorschauAnordnen() {
    const TPixelRechteck& b = Blatt->Bildfeld;
    PaintBox->setGeometry(b.Links, b.Oben, std::max(0, b.Breite), std::max(0, b.Hoehe));
    BalkenSetzen(ScrollBarHor, Blatt->BalkenHor);
    BalkenSetzen(ScrollBarVert, Blatt->BalkenVert);
    PaintBox->update();
}

void TZeichnen::FormMouseWheel(int delta) {
    Blatt->Radgedreht(delta);
    VorschauAnordnen();
}

void TZeichnen::ZoomGewaehlt(int index) {
    if (index >= 0 && index != ZoomBox->currentIndex()) {
        const QSignalBlocker still(ZoomBox);
        ZoomBox->setCurrentIndex(index);
    }
    Blatt->ZoomGewaehlt(index);
    VorschauAnordnen();
}

void TZeichnen::ZoomSchritt(int schritt) {
    if (const int eintrag = Blatt->ZoomNachbar(schritt); eintrag >= 0)
        ZoomGewaehlt(eintrag);
}

void TZeichnen::ZoomTaste() {
    if (const std::optional<int> n = ZoomProzentLesen(ZoomBox->currentText().toStdString())) {
        Blatt->ZoomTaste(TBlatt::EingabeTaste, QString::number(*n));
        const QSignalBlocker still(ZoomBox);
        ZoomBox->setCurrentIndex(-1); // a typed zoom is none of the list's entries
        ZoomBox->setEditText(Blatt->ZoomText);
    } else if (const int eintrag = Blatt->ZoomEintragNachName(ZoomBox->currentText());
               eintrag >= 0) {
        ZoomGewaehlt(eintrag); // a list entry named in either language
        return;
    } else {
        Blatt->Anpassen(); // the text stays as typed
    }
    VorschauAnordnen();
}

// --- the mouse on the page ---

TAufgabe* TZeichnen::FindeAufgabe(int x, int y) const {
    if (!Seite)
        return nullptr;
    const double cx = Blatt->XCm(x);
    const double cy = Blatt->YCm(y);
    TAufgabe* treffer = nullptr;
    for (const TSeite::TGezeigteZeile& z : Seite->GezeigteZeilen()) {
        auto& liste = z.Zeile->Aufgabenliste;
        for (int s = 0; s < z.Spalten; ++s) {
            TAufgabe& p = *liste[s];
            if (!p.IstFehler() && p.Links <= cx && cx <= p.Rechts && p.Oben <= cy && cy <= p.Unten)
                treffer = &p;
        }
    }
    return treffer;
}

bool TZeichnen::KopfBereich(int x, int y) const {
    if (!Seite)
        return false;
    // The paper as the preview paints it; the grey around it belongs to no page.
    const bool aufPapier = x >= Blatt->XPixel(true, 0) &&
                           x < Blatt->XPixel(true, Blatt->PapierBreite) &&
                           y >= Blatt->YPixel(true, 0);
    return aufPapier && Blatt->YCm(y) < Seite->KopfEnde;
}

void TZeichnen::PaintBoxMouseDown(Qt::MouseButtons knoepfe, int x, int y) {
    if (!Seite)
        return;
    if (knoepfe & Qt::LeftButton) {
        if (TAufgabe* p = FindeAufgabe(x, y)) {
            dokument_.AufgabeErsetzen(*p);
        } else if (KopfBereich(x, y)) {
            BUeberschrifteditierenClick();
        }
        return;
    }
    if (!(knoepfe & Qt::RightButton))
        return;
    if (TAufgabe* p = FindeAufgabe(x, y))
        AufgabeBearbeiten(*p);
}

void TZeichnen::AufgabeBearbeiten(TAufgabe& aufgabe) {
    TAufgabe* p = &aufgabe;
    TFEditAufgabe* d = fenster_.EditAufgabe;
    if (!d)
        return;
    // The dialog edits a copy: should the page be replaced while it is open (a worksheet
    // opened meanwhile), the answer is dropped instead of written into a freed problem.
    TGSAufgabe kopie = p->Daten;
    bool geschrieben = false;
    const std::uint64_t stand = Seitenstand();
    d->Aufgabe = &kopie;
    d->QuersummeBerechnen = [&geschrieben] { geschrieben = true; };
    d->Einrichten();
    ModalZeigen(*d);
    d->Aufgabe = nullptr;
    d->QuersummeBerechnen = nullptr;
    if (geschrieben && stand == Seitenstand())
        dokument_.AufgabeAendern(*p, kopie);
    else
        dokument_.Neuanordnen();
}

// --- the keyboard and a screen reader on the page ---

std::vector<TAufgabe*> TZeichnen::GezeigteAufgaben() const {
    std::vector<TAufgabe*> l;
    if (!Seite)
        return l;
    for (const TSeite::TGezeigteZeile& z : Seite->GezeigteZeilen())
        for (int s = 0; s < z.Spalten; ++s)
            l.push_back(z.Zeile->Aufgabenliste[s].get());
    return l;
}

TVorschauInhalt TZeichnen::VorschauInhalt() const {
    TVorschauInhalt in;
    if (!Seite)
        return in;
    const TSeite& seite = *Seite;
    in.MitSeite = true;
    in.Papier = QRectF(0, 0, Blatt->PapierBreite, Blatt->PapierHoehe);
    using A = TVorschauTeil::TArt;
    const auto zeilen = [&in](A art, const std::vector<std::string>& l) {
        QStringList t;
        for (const std::string& z : l)
            if (const QString zeile = QString::fromStdString(z).trimmed(); !zeile.isEmpty())
                t << zeile;
        if (!t.isEmpty())
            in.Teile.push_back({art, t.join(QLatin1Char(' '))});
    };
    zeilen(A::Ueberschrift, Seitenwahl().MUeberschrift);
    zeilen(A::Text, Seitenwahl().MArbeitsanweisung);

    const std::vector<TSeite::TGezeigteZeile> gezeigt = seite.GezeigteZeilen();
    // Each group numbers its problems on from its first number, downwards column by column
    // or along the rows, as the page prints them.
    std::vector<int> gruppenzeilen(std::max<std::size_t>(1, seite.Gruppen.size()));
    for (const TSeite::TGezeigteZeile& z : gezeigt)
        ++gruppenzeilen[z.Gruppe];
    const bool nurRechnung = Seitenwahl().CBNurRechnung;
    int gruppe = -1, zeileInGruppe = 0, laufend = 0, zeile = 0;
    for (const TSeite::TGezeigteZeile& z : gezeigt) {
        if (z.Gruppe != gruppe) {
            gruppe = z.Gruppe;
            zeileInGruppe = 0;
            laufend = seite.Gruppen.empty() ? 1 : seite.Gruppen[gruppe].ErsteNummer;
            if (!seite.Gruppen.empty() && !seite.Gruppen[gruppe].Beschriftung.trimmed().isEmpty())
                in.Teile.push_back({A::Ueberschrift, seite.Gruppen[gruppe].Beschriftung.trimmed()});
        }
        const int erste = seite.Gruppen.empty() ? 1 : seite.Gruppen[gruppe].ErsteNummer;
        for (int s = 0; s < z.Spalten; ++s, ++laufend) {
            const TAufgabe& p = *z.Zeile->Aufgabenliste[s];
            TVorschauAufgabe a;
            a.Rechteck = QRectF(QPointF(p.Links, p.Oben), QPointF(p.Rechts, p.Unten));
            a.Name = Vorlesetext(p.Daten, nurRechnung);
            if (seite.MitNummerierung) {
                const int nummer = seite.VertikalNummerieren
                                       ? erste + s * gruppenzeilen[gruppe] + zeileInGruppe
                                       : laufend;
                a.Name = seite.Nummernbeschriftung(nummer) + QLatin1Char(' ') + a.Name;
            }
            a.Beschreibung = Antworttext(p.Daten);
            a.Zeile = zeile;
            a.Waehlbar = !p.IstFehler();
            in.Teile.push_back({A::Aufgabe, QString(), static_cast<int>(in.Aufgaben.size())});
            in.Aufgaben.push_back(std::move(a));
        }
        ++zeile;
        ++zeileInGruppe;
    }
    return in;
}

void TZeichnen::Sichtbarmachen(const QRectF& r) {
    // A little of the page around it stays in view.
    const double rand = 0.5;
    const auto schieben = [rand](QScrollBar* balken, double anfang, double ende, double versatz,
                                 double sicht, double saum) {
        if (!balken->isVisible())
            return;
        double neu = versatz;
        if (ende + rand > versatz + sicht)
            neu = ende + rand - sicht;
        if (anfang - rand < neu)
            neu = anfang - rand;
        if (neu != versatz)
            balken->setValue(static_cast<int>(std::lround((neu + saum) * 100)));
    };
    schieben(ScrollBarHor, r.left(), r.right(), Blatt->VersatzX, Blatt->BildBreite, Blatt->SaumX);
    schieben(ScrollBarVert, r.top(), r.bottom(), Blatt->VersatzY, Blatt->BildHoehe, Blatt->SaumY);
}

void TZeichnen::PaintBoxMouseMove(int x, int y) {
    if (Seite && (FindeAufgabe(x, y) || KopfBereich(x, y)))
        PaintBox->setCursor(Qt::PointingHandCursor);
    else
        PaintBox->unsetCursor();
}
