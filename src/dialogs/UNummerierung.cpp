#include "UNummerierung.h"

#include "Zeichensatz.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFNummerierung::TFNummerierung(TNummerText nummerText, QWidget* parent)
    : QDialog(parent), nummerText(std::move(nummerText)) {
    setWindowTitle(tr("Numbering"));
    setModal(true);

    GBZaehlweise = new QGroupBox(tr("Type"), this);
    RB123 = new QRadioButton(QStringLiteral("1, 2, 3, ..."), GBZaehlweise);
    RBabc = new QRadioButton(QStringLiteral("a, b, c, ...,z, a2, b2, ..."), GBZaehlweise);
    RB123->setChecked(true);
    auto* zaehlweise = new QVBoxLayout(GBZaehlweise);
    zaehlweise->addWidget(RB123);
    zaehlweise->addWidget(RBabc);

    GBZeichennachderNummer = new QGroupBox(tr("Character after number:"), this);
    EZeichennachderNummer = new QLineEdit(GBZeichennachderNummer);
    auto* zeichen = new QVBoxLayout(GBZeichennachderNummer);
    zeichen->addWidget(EZeichennachderNummer);

    GBVorschau = new QGroupBox(tr("Preview"), this);
    LVorschau1 = new QLabel(GBVorschau);
    LVorschau1->setTextFormat(Qt::PlainText);
    auto* vorschau = new QVBoxLayout(GBVorschau);
    vorschau->addWidget(LVorschau1);

    BOK = new QPushButton(tr("OK"), this);
    auto* knopf = new QHBoxLayout;
    knopf->addStretch();
    knopf->addWidget(BOK);
    knopf->addStretch();

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(GBZaehlweise);
    spalte->addWidget(GBZeichennachderNummer);
    spalte->addWidget(GBVorschau);
    spalte->addStretch();
    spalte->addLayout(knopf);
    resize(223, 298);

    connect(RB123, &QRadioButton::toggled, this, &TFNummerierung::Vorschau);
    connect(EZeichennachderNummer, &QLineEdit::textChanged, this, &TFNummerierung::Vorschau);
    connect(BOK, &QPushButton::clicked, this, &TFNummerierung::BOKClick);
}

void TFNummerierung::Vorbelegen(bool mitZiffern, const QString& zeichen) {
    (mitZiffern ? RB123 : RBabc)->setChecked(true);
    EZeichennachderNummer->setText(zeichen);
}

void TFNummerierung::Vorschau() {
    QString text;
    for (int n = 1; n <= 3; ++n)
        text += (nummerText ? nummerText(MitZiffern(), ZeichenNachNummer(), n) : QString()) +
                QStringLiteral("   ");
    LVorschau1->setText(text);
}

void TFNummerierung::BOKClick() {
    accept();
}

bool TFNummerierung::MitZiffern() const {
    return RB123->isChecked();
}

QString TFNummerierung::ZeichenNachNummer() const {
    // An edit keeps what is pasted into it; a worksheet keeps no control characters.
    return QString::fromStdString(OhneSteuerzeichen(EZeichennachderNummer->text().toStdString()));
}

void TFNummerierung::showEvent(QShowEvent* event) {
    Vorschau();
    QDialog::showEvent(event);
}
