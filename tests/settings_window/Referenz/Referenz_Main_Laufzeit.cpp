// The control arrays built at run time: the operand-kind matrix with its header buttons, the
// place-value boxes, the two times tables and the sixteen written-form intervals.

#include "Aufbauhilfen.h"
#include "Intervallregeln.h"
#include "Referenz_Main.h"
#include "SecureStrtoInt.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

// The settings window as it was before it became a view of a settings value: the reference
// the differential test compares the view with.
namespace referenz {

using namespace aufbau;

namespace {

const char* const ArtName[8] = {"", "O", "T", "TO", "H", "HO", "HT", "HTO"};
const char* const ArtBeispiel[8] = {"", "3", "20", "23", "300", "304", "340", "365"};

QString Indiziert(const char* name, std::initializer_list<int> indizes) {
    QString s = QString::fromLatin1(name);
    for (int i : indizes)
        s += QStringLiteral("[%1]").arg(i);
    return s;
}

QPushButton* ArtKnopf(QWidget* eltern, const char* name, int art, int tag) {
    auto* b = new QPushButton(QString::fromLatin1(ArtName[art]), eltern);
    b->setObjectName(Indiziert(name, {art}));
    b->setProperty("Tag", tag);
    b->setAutoDefault(false);
    b->setFixedHeight(20);
    b->setMinimumWidth(34);
    b->setMaximumWidth(40);
    return b;
}

QGridLayout* Raster(QWidget* gb, const char* name) {
    return gb->findChild<QGridLayout*>(QString::fromLatin1(name));
}

} // namespace

void TMainForm::LaufzeitelementeBauen() {
    QGroupBox* sr = GBSpezielleRechnungen;
    QGridLayout* matrix = Raster(sr, "Matrix");
    for (int i = 1; i <= 7; ++i) {
        BOperandenartOp1[i] = ArtKnopf(sr, "BOperandenartOp1", i, i);
        matrix->addWidget(BOperandenartOp1[i], 0, i, Qt::AlignHCenter);
        BOperandenartOp2[i] = ArtKnopf(sr, "BOperandenartOp2", i, i + 100);
        matrix->addWidget(BOperandenartOp2[i], i, 8);
        for (int k = 1; k <= i; ++k) {
            auto* cb = new QCheckBox(sr);
            cb->setObjectName(Indiziert("CBOperandenkombination", {i, k}));
            cb->setToolTip(QStringLiteral("e.g. ") + QString::fromLatin1(ArtBeispiel[i]) +
                           QStringLiteral(" + ") + QString::fromLatin1(ArtBeispiel[k]));
            CBOperandenkombination[i][k] = cb;
            matrix->addWidget(cb, k, i, Qt::AlignHCenter);
        }
    }

    QGroupBox* ops[3] = {nullptr, GBOp1, GBOp2};
    for (int j = 1; j <= 2; ++j)
        for (int r = 1; r <= 2; ++r)
            for (int p = 1; p <= 7; ++p) {
                auto* cb = new QCheckBox(ops[j]);
                cb->setObjectName(Indiziert("CBStellenwert", {j, r, p}));
                CBStellenwert[j][r][p] = cb;
                // Millions at the left, ones at the right, under their column heads.
                Raster(ops[j], "Stellen")->addWidget(cb, r, 8 - p, Qt::AlignHCenter);
            }

    QGridLayout* mal = Raster(GBMultWelcheEinmalEins, "Reihen");
    QGridLayout* geteilt = Raster(GBDivWelcheEinmaleins, "Reihen");
    for (int n = 1; n <= 20; ++n) {
        auto neu = [n](QGroupBox* gb, const char* name, QGridLayout* raster) {
            auto* cb = new QCheckBox(QString::number(n), gb);
            cb->setObjectName(Indiziert(name, {n}));
            cb->setProperty("Tag", n);
            raster->addWidget(cb, (n - 1) / 5, (n - 1) % 5);
            return cb;
        };
        CBMalReihe[n] = neu(GBMultWelcheEinmalEins, "CBMalReihe", mal);
        CBGeteiltReihe[n] = neu(GBDivWelcheEinmaleins, "CBGeteiltReihe", geteilt);
    }
    for (int n = 1; n <= 10; ++n)
        CBMalReihe[n]->setChecked(true);

    QGroupBox* gruppen[4] = {GBZahlenraumFaktor1, GBZahlenraumFaktor2, GBDividendZahlenraum,
                             GBDivisorZahlenraum};
    for (int t = 1; t <= 16; ++t) {
        QGroupBox* gb = gruppen[(t - 1) / 4];
        const int q = (t - 1) % 4;
        const bool nullen = q >= 2;
        auto* e = new QLineEdit(gb);
        e->setObjectName(Indiziert("EStellenIntervall", {t}));
        e->setProperty("Tag", t);
        e->setFixedWidth(26);
        auto* ud = new TPfeilpaar(nullen ? 0 : 1, nullen ? 6 : 7, nullen ? 0 : 1, gb);
        ud->setObjectName(Indiziert("UDStellenIntervall", {t}));
        ud->setProperty("Tag", t);
        e->setText(QString::number(ud->Position()));
        EStellenIntervall[t] = e;
        UDStellenIntervall[t] = ud;
        QGridLayout* raster = Raster(gb, "Intervalle");
        const int zeile = nullen ? 1 : 0;
        const int spalte = (q % 2 == 0) ? 1 : 4;
        raster->addWidget(e, zeile, spalte);
        raster->addWidget(ud, zeile, spalte + 1);
    }
}

void TMainForm::LaufzeitHandlerVerbinden() {
    for (int i = 1; i <= 7; ++i) {
        for (QPushButton* b : {BOperandenartOp1[i], BOperandenartOp2[i]})
            connect(b, &QPushButton::clicked, this, [this, b] { OperandenartButtonClick(Tag(b)); });
        for (int k = 1; k <= i; ++k)
            connect(CBOperandenkombination[i][k], &QCheckBox::toggled, this,
                    [this] { LogikCheck(); });
    }
    for (int j = 1; j <= 2; ++j)
        for (int r = 1; r <= 2; ++r)
            for (int p = 1; p <= 7; ++p)
                connect(CBStellenwert[j][r][p], &QCheckBox::toggled, this,
                        [this] { LogikCheck(); });
    for (int n = 1; n <= 20; ++n)
        for (QCheckBox* cb : {CBMalReihe[n], CBGeteiltReihe[n]})
            connect(cb, &QCheckBox::toggled, this, [this] { LogikCheck(); });
    connect(BMult1bis10, &QPushButton::clicked, this, [this] { ReihenUmschalten(CBMalReihe, 1); });
    connect(BMult11bis20, &QPushButton::clicked, this,
            [this] { ReihenUmschalten(CBMalReihe, 11); });
    connect(Button1, &QPushButton::clicked, this, [this] { ReihenUmschalten(CBGeteiltReihe, 1); });
    connect(Button2, &QPushButton::clicked, this, [this] { ReihenUmschalten(CBGeteiltReihe, 11); });
    for (int t = 1; t <= 16; ++t) {
        connect(EStellenIntervall[t], &QLineEdit::textChanged, this,
                [this, t] { IntervallEditChange(t); });
        connect(UDStellenIntervall[t], &TPfeilpaar::Click, this,
                [this, t] { IntervallUDClick(t); });
    }
}

void TMainForm::OperandenartButtonClick(int tag) {
    if (tag < 100) {
        const int i = tag;
        const bool s = CBOperandenkombination[i][1]->isChecked();
        for (int k = 1; k <= i; ++k)
            if (CBOperandenkombination[i][k]->isEnabled())
                CBOperandenkombination[i][k]->setChecked(!s);
    } else {
        const int k = tag - 100;
        // The row's box in the last column decides, as that column holds every row.
        const bool s = CBOperandenkombination[7][k]->isChecked();
        for (int i = k; i <= 7; ++i)
            if (CBOperandenkombination[i][k]->isEnabled())
                CBOperandenkombination[i][k]->setChecked(!s);
    }
    LogikCheck();
}

void TMainForm::ReihenUmschalten(QCheckBox* const* reihen, int erste) {
    PruefungAktiv = false;
    const bool s = reihen[erste]->isChecked();
    for (int n = erste; n < erste + 10; ++n)
        reihen[n]->setChecked(!s);
    PruefungAktiv = true;
    LogikCheck();
}

void TMainForm::IntervallEditChange(int t) {
    const std::int32_t v = SecureStrtoInt(EStellenIntervall[t]->text().toStdString(), 10);
    if (v >= 1 && v <= 7)
        UDStellenIntervall[t]->SetzePosition(v);
    IntervallAbgleichen(t);
    LogikCheck();
}

void TMainForm::IntervallUDClick(int t) {
    IntervallAbgleichen(t);
    LogikCheck();
    EStellenIntervall[t]->setText(QString::number(UDStellenIntervall[t]->Position()));
}

void TMainForm::IntervallAbgleichen(int t) {
    TIntervallPositionen pos{};
    for (int i = 1; i <= 16; ++i)
        pos[i] = UDStellenIntervall[i]->Position();
    IntervalleAbgleichen(pos, t);
    for (int i = 1; i <= 16; ++i)
        UDStellenIntervall[i]->SetzePosition(pos[i]);
}

} // namespace referenz
