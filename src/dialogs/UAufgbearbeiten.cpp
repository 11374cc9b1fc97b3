// SPDX-License-Identifier: GPL-3.0-or-later
#include "UAufgbearbeiten.h"

#include "Zierzeichen.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr std::int64_t kKleinste = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kGroesste = std::numeric_limits<std::int32_t>::max();

bool ImBereich(std::int64_t n) {
    return n >= kKleinste && n <= kGroesste;
}

// The operator list holds the operators in the order of their codes.
TRechenart GewaehlteRechenart(const QComboBox* liste) {
    return static_cast<TRechenart>(std::max(0, liste->currentIndex()));
}

} // namespace

TRechnung Ausrechnen(std::int32_t a, std::int32_t b, TRechenart rechenart) {
    TRechnung r;
    std::int64_t ergebnis = 0;
    std::int64_t rest = 0;
    switch (rechenart) {
    case TRechenart::Plus:
        ergebnis = std::int64_t{a} + b;
        break;
    case TRechenart::Minus:
        ergebnis = std::int64_t{a} - b;
        break;
    case TRechenart::Mal:
        ergebnis = std::int64_t{a} * b;
        break;
    default:
        if (b == 0) {
            r.Fehler = QCoreApplication::translate(
                "TFEditAufgabe", "Division by 0 has no result: please enter a divisor "
                                 "other than 0.");
            return r;
        }
        // C++ division truncates toward zero and gives the remainder the dividend's sign.
        ergebnis = std::int64_t{a} / b;
        rest = std::int64_t{a} % b;
        break;
    }
    if (!ImBereich(ergebnis)) {
        r.Fehler = ergebnis > 0
                       ? QCoreApplication::translate(
                             "TFEditAufgabe",
                             "The result is too large for a worksheet. Use smaller numbers.")
                       : QCoreApplication::translate("TFEditAufgabe",
                                                     "The result is too far below zero for "
                                                     "a worksheet. Use smaller numbers.");
        return r;
    }
    r.Gueltig = true;
    r.Ergebnis = static_cast<std::int32_t>(ergebnis);
    r.Rest = static_cast<std::int32_t>(rest);
    return r;
}

std::int32_t TFEditAufgabe::secureStrtoInt(const QString& text, std::int32_t vorgabe) {
    bool negativ = false;
    bool nurLeerzeichen = true;
    bool ziffern = false;
    std::int64_t betrag = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            ziffern = true;
            nurLeerzeichen = false;
            betrag = betrag * 10 + (u - u'0');
            if (betrag > kGroesste + 1)
                return vorgabe;
        } else if (nurLeerzeichen && !c.isSpace()) {
            negativ = u == u'-';
            nurLeerzeichen = false;
        }
    }
    if (!ziffern)
        return vorgabe;
    const std::int64_t wert = negativ ? -betrag : betrag;
    return ImBereich(wert) ? static_cast<std::int32_t>(wert) : vorgabe;
}

TFEditAufgabe::TFEditAufgabe(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Edit math problem"));
    setModal(true);

    EOp1 = new QLineEdit(this);
    EOp1->installEventFilter(this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->addItems(
        {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("·"), QStringLiteral("/")});
    EOp2 = new QLineEdit(this);
    Label1 = new QLabel(QStringLiteral("="), this);
    EErg = new QLineEdit(this);
    EErg->setReadOnly(true);
    EErg->setFocusPolicy(Qt::NoFocus);
    for (QLineEdit* e : {EOp1, EOp2, EErg}) {
        e->setAlignment(Qt::AlignRight);
        e->setMinimumWidth(90);
    }

    RBPlatzhalterOp1 = new QRadioButton(tr("placeholder"), this);
    RBPlatzhalterOp1->setLayoutDirection(Qt::RightToLeft); // caption left of the button
    RBPlatzhalterOp2 = new QRadioButton(this);
    RBPlatzhalterErg = new QRadioButton(this);
    RBPlatzhalterErg->setChecked(true);
    RBPlatzhalterOp2->setToolTip(tr("placeholder"));
    RBPlatzhalterErg->setToolTip(tr("placeholder"));
    // Read out as what each field is; on the screen their place in the problem says it.
    EOp1->setAccessibleName(tr("first operand"));
    ComboBox1->setAccessibleName(tr("operator"));
    ComboBox1->setAccessibleDescription(
        tr("operator")); // a reader reads a list's value as its name
    ComboBox1->view()->setAccessibleName(tr("operator"));
    EOp2->setAccessibleName(tr("second operand"));
    EErg->setAccessibleName(tr("result"));
    RBPlatzhalterOp1->setAccessibleName(tr("placeholder: first operand"));
    RBPlatzhalterOp2->setAccessibleName(tr("placeholder: second operand"));
    RBPlatzhalterErg->setAccessibleName(tr("placeholder: result"));

    LFehler = new QLabel(this);
    LFehler->setWordWrap(true);
    // Red, lightened where the colour scheme is dark.
    QPalette rot = LFehler->palette();
    rot.setColor(QPalette::WindowText, Lesbar(QColor(176, 0, 0), rot.color(QPalette::Window)));
    LFehler->setPalette(rot);
    LFehler->setVisible(false);

    Button1 = new QPushButton(tr("swap operands"), this);
    BAbbrechen = new QPushButton(tr("Cancel"), this);
    BUebernehmen = new QPushButton(tr("OK"), this);
    // Enter in an operand field shows the result; it must not close the dialog.
    for (QPushButton* b : {Button1, BAbbrechen, BUebernehmen})
        b->setAutoDefault(false);

    auto* felder = new QGridLayout;
    felder->addWidget(EOp1, 0, 0);
    felder->addWidget(ComboBox1, 0, 1);
    felder->addWidget(EOp2, 0, 2);
    felder->addWidget(Label1, 0, 3);
    felder->addWidget(EErg, 0, 4);
    felder->addWidget(RBPlatzhalterOp1, 1, 0, Qt::AlignHCenter);
    felder->addWidget(RBPlatzhalterOp2, 1, 2, Qt::AlignHCenter);
    felder->addWidget(RBPlatzhalterErg, 1, 4, Qt::AlignHCenter);
    felder->addWidget(LFehler, 2, 0, 1, 5);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Button1);
    knoepfe->addStretch();
    knoepfe->addWidget(BAbbrechen);
    knoepfe->addWidget(BUebernehmen);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(felder);
    spalte->addStretch();
    spalte->addLayout(knoepfe);
    resize(420, 197);

    for (QLineEdit* e : {EOp1, EOp2}) {
        connect(e, &QLineEdit::editingFinished, this, &TFEditAufgabe::einlesen);
        connect(e, &QLineEdit::returnPressed, this, &TFEditAufgabe::einlesen);
        connect(e, &QLineEdit::textEdited, this, &TFEditAufgabe::Mitrechnen);
    }
    connect(ComboBox1, &QComboBox::activated, this, &TFEditAufgabe::einlesen);
    for (QRadioButton* rb : {RBPlatzhalterOp1, RBPlatzhalterOp2, RBPlatzhalterErg})
        connect(rb, &QRadioButton::clicked, this, &TFEditAufgabe::einlesen);
    connect(Button1, &QPushButton::clicked, this, &TFEditAufgabe::Button1Click);
    connect(BAbbrechen, &QPushButton::clicked, this, &TFEditAufgabe::BAbbrechenClick);
    connect(BUebernehmen, &QPushButton::clicked, this, &TFEditAufgabe::BUebernehmenClick);
}

TGSAufgabe TFEditAufgabe::gespeicherte() const {
    return Aufgabe ? *Aufgabe : TGSAufgabe{};
}

TFEditAufgabe::~TFEditAufgabe() {
    for (QLineEdit* e : {EOp1, EOp2})
        disconnect(e, nullptr, this, nullptr);
}

void TFEditAufgabe::AufgabeLesen() {
    const TGSAufgabe a = gespeicherte();
    Operand1 = a.Operand1;
    Operand2 = a.Operand2;
    Rechenart = a.Rechenart;
    Ergebnis = a.Ergebnis;
    Rest = a.Rest;
    PlatzhalterPos = a.PlatzhalterPos;
    // An unknown position checks no radio, so OK keeps it as it was.
    const QRadioButton* gewaehlt = PlatzhalterPos == TPlatzhalterPos::Operand1   ? RBPlatzhalterOp1
                                   : PlatzhalterPos == TPlatzhalterPos::Operand2 ? RBPlatzhalterOp2
                                   : PlatzhalterPos == TPlatzhalterPos::Ergebnis ? RBPlatzhalterErg
                                                                                 : nullptr;
    for (QRadioButton* rb : {RBPlatzhalterOp1, RBPlatzhalterOp2, RBPlatzhalterErg}) {
        rb->setAutoExclusive(false);
        rb->setChecked(rb == gewaehlt);
        rb->setAutoExclusive(true);
    }
}

void TFEditAufgabe::Anzeigen() {
    EOp1->setText(QString::number(Operand1));
    EOp2->setText(QString::number(Operand2));
    if (Rechenart > TRechenart::Geteilt)
        Rechenart = TRechenart::Plus;
    ComboBox1->setCurrentIndex(static_cast<int>(Rechenart));
    ErgebnisZeigen();
}

void TFEditAufgabe::ErgebnisZeigen() {
    const TRechnung r = Ausrechnen(Operand1, Operand2, Rechenart);
    Ergebnis = r.Ergebnis;
    Rest = r.Rest;
    if (!r.Gueltig)
        EErg->clear();
    else if (Rest != 0)
        EErg->setText(QStringLiteral("%1 R %2").arg(Ergebnis).arg(Rest));
    else
        EErg->setText(QString::number(Ergebnis));
    RechnungZeigen(r);
}

void TFEditAufgabe::Einrichten() {
    AufgabeLesen();
    Anzeigen();
}

void TFEditAufgabe::einlesen() {
    const TGSAufgabe a = gespeicherte();
    Operand1 = secureStrtoInt(EOp1->text(), a.Operand1);
    Operand2 = secureStrtoInt(EOp2->text(), a.Operand2);
    Rechenart = GewaehlteRechenart(ComboBox1);
    if (RBPlatzhalterOp1->isChecked())
        PlatzhalterPos = TPlatzhalterPos::Operand1;
    else if (RBPlatzhalterOp2->isChecked())
        PlatzhalterPos = TPlatzhalterPos::Operand2;
    else if (RBPlatzhalterErg->isChecked())
        PlatzhalterPos = TPlatzhalterPos::Ergebnis;
    Anzeigen();
}

void TFEditAufgabe::Button1Click() {
    std::swap(Operand1, Operand2);
    Anzeigen();
}

void TFEditAufgabe::BUebernehmenClick() {
    einlesen();
    if (!Ausrechnen(Operand1, Operand2, Rechenart).Gueltig)
        return; // the message beside the fields says why
    AufgabeSchreiben();
    accept();
}

void TFEditAufgabe::BAbbrechenClick() {
    reject();
}

void TFEditAufgabe::AufgabeSchreiben() {
    if (!Aufgabe)
        return;
    Aufgabe->Operand1 = Operand1;
    Aufgabe->Operand2 = Operand2;
    Aufgabe->Rechenart = Rechenart;
    Aufgabe->Ergebnis = Ergebnis;
    Aufgabe->Rest = Rest;
    Aufgabe->PlatzhalterPos = PlatzhalterPos;
    if (QuersummeBerechnen)
        QuersummeBerechnen();
}

void TFEditAufgabe::showEvent(QShowEvent* event) {
    Einrichten();
    QDialog::showEvent(event);
    // Every showing starts at the first operand, selected, so what is typed replaces it. The
    // window's activation may come after this and take the selection; the filter selects again.
    EOp1->setFocus(Qt::OtherFocusReason);
    EOp1->selectAll();
    auswaehlen_ = true;
}

bool TFEditAufgabe::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EOp1 && auswaehlen_ && event->type() == QEvent::FocusIn) {
        auswaehlen_ = false;
        // After the field has taken the focus in its own way.
        QMetaObject::invokeMethod(EOp1, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void TFEditAufgabe::RechnungZeigen(const TRechnung& r) {
    LFehler->setText(r.Fehler);
    LFehler->setVisible(!r.Gueltig);
    BUebernehmen->setEnabled(r.Gueltig);
}

// Shows the result of what the fields hold at every keystroke, so the dialog never shows a
// result of numbers no longer typed and never offers OK for a problem without one. The
// fields keep the text as typed; einlesen tidies it when a field is left.
void TFEditAufgabe::Mitrechnen() {
    const TGSAufgabe a = gespeicherte();
    Operand1 = secureStrtoInt(EOp1->text(), a.Operand1);
    Operand2 = secureStrtoInt(EOp2->text(), a.Operand2);
    Rechenart = GewaehlteRechenart(ComboBox1);
    ErgebnisZeigen();
}
