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

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>

namespace {

// Holds a flag set for as long as it lives, also when an exception leaves the scope.
class Gesetzt {
public:
    explicit Gesetzt(bool& flag) : flag_(flag) { flag_ = true; }
    ~Gesetzt() { flag_ = false; }
    Gesetzt(const Gesetzt&) = delete;
    Gesetzt& operator=(const Gesetzt&) = delete;

private:
    bool& flag_;
};

class Sanduhr {
public:
    Sanduhr() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QGuiApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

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

TSeitenwahl TZeichnen::Seitenwahl() const {
    TSeitenwahl w;
    if (const TFUeberschrift* u = fenster_.Ueberschrift) {
        for (const QString& zeile : u->UeberschriftZeilen())
            w.MUeberschrift.push_back(zeile.toStdString());
        for (const QString& zeile : u->ArbeitsanweisungZeilen())
            w.MArbeitsanweisung.push_back(zeile.toStdString());
    }
    for (int k = 1; k <= 5; ++k)
        w.Schriften[k] = AlsSeitenschrift(Schriften[k], Schriftgroessen[k], Schriftfarben[k],
                                          Schriftzeichensaetze[k]);
    w.RandWerte = RandWerte;
    w.CBTrennlinien = CBTrennlinien->isChecked();
    w.CBNurRechnung = CBNurRechnung->isChecked();
    w.CBSchriftlich = CBSchriftlich->isChecked();
    w.CBRechenkaestchen = CBRechenkaestchen->isChecked();
    w.RBRechtsbuendig = RBRechtsbuendig->isChecked();
    w.CBGespensterAufgaben = CBGespensterAufgaben->isChecked();
    w.CBX = CBX->isChecked();
    w.CBFragezeichen = CBFragezeichen->isChecked();
    w.CBNummerierung = CBNummerierung->isChecked();
    w.CBVertikalNummerieren = CBVertikalNummerieren->isChecked();
    w.NummerierungMitZiffern = NummerierungMitZiffern;
    w.ZeichenNachNummer = ZeichenNachNummer.toStdString();
    w.RBGenauFestlegen = RBGenauFestlegen->isChecked();
    w.UDZeilen = UDZeilen->value();
    w.UDSpalten = UDSpalten->value();
    w.CBLoesungaufPlatzhalter = CBLoesungaufPlatzhalter->isChecked();
    w.CBQuersumme = CBQuersumme->isChecked();
    w.EQuersumme = EQuersumme->text().toStdString();
    w.CBLoesungen = CBLoesungen->isChecked();
    w.CBLoesungenDurcheinander = CBLoesungenDurcheinander->isChecked();
    w.PlusKlammern = plusKlammern_;
    w.Platzhalterart = platzhalterart_;
    return w;
}

void TZeichnen::SeitenwahlZeigen(const TSeitenwahl& w) {
    if (TFUeberschrift* u = fenster_.Ueberschrift) {
        QStringList oben, unten;
        for (const std::string& zeile : w.MUeberschrift)
            oben << QString::fromStdString(zeile);
        for (const std::string& zeile : w.MArbeitsanweisung)
            unten << QString::fromStdString(zeile);
        u->setUeberschriftZeilen(oben);
        u->setArbeitsanweisungZeilen(unten);
    }
    for (int k = 1; k <= 5; ++k) {
        const TSeitenschrift& s = w.Schriften[k];
        Schriften[k] = SeitenQFont(s);
        Schriftgroessen[k] = Nenngroesse(s);
        Schriftfarben[k] = s.Schrift.Farbe;
        Schriftzeichensaetze[k] = s.Schrift.Zeichensatz;
    }
    RandWerte = w.RandWerte;
    RandWerteEditsSetzen();

    // Check boxes that change and radio buttons that become selected run their handlers, as
    // a click does; the order is the file's.
    const auto paar = [](QRadioButton* ja, QRadioButton* nein, bool wert) {
        (wert ? ja : nein)->setChecked(true);
    };
    CBLoesungen->setChecked(w.CBLoesungen);
    paar(RBGenauFestlegen, RBSeiteFuellen, w.RBGenauFestlegen);
    for (const auto& [ud, wert] : {std::pair{UDSpalten, w.UDSpalten}, {UDZeilen, w.UDZeilen}}) {
        const QSignalBlocker still(ud); // positions set from a value run no handler
        ud->setValue(wert);
    }
    CBNummerierung->setChecked(w.CBNummerierung);
    CBTrennlinien->setChecked(w.CBTrennlinien);
    NummerierungMitZiffern = w.NummerierungMitZiffern;
    ZeichenNachNummer = QString::fromStdString(w.ZeichenNachNummer);
    CBNurRechnung->setChecked(w.CBNurRechnung);
    CBQuersumme->setChecked(w.CBQuersumme);
    CBLoesungaufPlatzhalter->setChecked(w.CBLoesungaufPlatzhalter);
    CBSchriftlich->setChecked(w.CBSchriftlich);
    CBLoesungenDurcheinander->setChecked(w.CBLoesungenDurcheinander);
    CBVertikalNummerieren->setChecked(w.CBVertikalNummerieren);
    paar(RBRechtsbuendig, RBZentriert, w.RBRechtsbuendig);
    CBRechenkaestchen->setChecked(w.CBRechenkaestchen);
    CBGespensterAufgaben->setChecked(w.CBGespensterAufgaben);
    CBX->setChecked(w.CBX);
    CBFragezeichen->setChecked(w.CBFragezeichen);
    EQuersumme->setText(QString::fromStdString(w.EQuersumme));
    plusKlammern_ = w.PlusKlammern;
    platzhalterart_ = w.Platzhalterart;
}

void TZeichnen::ParameterUebergeben() {
    const TSeitenwahl w = Seitenwahl();
    const TSeitenfreigaben f = Freigaben(w);
    RBRechtsbuendig->setEnabled(f.RBRechtsbuendig);
    RBZentriert->setEnabled(f.RBZentriert);
    CBRechenkaestchen->setEnabled(f.CBRechenkaestchen);
    CBGespensterAufgaben->setEnabled(f.CBGespensterAufgaben);
    CBX->setEnabled(f.CBX);
    CBFragezeichen->setEnabled(f.CBFragezeichen);
    FarbknoepfeZeigen();

    if (Seite)
        ::ParameterUebergeben(w, *Seite);
}

void TZeichnen::Seitenmetrik() {
    if (Ladevorgang)
        return;
    SeiteGueltig = false;
    CBLoesungenDurcheinander->setVisible(CBLoesungen->isChecked());
    if (Generator) {
        if (!Seite)
            Seite = std::make_unique<TSeite>(*Generator, *Blatt);
        ParameterUebergeben();
        MeldungZeigen(Seite->Anordnen(false));
    }
    SeiteGueltig = true;
    VorschauZeichnen();
}

void TZeichnen::SeiteNeuAnordnen() {
    if (!Seite)
        return;
    SeiteGueltig = false;
    MeldungZeigen(Seite->Anordnen(false));
    SeiteGueltig = true;
    VorschauZeichnen();
}

void TZeichnen::BNeueAufgabeClick() {
    if (Ladevorgang)
        return;
    {
        const Sanduhr warten;
        SeiteGueltig = false;
        SeiteFreigeben();
        if (Generator) {
            Seite = std::make_unique<TSeite>(*Generator, *Blatt);
            ParameterUebergeben();
            MeldungZeigen(Seite->Anordnen(true));
        }
    }
    SeiteGueltig = true;
    VorschauZeichnen();
}

void TZeichnen::SeiteFreigeben() {
    if (!Seite)
        return;
    Seite.reset();
    ++seitenstand_;
}

void TZeichnen::MeldungZeigen(const QString& meldung) {
    if (TMainForm* f = fenster_.Hauptformular)
        f->Memo1->setPlainText(meldung);
}

// --- painting ---

void TZeichnen::PaintBoxPaint(QPainter& flaeche) {
    const Gesetzt malt(Zeichnet);
    SeiteMalen(*Blatt, SeiteGueltig ? Seite.get() : nullptr, flaeche);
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
    const int zeilen = std::min<int>(Seite->Zeilenzahl, static_cast<int>(Seite->Zeilen.size()));
    for (int r = 0; r < zeilen; ++r) {
        auto& liste = Seite->Zeilen[r]->Aufgabenliste;
        const int spalten = std::min<int>(Seite->Spaltenzahl, static_cast<int>(liste.size()));
        for (int s = 0; s < spalten; ++s) {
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
            if (Generator) {
                p->NeueAufgabe(*Generator);
                Seitenmetrik();
            }
        } else if (KopfBereich(x, y)) {
            BUeberschrifteditierenClick();
        }
        return;
    }
    if (!(knoepfe & Qt::RightButton))
        return;
    TAufgabe* p = FindeAufgabe(x, y);
    TFEditAufgabe* d = fenster_.EditAufgabe;
    if (!p || !d)
        return;
    // The dialog edits a copy: should the page be replaced while it is open (a worksheet
    // opened meanwhile), the answer is dropped instead of written into a freed problem.
    TGSAufgabe kopie = p->Daten;
    bool geschrieben = false;
    const std::uint64_t stand = seitenstand_;
    d->Aufgabe = &kopie;
    d->QuersummeBerechnen = [&geschrieben] { geschrieben = true; };
    d->Einrichten();
    ModalZeigen(*d);
    d->Aufgabe = nullptr;
    d->QuersummeBerechnen = nullptr;
    if (geschrieben && stand == seitenstand_) {
        p->Daten = kopie;
        p->QuersummeBerechnen();
    }
    Seitenmetrik();
}

void TZeichnen::PaintBoxMouseMove(int x, int y) {
    if (Seite && (FindeAufgabe(x, y) || KopfBereich(x, y)))
        PaintBox->setCursor(Qt::PointingHandCursor);
    else
        PaintBox->unsetCursor();
}
