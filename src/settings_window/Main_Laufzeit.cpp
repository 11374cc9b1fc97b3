// SPDX-License-Identifier: GPL-3.0-or-later
// The control arrays built at run time: the operand-kind matrix with its header buttons, the
// place-value boxes, the two times tables and the sixteen written-form intervals.

#include "Aufbauhilfen.h"
#include "Intervallregeln.h"
#include "Main.h"
#include "SecureStrtoInt.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace aufbau;

namespace {

// Place-value kinds: ones, tens, tens and ones, ...
const char* const ArtName[8] = {"",
                                QT_TRANSLATE_NOOP("TMainForm", "O"),
                                QT_TRANSLATE_NOOP("TMainForm", "T"),
                                QT_TRANSLATE_NOOP("TMainForm", "TO"),
                                QT_TRANSLATE_NOOP("TMainForm", "H"),
                                QT_TRANSLATE_NOOP("TMainForm", "HO"),
                                QT_TRANSLATE_NOOP("TMainForm", "HT"),
                                QT_TRANSLATE_NOOP("TMainForm", "HTO")};
// The places of a number, ones first.
const char* const StelleName[8] = {"",
                                   QT_TRANSLATE_NOOP("TMainForm", "ones"),
                                   QT_TRANSLATE_NOOP("TMainForm", "tens"),
                                   QT_TRANSLATE_NOOP("TMainForm", "hundreds"),
                                   QT_TRANSLATE_NOOP("TMainForm", "thousands"),
                                   QT_TRANSLATE_NOOP("TMainForm", "ten thousands"),
                                   QT_TRANSLATE_NOOP("TMainForm", "hundred thousands"),
                                   QT_TRANSLATE_NOOP("TMainForm", "millions")};
const char* const ArtBeispiel[8] = {"", "3", "20", "23", "300", "304", "340", "365"};

QString Indiziert(const char* name, std::initializer_list<int> indizes) {
    QString s = QString::fromLatin1(name);
    for (int i : indizes)
        s += QStringLiteral("[%1]").arg(i);
    return s;
}

QPushButton* ArtKnopf(QWidget* eltern, const char* name, int art, int tag) {
    auto* b = new QPushButton(QCoreApplication::translate("TMainForm", ArtName[art]), eltern);
    b->setObjectName(Indiziert(name, {art}));
    b->setProperty("Tag", tag);
    b->setAutoDefault(false);
    b->setFixedHeight(20);
    b->setMinimumWidth(34);
    b->setMaximumWidth(40);
    return b;
}

QString Art(int art) {
    return QCoreApplication::translate("TMainForm", ArtName[art]);
}

QGridLayout* Raster(QWidget* gb, const char* name) {
    return gb->findChild<QGridLayout*>(QString::fromLatin1(name));
}

} // namespace

void TMainForm::LaufzeitelementeBauen() {
    QGroupBox* sr = GBSpezielleRechnungen;
    QGridLayout* matrix = Raster(sr, "Matrix");
    for (int i = 1; i <= 7; ++i) {
        // The header buttons switch a whole column or row of combinations.
        BOperandenartOp1[i] = ArtKnopf(sr, "BOperandenartOp1", i, i);
        BOperandenartOp1[i]->setAccessibleName(tr("all of %1 + ...").arg(Art(i)));
        matrix->addWidget(BOperandenartOp1[i], 0, i, Qt::AlignHCenter);
        BOperandenartOp2[i] = ArtKnopf(sr, "BOperandenartOp2", i, i + 100);
        BOperandenartOp2[i]->setAccessibleName(tr("all of ... + %1").arg(Art(i)));
        matrix->addWidget(BOperandenartOp2[i], i, 8);
        for (int k = 1; k <= i; ++k) {
            auto* cb = new QCheckBox(sr);
            cb->setObjectName(Indiziert("CBOperandenkombination", {i, k}));
            cb->setAccessibleName(Art(i) + QStringLiteral(" + ") + Art(k));
            cb->setToolTip(tr("e.g. ") + QString::fromLatin1(ArtBeispiel[i]) +
                           QStringLiteral(" + ") + QString::fromLatin1(ArtBeispiel[k]));
            CBOperandenkombination[i][k] = cb;
            matrix->addWidget(cb, k, i, Qt::AlignHCenter);
        }
    }

    QGroupBox* ops[3] = {nullptr, GBOp1, GBOp2};
    const QString operanden[3] = {QString(), tr("first operand"), tr("second operand")};
    const QString regeln[3] = {QString(), tr("may include"), tr("has to include")};
    for (int j = 1; j <= 2; ++j)
        for (int r = 1; r <= 2; ++r)
            for (int p = 1; p <= 7; ++p) {
                auto* cb = new QCheckBox(ops[j]);
                cb->setObjectName(Indiziert("CBStellenwert", {j, r, p}));
                cb->setAccessibleName(
                    tr("%1, %2, %3")
                        .arg(operanden[j], QCoreApplication::translate("TMainForm", StelleName[p]),
                             regeln[r]));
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
            cb->setAccessibleName(tr("times table of %1").arg(n));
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
    const QString zahlen[4] = {tr("multiplicand"), tr("multiplier"), tr("dividend"), tr("divisor")};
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
        Benennen(e, ud,
                 tr("%1, %2, %3")
                     .arg(zahlen[(t - 1) / 4], nullen ? tr("zeroes") : tr("digits"),
                          q % 2 == 0 ? tr("from") : tr("up to")));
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
    using W = TAufgabenwahl;
    for (int i = 1; i <= 7; ++i) {
        // Column i toggles by the state of its first box, row k by its box in the last column
        // (which holds every row); boxes that cannot be used keep their state.
        connect(BOperandenartOp1[i], &QPushButton::clicked, this, [this, i] {
            Aendern([this, i](W& w) {
                const bool s = w.CBOperandenkombination[i][1];
                for (int k = 1; k <= i; ++k)
                    if (Ergebnis().Aktiv.CBOperandenkombination[i][k])
                        w.CBOperandenkombination[i][k] = !s;
            });
        });
        connect(BOperandenartOp2[i], &QPushButton::clicked, this, [this, k = i] {
            Aendern([this, k](W& w) {
                const bool s = w.CBOperandenkombination[7][k];
                for (int i = k; i <= 7; ++i)
                    if (Ergebnis().Aktiv.CBOperandenkombination[i][k])
                        w.CBOperandenkombination[i][k] = !s;
            });
        });
        for (int k = 1; k <= i; ++k)
            connect(CBOperandenkombination[i][k], &QCheckBox::toggled, this, [this, i, k](bool an) {
                Aendern([=](W& w) { w.CBOperandenkombination[i][k] = an; });
            });
    }
    for (int j = 1; j <= 2; ++j)
        for (int r = 1; r <= 2; ++r)
            for (int p = 1; p <= 7; ++p)
                connect(CBStellenwert[j][r][p], &QCheckBox::toggled, this,
                        [this, j, r, p](bool an) {
                            Aendern([=](W& w) { w.CBStellenwert[j][r][p] = an; });
                        });
    for (int n = 1; n <= 20; ++n) {
        connect(CBMalReihe[n], &QCheckBox::toggled, this,
                [this, n](bool an) { Aendern([=](W& w) { w.CBMalReihe[n] = an; }); });
        connect(CBGeteiltReihe[n], &QCheckBox::toggled, this,
                [this, n](bool an) { Aendern([=](W& w) { w.CBGeteiltReihe[n] = an; }); });
    }
    // A block of ten rows all takes the opposite of its first row's state.
    const struct {
        QPushButton* knopf;
        std::array<bool, 21> W::*reihen;
        int erste;
    } bloecke[] = {{BMult1bis10, &W::CBMalReihe, 1},
                   {BMult11bis20, &W::CBMalReihe, 11},
                   {Button1, &W::CBGeteiltReihe, 1},
                   {Button2, &W::CBGeteiltReihe, 11}};
    for (const auto& b : bloecke)
        connect(b.knopf, &QPushButton::clicked, this, [this, reihen = b.reihen, erste = b.erste] {
            Aendern([=](W& w) {
                const bool s = (w.*reihen)[erste];
                for (int n = erste; n < erste + 10; ++n)
                    (w.*reihen)[n] = !s;
            });
        });
    for (int t = 1; t <= 16; ++t) {
        // A typed count from 1 to 7 moves the up-down (held in its range); then the group is
        // made consistent and the edit shows the position again.
        connect(EStellenIntervall[t], &QLineEdit::textChanged, this,
                [this, t](const QString& text) {
                    if (!anzeigend_)
                        stellenGetippt_ = true;
                    Aendern([t, v = SecureStrtoInt(text.toStdString(), 10)](W& w) {
                        if (v >= 1 && v <= 7)
                            w.UDStellenIntervall[t] =
                                std::clamp(v, IntervallMinimum(t), IntervallMaximum(t));
                        IntervalleAbgleichen(w.UDStellenIntervall, t);
                    });
                });
        connect(UDStellenIntervall[t], &TPfeilpaar::Click, this, [this, t] {
            Aendern([this, t](W& w) {
                w.UDStellenIntervall[t] = UDStellenIntervall[t]->Position();
                IntervalleAbgleichen(w.UDStellenIntervall, t);
            });
        });
    }
}
