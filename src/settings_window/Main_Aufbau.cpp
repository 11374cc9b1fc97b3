// SPDX-License-Identifier: GPL-3.0-or-later
// Building the design-time controls of the settings window, tab by tab.

#include "Aufbauhilfen.h"
#include "Main.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace aufbau;

namespace {

QLineEdit* Feld(QWidget* eltern, const char* name, const QString& text, int breite) {
    auto* e = new QLineEdit(text, eltern);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(breite);
    return e;
}

// An up-down with its read-only edit, both reachable by name.
TUpDownEdit* FaktorUpDown(QWidget* eltern, const char* editName, const char* udName, int pos,
                          QLineEdit*& edit) {
    auto* ud = new TUpDownEdit(0, 100, pos, eltern);
    ud->setObjectName(QString::fromLatin1(udName));
    edit = ud->Edit();
    edit->setObjectName(QString::fromLatin1(editName));
    return ud;
}

// Interval group: the labels of the two rows; the edits and arrows are added at run time
// into the grid named "Intervalle".
QGroupBox* IntervallGruppe(QWidget* eltern, const char* name, const QString& titel,
                           const QString& ziffernBis, const QString& nullenBis,
                           const QString& ziffern = QCoreApplication::translate("TMainForm",
                                                                                "digits:")) {
    QGroupBox* gb = Gruppe(eltern, name, titel);
    auto* g = new QGridLayout(gb);
    Kompakt(g);
    g->setObjectName(QStringLiteral("Intervalle"));
    g->addWidget(Text(gb, ziffern), 0, 0);
    g->addWidget(Text(gb, ziffernBis), 0, 3);
    g->addWidget(Text(gb, QCoreApplication::translate("TMainForm", "zeroes:")), 1, 0);
    g->addWidget(Text(gb, nullenBis), 1, 3);
    g->setColumnStretch(6, 1);
    return gb;
}

// A group laid out in one row of widgets.
QHBoxLayout* Zeile(QWidget* gb, std::initializer_list<QWidget*> ws, bool stretch = true) {
    auto* l = new QHBoxLayout(gb);
    Kompakt(l);
    for (QWidget* w : ws)
        l->addWidget(w);
    if (stretch)
        l->addStretch(1);
    return l;
}

QHBoxLayout* Nebeneinander(std::initializer_list<QWidget*> ws) {
    auto* l = new QHBoxLayout;
    l->setSpacing(4);
    for (QWidget* w : ws)
        l->addWidget(w);
    return l;
}

// Times-table group: the grid "Reihen" for the 20 row boxes (filled at run time) with the
// block buttons, "co" and the size classes beside it, the "more often" box below.
QVBoxLayout* EinmaleinsOrdnen(QGroupBox* gb, QPushButton* b1, QPushButton* b2, QCheckBox* ua,
                              std::initializer_list<QCheckBox*> klassen, QCheckBox* schwer,
                              const QString& schwer1, const QString& schwer2) {
    auto* l = new QVBoxLayout(gb);
    Kompakt(l);
    auto* oben = new QHBoxLayout;
    auto* reihen = new QGridLayout;
    reihen->setObjectName(QStringLiteral("Reihen"));
    reihen->setHorizontalSpacing(4);
    reihen->setVerticalSpacing(2);
    oben->addLayout(reihen);
    oben->addSpacing(6);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(b1);
    knoepfe->addWidget(b2);
    knoepfe->addWidget(ua, 0, Qt::AlignLeft);
    for (QCheckBox* k : klassen)
        knoepfe->addWidget(k, 0, Qt::AlignLeft);
    knoepfe->addStretch(1);
    oben->addLayout(knoepfe);
    oben->addStretch(1);
    l->addLayout(oben);
    auto* haeufiger = new QHBoxLayout;
    haeufiger->addWidget(schwer);
    auto* texte = new QVBoxLayout;
    texte->setSpacing(0);
    texte->addWidget(Text(gb, schwer1));
    texte->addWidget(Text(gb, schwer2));
    haeufiger->addLayout(texte);
    haeufiger->addStretch(1);
    l->addLayout(haeufiger);
    for (QPushButton* b : {b1, b2})
        b->setAutoDefault(false);
    return l;
}

// One operator's column: its switch, the problem-type row, the times table, then the two
// written-form intervals stacked with a small group beside them.
QVBoxLayout* OperatorSpalteOrdnen(QGroupBox* spalte, QCheckBox* kommtVor,
                                  std::initializer_list<QWidget*> artZeile, QGroupBox* tabelle,
                                  QGroupBox* intervall1, QGroupBox* intervall2,
                                  QGroupBox* daneben) {
    auto* l = new QVBoxLayout(spalte);
    Kompakt(l);
    l->addWidget(kommtVor);
    l->addLayout(Nebeneinander(artZeile));
    l->addWidget(tabelle);
    auto* unten = new QHBoxLayout;
    auto* schriftlich = new QVBoxLayout;
    schriftlich->addWidget(intervall1);
    schriftlich->addWidget(intervall2);
    unten->addLayout(schriftlich);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(daneben);
    rechts->addStretch(1);
    unten->addLayout(rechts);
    l->addLayout(unten);
    return l;
}

} // namespace

void TMainForm::LinkeSpalteBauen(QWidget* spalte) {
    auto* l = new QVBoxLayout(spalte);
    l->setContentsMargins(4, 4, 4, 4);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack), tr("to main window..."),
                              spalte);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    Label28 = Text(spalte, tr("Error messages:"), "Label28");
    Memo1 = new QPlainTextEdit(spalte);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setAccessibleName(Label28->text());
    QPalette rot = Memo1->palette();
    rot.setColor(QPalette::Text, Qt::red);
    Memo1->setPalette(rot);
    Label36 = Text(spalte, tr("Arithmetic operations:"), "Label36");
    CBPluskv = Box(spalte, "CBPluskv", tr("addition (+)"));
    CBMinuskv = Box(spalte, "CBMinuskv", tr("subtraction (-)"));
    CBMalkv = Box(spalte, "CBMalkv", tr("multiplication (x)"), true);
    CBGeteiltkv = Box(spalte, "CBGeteiltkv", tr("division (/)"));
    l->addWidget(BitBtn1);
    l->addSpacing(8);
    l->addWidget(Label28);
    l->addWidget(Memo1, 1);
    l->addSpacing(8);
    for (QWidget* w : {static_cast<QWidget*>(Label36), static_cast<QWidget*>(CBPluskv),
                       static_cast<QWidget*>(CBMinuskv), static_cast<QWidget*>(CBMalkv),
                       static_cast<QWidget*>(CBGeteiltkv)})
        l->addWidget(w);
    l->addStretch(1);
}

void TMainForm::TabPlusMinusBauen() {
    GSPlusMinus = TabSeite(PageControl1, "GSPlusMinus", tr("addition (+), subtraction (-)"));
    auto* seite = new QVBoxLayout(GSPlusMinus);
    Kompakt(seite);
    GBPlusMinus = Gruppe(GSPlusMinus, "GBPlusMinus", tr("addition (+), subtraction (-)"));
    seite->addWidget(GBPlusMinus);
    QGroupBox* pm = GBPlusMinus;
    auto* g = new QGridLayout(pm);
    Kompakt(g);

    CBPluskommtvor = Box(pm, "CBPluskommtvor", tr("with addition (+)"));
    CBMinuskommtvor = Box(pm, "CBMinuskommtvor", tr("with subtraction (-)"));
    auto* oben = Nebeneinander({CBPluskommtvor, CBMinuskommtvor});
    oben->addStretch(1);
    g->addLayout(oben, 0, 0, 1, 2);

    GBZahlenraumbis = Gruppe(pm, "GBZahlenraumbis", tr("numbers up to"));
    {
        QGroupBox* gb = GBZahlenraumbis;
        RBZRbis10 = Radio(gb, "RBZRbis10", QStringLiteral("10"), false, 10);
        RBZRbis20 = Radio(gb, "RBZRbis20", QStringLiteral("20"), false, 20);
        RBZRbis100 = Radio(gb, "RBZRbis100", QStringLiteral("100"), false, 100);
        RBZRbis1000 = Radio(gb, "RBZRbis1000", QStringLiteral("1 000"), true, 1000);
        RBZRbis10000 = Radio(gb, "RBZRbis10000", QStringLiteral("10 000"), false, 10000);
        RBZRbis100000 = Radio(gb, "RBZRbis100000", QStringLiteral("100 000"), false, 100000);
        RBZRbis1000000 = Radio(gb, "RBZRbis1000000", QStringLiteral("1 000 000"), false, 1000000);
        RBManuelleEingabe = Radio(gb, "RBManuelleEingabe", tr("other:"));
        EZahlenraumbis = Feld(gb, "EZahlenraumbis", QString(), 70);
        auto* l = new QGridLayout(gb);
        Kompakt(l);
        QRadioButton* links[] = {RBZRbis10, RBZRbis20, RBZRbis100, RBZRbis1000};
        QRadioButton* rechts[] = {RBZRbis10000, RBZRbis100000, RBZRbis1000000};
        for (int i = 0; i < 4; ++i)
            l->addWidget(links[i], i, 0);
        for (int i = 0; i < 3; ++i)
            l->addWidget(rechts[i], i, 1, 1, 2);
        l->addWidget(RBManuelleEingabe, 3, 1);
        l->addWidget(EZahlenraumbis, 3, 2);
    }

    GBZehneruebergang = Gruppe(pm, "GBZehneruebergang", tr("count over ten ( = cot)"));
    GBHunderteruebergang = Gruppe(pm, "GBHunderteruebergang", tr("count over hundred (coh)"));
    struct Uebergang {
        QGroupBox* gb;
        QRadioButton** radios[3];
        const char* namen[3];
        QString texte[3];
        QCheckBox** erg;
        const char* ergName;
        QString ergText, hinweis;
    };
    const Uebergang uebergaenge[] = {
        {GBZehneruebergang,
         {&RBOhneZU, &RBMitZU, &RBImmerZU},
         {"RBOhneZU", "RBMitZU", "RBImmerZU"},
         {tr("without cot"), tr("with cot"), tr("always cot")},
         &CBErgZehner,
         "CBErgZehner",
         tr("complementing next ten"),
         tr("is treated as count over ten")},
        {GBHunderteruebergang,
         {&RBOhneHU, &RBMitHU, &RBImmerHU},
         {"RBOhneHU", "RBMitHU", "RBImmerHU"},
         {tr("without coh"), tr("with coh"), tr("always coh")},
         &CBErgHunderter,
         "CBErgHunderter",
         tr("complementing next hundred"),
         tr("is treated as count over hundred")},
    };
    for (const Uebergang& u : uebergaenge) {
        auto* l = new QGridLayout(u.gb);
        Kompakt(l);
        for (int m = 0; m < 3; ++m) {
            *u.radios[m] = Radio(u.gb, u.namen[m], u.texte[m], m == 1, m);
            l->addWidget(*u.radios[m], 0, m);
        }
        *u.erg = Box(u.gb, u.ergName, u.ergText);
        l->addWidget(*u.erg, 1, 0, 1, 3);
        QLabel* hinweis = Text(u.gb, u.hinweis);
        hinweis->setIndent(20);
        l->addWidget(hinweis, 2, 0, 1, 3);
    }
    auto* links = new QVBoxLayout;
    links->addWidget(GBZahlenraumbis);
    links->addWidget(GBZehneruebergang);
    links->addWidget(GBHunderteruebergang);
    links->addStretch(1);
    g->addLayout(links, 1, 0);

    GBSpezielleRechnungen =
        Gruppe(pm, "GBSpezielleRechnungen", tr("Which problem types should be included?"));
    {
        QGroupBox* gb = GBSpezielleRechnungen;
        auto* l = new QVBoxLayout(gb);
        Kompakt(l);
        RBAlleRechenarten = Radio(gb, "RBAlleRechenarten", tr("all"), true);
        RBNichtAlle = Radio(gb, "RBNichtAlle", tr("only this combination of operands:"));
        // The order buttons sit inside this group too; by parent alone the four would be one
        // group, and a click on the chosen one of these two would take its choice away.
        auto* wahl = new QButtonGroup(gb);
        wahl->addButton(RBAlleRechenarten);
        wahl->addButton(RBNichtAlle);
        l->addLayout(Nebeneinander({RBAlleRechenarten, RBNichtAlle}));
        auto* unten = new QHBoxLayout;
        auto* matrix = new QGridLayout;
        matrix->setObjectName(QStringLiteral("Matrix"));
        matrix->setSpacing(2);
        const char* hinweise[] = {QT_TR_NOOP("Move your"), QT_TR_NOOP("mouse over the"),
                                  QT_TR_NOOP("checkboxes to"), QT_TR_NOOP("see examples!")};
        for (int z = 0; z < 4; ++z)
            matrix->addWidget(Text(gb, tr(hinweise[z])), 4 + z, 1, 1, 3 + z);
        unten->addLayout(matrix);
        auto* reihenfolge = new QVBoxLayout;
        for (const char* t :
             {QT_TR_NOOP("Order:"), QT_TR_NOOP("Only chosen order"), QT_TR_NOOP("(e.g. TO + O) or"),
              QT_TR_NOOP("swapped (O + TO)"), QT_TR_NOOP("or both?")})
            reihenfolge->addWidget(Text(gb, tr(t)));
        GroupBox1 = Gruppe(gb, "GroupBox1", QString());
        RBZEplusE = Radio(GroupBox1, "RBZEplusE", tr("only chosen"));
        RBEplusZE = Radio(GroupBox1, "RBEplusZE", tr("swapped"));
        RBPlusArtenbeide = Radio(GroupBox1, "RBPlusArtenbeide", tr("both"), true);
        auto* rl = new QVBoxLayout(GroupBox1);
        Kompakt(rl);
        rl->addWidget(RBZEplusE);
        rl->addWidget(RBEplusZE);
        rl->addWidget(RBPlusArtenbeide);
        reihenfolge->addWidget(GroupBox1);
        reihenfolge->addStretch(1);
        unten->addSpacing(8);
        unten->addLayout(reihenfolge);
        unten->addStretch(1);
        l->addLayout(unten);
        l->addStretch(1);
    }
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(GBSpezielleRechnungen);

    GBAllgemein = Gruppe(pm, "GBAllgemein", tr("Common settings (for addition and subtraction)"));
    {
        QGroupBox* gb = GBAllgemein;
        CBNullKommtVor = Box(gb, "CBNullKommtVor", tr("with zero"));
        CBPlatzhalteraufgaben =
            Box(gb, "CBPlatzhalteraufgaben", tr("with placeholders as operands"));
        Label26 = Text(gb, tr("Include negative numbers?"), "Label26");
        RBPlusMinusohneNegative = Radio(gb, "RBPlusMinusohneNegative", tr("no"), true);
        RBPlusMinusmitNegative = Radio(gb, "RBPlusMinusmitNegative", tr("yes"));
        RBPlusMinusNegativeImmer = Radio(gb, "RBPlusMinusNegativeImmer", tr("always"));
        CBPositiveZahlenKlammernPM = BoxTextLinks(gb, "CBPositiveZahlenKlammernPM",
                                                  tr("Parenthesis ( ) around positive numbers: "));
        CBPositiveZahlenKlammernPM->setVisible(false);
        auto* l = new QGridLayout(gb);
        Kompakt(l);
        l->addWidget(CBNullKommtVor, 0, 0);
        l->addWidget(CBPlatzhalteraufgaben, 0, 1, 1, 3);
        l->addWidget(Label26, 1, 0);
        l->addWidget(RBPlusMinusohneNegative, 1, 1);
        l->addWidget(RBPlusMinusmitNegative, 1, 2);
        l->addWidget(RBPlusMinusNegativeImmer, 1, 3);
        l->addWidget(CBPositiveZahlenKlammernPM, 2, 0, 1, 4, Qt::AlignLeft);
        l->setColumnStretch(4, 1);
    }
    rechts->addWidget(GBAllgemein);
    rechts->addStretch(1);
    g->addLayout(rechts, 1, 1);

    GBKlasse4Aufgaben =
        Gruppe(pm, "GBKlasse4Aufgaben",
               tr("Choose operands by place values (selecting this disables settings above)"));
    {
        QGroupBox* gb = GBKlasse4Aufgaben;
        CBNurFolgendeOperanden =
            Box(gb, "CBNurFolgendeOperanden",
                tr("Set only the following non-zero place values in operands:"));
        GBOp1 = Gruppe(gb, "GBOp1", tr("first operand:"));
        GBOp2 = Gruppe(gb, "GBOp2", tr("second operand:"));
        // Column heads over the places, millions at the left; the boxes follow at run time.
        const char* koepfe[] = {QT_TR_NOOP("Mill"), QT_TR_NOOP("HTsd"), QT_TR_NOOP("TTsd"),
                                QT_TR_NOOP("Tsd"),  QT_TR_NOOP("H"),    QT_TR_NOOP("T"),
                                QT_TR_NOOP("O")};
        for (QGroupBox* op : {GBOp1, GBOp2}) {
            auto* ol = new QGridLayout(op);
            Kompakt(ol);
            ol->setHorizontalSpacing(10);
            ol->setObjectName(QStringLiteral("Stellen"));
            for (int s = 0; s < 7; ++s)
                ol->addWidget(Text(op, tr(koepfe[s])), 0, 1 + s, Qt::AlignHCenter);
            ol->addWidget(Text(op, tr("may include")), 1, 0);
            ol->addWidget(Text(op, tr("has to include")), 2, 0);
        }
        auto* l = new QVBoxLayout(gb);
        Kompakt(l);
        l->addWidget(CBNurFolgendeOperanden);
        auto* ops = Nebeneinander({GBOp1, GBOp2});
        ops->addStretch(1);
        l->addLayout(ops);
    }
    g->addWidget(GBKlasse4Aufgaben, 2, 0, 1, 2);
    g->setRowStretch(3, 1);
}

void TMainForm::TabMalGeteiltBauen() {
    GSMalGeteilt = TabSeite(PageControl1, "GSMalGeteilt", tr("multiplication (x), division (/)"));
    auto* seite = new QHBoxLayout(GSMalGeteilt);
    Kompakt(seite);

    GBMal = Gruppe(GSMalGeteilt, "GBMal", tr("multiplication ( x )"));
    {
        QGroupBox* mal = GBMal;
        CBMalkommtvor = Box(mal, "CBMalkommtvor", tr("with multiplication ( x )"), true);

        GBMultArt = Gruppe(mal, "GBMultArt", tr("problem types"));
        RBEinmaleins = Radio(GBMultArt, "RBEinmaleins", tr("basics (1 to 10)"), true);
        RBSchriftlich = Radio(GBMultArt, "RBSchriftlich", tr("written form"));
        RBFaktorenInnerhalbVonIntervallen =
            Radio(GBMultArt, "RBFaktorenInnerhalbVonIntervallen", tr("factors inside"));
        RBBesondereProdukte = Radio(GBMultArt, "RBBesondereProdukte", tr("special problems"));
        {
            auto* l = new QVBoxLayout(GBMultArt);
            Kompakt(l);
            l->addWidget(RBEinmaleins);
            l->addWidget(RBSchriftlich);
            l->addWidget(RBFaktorenInnerhalbVonIntervallen);
            QLabel* intervalle = Text(GBMultArt, tr("specified intervals"));
            intervalle->setIndent(20);
            l->addWidget(intervalle);
            l->addWidget(RBBesondereProdukte);
            l->addStretch(1);
        }

        GBMultWelcheEinmalEins =
            Gruppe(mal, "GBMultWelcheEinmalEins", tr("choose from times table:"));
        {
            QGroupBox* gb = GBMultWelcheEinmalEins;
            BMult1bis10 = new QPushButton(QStringLiteral("1..10"), gb);
            BMult1bis10->setObjectName(QStringLiteral("BMult1bis10"));
            BMult11bis20 = new QPushButton(QStringLiteral("11..20"), gb);
            BMult11bis20->setObjectName(QStringLiteral("BMult11bis20"));
            CBMalUA = BoxTextLinks(gb, "CBMalUA", tr("co"));
            CBMalUA->setToolTip(tr("Exchange operands, eg 5*4=20 on times table for 5"));
            CBMultkzmalkz = BoxTextLinks(gb, "CBMultkzmalkz", QStringLiteral("<=10 x <=10"), true);
            CBMultkzmalkz->setToolTip(tr("both operands not higher than 10"));
            CBMultkzmalgz = BoxTextLinks(gb, "CBMultkzmalgz", QStringLiteral("<=10 x >=10"));
            CBMultkzmalgz->setToolTip(
                tr("1st operand not higher than 10, 2nd operand higher than 10"));
            CBMultgzmalgz = BoxTextLinks(gb, "CBMultgzmalgz", QStringLiteral(">=10 x >=10"));
            CBMultgzmalgz->setToolTip(tr("both operands higher than 10"));
            CBSchwereEinmaleinshaeufiger = Box(gb, "CBSchwereEinmaleinshaeufiger", QString());
            CBQuadrataufgaben = Box(gb, "CBQuadrataufgaben", tr("quadratic. (e.g. 7 x 7 = __)"));
            LBis = Text(gb, tr("up to:"), "LBis");
            EQuadrataufgabenBis = Feld(gb, "EQuadrataufgabenBis", QStringLiteral("10"), 45);
            EQuadrataufgabenBis->setAccessibleName(tr("quadratic problems up to"));
            CBSchwereEinmaleinshaeufiger->setAccessibleName(
                tr("choose difficult") + QLatin1Char(' ') + tr("problems more often"));
            LBis->setEnabled(false);
            EQuadrataufgabenBis->setEnabled(false);
            QVBoxLayout* l = EinmaleinsOrdnen(gb, BMult1bis10, BMult11bis20, CBMalUA,
                                              {CBMultkzmalkz, CBMultkzmalgz, CBMultgzmalgz},
                                              CBSchwereEinmaleinshaeufiger, tr("choose difficult"),
                                              tr("problems more often"));
            auto* quadrat = Nebeneinander({CBQuadrataufgaben, LBis, EQuadrataufgabenBis});
            quadrat->addStretch(1);
            l->addLayout(quadrat);
        }

        GBBesondereProdukte = Gruppe(mal, "GBBesondereProdukte", tr("special problems"));
        GBBesondereProdukte->setToolTip(tr("Einer mal Zehner, z.B. 5 · 40"));
        CBEmalZ = Box(GBBesondereProdukte, "CBEmalZ", tr("Ones times tens"));
        CBEmalZ->setToolTip(QStringLiteral("z.B. 5 · 20"));
        CBZEmalZ = Box(GBBesondereProdukte, "CBZEmalZ", tr("TO times tens"));
        CBZEmalZ->setToolTip(QStringLiteral("z.B. 34 · 50"));
        {
            auto* l = new QVBoxLayout(GBBesondereProdukte);
            Kompakt(l);
            l->addWidget(CBEmalZ);
            l->addWidget(CBZEmalZ);
        }

        GBZahlenraumFaktor1 = IntervallGruppe(mal, "GBZahlenraumFaktor1",
                                              tr("for written form: multiplicand interval"),
                                              tr("up to"), tr("up to"));
        GBZahlenraumFaktor2 = IntervallGruppe(mal, "GBZahlenraumFaktor2",
                                              tr("for written form: multiplier  interval"),
                                              tr("up to"), tr("up to"), tr("digits"));

        GBIntervalle = Gruppe(mal, "GBIntervalle", tr("factors inside specified intervals"));
        {
            QGroupBox* gb = GBIntervalle;
            UDIntFaktor1Von =
                FaktorUpDown(gb, "EIntFaktor1Von", "UDIntFaktor1Von", 1, EIntFaktor1Von);
            UDIntFaktor1Bis = FaktorUpDown(gb, "EFaktor1Bis", "UDIntFaktor1Bis", 10, EFaktor1Bis);
            UDIntFaktor2Von =
                FaktorUpDown(gb, "EIntFaktor2Von", "UDIntFaktor2Von", 1, EIntFaktor2Von);
            UdIntFaktor2Bis =
                FaktorUpDown(gb, "EIntFaktor2Bis", "UdIntFaktor2Bis", 10, EIntFaktor2Bis);
            UDIntFaktor1Von->Benennen(tr("multiplicand from"));
            UDIntFaktor1Bis->Benennen(tr("multiplicand to"));
            UDIntFaktor2Von->Benennen(tr("multiplier from"));
            UdIntFaktor2Bis->Benennen(tr("multiplier to"));
            auto* l = new QGridLayout(gb);
            Kompakt(l);
            l->addWidget(Text(gb, tr("multiplicand from")), 0, 0);
            l->addWidget(UDIntFaktor1Von, 0, 1);
            l->addWidget(Text(gb, tr("to")), 0, 2);
            l->addWidget(UDIntFaktor1Bis, 0, 3);
            l->addWidget(Text(gb, tr("multiplier from")), 1, 0);
            l->addWidget(UDIntFaktor2Von, 1, 1);
            l->addWidget(Text(gb, tr("to")), 1, 2);
            l->addWidget(UdIntFaktor2Bis, 1, 3);
            l->setColumnStretch(4, 1);
        }

        QVBoxLayout* l = OperatorSpalteOrdnen(mal, CBMalkommtvor, {GBMultArt, GBIntervalle},
                                              GBMultWelcheEinmalEins, GBZahlenraumFaktor1,
                                              GBZahlenraumFaktor2, GBBesondereProdukte);
        l->addStretch(1);
    }
    seite->addWidget(GBMal);

    GBGeteilt = Gruppe(GSMalGeteilt, "GBGeteilt", tr("division ( / )"));
    {
        QGroupBox* div = GBGeteilt;
        CBGeteiltkommtvor = Box(div, "CBGeteiltkommtvor", tr("with division ( / )"));

        GBDivArt = Gruppe(div, "GBDivArt", tr("problem types"));
        RBEinmaleinsdiv = Radio(GBDivArt, "RBEinmaleinsdiv", tr("basics (1 to 10)"));
        RBSchriftlichdiv = Radio(GBDivArt, "RBSchriftlichdiv", tr("written form"), true);
        {
            auto* l = new QVBoxLayout(GBDivArt);
            Kompakt(l);
            l->addWidget(RBEinmaleinsdiv);
            l->addWidget(RBSchriftlichdiv);
        }

        GBDivisionsrest = Gruppe(div, "GBDivisionsrest", tr("remainders"));
        RBRestnie = Radio(GBDivisionsrest, "RBRestnie", tr("no"), true);
        RBRestJa = Radio(GBDivisionsrest, "RBRestJa", tr("yes"));
        RBRestimmer = Radio(GBDivisionsrest, "RBRestimmer", tr("always"));
        {
            auto* l = new QGridLayout(GBDivisionsrest);
            Kompakt(l);
            l->addWidget(Text(GBDivisionsrest, tr("With remainders?")), 0, 0, 1, 3);
            l->addWidget(RBRestnie, 1, 0);
            l->addWidget(RBRestJa, 1, 1);
            l->addWidget(RBRestimmer, 1, 2);
        }

        GBDivWelcheEinmaleins = Gruppe(div, "GBDivWelcheEinmaleins", tr("choose from times table"));
        {
            QGroupBox* gb = GBDivWelcheEinmaleins;
            Button1 = new QPushButton(QStringLiteral("1..10"), gb);
            Button1->setObjectName(QStringLiteral("Button1"));
            Button2 = new QPushButton(QStringLiteral("11..20"), gb);
            Button2->setObjectName(QStringLiteral("Button2"));
            CBGeteiltUA = BoxTextLinks(gb, "CBGeteiltUA", tr("co"));
            CBGeteiltUA->setToolTip(tr("Exchange operands"));
            CBDivkzdurchkz =
                BoxTextLinks(gb, "CBDivkzdurchkz", QStringLiteral("D/(<=10) = (<=10)"), true);
            CBDivkzdurchkz->setToolTip(tr("divisor <= 10 and result <= 10"));
            CBDivgzdurchkz =
                BoxTextLinks(gb, "CBDivgzdurchkz", QStringLiteral("D/(>=10) = (<=10)"));
            CBDivgzdurchkz->setToolTip(tr("divisor >=10, result <=10"));
            CBDivgzdurchgz =
                BoxTextLinks(gb, "CBDivgzdurchgz", QStringLiteral("D/(>=10) = (>=10)"));
            CBDivgzdurchgz->setToolTip(tr("divisor >= 10 and result >= 10"));
            CBDivSchwerehaeufiger = Box(gb, "CBDivSchwerehaeufiger", QString());
            CBDivSchwerehaeufiger->setAccessibleName(tr("choose heavier") + QLatin1Char(' ') +
                                                     tr("problems more often"));
            EinmaleinsOrdnen(
                gb, Button1, Button2, CBGeteiltUA, {CBDivkzdurchkz, CBDivgzdurchkz, CBDivgzdurchgz},
                CBDivSchwerehaeufiger, tr("choose heavier"), tr("problems more often"));
        }

        GBDividendZahlenraum =
            IntervallGruppe(div, "GBDividendZahlenraum", tr("for written form: dividend interval"),
                            tr("up to:"), tr("up to:"));
        GBDivisorZahlenraum =
            IntervallGruppe(div, "GBDivisorZahlenraum", tr("for written form: divisor interval"),
                            tr("up to"), tr("up to:"));

        GBAllgEigenschaften = Gruppe(div, "GBAllgEigenschaften",
                                     tr("common settings for multiplication and division"));
        {
            QGroupBox* gb = GBAllgEigenschaften;
            CBNullkommtvorMultDiv = Box(gb, "CBNullkommtvorMultDiv", tr("zero as operand"));
            CBPlatzhalterkommenvormultdiv =
                Box(gb, "CBPlatzhalterkommenvormultdiv", tr("with placeholders as operands"));
            Label27 = Text(gb, tr("with negative numbers?"), "Label27");
            RBMalGeteiltNegativeNie = Radio(gb, "RBMalGeteiltNegativeNie", tr("no"), true);
            RBMalGeteiltNegativeja = Radio(gb, "RBMalGeteiltNegativeja", tr("yes"));
            RBMalGeteiltNegativeImmer = Radio(gb, "RBMalGeteiltNegativeImmer", tr("always"));
            CBPositiveZahlenKlammernMG = BoxTextLinks(gb, "CBPositiveZahlenKlammernMG",
                                                      tr("parenthesis () around positive numbers"));
            CBPositiveZahlenKlammernMG->setVisible(false);
            auto* l = new QGridLayout(gb);
            Kompakt(l);
            l->addWidget(CBNullkommtvorMultDiv, 0, 0, 1, 2);
            l->addWidget(CBPlatzhalterkommenvormultdiv, 0, 2, 1, 3);
            l->addWidget(Label27, 1, 0, 1, 2);
            l->addWidget(RBMalGeteiltNegativeNie, 1, 2);
            l->addWidget(RBMalGeteiltNegativeja, 1, 3);
            l->addWidget(RBMalGeteiltNegativeImmer, 1, 4);
            l->addWidget(CBPositiveZahlenKlammernMG, 2, 0, 1, 5, Qt::AlignLeft);
            l->setColumnStretch(5, 1);
        }

        GBErgDiv = Gruppe(div, "GBErgDiv", tr("lowest result:"));
        EMinErgDivision = Feld(GBErgDiv, "EMinErgDivision", QStringLiteral("0"), 40);
        UDMinErgDivision = new TPfeilpaar(0, 10, 0, GBErgDiv);
        UDMinErgDivision->setObjectName(QStringLiteral("UDMinErgDivision"));
        Benennen(EMinErgDivision, UDMinErgDivision, tr("lowest result"));
        Zeile(GBErgDiv, {EMinErgDivision, UDMinErgDivision});

        QVBoxLayout* l = OperatorSpalteOrdnen(div, CBGeteiltkommtvor, {GBDivArt, GBDivisionsrest},
                                              GBDivWelcheEinmaleins, GBDividendZahlenraum,
                                              GBDivisorZahlenraum, GBErgDiv);
        l->addWidget(GBAllgEigenschaften);
        l->addStretch(1);
    }
    seite->addWidget(GBGeteilt);
}

void TMainForm::TabPlatzhalterBauen() {
    TSPlatzhalterauswahl = TabSeite(PageControl1, "TSPlatzhalterauswahl", tr("placeholders..."));
    QWidget* tab = TSPlatzhalterauswahl;
    GroupBox2 = Gruppe(tab, "GroupBox2", tr("set placeholders instead of operands/result"));
    {
        auto* l = new QGridLayout(GroupBox2);
        QFont gross = font();
        gross.setPointSizeF(gross.pointSizeF() * 2.5);
        const char* beispiel[] = {"3", "+", "4", "=", "7"};
        for (int s = 0; s < 5; ++s) {
            QLabel* lb = Text(GroupBox2, QString::fromLatin1(beispiel[s]));
            lb->setFont(gross);
            l->addWidget(lb, 0, s, Qt::AlignHCenter);
        }
        CBPlatzhalterOp1 = Box(GroupBox2, "CBPlatzhalterOp1", tr("1st operand"), true);
        CBPlatzhalterOp2 = Box(GroupBox2, "CBPlatzhalterOp2", tr("2nd operand"), true);
        CBPlatzhalterErg = Box(GroupBox2, "CBPlatzhalterErg", tr("result"), true);
        l->addWidget(CBPlatzhalterOp1, 1, 0, Qt::AlignHCenter);
        l->addWidget(CBPlatzhalterOp2, 1, 2, Qt::AlignHCenter);
        l->addWidget(CBPlatzhalterErg, 1, 4, Qt::AlignHCenter);
        l->setColumnMinimumWidth(1, 40);
        l->setColumnMinimumWidth(3, 40);
    }
    GroupBox3 = Gruppe(tab, "GroupBox3", tr("placeholders appear with these operators: "));
    CBPlatzhaleraddsub = Box(GroupBox3, "CBPlatzhaleraddsub", tr("addition/subtraction"));
    CBPlatzhalterMultDiv = Box(GroupBox3, "CBPlatzhalterMultDiv", tr("multiplication/division"));
    {
        auto* l = new QVBoxLayout(GroupBox3);
        l->addWidget(CBPlatzhaleraddsub);
        l->addWidget(CBPlatzhalterMultDiv);
    }
    RGPlatzhalterart =
        new TRadioGroup(tr("placeholder appearence"), {tr("single line"), tr("double line")}, tab);
    RGPlatzhalterart->setObjectName(QStringLiteral("RGPlatzhalterart"));

    auto* l = new QVBoxLayout(tab);
    auto* spalte = new QVBoxLayout;
    spalte->addWidget(GroupBox2);
    spalte->addWidget(GroupBox3);
    spalte->addWidget(RGPlatzhalterart);
    auto* zeile = new QHBoxLayout;
    zeile->addLayout(spalte);
    zeile->addStretch(1);
    l->addLayout(zeile);
    l->addStretch(1);
}

void TMainForm::TabTrivialBauen() {
    TabSheet1 = TabSeite(PageControl1, "TabSheet1", tr("avoid trivial problems"));
    QWidget* tab = TabSheet1;
    CBMinimalWert = Box(tab, "CBMinimalWert", tr("minimum absolute value of operands:"));
    EMinimalwert = Feld(tab, "EMinimalwert", QStringLiteral("0"), 70);
    EMinimalwert->setAccessibleName(CBMinimalWert->text());
    CBKeine10HochN = Box(tab, "CBKeine10HochN",
                         tr("no operands of type k*10^n with k from {0..9} and positive n"));
    auto* l = new QVBoxLayout(tab);
    l->addWidget(Text(tab, tr("The algorithm tries to follow these requirements:")));
    l->addSpacing(8);
    auto* minimal = Nebeneinander({CBMinimalWert, EMinimalwert});
    minimal->addStretch(1);
    l->addLayout(minimal);
    l->addWidget(CBKeine10HochN);
    QLabel* deshalb = Text(
        tab,
        tr("(therefore no operands of this kind: 1,2,...,9,10,20,...,90,100,200,...,900,...)"));
    deshalb->setIndent(20);
    l->addWidget(deshalb);
    l->addStretch(1);
    l->addWidget(Text(tab, tr("If there are not enough problems corresponding to the "
                              "settings on former tabs then above requirements ")));
    l->addWidget(Text(tab, tr("may be omitted.")));
}
