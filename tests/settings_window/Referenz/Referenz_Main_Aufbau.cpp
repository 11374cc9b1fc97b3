// Building the design-time controls of the settings window, tab by tab.

#include "Aufbauhilfen.h"
#include "Referenz_Main.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

// The settings window as it was before it became a view of a settings value: the reference
// the differential test compares the view with.
namespace referenz {

using namespace aufbau;

namespace {

// Creates a line edit as a child of eltern, so Qt deletes it together with that widget. The text
// is just the starting content. No validator or input mask is set here, so code that reads the
// field has to cope with empty and non-numeric input. The name must equal the member's name,
// because the worksheet file finds controls by objectName.
QLineEdit* Feld(QWidget* eltern, const char* name, const QString& text, int breite) {
    auto* e = new QLineEdit(text, eltern);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(breite);
    return e;
}

// An up-down with its read-only edit, both reachable by name.
TUpDownEdit* FaktorUpDown(QWidget* eltern, const char* editName, const char* udName, int pos,
                          QLineEdit*& edit) {
    // The up-down supplies its own edit, and the caller gets it back through the reference
    // parameter, which lets the member pointer be filled in the same call that names both widgets.
    // Callers put just the returned up-down into their layout and do not place the edit
    // separately.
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
                           const QString& ziffern = QStringLiteral("digits:")) {
    // Lays the labels on a grid that leaves gaps for the later widgets: labels sit in columns 0
    // and 3, so columns 1 and 2 are free for the lower bound and 4 and 5 for the upper one. Row 0
    // is for digits, row 1 for zeroes. Column 6 takes the spare width, which keeps the cells
    // together at the left. Moving a label means moving the run-time widgets too.
    QGroupBox* gb = Gruppe(eltern, name, titel);
    auto* g = new QGridLayout(gb);
    Kompakt(g);
    // The four interval groups give their grid this same name, so a search has to start at the
    // group concerned; from the window it would be ambiguous.
    g->setObjectName(QStringLiteral("Intervalle"));
    g->addWidget(Text(gb, ziffern), 0, 0);
    g->addWidget(Text(gb, ziffernBis), 0, 3);
    g->addWidget(Text(gb, QStringLiteral("zeroes:")), 1, 0);
    g->addWidget(Text(gb, nullenBis), 1, 3);
    g->setColumnStretch(6, 1);
    return gb;
}

// A group laid out in one row of widgets.
QHBoxLayout* Zeile(QWidget* gb, std::initializer_list<QWidget*> ws, bool stretch = true) {
    // Constructing the layout with gb installs it as the layout of gb, which must not have one
    // yet, since Qt refuses a second. The widgets appear from left to right in list order, and the
    // closing stretch keeps them at their natural width on the left.
    auto* l = new QHBoxLayout(gb);
    Kompakt(l);
    for (QWidget* w : ws)
        l->addWidget(w);
    if (stretch)
        l->addStretch(1);
    return l;
}

// Unlike Zeile, this row starts without a parent: the caller must add it to another layout, which
// then takes ownership, otherwise it is neither shown nor deleted. It adds no stretch of its own;
// callers that want the widgets kept at the left append one to the returned layout.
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
    // Installs the layout on gb, so gb must still be without one. The upper part holds the grid
    // for the rows with the buttons and boxes in a column to its right; the "more often" line
    // follows below. The outer layout is returned so that a caller can append further lines, as
    // multiplication does for its square problems; it already belongs to gb, so ignoring the
    // result loses nothing.
    auto* l = new QVBoxLayout(gb);
    Kompakt(l);
    auto* oben = new QHBoxLayout;
    auto* reihen = new QGridLayout;
    // Both times-table groups use this name, so the search has to start at the right group. The
    // grid is nested: its QObject parent is the surrounding layout and not gb, which means a
    // lookup limited to direct children of gb would miss it.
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
    // The box is created with an empty caption; its wording stands in the two labels beside it,
    // stacked without a gap so that they read as one caption on two lines. A change of wording
    // therefore belongs in the two strings passed in.
    haeufiger->addWidget(schwer);
    auto* texte = new QVBoxLayout;
    texte->setSpacing(0);
    texte->addWidget(Text(gb, schwer1));
    texte->addWidget(Text(gb, schwer2));
    haeufiger->addLayout(texte);
    haeufiger->addStretch(1);
    l->addLayout(haeufiger);
    // Inside a dialog, push buttons are auto-default and Enter can press them. Enter is also what
    // commits a value in the number edits, so this is switched off to keep such a key press from
    // toggling a block of rows.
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
    // Shared by both operators so that their columns line up. The groups are passed by value, so
    // they must have been created before the call. The returned layout has no stretch at its end
    // yet: callers append one last, after anything else they add, because a widget added behind
    // the stretch would be pushed to the bottom of the column.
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
    // Holds the small group at the top, level with the first interval, instead of letting it grow
    // to the height of both intervals.
    rechts->addStretch(1);
    unten->addLayout(rechts);
    l->addLayout(unten);
    return l;
}

} // namespace

// Fills the column handed in by the caller, which must not have a layout yet. Like the tab
// builders, it sets public pointer members that have no initialiser in the class, so handlers and
// LogikCheck may touch these controls only after the builders have run.
void TMainForm::LinkeSpalteBauen(QWidget* spalte) {
    auto* l = new QVBoxLayout(spalte);
    l->setContentsMargins(4, 4, 4, 4);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack),
                              QStringLiteral("to main window..."), spalte);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    Label28 = Text(spalte, QStringLiteral("Error messages:"), "Label28");
    Memo1 = new QPlainTextEdit(spalte);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // The palette is copied, changed and set again, because palette() gives read-only access.
    // Setting the Text role without naming a colour group changes it for the active, inactive and
    // disabled states alike, so messages stay red when the window loses the focus.
    QPalette rot = Memo1->palette();
    rot.setColor(QPalette::Text, Qt::red);
    Memo1->setPalette(rot);
    Label36 = Text(spalte, QStringLiteral("Arithmetic operations:"), "Label36");
    CBPluskv = Box(spalte, "CBPluskv", QStringLiteral("addition (+)"));
    CBMinuskv = Box(spalte, "CBMinuskv", QStringLiteral("subtraction (-)"));
    // Multiplication is the one operation checked at the start. CBMalkommtvor on the
    // multiplication tab starts checked as well, while the boxes for the other three operations
    // start unchecked in both places; a changed default has to be changed in both.
    CBMalkv = Box(spalte, "CBMalkv", QStringLiteral("multiplication (x)"), true);
    CBGeteiltkv = Box(spalte, "CBGeteiltkv", QStringLiteral("division (/)"));
    l->addWidget(BitBtn1);
    l->addSpacing(8);
    l->addWidget(Label28);
    // The message field and the stretch at the end of the column both have factor 1, so they share
    // the spare height when the window grows and the operation boxes stay directly below the
    // messages.
    l->addWidget(Memo1, 1);
    l->addSpacing(8);
    // The casts give the braced list one element type; a range-for cannot deduce a list that mixes
    // QLabel and QCheckBox pointers. The list order is the order from top to bottom.
    for (QWidget* w : {static_cast<QWidget*>(Label36), static_cast<QWidget*>(CBPluskv),
                       static_cast<QWidget*>(CBMinuskv), static_cast<QWidget*>(CBMalkv),
                       static_cast<QWidget*>(CBGeteiltkv)})
        l->addWidget(w);
    l->addStretch(1);
}

// Needs PageControl1 to exist, since the page is added to it. The groups are created first and
// arranged on a grid of two columns: row 0 has the two operator switches, row 1 the number range
// and carry groups on the left with the problem types and common settings on the right, row 2 the
// place values across both columns. Row 3 is empty and takes the spare height.
void TMainForm::TabPlusMinusBauen() {
    GSPlusMinus =
        TabSeite(PageControl1, "GSPlusMinus", QStringLiteral("addition (+), subtraction (-)"));
    auto* seite = new QVBoxLayout(GSPlusMinus);
    Kompakt(seite);
    GBPlusMinus =
        Gruppe(GSPlusMinus, "GBPlusMinus", QStringLiteral("addition (+), subtraction (-)"));
    seite->addWidget(GBPlusMinus);
    QGroupBox* pm = GBPlusMinus;
    auto* g = new QGridLayout(pm);
    Kompakt(g);

    CBPluskommtvor = Box(pm, "CBPluskommtvor", QStringLiteral("with addition (+)"));
    CBMinuskommtvor = Box(pm, "CBMinuskommtvor", QStringLiteral("with subtraction (-)"));
    auto* oben = Nebeneinander({CBPluskommtvor, CBMinuskommtvor});
    oben->addStretch(1);
    g->addLayout(oben, 0, 0, 1, 2);

    GBZahlenraumbis = Gruppe(pm, "GBZahlenraumbis", QStringLiteral("numbers up to"));
    {
        QGroupBox* gb = GBZahlenraumbis;
        // The last argument repeats the caption as a plain number, for example 10000 for "10 000",
        // so the two have to be changed together. The button for 1000 is checked because the field
        // Zahlenraum starts at 1000. RBManuelleEingabe gets no number; its limit comes from the
        // edit next to it, which starts empty.
        RBZRbis10 = Radio(gb, "RBZRbis10", QStringLiteral("10"), false, 10);
        RBZRbis20 = Radio(gb, "RBZRbis20", QStringLiteral("20"), false, 20);
        RBZRbis100 = Radio(gb, "RBZRbis100", QStringLiteral("100"), false, 100);
        RBZRbis1000 = Radio(gb, "RBZRbis1000", QStringLiteral("1 000"), true, 1000);
        RBZRbis10000 = Radio(gb, "RBZRbis10000", QStringLiteral("10 000"), false, 10000);
        RBZRbis100000 = Radio(gb, "RBZRbis100000", QStringLiteral("100 000"), false, 100000);
        RBZRbis1000000 = Radio(gb, "RBZRbis1000000", QStringLiteral("1 000 000"), false, 1000000);
        RBManuelleEingabe = Radio(gb, "RBManuelleEingabe", QStringLiteral("other:"));
        EZahlenraumbis = Feld(gb, "EZahlenraumbis", QString(), 70);
        auto* l = new QGridLayout(gb);
        Kompakt(l);
        // Four limits fill the left column and three the right, and the loop bounds below repeat
        // these counts. The right-hand buttons span columns 1 and 2, because in row 3 the same
        // width is split between "other:" and its edit.
        QRadioButton* links[] = {RBZRbis10, RBZRbis20, RBZRbis100, RBZRbis1000};
        QRadioButton* rechts[] = {RBZRbis10000, RBZRbis100000, RBZRbis1000000};
        for (int i = 0; i < 4; ++i)
            l->addWidget(links[i], i, 0);
        for (int i = 0; i < 3; ++i)
            l->addWidget(rechts[i], i, 1, 1, 2);
        l->addWidget(RBManuelleEingabe, 3, 1);
        l->addWidget(EZahlenraumbis, 3, 2);
    }

    GBZehneruebergang = Gruppe(pm, "GBZehneruebergang", QStringLiteral("count over ten ( = cot)"));
    GBHunderteruebergang =
        Gruppe(pm, "GBHunderteruebergang", QStringLiteral("count over hundred (coh)"));
    // Describes one carry group so that tens and hundreds can be built by the same loop. The radio
    // buttons and the box are held as addresses of the member pointers, because the controls do
    // not exist yet and the loop has to store them in the members. The group itself is held by
    // value, so both groups must be created before the table is filled.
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
         {QStringLiteral("without cot"), QStringLiteral("with cot"), QStringLiteral("always cot")},
         &CBErgZehner,
         "CBErgZehner",
         QStringLiteral("complementing next ten"),
         QStringLiteral("is treated as count over ten")},
        {GBHunderteruebergang,
         {&RBOhneHU, &RBMitHU, &RBImmerHU},
         {"RBOhneHU", "RBMitHU", "RBImmerHU"},
         {QStringLiteral("without coh"), QStringLiteral("with coh"), QStringLiteral("always coh")},
         &CBErgHunderter,
         "CBErgHunderter",
         QStringLiteral("complementing next hundred"),
         QStringLiteral("is treated as count over hundred")},
    };
    for (const Uebergang& u : uebergaenge) {
        auto* l = new QGridLayout(u.gb);
        Kompakt(l);
        // The index m is both the grid column and the number given to the button: 0 without, 1
        // with, 2 always. The middle button is checked, which agrees with ZUModus and HUModus both
        // starting at 1. Reordering the entries in the table would change the meaning of these
        // numbers.
        for (int m = 0; m < 3; ++m) {
            *u.radios[m] = Radio(u.gb, u.namen[m], u.texte[m], m == 1, m);
            l->addWidget(*u.radios[m], 0, m);
        }
        *u.erg = Box(u.gb, u.ergName, u.ergText);
        l->addWidget(*u.erg, 1, 0, 1, 3);
        QLabel* hinweis = Text(u.gb, u.hinweis);
        // The hint finishes the sentence begun by the checkbox above it; the indent places it
        // roughly under the caption and not under the tick mark.
        hinweis->setIndent(20);
        l->addWidget(hinweis, 2, 0, 1, 3);
    }
    auto* links = new QVBoxLayout;
    links->addWidget(GBZahlenraumbis);
    links->addWidget(GBZehneruebergang);
    links->addWidget(GBHunderteruebergang);
    links->addStretch(1);
    g->addLayout(links, 1, 0);

    GBSpezielleRechnungen = Gruppe(pm, "GBSpezielleRechnungen",
                                   QStringLiteral("Which problem types should be included?"));
    {
        QGroupBox* gb = GBSpezielleRechnungen;
        auto* l = new QVBoxLayout(gb);
        Kompakt(l);
        RBAlleRechenarten = Radio(gb, "RBAlleRechenarten", QStringLiteral("all"), true);
        RBNichtAlle =
            Radio(gb, "RBNichtAlle", QStringLiteral("only this combination of operands:"));
        l->addLayout(Nebeneinander({RBAlleRechenarten, RBNichtAlle}));
        auto* unten = new QHBoxLayout;
        auto* matrix = new QGridLayout;
        // The run-time code needs this name to find the grid for the operand buttons and boxes. As
        // the grid is nested in other layouts, it is not a direct child of the group box, so the
        // search has to be recursive.
        matrix->setObjectName(QStringLiteral("Matrix"));
        matrix->setSpacing(2);
        const char* hinweise[] = {"Move your", "mouse over the", "checkboxes to", "see examples!"};
        // The hints use the empty corner of the triangular matrix. CBOperandenkombination has
        // boxes for k <= i only, so row k leaves columns 1 to k - 1 free. The hint for z = 0 goes
        // to row 4 and spans 3 columns, 1 to 3; the one for z = 3 goes to row 7 and spans 6,
        // columns 1 to 6. A larger span would run under the boxes.
        for (int z = 0; z < 4; ++z)
            matrix->addWidget(Text(gb, QString::fromLatin1(hinweise[z])), 4 + z, 1, 1, 3 + z);
        unten->addLayout(matrix);
        auto* reihenfolge = new QVBoxLayout;
        for (const char* t :
             {"Order:", "Only chosen order", "(e.g. TO + O) or", "swapped (O + TO)", "or both?"})
            reihenfolge->addWidget(Text(gb, QString::fromLatin1(t)));
        // The three order buttons need a parent of their own. Qt makes radio buttons with the same
        // parent exclude each other, so placed directly in the surrounding group they would clear
        // the choice between "all" and "only this combination of operands".
        GroupBox1 = Gruppe(gb, "GroupBox1", QString());
        RBZEplusE = Radio(GroupBox1, "RBZEplusE", QStringLiteral("only chosen"));
        RBEplusZE = Radio(GroupBox1, "RBEplusZE", QStringLiteral("swapped"));
        RBPlusArtenbeide = Radio(GroupBox1, "RBPlusArtenbeide", QStringLiteral("both"), true);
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

    GBAllgemein =
        Gruppe(pm, "GBAllgemein", QStringLiteral("Common settings (for addition and subtraction)"));
    {
        QGroupBox* gb = GBAllgemein;
        CBNullKommtVor = Box(gb, "CBNullKommtVor", QStringLiteral("with zero"));
        CBPlatzhalteraufgaben =
            Box(gb, "CBPlatzhalteraufgaben", QStringLiteral("with placeholders as operands"));
        Label26 = Text(gb, QStringLiteral("Include negative numbers?"), "Label26");
        RBPlusMinusohneNegative = Radio(gb, "RBPlusMinusohneNegative", QStringLiteral("no"), true);
        RBPlusMinusmitNegative = Radio(gb, "RBPlusMinusmitNegative", QStringLiteral("yes"));
        RBPlusMinusNegativeImmer = Radio(gb, "RBPlusMinusNegativeImmer", QStringLiteral("always"));
        CBPositiveZahlenKlammernPM =
            BoxTextLinks(gb, "CBPositiveZahlenKlammernPM",
                         QStringLiteral("Parenthesis ( ) around positive numbers: "));
        // Matches the default "no" for negative numbers, with which parentheses around positive
        // ones have no use. A widget hidden explicitly stays hidden when its window is shown, so
        // it takes a later setVisible(true) to bring it up. Until then the layout reserves no
        // space for it.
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

    GBKlasse4Aufgaben = Gruppe(
        pm, "GBKlasse4Aufgaben",
        QStringLiteral("Choose operands by place values (selecting this disables settings above)"));
    {
        QGroupBox* gb = GBKlasse4Aufgaben;
        CBNurFolgendeOperanden =
            Box(gb, "CBNurFolgendeOperanden",
                QStringLiteral("Set only the following non-zero place values in operands:"));
        GBOp1 = Gruppe(gb, "GBOp1", QStringLiteral("first operand:"));
        GBOp2 = Gruppe(gb, "GBOp2", QStringLiteral("second operand:"));
        // Column heads over the places, millions at the left; the boxes follow at run time.
        const char* koepfe[] = {"Mill", "HTsd", "TTsd", "Tsd", "H", "T", "O"};
        // Both operand groups get the same grid. Column 0 holds the row captions, so head s goes
        // into column 1 + s: "Mill" in column 1, "O" in column 7. CBStellenwert counts places from
        // the ones upwards, so place p belongs under column 8 - p, for example the ones (1) under
        // 7 and the millions (7) under 1. Rows 1 and 2 correspond to its middle index, may include
        // and has to include.
        for (QGroupBox* op : {GBOp1, GBOp2}) {
            auto* ol = new QGridLayout(op);
            Kompakt(ol);
            ol->setHorizontalSpacing(10);
            // The two operand groups share this grid name, so a lookup has to go through GBOp1 or
            // GBOp2.
            ol->setObjectName(QStringLiteral("Stellen"));
            for (int s = 0; s < 7; ++s)
                ol->addWidget(Text(op, QString::fromLatin1(koepfe[s])), 0, 1 + s, Qt::AlignHCenter);
            ol->addWidget(Text(op, QStringLiteral("may include")), 1, 0);
            ol->addWidget(Text(op, QStringLiteral("has to include")), 2, 0);
        }
        auto* l = new QVBoxLayout(gb);
        Kompakt(l);
        l->addWidget(CBNurFolgendeOperanden);
        auto* ops = Nebeneinander({GBOp1, GBOp2});
        ops->addStretch(1);
        l->addLayout(ops);
    }
    g->addWidget(GBKlasse4Aufgaben, 2, 0, 1, 2);
    // Gives the spare height to an empty row, so the groups above keep their natural height when
    // the window is enlarged.
    g->setRowStretch(3, 1);
}

// Builds two columns side by side, one group box per operator. In each, the sub-groups and their
// controls are created first, and OperatorSpalteOrdnen then arranges them, since it needs finished
// pointers. PageControl1 must already exist. The settings common to both operators are placed at
// the foot of the division column, so changes there concern multiplication too.
void TMainForm::TabMalGeteiltBauen() {
    GSMalGeteilt =
        TabSeite(PageControl1, "GSMalGeteilt", QStringLiteral("multiplication (x), division (/)"));
    auto* seite = new QHBoxLayout(GSMalGeteilt);
    Kompakt(seite);

    GBMal = Gruppe(GSMalGeteilt, "GBMal", QStringLiteral("multiplication ( x )"));
    {
        QGroupBox* mal = GBMal;
        CBMalkommtvor =
            Box(mal, "CBMalkommtvor", QStringLiteral("with multiplication ( x )"), true);

        GBMultArt = Gruppe(mal, "GBMultArt", QStringLiteral("problem types"));
        // The defaults of the two operators differ: multiplication starts with the basics,
        // division further down with the written form. The two sets of buttons have different
        // parents and so do not exclude each other.
        RBEinmaleins = Radio(GBMultArt, "RBEinmaleins", QStringLiteral("basics (1 to 10)"), true);
        RBSchriftlich = Radio(GBMultArt, "RBSchriftlich", QStringLiteral("written form"));
        RBFaktorenInnerhalbVonIntervallen =
            Radio(GBMultArt, "RBFaktorenInnerhalbVonIntervallen", QStringLiteral("factors inside"));
        RBBesondereProdukte =
            Radio(GBMultArt, "RBBesondereProdukte", QStringLiteral("special problems"));
        {
            auto* l = new QVBoxLayout(GBMultArt);
            Kompakt(l);
            l->addWidget(RBEinmaleins);
            l->addWidget(RBSchriftlich);
            l->addWidget(RBFaktorenInnerhalbVonIntervallen);
            // Second half of the caption "factors inside", put in a label of its own because a
            // radio button does not wrap its text. It has to stay directly below that button to be
            // understood.
            QLabel* intervalle = Text(GBMultArt, QStringLiteral("specified intervals"));
            intervalle->setIndent(20);
            l->addWidget(intervalle);
            l->addWidget(RBBesondereProdukte);
            l->addStretch(1);
        }

        GBMultWelcheEinmalEins =
            Gruppe(mal, "GBMultWelcheEinmalEins", QStringLiteral("choose from times table:"));
        {
            QGroupBox* gb = GBMultWelcheEinmalEins;
            BMult1bis10 = new QPushButton(QStringLiteral("1..10"), gb);
            BMult1bis10->setObjectName(QStringLiteral("BMult1bis10"));
            BMult11bis20 = new QPushButton(QStringLiteral("11..20"), gb);
            BMult11bis20->setObjectName(QStringLiteral("BMult11bis20"));
            CBMalUA = BoxTextLinks(gb, "CBMalUA", QStringLiteral("co"));
            CBMalUA->setToolTip(
                QStringLiteral("Exchange operands, eg 5*4=20 on times table for 5"));
            // The first size class starts checked and the other two unchecked; the division
            // classes below follow the same pattern.
            CBMultkzmalkz = BoxTextLinks(gb, "CBMultkzmalkz", QStringLiteral("<=10 x <=10"), true);
            CBMultkzmalkz->setToolTip(QStringLiteral("both operands not higher than 10"));
            CBMultkzmalgz = BoxTextLinks(gb, "CBMultkzmalgz", QStringLiteral("<=10 x >=10"));
            CBMultkzmalgz->setToolTip(
                QStringLiteral("1st operand not higher than 10, 2nd operand higher than 10"));
            CBMultgzmalgz = BoxTextLinks(gb, "CBMultgzmalgz", QStringLiteral(">=10 x >=10"));
            CBMultgzmalgz->setToolTip(QStringLiteral("both operands higher than 10"));
            CBSchwereEinmaleinshaeufiger = Box(gb, "CBSchwereEinmaleinshaeufiger", QString());
            CBQuadrataufgaben =
                Box(gb, "CBQuadrataufgaben", QStringLiteral("quadratic. (e.g. 7 x 7 = __)"));
            LBis = Text(gb, QStringLiteral("up to:"), "LBis");
            // The text "10" has to agree with the field QuadrataufgabenBis, which also starts at
            // 10. The edit and its label start disabled because CBQuadrataufgaben starts unchecked
            // and the limit has no meaning without it.
            EQuadrataufgabenBis = Feld(gb, "EQuadrataufgabenBis", QStringLiteral("10"), 45);
            LBis->setEnabled(false);
            EQuadrataufgabenBis->setEnabled(false);
            QVBoxLayout* l = EinmaleinsOrdnen(
                gb, BMult1bis10, BMult11bis20, CBMalUA,
                {CBMultkzmalkz, CBMultkzmalgz, CBMultgzmalgz}, CBSchwereEinmaleinshaeufiger,
                QStringLiteral("choose difficult"), QStringLiteral("problems more often"));
            // The row for square problems exists for multiplication only, so it is appended here
            // to the layout returned by EinmaleinsOrdnen and not built into that helper.
            auto* quadrat = Nebeneinander({CBQuadrataufgaben, LBis, EQuadrataufgabenBis});
            quadrat->addStretch(1);
            l->addLayout(quadrat);
        }

        GBBesondereProdukte =
            Gruppe(mal, "GBBesondereProdukte", QStringLiteral("special problems"));
        GBBesondereProdukte->setToolTip(QStringLiteral("Einer mal Zehner, z.B. 5 · 40"));
        CBEmalZ = Box(GBBesondereProdukte, "CBEmalZ", QStringLiteral("Ones times tens"));
        CBEmalZ->setToolTip(QStringLiteral("z.B. 5 · 20"));
        CBZEmalZ = Box(GBBesondereProdukte, "CBZEmalZ", QStringLiteral("TO times tens"));
        CBZEmalZ->setToolTip(QStringLiteral("z.B. 34 · 50"));
        {
            auto* l = new QVBoxLayout(GBBesondereProdukte);
            Kompakt(l);
            l->addWidget(CBEmalZ);
            l->addWidget(CBZEmalZ);
        }

        // This group and the three interval groups that follow correspond to the four blocks of
        // EStellenIntervall: multiplicand 1 to 4, multiplier 5 to 8, dividend 9 to 12, divisor 13
        // to 16. Within a block come digits from, digits up to, zeroes from, zeroes up to, so the
        // upper digit limit of the dividend has index 10.
        GBZahlenraumFaktor1 = IntervallGruppe(
            mal, "GBZahlenraumFaktor1", QStringLiteral("for written form: multiplicand interval"),
            QStringLiteral("up to"), QStringLiteral("up to"));
        GBZahlenraumFaktor2 = IntervallGruppe(
            mal, "GBZahlenraumFaktor2", QStringLiteral("for written form: multiplier  interval"),
            QStringLiteral("up to"), QStringLiteral("up to"), QStringLiteral("digits"));

        GBIntervalle =
            Gruppe(mal, "GBIntervalle", QStringLiteral("factors inside specified intervals"));
        {
            QGroupBox* gb = GBIntervalle;
            // Each call names two controls and fills two members, one by the return value and one
            // by reference. The spelling is not uniform: EFaktor1Bis has no "Int" and
            // UdIntFaktor2Bis has a small d. The strings have to follow the members exactly,
            // because object names are compared with regard to case.
            UDIntFaktor1Von =
                FaktorUpDown(gb, "EIntFaktor1Von", "UDIntFaktor1Von", 1, EIntFaktor1Von);
            UDIntFaktor1Bis = FaktorUpDown(gb, "EFaktor1Bis", "UDIntFaktor1Bis", 10, EFaktor1Bis);
            UDIntFaktor2Von =
                FaktorUpDown(gb, "EIntFaktor2Von", "UDIntFaktor2Von", 1, EIntFaktor2Von);
            UdIntFaktor2Bis =
                FaktorUpDown(gb, "EIntFaktor2Bis", "UdIntFaktor2Bis", 10, EIntFaktor2Bis);
            auto* l = new QGridLayout(gb);
            Kompakt(l);
            l->addWidget(Text(gb, QStringLiteral("multiplicand from")), 0, 0);
            l->addWidget(UDIntFaktor1Von, 0, 1);
            l->addWidget(Text(gb, QStringLiteral("to")), 0, 2);
            l->addWidget(UDIntFaktor1Bis, 0, 3);
            l->addWidget(Text(gb, QStringLiteral("multiplier from")), 1, 0);
            l->addWidget(UDIntFaktor2Von, 1, 1);
            l->addWidget(Text(gb, QStringLiteral("to")), 1, 2);
            l->addWidget(UdIntFaktor2Bis, 1, 3);
            l->setColumnStretch(4, 1);
        }

        // Comes last because it takes the finished groups. The special problems are the small
        // group beside the written-form intervals here; in the division column that place is taken
        // by the lowest result.
        QVBoxLayout* l = OperatorSpalteOrdnen(mal, CBMalkommtvor, {GBMultArt, GBIntervalle},
                                              GBMultWelcheEinmalEins, GBZahlenraumFaktor1,
                                              GBZahlenraumFaktor2, GBBesondereProdukte);
        l->addStretch(1);
    }
    seite->addWidget(GBMal);

    GBGeteilt = Gruppe(GSMalGeteilt, "GBGeteilt", QStringLiteral("division ( / )"));
    {
        QGroupBox* div = GBGeteilt;
        CBGeteiltkommtvor = Box(div, "CBGeteiltkommtvor", QStringLiteral("with division ( / )"));

        GBDivArt = Gruppe(div, "GBDivArt", QStringLiteral("problem types"));
        RBEinmaleinsdiv = Radio(GBDivArt, "RBEinmaleinsdiv", QStringLiteral("basics (1 to 10)"));
        RBSchriftlichdiv =
            Radio(GBDivArt, "RBSchriftlichdiv", QStringLiteral("written form"), true);
        {
            auto* l = new QVBoxLayout(GBDivArt);
            Kompakt(l);
            l->addWidget(RBEinmaleinsdiv);
            l->addWidget(RBSchriftlichdiv);
        }

        GBDivisionsrest = Gruppe(div, "GBDivisionsrest", QStringLiteral("remainders"));
        RBRestnie = Radio(GBDivisionsrest, "RBRestnie", QStringLiteral("no"), true);
        RBRestJa = Radio(GBDivisionsrest, "RBRestJa", QStringLiteral("yes"));
        RBRestimmer = Radio(GBDivisionsrest, "RBRestimmer", QStringLiteral("always"));
        {
            auto* l = new QGridLayout(GBDivisionsrest);
            Kompakt(l);
            l->addWidget(Text(GBDivisionsrest, QStringLiteral("With remainders?")), 0, 0, 1, 3);
            l->addWidget(RBRestnie, 1, 0);
            l->addWidget(RBRestJa, 1, 1);
            l->addWidget(RBRestimmer, 1, 2);
        }

        GBDivWelcheEinmaleins =
            Gruppe(div, "GBDivWelcheEinmaleins", QStringLiteral("choose from times table"));
        {
            QGroupBox* gb = GBDivWelcheEinmaleins;
            Button1 = new QPushButton(QStringLiteral("1..10"), gb);
            Button1->setObjectName(QStringLiteral("Button1"));
            Button2 = new QPushButton(QStringLiteral("11..20"), gb);
            Button2->setObjectName(QStringLiteral("Button2"));
            CBGeteiltUA = BoxTextLinks(gb, "CBGeteiltUA", QStringLiteral("co"));
            CBGeteiltUA->setToolTip(QStringLiteral("Exchange operands"));
            CBDivkzdurchkz =
                BoxTextLinks(gb, "CBDivkzdurchkz", QStringLiteral("D/(<=10) = (<=10)"), true);
            CBDivkzdurchkz->setToolTip(QStringLiteral("divisor <= 10 and result <= 10"));
            CBDivgzdurchkz =
                BoxTextLinks(gb, "CBDivgzdurchkz", QStringLiteral("D/(>=10) = (<=10)"));
            CBDivgzdurchkz->setToolTip(QStringLiteral("divisor >=10, result <=10"));
            CBDivgzdurchgz =
                BoxTextLinks(gb, "CBDivgzdurchgz", QStringLiteral("D/(>=10) = (>=10)"));
            CBDivgzdurchgz->setToolTip(QStringLiteral("divisor >= 10 and result >= 10"));
            CBDivSchwerehaeufiger = Box(gb, "CBDivSchwerehaeufiger", QString());
            // The returned layout is not needed, as division adds no further line; it belongs to
            // the group box already.
            EinmaleinsOrdnen(gb, Button1, Button2, CBGeteiltUA,
                             {CBDivkzdurchkz, CBDivgzdurchkz, CBDivgzdurchgz},
                             CBDivSchwerehaeufiger, QStringLiteral("choose heavier"),
                             QStringLiteral("problems more often"));
        }

        GBDividendZahlenraum = IntervallGruppe(
            div, "GBDividendZahlenraum", QStringLiteral("for written form: dividend interval"),
            QStringLiteral("up to:"), QStringLiteral("up to:"));
        GBDivisorZahlenraum = IntervallGruppe(div, "GBDivisorZahlenraum",
                                              QStringLiteral("for written form: divisor interval"),
                                              QStringLiteral("up to"), QStringLiteral("up to:"));

        GBAllgEigenschaften =
            Gruppe(div, "GBAllgEigenschaften",
                   QStringLiteral("common settings for multiplication and division"));
        {
            QGroupBox* gb = GBAllgEigenschaften;
            CBNullkommtvorMultDiv =
                Box(gb, "CBNullkommtvorMultDiv", QStringLiteral("zero as operand"));
            CBPlatzhalterkommenvormultdiv = Box(gb, "CBPlatzhalterkommenvormultdiv",
                                                QStringLiteral("with placeholders as operands"));
            Label27 = Text(gb, QStringLiteral("with negative numbers?"), "Label27");
            RBMalGeteiltNegativeNie =
                Radio(gb, "RBMalGeteiltNegativeNie", QStringLiteral("no"), true);
            RBMalGeteiltNegativeja = Radio(gb, "RBMalGeteiltNegativeja", QStringLiteral("yes"));
            RBMalGeteiltNegativeImmer =
                Radio(gb, "RBMalGeteiltNegativeImmer", QStringLiteral("always"));
            CBPositiveZahlenKlammernMG =
                BoxTextLinks(gb, "CBPositiveZahlenKlammernMG",
                             QStringLiteral("parenthesis () around positive numbers"));
            // Hidden for the same reason as CBPositiveZahlenKlammernPM: negative numbers start at
            // "no". The cell in row 2 stays assigned, so showing the box later needs no change to
            // the layout.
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

        GBErgDiv = Gruppe(div, "GBErgDiv", QStringLiteral("lowest result:"));
        // The edit and the arrow pair are two separate widgets, and nothing here connects them.
        // Keeping their values equal is left to handlers, for which the class declares
        // EMinErgDivisionChange and UDMinErgDivisionClick.
        EMinErgDivision = Feld(GBErgDiv, "EMinErgDivision", QStringLiteral("0"), 40);
        UDMinErgDivision = new TPfeilpaar(0, 10, 0, GBErgDiv);
        UDMinErgDivision->setObjectName(QStringLiteral("UDMinErgDivision"));
        Zeile(GBErgDiv, {EMinErgDivision, UDMinErgDivision});

        QVBoxLayout* l = OperatorSpalteOrdnen(div, CBGeteiltkommtvor, {GBDivArt, GBDivisionsrest},
                                              GBDivWelcheEinmaleins, GBDividendZahlenraum,
                                              GBDivisorZahlenraum, GBErgDiv);
        // Has to come before the stretch, so that the common settings follow directly below the
        // intervals and are not pushed to the bottom edge.
        l->addWidget(GBAllgEigenschaften);
        l->addStretch(1);
    }
    seite->addWidget(GBGeteilt);
}

// Shows a sample equation with a checkbox under each of its numbers, then the operators concerned
// and the look of the placeholder. The groups are created first and put into the page layout at
// the end. PageControl1 must exist before the call.
void TMainForm::TabPlatzhalterBauen() {
    TSPlatzhalterauswahl =
        TabSeite(PageControl1, "TSPlatzhalterauswahl", QStringLiteral("placeholders..."));
    QWidget* tab = TSPlatzhalterauswahl;
    GroupBox2 =
        Gruppe(tab, "GroupBox2", QStringLiteral("set placeholders instead of operands/result"));
    {
        auto* l = new QGridLayout(GroupBox2);
        // Scales a copy of the window's own font, so the sample follows the user's font size: 9
        // points become 22.5. This relies on a font sized in points, since pointSizeF() returns -1
        // for one sized in pixels.
        QFont gross = font();
        gross.setPointSizeF(gross.pointSizeF() * 2.5);
        // Each sign gets the column of its index: the numbers are in columns 0, 2 and 4, the "+"
        // and "=" in 1 and 3. The three boxes below use columns 0, 2 and 4 and so stand under the
        // number they refer to. The minimum widths of columns 1 and 3 keep the box captions apart.
        const char* beispiel[] = {"3", "+", "4", "=", "7"};
        for (int s = 0; s < 5; ++s) {
            QLabel* lb = Text(GroupBox2, QString::fromLatin1(beispiel[s]));
            lb->setFont(gross);
            l->addWidget(lb, 0, s, Qt::AlignHCenter);
        }
        CBPlatzhalterOp1 = Box(GroupBox2, "CBPlatzhalterOp1", QStringLiteral("1st operand"), true);
        CBPlatzhalterOp2 = Box(GroupBox2, "CBPlatzhalterOp2", QStringLiteral("2nd operand"), true);
        CBPlatzhalterErg = Box(GroupBox2, "CBPlatzhalterErg", QStringLiteral("result"), true);
        l->addWidget(CBPlatzhalterOp1, 1, 0, Qt::AlignHCenter);
        l->addWidget(CBPlatzhalterOp2, 1, 2, Qt::AlignHCenter);
        l->addWidget(CBPlatzhalterErg, 1, 4, Qt::AlignHCenter);
        l->setColumnMinimumWidth(1, 40);
        l->setColumnMinimumWidth(3, 40);
    }
    GroupBox3 =
        Gruppe(tab, "GroupBox3", QStringLiteral("placeholders appear with these operators: "));
    CBPlatzhaleraddsub =
        Box(GroupBox3, "CBPlatzhaleraddsub", QStringLiteral("addition/subtraction"));
    CBPlatzhalterMultDiv =
        Box(GroupBox3, "CBPlatzhalterMultDiv", QStringLiteral("multiplication/division"));
    {
        auto* l = new QVBoxLayout(GroupBox3);
        l->addWidget(CBPlatzhaleraddsub);
        l->addWidget(CBPlatzhalterMultDiv);
    }
    RGPlatzhalterart =
        new TRadioGroup(QStringLiteral("placeholder appearence"),
                        {QStringLiteral("single line"), QStringLiteral("double line")}, tab);
    RGPlatzhalterart->setObjectName(QStringLiteral("RGPlatzhalterart"));

    auto* l = new QVBoxLayout(tab);
    auto* spalte = new QVBoxLayout;
    spalte->addWidget(GroupBox2);
    spalte->addWidget(GroupBox3);
    spalte->addWidget(RGPlatzhalterart);
    // The row around the column ends in a stretch, which leaves the groups at their natural width;
    // added to the page layout directly, they would be drawn out over the whole page.
    auto* zeile = new QHBoxLayout;
    zeile->addLayout(spalte);
    zeile->addStretch(1);
    l->addLayout(zeile);
    l->addStretch(1);
}

// The controls stand directly on the page without a group box. The order in which they are added
// to the layout is the reading order: an introduction, the two requirements, an explanation of the
// second, and a closing note that the requirements may be dropped.
void TMainForm::TabTrivialBauen() {
    TabSheet1 = TabSeite(PageControl1, "TabSheet1", QStringLiteral("avoid trivial problems"));
    QWidget* tab = TabSheet1;
    CBMinimalWert =
        Box(tab, "CBMinimalWert", QStringLiteral("minimum absolute value of operands:"));
    // Starts with "0" to agree with the field Minimalwert. Unlike the limit for square problems,
    // the edit is left enabled here although its checkbox starts unchecked.
    EMinimalwert = Feld(tab, "EMinimalwert", QStringLiteral("0"), 70);
    CBKeine10HochN =
        Box(tab, "CBKeine10HochN",
            QStringLiteral("no operands of type k*10^n with k from {0..9} and positive n"));
    auto* l = new QVBoxLayout(tab);
    l->addWidget(Text(tab, QStringLiteral("The algorithm tries to follow these requirements:")));
    l->addSpacing(8);
    auto* minimal = Nebeneinander({CBMinimalWert, EMinimalwert});
    minimal->addStretch(1);
    l->addLayout(minimal);
    l->addWidget(CBKeine10HochN);
    QLabel* deshalb = Text(
        tab,
        QStringLiteral(
            "(therefore no operands of this kind: 1,2,...,9,10,20,...,90,100,200,...,900,...)"));
    deshalb->setIndent(20);
    l->addWidget(deshalb);
    // Separates the closing note from the settings and moves it to the bottom of the page. The
    // note is one sentence divided by hand over two labels, so a new wording has to be split
    // again.
    l->addStretch(1);
    l->addWidget(Text(tab, QStringLiteral("If there are not enough problems corresponding to the "
                                          "settings on former tabs then above requirements ")));
    l->addWidget(Text(tab, QStringLiteral("may be omitted.")));
}

} // namespace referenz
