#include "UUeberschrift.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QStringList Zeilen(const QPlainTextEdit* memo) {
    const QString text = memo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

} // namespace

TFUeberschrift::TFUeberschrift(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Heading and text below heading"));
    setModal(false);

    Label1 = new QLabel(tr("Heading"), this);
    BSchrift = new QPushButton(tr("Font ..."), this);
    MUeberschrift = new QPlainTextEdit(this);
    Label2 = new QLabel(tr("Below heading:"), this);
    BAaSchrift = new QPushButton(tr("Font ..."), this);
    MArbeitsanweisung = new QPlainTextEdit(this);
    BOK = new QPushButton(tr("OK"), this);

    for (QPlainTextEdit* memo : {MUeberschrift, MArbeitsanweisung}) {
        memo->setLineWrapMode(QPlainTextEdit::NoWrap); // a memo line is a page line
        memo->setMinimumSize(300, 57);
        memo->setTabChangesFocus(true);
    }
    for (QPushButton* b : {BSchrift, BAaSchrift, BOK})
        b->setAutoDefault(false);

    auto* raster = new QGridLayout;
    raster->addWidget(Label1, 0, 0);
    raster->addWidget(BSchrift, 0, 1, Qt::AlignRight);
    raster->addWidget(MUeberschrift, 1, 0, 1, 2);
    raster->addWidget(Label2, 2, 0);
    raster->addWidget(BAaSchrift, 2, 1, Qt::AlignRight);
    raster->addWidget(MArbeitsanweisung, 3, 0, 1, 2);
    raster->setRowStretch(1, 1);
    raster->setRowStretch(3, 1);

    auto* knopf = new QHBoxLayout;
    knopf->addStretch();
    knopf->addWidget(BOK);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(raster);
    spalte->addLayout(knopf);
    resize(511, 262);

    connect(MUeberschrift, &QPlainTextEdit::textChanged, this, &TFUeberschrift::Geaendert);
    connect(MArbeitsanweisung, &QPlainTextEdit::textChanged, this, &TFUeberschrift::Geaendert);
    connect(BSchrift, &QPushButton::clicked, this, [this] { emit SchriftAngefordert(3); });
    connect(BAaSchrift, &QPushButton::clicked, this, [this] { emit SchriftAngefordert(5); });
    connect(BOK, &QPushButton::clicked, this, &TFUeberschrift::BOKClick);
}

void TFUeberschrift::Zeigen() {
    show();
    raise();
    activateWindow();
}

void TFUeberschrift::BOKClick() {
    emit Geaendert();
    hide();
}

QStringList TFUeberschrift::UeberschriftZeilen() const {
    return Zeilen(MUeberschrift);
}

QStringList TFUeberschrift::ArbeitsanweisungZeilen() const {
    return Zeilen(MArbeitsanweisung);
}

void TFUeberschrift::setUeberschriftZeilen(const QStringList& zeilen) {
    MUeberschrift->setPlainText(zeilen.join(QLatin1Char('\n')));
}

void TFUeberschrift::setArbeitsanweisungZeilen(const QStringList& zeilen) {
    MArbeitsanweisung->setPlainText(zeilen.join(QLatin1Char('\n')));
}
