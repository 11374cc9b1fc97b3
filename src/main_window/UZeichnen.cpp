// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: building its controls and menu, and the commands of the command row.

#include "UZeichnen.h"

#include "Aufbauhilfen.h"
#include "Main.h"
#include "Reiterstil.h"
#include "Steuerelemente.h"
#include "Tabfolge.h"
#include "UAufgbearbeiten.h"
#include "UInfo.h"
#include "UNummerierung.h"
#include "UUeberschrift.h"
#include "Version.h"
#include "Vorschau.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

using namespace aufbau;

namespace {

QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// One row of controls, left-aligned, for a tab of the strip.
QHBoxLayout* TabZeile(QWidget* tab) {
    auto* l = new QHBoxLayout(tab);
    Kompakt(l);
    l->setSpacing(8);
    return l;
}

// Two rows of controls for the tabs that do not fit one; columns beyond spalten stretch.
QGridLayout* TabRaster(QWidget* tab, int spalten) {
    auto* g = new QGridLayout(tab);
    Kompakt(g);
    g->setHorizontalSpacing(6);
    g->setColumnStretch(spalten, 1);
    return g;
}

// A length edit with its arrows, side by side.
QHBoxLayout* Laenge(QLineEdit* edit, QWidget* pfeile) {
    auto* l = new QHBoxLayout;
    l->setSpacing(2);
    l->addWidget(edit);
    l->addWidget(pfeile);
    l->addStretch(1);
    return l;
}

// A label that names the control beside it (for a screen reader, and its mnemonic).
QLabel* Beschriftung(QWidget* eltern, const QString& text, QWidget* fuer) {
    QLabel* l = Text(eltern, text);
    l->setBuddy(fuer);
    return l;
}

QAction* Eintrag(QMenu* menue, const char* name, const QString& text,
                 const QKeySequence& taste = {}) {
    QAction* a = menue->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(taste);
    return a;
}

bool IstEingabetaste(int taste) {
    return taste == Qt::Key_Return || taste == Qt::Key_Enter;
}

} // namespace

TZeichnen::TZeichnen(TArbeitsblatt* dokument, QWidget* parent)
    : QMainWindow(parent), dokument_(ArbeitsblattOderEigenes(dokument, eigenes_)),
      Blatt(&dokument_.Blatt), Seite(dokument_.Seite) {
    setObjectName(QStringLiteral("Zeichnen"));
    setWindowTitle(tr("Ziffernkorb - prints pages full of highly configurable math problems"));
    FehlerZeigen = [this](const QString& text) {
        QMessageBox::critical(this, QStringLiteral("Ziffernkorb"), text);
    };
    SchriftWaehlen = [this](const QFont& vorgabe) {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, vorgabe, this);
        return ok ? f : vorgabe;
    };
    FarbeWaehlen = [this](const QColor& vorgabe, const QString& titel) {
        return QColorDialog::getColor(vorgabe, this, titel);
    };
    ModalZeigen = [](QDialog& d) { return d.exec(); };
    Verlaufsdatei = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                    QStringLiteral("/ziffernkorb.conf");
    Dezimaltrenner = QLocale::system().decimalPoint().front();

    flaeche_ = new QWidget(this);
    flaeche_->setObjectName(QStringLiteral("Flaeche"));
    setCentralWidget(flaeche_);
    TabsBauen();
    BefehlszeileBauen();
    VorschauBauen();
    MenueBauen();
    // Tab goes through the tab strip's page as it reads, then along the command row.
    TabfolgeNachLayout(befehlszeile_, TabfolgeNachLayout(PCEigenschaften));

    PCEigenschaften->setCurrentWidget(TSLayout);
    Zeichnet = false;
    Blatt->SchirmDpiSetzen(logicalDpiX());
    Blatt->BalkenVertBreite = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    Blatt->BalkenHorHoehe = Blatt->BalkenVertBreite;
    Blatt->Neuzeichnen = [this] { PaintBox->update(); };
    HandlerVerbinden();
    WahlAnzeigen(); // the worksheet's start state
    RandWerteEditsSetzen();
    // The window shows what the worksheet holds, whoever changed it.
    connect(&dokument_, &TArbeitsblatt::SeitenwahlGeaendert, this,
            [this] { Sicher([this] { WahlAnzeigen(); }); });
    connect(&dokument_, &TArbeitsblatt::SeiteGeaendert, this, [this] { VorschauZeichnen(); });
    KopierHinweisGezeigt = false;
    ErsteGroessenaenderung = true;

    // Never so small that a tab or the command row would cut a caption; 380 x 200 where the
    // desktop's font allows.
    const int tabsHoehe = PCEigenschaften->sizeHint().height();
    const int zeileHoehe = befehlszeile_->sizeHint().height();
    setMinimumSize(
        std::max({380, PCEigenschaften->minimumSizeHint().width(),
                  befehlszeile_->minimumSizeHint().width()}),
        std::max(200, menuBar()->sizeHint().height() + tabsHoehe + 4 + zeileHoehe + 6 + 60));
    // The whole tab strip stays in view; the desktop font is wider than the one the window
    // was first drawn for.
    const int breite = std::max(762, PCEigenschaften->tabBar()->sizeHint().width() + 8);
    resize(breite, 504 + menuBar()->sizeHint().height());
    qApp->installEventFilter(this); // keyboard preview: shortcuts are seen before any control
}

TZeichnen::~TZeichnen() {
    qApp->removeEventFilter(this);
    Blatt->Neuzeichnen = nullptr;
    if (!eigenes_)
        dokument_.Angezeigt = false;
}

void TZeichnen::FensterSetzen(const TFenster& fenster) {
    if (fenster_.Ueberschrift)
        fenster_.Ueberschrift->disconnect(this);
    if (fenster_.Hauptformular)
        fenster_.Hauptformular->disconnect(this);
    fenster_ = fenster;
    if (TMainForm* f = fenster_.Hauptformular)
        connect(f, &TMainForm::VorschauGewuenscht, this, &TZeichnen::Zeigen);
    if (TFUeberschrift* u = fenster_.Ueberschrift) {
        // The heading is what the dialog holds: taken now and at each change in it.
        const auto uebernehmen = [this, u] {
            TSeitenwahl w = Seitenwahl();
            w.MUeberschrift.clear();
            for (const QString& zeile : u->UeberschriftZeilen())
                w.MUeberschrift.push_back(zeile.toStdString());
            w.MArbeitsanweisung.clear();
            for (const QString& zeile : u->ArbeitsanweisungZeilen())
                w.MArbeitsanweisung.push_back(zeile.toStdString());
            return w;
        };
        dokument_.SeitenwahlMerken(uebernehmen());
        connect(u, &TFUeberschrift::Geaendert, this,
                [this, uebernehmen] { Sicher([&] { Aendern(uebernehmen()); }); });
        connect(u, &TFUeberschrift::SchriftAngefordert, this,
                [this](int tag) { Sicher([this, tag] { SchriftCLick(tag); }); });
    }
}

// --- building ---

void TZeichnen::TabsBauen() {
    PCEigenschaften = new QTabWidget(flaeche_);
    PCEigenschaften->setObjectName(QStringLiteral("PCEigenschaften"));
    PCEigenschaften->setFocusPolicy(Qt::StrongFocus);
    PCEigenschaften->setAccessibleName(tr("Page settings"));
    // Tabs highlight under the mouse.
    QTabBar* reiter = PCEigenschaften->tabBar();
    reiter->setAttribute(Qt::WA_Hover);
    auto* stil = new TReiterstil;
    stil->setParent(reiter);
    reiter->setStyle(stil);
    TabLayoutBauen();
    TabLayout2Bauen();
    TabNummerierungBauen();
    TabRaenderBauen();
    TabSchriftenBauen();
    TabAnzahlBauen();
    TabKinderzeichenBauen();
    TabsUeberschriftLoesungenHilfeBauen();
}

void TZeichnen::RandPaarBauen(int tag, QLineEdit*& edit, TPfeilpaar*& pfeile, QWidget* eltern) {
    edit = new QLineEdit(eltern);
    edit->setFixedWidth(65);
    // The arrows only step; their position is never read and starts mid-range.
    const int max = tag <= 4 ? 1000 : 10000;
    pfeile = new TPfeilpaar(0, max, max / 2, eltern);
    pfeile->setProperty("Tag", tag);
    // Read out as what it sets, with its unit; the labels beside them are shorter.
    static const char* const namen[10] = {"",
                                          QT_TR_NOOP("Left margin"),
                                          QT_TR_NOOP("Right margin"),
                                          QT_TR_NOOP("Top margin"),
                                          QT_TR_NOOP("Bottom margin"),
                                          QT_TR_NOOP("Minimum column spacing"),
                                          QT_TR_NOOP("Box width"),
                                          QT_TR_NOOP("Box height"),
                                          QT_TR_NOOP("Minimum row spacing"),
                                          QT_TR_NOOP("Distance between number and problem")};
    edit->setAccessibleName(tr("%1, centimetres").arg(tr(namen[tag])));
    pfeile->Benennen(tr(namen[tag]));
    RandEdits[tag] = edit;
    pfeile_[tag] = pfeile;
}

QCheckBox* TZeichnen::Schalter(QWidget* eltern, const char* name, const QString& text,
                               bool TSeitenwahl::*feld, bool TSeitenfreigaben::*frei) {
    QCheckBox* cb = Box(eltern, name, text);
    schalter_.push_back({cb, feld, false, frei, false});
    return cb;
}

void TZeichnen::Radiopaar(QRadioButton* ja, QRadioButton* nein, bool TSeitenwahl::*feld,
                          bool TSeitenfreigaben::*freiJa, bool TSeitenfreigaben::*freiNein,
                          bool nurMitSeite) {
    schalter_.push_back({ja, feld, false, freiJa, nurMitSeite});
    schalter_.push_back({nein, feld, true, freiNein, nurMitSeite});
}

void TZeichnen::TabLayoutBauen() {
    TSLayout = TabSeite(PCEigenschaften, "TSLayout", tr("Layout 1"));
    CBTrennlinien = Schalter(TSLayout, "CBTrennlinien", tr("Separating line between columns"),
                             &TSeitenwahl::CBTrennlinien);
    RandPaarBauen(5, ESpaltenabstand, UDSpaltenabstand, TSLayout);
    ESpaltenabstand->setObjectName(QStringLiteral("ESpaltenabstand"));
    UDSpaltenabstand->setObjectName(QStringLiteral("UDSpaltenabstand"));
    RandPaarBauen(8, EZeilenabstand, UDZeilenabstand, TSLayout);
    EZeilenabstand->setObjectName(QStringLiteral("EZeilenabstand"));
    UDZeilenabstand->setObjectName(QStringLiteral("UDZeilenabstand"));
    CBNurRechnung =
        Schalter(TSLayout, "CBNurRechnung", tr("Only term"), &TSeitenwahl::CBNurRechnung);
    CBNurRechnung->setToolTip(tr("e.g. 324 + 7, without = and result"));

    QGridLayout* g = TabRaster(TSLayout, 4);
    g->addWidget(Beschriftung(TSLayout, tr("Minimum column spacing:"), ESpaltenabstand), 0, 0);
    g->addLayout(Laenge(ESpaltenabstand, UDSpaltenabstand), 0, 1);
    g->addWidget(Beschriftung(TSLayout, tr("Minimum row spacing:"), EZeilenabstand), 1, 0);
    g->addLayout(Laenge(EZeilenabstand, UDZeilenabstand), 1, 1);
    g->setColumnMinimumWidth(2, 16);
    g->addWidget(CBTrennlinien, 0, 3);
    g->addWidget(CBNurRechnung, 1, 3);
}

void TZeichnen::TabLayout2Bauen() {
    TSLayout2 = TabSeite(PCEigenschaften, "TSLayout2", tr("Layout 2"));
    CBSchriftlich =
        Schalter(TSLayout2, "CBSchriftlich", tr("written form"), &TSeitenwahl::CBSchriftlich);
    CBRechenkaestchen =
        Schalter(TSLayout2, "CBRechenkaestchen", tr("Boxes"), &TSeitenwahl::CBRechenkaestchen,
                 &TSeitenfreigaben::CBRechenkaestchen);
    GBAusrichtung = Gruppe(TSLayout2, "GBAusrichtung", tr("Operand alignment"));
    RBZentriert = Radio(GBAusrichtung, "RBZentriert", tr("centered"), true);
    RBRechtsbuendig = Radio(GBAusrichtung, "RBRechtsbuendig", tr("right"));
    Radiopaar(RBRechtsbuendig, RBZentriert, &TSeitenwahl::RBRechtsbuendig,
              &TSeitenfreigaben::RBRechtsbuendig, &TSeitenfreigaben::RBZentriert, false);
    auto* g = new QHBoxLayout(GBAusrichtung);
    g->setContentsMargins(6, 0, 6, 2);
    g->addWidget(RBZentriert);
    g->addWidget(RBRechtsbuendig);
    CBGespensterAufgaben =
        Schalter(TSLayout2, "CBGespensterAufgaben", tr("Problems with empty digits"),
                 &TSeitenwahl::CBGespensterAufgaben, &TSeitenfreigaben::CBGespensterAufgaben);
    CBX =
        Schalter(TSLayout2, "CBX", QStringLiteral("X"), &TSeitenwahl::CBX, &TSeitenfreigaben::CBX);
    CBFragezeichen = Schalter(TSLayout2, "CBFragezeichen", QStringLiteral("?"),
                              &TSeitenwahl::CBFragezeichen, &TSeitenfreigaben::CBFragezeichen);

    auto* l = TabZeile(TSLayout2);
    l->addWidget(CBSchriftlich);
    l->addWidget(CBRechenkaestchen);
    l->addWidget(GBAusrichtung);
    l->addWidget(CBGespensterAufgaben);
    l->addWidget(CBX);
    l->addWidget(CBFragezeichen);
    l->addStretch(1);
}

QPushButton* TZeichnen::SchriftKnopf(const char* name, const QString& text, int tag,
                                     QWidget* eltern) {
    QPushButton* b = Knopf(eltern, name, text);
    b->setProperty("Tag", tag);
    b->setAccessibleName(SchriftTitel(tag)); // the captions are alike: "Font..."
    connect(b, &QPushButton::clicked, this,
            [this, tag] { Sicher([this, tag] { SchriftCLick(tag); }); });
    return b;
}

QToolButton* TZeichnen::FarbKnopf(const char* name, int tag, QWidget* eltern) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setProperty("Tag", tag);
    b->setToolTip(FarbTitel(tag));
    b->setAccessibleName(FarbTitel(tag));
    b->setIconSize(QSize(20, 20));
    connect(b, &QToolButton::clicked, this,
            [this, tag] { Sicher([this, tag] { FarbeCLick(tag); }); });
    farbknoepfe_.push_back(b);
    return b;
}

void TZeichnen::TabNummerierungBauen() {
    TSNummerierung = TabSeite(PCEigenschaften, "TSNummerierung", tr("Numbering"));
    CBNummerierung =
        Schalter(TSNummerierung, "CBNummerierung", tr("Numbering"), &TSeitenwahl::CBNummerierung);
    RandPaarBauen(9, EAbstNummerAufgabe, UDAbstNummerierungAufgabe, TSNummerierung);
    EAbstNummerAufgabe->setObjectName(QStringLiteral("EAbstNummerAufgabe"));
    UDAbstNummerierungAufgabe->setObjectName(QStringLiteral("UDAbstNummerierungAufgabe"));
    CBVertikalNummerieren =
        Schalter(TSNummerierung, "CBVertikalNummerieren", tr("numbering downwards"),
                 &TSeitenwahl::CBVertikalNummerieren);
    BNumSchrift = SchriftKnopf("BNumSchrift", tr("Font..."), 4, TSNummerierung);
    SBNumFarbe = FarbKnopf("SBNumFarbe", 4, TSNummerierung);
    BNummerierungsart = Knopf(TSNummerierung, "BNummerierungsart", tr("Numbering character..."));

    QGridLayout* g = TabRaster(TSNummerierung, 5);
    g->addWidget(CBNummerierung, 0, 0);
    g->addWidget(CBVertikalNummerieren, 0, 1);
    g->addWidget(Beschriftung(TSNummerierung, tr("Distance between number and problem:"),
                              EAbstNummerAufgabe),
                 1, 0);
    g->addLayout(Laenge(EAbstNummerAufgabe, UDAbstNummerierungAufgabe), 1, 1);
    g->setColumnMinimumWidth(2, 16);
    auto* schrift = new QHBoxLayout;
    schrift->setSpacing(2);
    schrift->addWidget(BNumSchrift);
    schrift->addWidget(SBNumFarbe);
    schrift->addStretch(1);
    g->addLayout(schrift, 0, 3);
    g->addWidget(BNummerierungsart, 1, 3);
}

void TZeichnen::TabRaenderBauen() {
    TSRaender = TabSeite(PCEigenschaften, "TSRaender", tr("Margins"));
    static const char* const beschriftung[] = {QT_TR_NOOP("Left:"), QT_TR_NOOP("Right:"),
                                               QT_TR_NOOP("Top:"), QT_TR_NOOP("Bottom:")};
    auto* l = TabZeile(TSRaender);
    for (int i = 1; i <= 4; ++i) {
        RandLabels[i] = Text(TSRaender, tr(beschriftung[i - 1]),
                             QStringLiteral("RandLabels[%1]").arg(i).toLatin1().constData());
        QLineEdit* edit;
        RandPaarBauen(i, edit, RandUpDowns[i], TSRaender);
        RandLabels[i]->setBuddy(edit);
        edit->setObjectName(QStringLiteral("RandEdits[%1]").arg(i));
        RandUpDowns[i]->setObjectName(QStringLiteral("RandUpDowns[%1]").arg(i));
        if (i > 1)
            l->addSpacing(14);
        l->addWidget(RandLabels[i]);
        l->addWidget(edit);
        l->addWidget(RandUpDowns[i]);
    }
    l->addStretch(1);
}

void TZeichnen::TabSchriftenBauen() {
    TSSchriften = TabSeite(PCEigenschaften, "TSSchriften", tr("Fonts"));
    const QString font = tr("Font...");
    BAufgabenschrift = SchriftKnopf("BAufgabenschrift", font, 1, TSSchriften);
    BLoesungsschrift = SchriftKnopf("BLoesungsschrift", font, 2, TSSchriften);
    Button1 = SchriftKnopf("Button1", font, 4, TSSchriften);
    BUeberschrift = SchriftKnopf("BUeberschrift", font, 3, TSSchriften);
    BArbeitsanweisungschrift =
        SchriftKnopf("BArbeitsanweisungschrift", tr("Font ..."), 5, TSSchriften);
    SBAufgabenfarbe = FarbKnopf("SBAufgabenfarbe", 1, TSSchriften);
    SBLoesungsfarbe = FarbKnopf("SBLoesungsfarbe", 2, TSSchriften);
    SBNummernfarbe = FarbKnopf("SBNummernfarbe", 4, TSSchriften);
    SBUeberschriftfarbe = FarbKnopf("SBUeberschriftfarbe", 3, TSSchriften);
    SBArbeitsanweisungfarbe = FarbKnopf("SBArbeitsanweisungfarbe", 5, TSSchriften);

    // Page content on the first row, the heading block on the second; each font button has
    // its colour beside it.
    QGridLayout* g = TabRaster(TSSchriften, 11);
    const struct {
        const char* text;
        QPushButton* knopf;
        QToolButton* farbe;
        int zeile, spalte;
    } paare[] = {{QT_TR_NOOP("Problems:"), BAufgabenschrift, SBAufgabenfarbe, 0, 0},
                 {QT_TR_NOOP("Results:"), BLoesungsschrift, SBLoesungsfarbe, 0, 4},
                 {QT_TR_NOOP("Numbering:"), Button1, SBNummernfarbe, 0, 8},
                 {QT_TR_NOOP("Caption:"), BUeberschrift, SBUeberschriftfarbe, 1, 0},
                 {QT_TR_NOOP("Text below caption:"), BArbeitsanweisungschrift,
                  SBArbeitsanweisungfarbe, 1, 4}};
    for (const auto& p : paare) {
        g->addWidget(Text(TSSchriften, tr(p.text)), p.zeile, p.spalte);
        g->addWidget(p.knopf, p.zeile, p.spalte + 1);
        g->addWidget(p.farbe, p.zeile, p.spalte + 2);
    }
    g->setColumnMinimumWidth(3, 16);
    g->setColumnMinimumWidth(7, 16);
}

void TZeichnen::TabAnzahlBauen() {
    TSRechnungsAnzahl = TabSeite(PCEigenschaften, "TSRechnungsAnzahl", tr("Number of problems"));
    RBSeiteFuellen = Radio(TSRechnungsAnzahl, "RBSeiteFuellen",
                           tr("Maximize number of problems per page"), true);
    RBGenauFestlegen =
        Radio(TSRechnungsAnzahl, "RBGenauFestlegen", tr("Preferred number of problems:"));
    Radiopaar(RBGenauFestlegen, RBSeiteFuellen, &TSeitenwahl::RBGenauFestlegen, nullptr, nullptr,
              true);
    const auto zaehler = [this](const char* udName, const char* editName, int max,
                                QLineEdit*& edit) {
        auto* ud = new TUpDownEdit(1, max, 1, TSRechnungsAnzahl);
        ud->setObjectName(QString::fromLatin1(udName));
        edit = ud->Edit();
        edit->setObjectName(QString::fromLatin1(editName));
        edit->setReadOnly(false); // a count may be typed; it is taken on Enter or leaving
        ud->setFixedWidth(56);
        return ud;
    };
    UDZeilen = zaehler("UDZeilen", "EZeilen", ZeilenBereich.Max, EZeilen);
    UDSpalten = zaehler("UDSpalten", "ESpalten", SpaltenBereich.Max, ESpalten);
    for (auto [ud, name] : {std::pair{UDZeilen, tr("number of lines")},
                            std::pair{UDSpalten, tr("columns per line")}}) {
        ud->setAccessibleName(name);
        ud->Edit()->setAccessibleName(name);
    }
    zahlen_ = {TZahlZeile{UDZeilen, &TSeitenwahl::UDZeilen, &TSeitenfreigaben::Zeilen},
               TZahlZeile{UDSpalten, &TSeitenwahl::UDSpalten, &TSeitenfreigaben::Spalten}};

    QGridLayout* g = TabRaster(TSRechnungsAnzahl, 5);
    g->addWidget(RBSeiteFuellen, 0, 0, 1, 5);
    g->addWidget(RBGenauFestlegen, 1, 0);
    g->addWidget(UDZeilen, 1, 1);
    g->addWidget(Text(TSRechnungsAnzahl, tr("lines with")), 1, 2);
    g->addWidget(UDSpalten, 1, 3);
    g->addWidget(Text(TSRechnungsAnzahl, tr("columns per line")), 1, 4);
}

void TZeichnen::TabKinderzeichenBauen() {
    TSKinderzeichen = TabSeite(PCEigenschaften, "TSKinderzeichen", tr("Box width"));
    RandPaarBauen(6, ESBreite, UDSBreite, TSKinderzeichen);
    ESBreite->setObjectName(QStringLiteral("ESBreite"));
    UDSBreite->setObjectName(QStringLiteral("UDSBreite"));
    RandPaarBauen(7, ESHoehe, UDShoehe, TSKinderzeichen);
    ESHoehe->setObjectName(QStringLiteral("ESHoehe"));
    UDShoehe->setObjectName(QStringLiteral("UDShoehe"));

    auto* l = TabZeile(TSKinderzeichen);
    l->addWidget(Text(TSKinderzeichen, tr("Student character size:")));
    l->addSpacing(8);
    l->addWidget(Beschriftung(TSKinderzeichen, tr("Width:"), ESBreite));
    l->addWidget(ESBreite);
    l->addWidget(UDSBreite);
    l->addSpacing(12);
    l->addWidget(Beschriftung(TSKinderzeichen, tr("Height:"), ESHoehe));
    l->addWidget(ESHoehe);
    l->addWidget(UDShoehe);
    l->addStretch(1);
}

void TZeichnen::TabsUeberschriftLoesungenHilfeBauen() {
    TSUeberschrift = TabSeite(PCEigenschaften, "TSUeberschrift", tr("Caption"));
    BUeberschrifteditieren =
        Knopf(TSUeberschrift, "BUeberschrifteditieren", tr("Edit caption and text below ..."));
    TabZeile(TSUeberschrift)->addWidget(BUeberschrifteditieren, 0, Qt::AlignLeft);

    TSLoesungen = TabSeite(PCEigenschaften, "TSLoesungen", tr("Results"));
    CBLoesungaufPlatzhalter = Schalter(TSLoesungen, "CBLoesungaufPlatzhalter", tr("print results"),
                                       &TSeitenwahl::CBLoesungaufPlatzhalter);
    CBQuersumme =
        Schalter(TSLoesungen, "CBQuersumme", tr("Print cross sum"), &TSeitenwahl::CBQuersumme);
    EQuersumme = new QLineEdit(QStringLiteral("Quersumme"), TSLoesungen);
    EQuersumme->setObjectName(QStringLiteral("EQuersumme"));
    EQuersumme->setFixedWidth(90);
    CBLoesungen = Schalter(TSLoesungen, "CBLoesungen", tr("righthand column with results"),
                           &TSeitenwahl::CBLoesungen);
    CBLoesungenDurcheinander =
        Schalter(TSLoesungen, "CBLoesungenDurcheinander", tr("Shuffle printed answers"),
                 &TSeitenwahl::CBLoesungenDurcheinander);
    QGridLayout* g = TabRaster(TSLoesungen, 4);
    g->addWidget(CBLoesungaufPlatzhalter, 0, 0);
    g->addWidget(CBQuersumme, 0, 1);
    g->addWidget(Beschriftung(TSLoesungen, tr("Cross sum caption:"), EQuersumme), 0, 2);
    g->addWidget(EQuersumme, 0, 3);
    g->addWidget(CBLoesungen, 1, 0);
    g->addWidget(CBLoesungenDurcheinander, 1, 1);

    TSHilfe = TabSeite(PCEigenschaften, "TSHilfe", tr("Edit single problem"));
    Label15 =
        Text(TSHilfe, tr("Left click problem to get new one, right click to edit existing one."),
             "Label15");
    TabZeile(TSHilfe)->addWidget(Label15);
}

void TZeichnen::BefehlszeileBauen() {
    befehlszeile_ = new QWidget(flaeche_);
    LZoom = Text(befehlszeile_, tr("Zoom:"), "LZoom");
    ZoomBox = new QComboBox(befehlszeile_);
    ZoomBox->setObjectName(QStringLiteral("ZoomBox"));
    ZoomBox->setEditable(true);
    ZoomBox->setCompleter(nullptr);
    ZoomBox->setInsertPolicy(QComboBox::NoInsert);
    ZoomBox->setMinimumContentsLength(11);
    ZoomBox->setAccessibleName(tr("Zoom"));
    ZoomBox->lineEdit()->setAccessibleName(tr("Zoom"));
    ZoomBox->view()->setAccessibleName(tr("Zoom"));
    LZoom->setBuddy(ZoomBox);

    BHauptformular = Knopf(befehlszeile_, "BHauptformular", tr("Choose problem type ..."));
    BHauptformular->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    BNeueAufgabe = Knopf(befehlszeile_, "BNeueAufgabe", tr("New set of problems"));
    Button2 = Knopf(befehlszeile_, "Button2", tr("Copy to clipboard"));
    BDrucken = Knopf(befehlszeile_, "BDrucken", tr("Print ..."));
    const auto werkzeug = [this](const char* name, QStyle::StandardPixmap bild,
                                 const QString& hinweis) {
        auto* b = new QToolButton(befehlszeile_);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(style()->standardIcon(bild));
        b->setToolTip(hinweis);
        b->setAccessibleName(hinweis);
        b->setAutoRaise(true);
        return b;
    };
    SBOpen = werkzeug("SBOpen", QStyle::SP_DialogOpenButton, tr("Open problem sheet ..."));
    SpeedButton2 = werkzeug("SpeedButton2", QStyle::SP_DialogSaveButton,
                            tr("Save problem sheet and sheet configuration ..."));

    auto* l = new QHBoxLayout(befehlszeile_);
    l->setContentsMargins(6, 0, 6, 0);
    l->setSpacing(6);
    for (QWidget* w : std::initializer_list<QWidget*>{LZoom, ZoomBox, BHauptformular, BNeueAufgabe,
                                                      Button2, BDrucken, SBOpen, SpeedButton2})
        l->addWidget(w);
    l->addStretch(1);
}

void TZeichnen::VorschauBauen() {
    PaintBox = new TVorschau(flaeche_);
    PaintBox->setObjectName(QStringLiteral("PaintBox"));
    ScrollBarHor = new QScrollBar(Qt::Horizontal, flaeche_);
    ScrollBarHor->setObjectName(QStringLiteral("ScrollBarHor"));
    ScrollBarVert = new QScrollBar(Qt::Vertical, flaeche_);
    ScrollBarVert->setObjectName(QStringLiteral("ScrollBarVert"));
    ScrollBarHor->setAccessibleName(tr("Scroll the page left and right"));
    ScrollBarVert->setAccessibleName(tr("Scroll the page up and down"));
    for (QScrollBar* s : {ScrollBarHor, ScrollBarVert}) {
        s->setFocusPolicy(Qt::NoFocus); // the scroll bars never keep the keyboard focus
        s->hide();
    }
}

void TZeichnen::MenueBauen() {
    const auto taste = [](QKeyCombination k) { return QKeySequence(k); };
    Datei1 = menuBar()->addMenu(tr("&File"));
    Datei1->setObjectName(QStringLiteral("Datei1"));
    Neu = Eintrag(Datei1, "Neu", tr("&New"));
    NeuAusVorlage = Eintrag(Datei1, "NeuAusVorlage", tr("New from ready-&made worksheet ..."));
    Oeffnen = Eintrag(Datei1, "Oeffnen", tr("&Open ..."), taste(Qt::CTRL | Qt::Key_O));
    ZuletztGeoeffnet = Datei1->addMenu(tr("Open &Recent"));
    ZuletztGeoeffnet->setObjectName(QStringLiteral("ZuletztGeoeffnet"));
    Speichern = Eintrag(Datei1, "Speichern", tr("&Save ..."), taste(Qt::CTRL | Qt::Key_S));
    Drucken1 = Eintrag(Datei1, "Drucken1", tr("&Print ..."), taste(Qt::CTRL | Qt::Key_P));
    StandardeinstellungenSpeichern1 =
        Eintrag(Datei1, "StandardeinstellungenSpeichern1", tr("Save &default settings"));
    Schliessen = Eintrag(Datei1, "Schliessen", tr("&Close"), taste(Qt::CTRL | Qt::Key_Q));
    // Quits from the settings window and the heading dialog too; a modal dialog still blocks it.
    Schliessen->setShortcutContext(Qt::ApplicationShortcut);
    Bearbeiten1 = menuBar()->addMenu(tr("&Edit"));
    Bearbeiten1->setObjectName(QStringLiteral("Bearbeiten1"));
    Kopieren1 = Eintrag(Bearbeiten1, "Kopieren1", tr("&Copy"), taste(Qt::CTRL | Qt::Key_C));
    Aufgabe1 = menuBar()->addMenu(tr("&Problem"));
    Aufgabe1->setObjectName(QStringLiteral("Aufgabe1"));
    Aufgabenartwhlen1 = Eintrag(Aufgabe1, "Aufgabenartwhlen1", tr("&Choose problem type ..."));
    Aufgabenneusuchen1 = Eintrag(Aufgabe1, "Aufgabenneusuchen1", tr("&Find new problems"),
                                 taste(Qt::CTRL | Qt::Key_N));
    Info1 = menuBar()->addMenu(tr("&Info"));
    Info1->setObjectName(QStringLiteral("Info1"));
    Info = Eintrag(Info1, "Info", tr("&About..."));

    // The preview's zoom, through the zoom box's entries; in no menu, as in other programs.
    const auto zoom = [this](const char* name, const QList<QKeySequence>& tasten) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcuts(tasten);
        addAction(a);
        return a;
    };
    // Ctrl+= as well: the key that carries "+" on keyboards where "+" needs Shift.
    ZoomGroesser = zoom("ZoomGroesser", QKeySequence::keyBindings(QKeySequence::ZoomIn)
                                            << taste(Qt::CTRL | Qt::Key_Equal));
    ZoomKleiner = zoom("ZoomKleiner", QKeySequence::keyBindings(QKeySequence::ZoomOut));
    ZoomNormal = zoom("ZoomNormal", {taste(Qt::CTRL | Qt::Key_0)});
}

void TZeichnen::HandlerVerbinden() {
    // Every handler runs through Sicher so that no exception reaches the event loop.
    const auto sicher = [this](auto handler) { return [this, handler] { Sicher(handler); }; };
    const auto klick = [&](QAbstractButton* b, auto handler) {
        connect(b, &QAbstractButton::clicked, this, sicher(handler));
    };
    const auto menue = [&](QAction* a, auto handler) {
        connect(a, &QAction::triggered, this, sicher(handler));
    };

    // Each switch's action makes a new value from the table; a radio button going off is the
    // other half of its partner's selection and says nothing new.
    for (const TSchalterZeile& z : schalter_)
        connect(z.Knopf, &QAbstractButton::toggled, this, [this, z](bool an) {
            if (!an && z.Knopf->autoExclusive())
                return;
            Sicher([&] {
                TSeitenwahl w = Seitenwahl();
                w.*z.Feld = an != z.Gegenteil;
                Aendern(w, z.NurMitSeite);
            });
        });
    connect(EQuersumme, &QLineEdit::textChanged, this, [this](const QString& text) {
        Sicher([&] {
            TSeitenwahl w = Seitenwahl();
            w.EQuersumme = text.toStdString();
            Aendern(w);
        });
    });
    for (const TZahlZeile& z : zahlen_) {
        connect(z.UD, &QSpinBox::valueChanged, this, [this, z](int wert) {
            TSeitenwahl w = Seitenwahl();
            w.*z.Feld = wert;
            dokument_.SeitenwahlMerken(w);
        });
        connect(z.UD, &TUpDownEdit::Click, this, sicher([this] { UDZeilenClick(); }));
        connect(z.UD, &QAbstractSpinBox::editingFinished, this,
                sicher([this] { UDZeilenClick(); }));
    }

    for (int tag = 1; tag <= 9; ++tag)
        connect(pfeile_[tag], &TPfeilpaar::Click, this,
                [this, tag](bool hoch) { Sicher([=, this] { RandUDCLick(tag, hoch); }); });

    klick(BNummerierungsart, [this] { BNummerierungsartClick(); });
    klick(BUeberschrifteditieren, [this] { BUeberschrifteditierenClick(); });
    klick(BHauptformular, [this] { BHauptformularClick(); });
    klick(BNeueAufgabe, [this] { BNeueAufgabeClick(); });
    klick(Button2, [this] { Kopieren1Click(); });
    klick(BDrucken, [this] { BDruckenClick(); });
    klick(SBOpen, [this] { OeffnenClick(); });
    klick(SpeedButton2, [this] { SpeichernClick(); });
    menue(Neu, [this] { NeuClick(); });
    menue(NeuAusVorlage, [this] { VorlageClick(); });
    menue(Oeffnen, [this] { OeffnenClick(); });
    connect(ZuletztGeoeffnet, &QMenu::aboutToShow, this, sicher([this] { ZuletztMenueZeigen(); }));
    menue(Speichern, [this] { SpeichernClick(); });
    menue(Drucken1, [this] { BDruckenClick(); });
    menue(StandardeinstellungenSpeichern1, [this] { StandardeinstellungenSpeichern1Click(); });
    menue(Schliessen, [this] { SchliessenClick(); });
    menue(Kopieren1, [this] { Kopieren1Click(); });
    menue(Aufgabenartwhlen1, [this] { BHauptformularClick(); });
    menue(Aufgabenneusuchen1, [this] { BNeueAufgabeClick(); });
    menue(Info, [this] { InfoClick(); });
    menue(ZoomGroesser, [this] { ZoomSchritt(1); });
    menue(ZoomKleiner, [this] { ZoomSchritt(-1); });
    menue(ZoomNormal, [this] { ZoomGewaehlt(TBlatt::ZoomVorgabe); });

    for (const TZoomEintrag& e : Blatt->ZoomListe)
        ZoomBox->addItem(e.Text);
    ZoomBox->setCurrentIndex(Blatt->ZoomIndex);
    connect(ZoomBox, &QComboBox::activated, this,
            [this](int index) { Sicher([this, index] { ZoomGewaehlt(index); }); });
    connect(ScrollBarHor, &QScrollBar::valueChanged, this,
            [this](int v) { Sicher([this, v] { Blatt->HorGescrollt(v); }); });
    connect(ScrollBarVert, &QScrollBar::valueChanged, this,
            [this](int v) { Sicher([this, v] { Blatt->VertGescrollt(v); }); });
    PaintBox->Malen = [this](QPainter& p) {
        try {
            PaintBoxPaint(p);
        } catch (const std::exception& e) {
            // No box inside a paint; the page stays undrawn until it is laid out again.
            const QString grund = QString::fromLocal8Bit(e.what());
            QTimer::singleShot(0, this, [this, grund] {
                FehlerZeigen(tr("The page could not be drawn: %1").arg(grund));
            });
        }
    };
    PaintBox->MausGedrueckt = [this](Qt::MouseButtons k, QPoint p) {
        Sicher([=, this] { PaintBoxMouseDown(k, p.x(), p.y()); });
    };
    PaintBox->MausBewegt = [this](QPoint p) {
        Sicher([=, this] { PaintBoxMouseMove(p.x(), p.y()); });
    };
    PaintBox->RadGedreht = [this](int d) { Sicher([=, this] { FormMouseWheel(d); }); };
    PaintBox->Inhalt = [this] { return VorschauInhalt(); };
    PaintBox->ImBild = [this](const QRectF& r) {
        return QRect(QPoint(Blatt->XPixel(true, r.left()), Blatt->YPixel(true, r.top())),
                     QPoint(Blatt->XPixel(true, r.right()), Blatt->YPixel(true, r.bottom())));
    };
    // Space and Enter on the framed problem, as a left and a right click on it.
    const auto aufgabe = [this](int i) {
        const std::vector<TAufgabe*> l = GezeigteAufgaben();
        return i >= 0 && i < static_cast<int>(l.size()) && !l[i]->IstFehler() ? l[i] : nullptr;
    };
    PaintBox->Ersetzen = [this, aufgabe](int i) {
        Sicher([&] {
            if (TAufgabe* p = aufgabe(i))
                dokument_.AufgabeErsetzen(*p);
        });
    };
    PaintBox->Bearbeiten = [this, aufgabe](int i) {
        Sicher([&] {
            if (TAufgabe* p = aufgabe(i))
                AufgabeBearbeiten(*p);
        });
    };
    PaintBox->Zeigen = [this](const QRectF& r) { Sicher([&] { Sichtbarmachen(r); }); };
}

// --- events ---

bool TZeichnen::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(event);
        auto* w = qobject_cast<QWidget*>(watched);
        // A key press travels up from the focused control; it counts once, at its start.
        if (w && w->window() == this && w == (focusWidget() ? focusWidget() : this))
            Sicher([&] { FormKeyDown(k->key(), k->modifiers()); });
        if (IstEingabetaste(k->key())) {
            if (watched == ZoomBox) {
                Sicher([this] { ZoomTaste(); });
            } else if (std::find(RandEdits.begin(), RandEdits.end(), watched) != RandEdits.end()) {
                Sicher([this] { RandWerteEditsLesen(); });
                return true; // Enter is used up here: no beep
            }
        }
        break;
    }
    case QEvent::FocusOut: {
        // Leaving an edit for another control counts, switching to another window does not.
        const auto grund = static_cast<QFocusEvent*>(event)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason &&
            std::find(RandEdits.begin(), RandEdits.end(), watched) != RandEdits.end())
            Sicher([this] { RandWerteEditsLesen(); });
        break;
    }
    case QEvent::Wheel: {
        // Ctrl+wheel over the preview zooms, a step a notch, as in other programs.
        const auto* rad = static_cast<QWheelEvent*>(event);
        if (watched != PaintBox || !(rad->modifiers() & Qt::ControlModifier))
            break;
        zoomRad_ += rad->angleDelta().y();
        for (; zoomRad_ >= 120; zoomRad_ -= 120)
            Sicher([this] { ZoomSchritt(1); });
        for (; zoomRad_ <= -120; zoomRad_ += 120)
            Sicher([this] { ZoomSchritt(-1); });
        return true;
    }
    case QEvent::Resize:
        if (watched == flaeche_)
            Sicher([this] { FormResize(); });
        break;
    case QEvent::Paint:
        if (watched == flaeche_) {
            QPainter p(flaeche_);
            FormPaint(p);
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TZeichnen::showEvent(QShowEvent* event) {
    dokument_.Angezeigt = true; // the first showing's check already sees the page shown
    QMainWindow::showEvent(event);
    if (ErsteGroessenaenderung) {
        ErsteGroessenaenderung = false;
        Sicher([this] { ErstesZeigen(); });
    }
}

void TZeichnen::ErstesZeigen() {
    dokument_.AufgabenwahlPruefen(dokument_.Aufgabenwahl());
    BNeueAufgabeClick();
    // The first page holds nothing the teacher made.
    if (dokument_.Dateiname.isEmpty())
        dokument_.AlsUnveraendert();
    TitelZeigen();
    connect(&dokument_, &TArbeitsblatt::GeaendertGeaendert, this, [this] { TitelZeigen(); });
}

void TZeichnen::setVisible(bool sichtbar) {
    QMainWindow::setVisible(sichtbar);
    dokument_.Angezeigt = isVisible();
}

void TZeichnen::closeEvent(QCloseEvent* event) {
    bool schliessen = false;
    Sicher([&] { schliessen = AenderungenSichern(); });
    if (!schliessen) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    emit Geschlossen();
}

void TZeichnen::Sicher(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        FehlerZeigen(
            tr("The command could not be completed: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        FehlerZeigen(tr("The command could not be completed because of an "
                        "unexpected error."));
    }
}

// --- commands ---

void TZeichnen::Zeigen() {
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

bool TZeichnen::FormKeyDown(int taste, Qt::KeyboardModifiers umschalter) {
    if (!(umschalter & Qt::ControlModifier) || taste == Qt::Key_Control)
        return false;
    switch (taste) {
    case Qt::Key_C:
        Kopieren1Click();
        return true;
    case Qt::Key_N:
        BNeueAufgabeClick();
        return true;
    case Qt::Key_O:
        OeffnenClick();
        return true;
    case Qt::Key_P:
        BDruckenClick();
        return true;
    case Qt::Key_S:
        SpeichernClick();
        return true;
    default:
        return false;
    }
}

void TZeichnen::BHauptformularClick() {
    if (TMainForm* f = fenster_.Hauptformular)
        f->ZeigenUeber(this);
}

void TZeichnen::InfoClick() {
    if (fenster_.Info)
        ModalZeigen(*fenster_.Info);
}

void TZeichnen::SchliessenClick() {
    close();
}

void TZeichnen::BUeberschrifteditierenClick() {
    if (fenster_.Ueberschrift)
        fenster_.Ueberschrift->Zeigen();
}

void TZeichnen::BNummerierungsartClick() {
    TFNummerierung* d = fenster_.Nummerierung;
    if (!d)
        return;
    d->Vorbelegen(Seitenwahl().NummerierungMitZiffern,
                  QString::fromStdString(Seitenwahl().ZeichenNachNummer));
    ModalZeigen(*d);
    // There is no Cancel: however the dialog was closed, its choice counts.
    TSeitenwahl w = Seitenwahl();
    w.NummerierungMitZiffern = d->MitZiffern();
    w.ZeichenNachNummer = d->ZeichenNachNummer().toStdString();
    Aendern(w);
}

void TZeichnen::UDZeilenClick() {
    Aendern(Seitenwahl(), true);
}
