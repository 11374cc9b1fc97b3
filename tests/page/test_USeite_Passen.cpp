// SPDX-License-Identifier: GPL-3.0-or-later
// What does not fit on the paper: groups' captions wider than the type area, groups on paper
// too small for them, and pages too narrow for a single problem. Each page is printed to PDF
// and read back.
#include "seite_fixture.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Rounding of font sizes to device pixels and of the PDF's coordinates.
constexpr double Toleranz = 0.01;

bool Ueberlappen(const Wort& a, const Wort& b) {
    return std::min(a.x2, b.x2) - std::max(a.x, b.x) > Toleranz &&
           std::min(a.y2, b.y2) - std::max(a.y, b.y) > Toleranz;
}

// One group of a test page: its caption, its wanted rows (0: the rest) and its problems.
struct Gruppe {
    QString beschriftung;
    int zeilen;
    std::vector<TGSAufgabe> aufgaben;
};

// Wide additions, narrow multiplications, divisions.
std::vector<TGSAufgabe> Breite(int n) {
    std::vector<TGSAufgabe> v;
    for (int k = 0; k < n; ++k)
        v.push_back(Aufgabe(100000 + k, 200000));
    return v;
}
std::vector<TGSAufgabe> Mal(int n) {
    std::vector<TGSAufgabe> v;
    for (int k = 0; k < n; ++k)
        v.push_back(Aufgabe(11 + k, 3, TRechenart::Mal));
    return v;
}
std::vector<TGSAufgabe> Geteilt(int n) {
    std::vector<TGSAufgabe> v;
    for (int k = 0; k < n; ++k)
        v.push_back(Aufgabe(84 + 4 * k, 4, TRechenart::Geteilt));
    return v;
}

class PassenTest : public SeiteTest {
protected:
    void Papier(QPageSize::PageSizeId groesse) {
        drucker.setPageLayout(
            QPageLayout(QPageSize(groesse), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        blatt.DruckerSetzen(&drucker);
        blatt.PapierMessen(800, 600);
    }

    // A new page of these groups, each with a generator of its own.
    void Gruppen(const std::vector<Gruppe>& gruppen) {
        seite = std::make_unique<TSeite>(generator, blatt);
        seite->GruppenzahlSetzen(gruppen.size());
        generatoren.clear();
        for (std::size_t k = 0; k < gruppen.size(); ++k) {
            TGSAufgabengenerator* g = &generator;
            if (k > 0)
                g = generatoren.emplace_back(std::make_unique<TGSAufgabengenerator>()).get();
            Menge(*g, gruppen[k].aufgaben);
            seite->Gruppen[k].Generator = g;
            seite->Gruppen[k].Beschriftung = gruppen[k].beschriftung;
            seite->Gruppen[k].Zeilenwunsch = gruppen[k].zeilen;
        }
    }

    // The captions and rows of the shown groups, top to bottom, as the layout places them; each
    // begins at or below the end of the one before, the first below the heading.
    void NichtsUebereinander() {
        const TSeite& s = *seite;
        double ende = s.RandOben + s.Kopfhoehe;
        for (std::size_t k = 0; k < s.Gruppen.size(); ++k) {
            const TSeitengruppe& g = s.Gruppen[k];
            if (g.Zeilenzahl == 0) {
                EXPECT_TRUE(g.BeschriftungGesetzt.isEmpty()) << "group " << k + 1;
                continue;
            }
            EXPECT_GE(g.Oben, ende - 1e-9) << "caption of group " << k + 1;
            ende = g.Oben + g.Beschriftungshoehe;
            for (int i = 0; i < g.Zeilenzahl; ++i) {
                const double oben =
                    g.Oben + g.Beschriftungshoehe + i * (g.Zeilenhoehe + s.Zeilenluecke);
                EXPECT_GE(oben, ende - 1e-9) << "row " << i + 1 << " of group " << k + 1;
                ende = oben + g.Zeilenhoehe;
            }
        }
    }

    std::vector<std::unique_ptr<TGSAufgabengenerator>> generatoren;
};

// The words of the page's PDF: no two overlap.
void WoerterGetrennt(const PdfSeite& pdf) {
    for (std::size_t i = 0; i < pdf.woerter.size(); ++i)
        for (std::size_t k = i + 1; k < pdf.woerter.size(); ++k)
            EXPECT_FALSE(Ueberlappen(pdf.woerter[i], pdf.woerter[k]))
                << pdf.woerter[i].text.toStdString() << " on " << pdf.woerter[k].text.toStdString();
}

// A caption wider than the type area is wrapped into it like a heading line, at its left, and
// its height counts every piece; the rows begin below it, and the layout says which group's
// caption it wrapped.
TEST_F(PassenTest, GroupCaptionsWiderThanTheTypeAreaAreWrappedIntoIt) {
    const QString satz = QStringLiteral(
        "2. Rechne jede Aufgabe im Kopf und schreibe das Ergebnis auf die Linie daneben.");
    Gruppen({{"1. Rechne.", 2, Mal(40)}, {satz, 2, Mal(40)}, {QString(70, u'W'), 0, Geteilt(200)}});
    seite->RandLinks = 2;
    seite->RandRechts = 8;
    seite->Anordnen(true);
    const TSeite& s = *seite;
    ASSERT_EQ(s.Hinweise.size(), 2) << s.Hinweise.join(u'\n').toStdString();
    EXPECT_TRUE(s.Hinweise[0].startsWith(QStringLiteral("The caption of group 2, \"2. Rechne")))
        << s.Hinweise[0].toStdString();
    EXPECT_TRUE(s.Hinweise[1].startsWith(QStringLiteral("The caption of group 3, \"WWW")))
        << s.Hinweise[1].toStdString();
    EXPECT_EQ(s.Gruppen[0].BeschriftungGesetzt, QStringList{"1. Rechne."});
    blatt.MessSchriftSetzen(s.SchriftAnweisung, s.GroesseAnweisung);
    const double zeile = 1.1 * blatt.TextHoehe("Mg");
    for (const TSeitengruppe& g : s.Gruppen) {
        EXPECT_NEAR(g.Beschriftungshoehe,
                    g.BeschriftungGesetzt.size() * zeile + blatt.TextHoehe("m") / 2, 1e-9);
        ASSERT_GE(g.Zeilenzahl, 1);
    }
    EXPECT_GT(s.Gruppen[1].BeschriftungGesetzt.size(), 1);
    EXPECT_GT(s.Gruppen[2].BeschriftungGesetzt.size(), 1);
    NichtsUebereinander();

    const PdfSeite pdf = PdfLesen(blatt, *seite);
    WoerterGetrennt(pdf);
    const double links = s.RandLinks, rechts = links + s.Satzbreite;
    for (std::size_t k = 0; k < s.Gruppen.size(); ++k) {
        const TSeitengruppe& g = s.Gruppen[k];
        const double oben = g.Oben, unten = g.Oben + g.Beschriftungshoehe;
        // The caption's ink lies within the type area, its words in order at its left.
        for (const Glyphe& gl : pdf.glyphen)
            if (gl.y >= oben - Toleranz && gl.y2 <= unten + Toleranz) {
                EXPECT_GE(gl.x, links - Toleranz) << "group " << k + 1;
                EXPECT_LE(gl.x2, rechts + Toleranz) << "group " << k + 1;
            }
        std::vector<Wort> woerter;
        for (const Wort& w : pdf.woerter)
            if (w.y >= oben - Toleranz && w.y2 <= unten + Toleranz)
                woerter.push_back(w);
        std::stable_sort(woerter.begin(), woerter.end(), [](const Wort& a, const Wort& b) {
            return a.y + 0.1 < b.y || (std::abs(a.y - b.y) <= 0.1 && a.x < b.x);
        });
        QString gelesen;
        for (const Wort& w : woerter)
            gelesen += w.text;
        EXPECT_EQ(gelesen, QString(g.Beschriftung).remove(u' ')) << "group " << k + 1;
        if (!woerter.empty()) {
            EXPECT_NEAR(woerter.front().x, links, 0.05);
        }
    }
}

// Groups on paper too small for them. A maximised page shows of each group the caption and the
// rows that fit with the minimum spacing and leaves off the rest, saying so; the first row of
// the page always stays. Preferred counts are laid out as chosen at the minimum spacing and
// the rows outside the paper are counted. Nothing stands on anything else either way.
TEST_F(PassenTest, GroupsOnSmallPaperNeverOverlap) {
    const QStringList langeUeberschrift{"Plus,", "minus,", "mal und", "geteilt"};
    const struct {
        const char* fall;
        QPageSize::PageSizeId papier;
        bool fest;
        QStringList ueberschrift;
        std::vector<int> zeilen;
        std::vector<int> erwartet; // rows shown of each group; -1: at least one
        bool nummeriert;
    } faelle[] = {
        {"A4", QPageSize::A4, false, {"Rechnen"}, {3, 3, 0}, {3, 3, -1}, false},
        {"A6, the last group left off",
         QPageSize::A6,
         false,
         langeUeberschrift,
         {3, 3, 0},
         {3, -1, 0},
         true},
        {"A7, only the first group",
         QPageSize::A7,
         false,
         langeUeberschrift,
         {3, 3, 0},
         {1, 0, 0},
         false},
        {"A7, the middle group cut",
         QPageSize::A7,
         false,
         {"Rechnen"},
         {1, 5, 0},
         {1, -1, 0},
         true},
        {"A7, preferred counts",
         QPageSize::A7,
         true,
         langeUeberschrift,
         {3, 3, 0},
         {3, 3, 4},
         false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Papier(f.papier);
        Gruppen({{"1. Rechne mal.", f.zeilen[0], Mal(100)},
                 {"2. Rechne auch.", f.zeilen[1], Mal(100)},
                 {"3. Teile.", f.zeilen[2], Geteilt(200)}});
        seite->Ueberschrift = f.ueberschrift;
        seite->MitNummerierung = f.nummeriert;
        if (f.fest)
            Fest(10, 2);
        seite->Anordnen(true);
        const TSeite& s = *seite;
        QStringList erwartet;
        for (std::size_t k = 0; k < s.Gruppen.size(); ++k) {
            const TSeitengruppe& g = s.Gruppen[k];
            if (f.erwartet[k] < 0) {
                EXPECT_GE(g.Zeilenzahl, 1) << "group " << k + 1;
            } else {
                EXPECT_EQ(g.Zeilenzahl, f.erwartet[k]) << "group " << k + 1;
            }
            if (f.fest)
                continue;
            if (g.Zeilenzahl == 0)
                erwartet << QStringLiteral("Group %1 does not fit on the paper; it is left off.")
                                .arg(k + 1);
            else if (f.zeilen[k] > 0 && g.Zeilenzahl < f.zeilen[k])
                erwartet << QStringLiteral("Only %1 of the %2 rows of group %3 fit on the paper; "
                                           "the others are left off.")
                                .arg(g.Zeilenzahl)
                                .arg(f.zeilen[k])
                                .arg(k + 1);
        }
        NichtsUebereinander();
        const PdfSeite pdf = PdfLesen(blatt, *seite);
        WoerterGetrennt(pdf);
        if (f.fest) {
            EXPECT_DOUBLE_EQ(s.Zeilenluecke, s.Zeilenabstand);
            ASSERT_FALSE(s.Hinweise.isEmpty());
            EXPECT_TRUE(s.Hinweise.back().startsWith(
                QStringLiteral("The page does not fit on the paper: ")))
                << s.Hinweise.back().toStdString();
            EXPECT_TRUE(s.Hinweise.back().contains(QStringLiteral(" of the 10 rows and ")))
                << s.Hinweise.back().toStdString();
            continue;
        }
        // Everything shown lies on the paper: the page's notes are only those of what was
        // left off (and of the heading wrapped).
        QStringList hinweise = s.Hinweise;
        hinweise.removeIf([](const QString& h) { return h.startsWith(u"Line "); });
        EXPECT_EQ(hinweise, erwartet);
        for (const Glyphe& g : pdf.glyphen) {
            EXPECT_GE(g.x, -Toleranz);
            EXPECT_GE(g.y, -Toleranz);
            EXPECT_LE(g.x2, blatt.PapierBreite + Toleranz);
            EXPECT_LE(g.y2, blatt.PapierHoehe + Toleranz);
        }
        // The rows that fit end above the bottom margin, but for the page's first row.
        for (const TSeite::TGezeigteZeile& z : s.GezeigteZeilen())
            if (z.Zeile != s.Gruppen[0].Zeilen[0].get() && z.Spalten > 0) {
                EXPECT_LE(z.Zeile->Aufgabenliste[0]->Unten, s.RandOben + s.Satzhoehe + 1e-9);
            }
        // Each shown group's caption is printed, each left off one is not.
        for (const TSeitengruppe& g : s.Gruppen) {
            const QString erstes = g.Beschriftung.section(u' ', -1);
            const bool gedruckt = std::any_of(pdf.woerter.begin(), pdf.woerter.end(),
                                              [&](const Wort& w) { return w.text == erstes; });
            EXPECT_EQ(gedruckt, g.Zeilenzahl > 0) << g.Beschriftung.toStdString();
        }
    }
}

// A maximised page, or a group of it, too narrow for a single problem shows none of its
// problems and says so, with the width the problems need and the width there is; a preferred
// count shows its columns and counts those outside the paper instead.
TEST_F(PassenTest, APageWithoutAColumnSaysWhatDoesNotFit) {
    const QRegularExpression ganzeSeite(
        QStringLiteral("^No problem fits between the margins, so the page shows none: the "
                       "problems need (\\S+) cm, the space between the margins is only (\\S+) cm."
                       "$"));
    const QRegularExpression gruppe(
        QStringLiteral("^No problem of group 2 fits between the margins, so the group shows "
                       "none: its problems need (\\S+) cm, the space between the margins is only "
                       "(\\S+) cm.$"));
    const struct {
        const char* fall;
        bool gruppen, loesungen, nummeriert, fest;
    } faelle[] = {
        {"a page", false, false, false, false},
        {"with the results column", false, true, false, false},
        {"numbered", false, false, true, false},
        {"a group", true, false, false, false},
        {"a preferred count", false, false, false, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Papier(QPageSize::A7);
        if (f.gruppen) {
            Gruppen(
                {{"1. Rechne.", 2, Mal(40)}, {"2. Addiere.", 2, Breite(40)}, {{}, 0, Mal(100)}});
        } else {
            seite = std::make_unique<TSeite>(generator, blatt);
            Menge(Breite(100));
        }
        seite->Ueberschrift = QStringList{"Rechnen"};
        seite->MitLoesungsspalte = f.loesungen;
        seite->MitNummerierung = f.nummeriert;
        if (f.fest)
            Fest(2, 2);
        seite->Anordnen(true);
        const TSeite& s = *seite;
        const PdfSeite pdf = PdfLesen(blatt, *seite);
        if (f.fest) {
            EXPECT_EQ(s.Spaltenzahl, 2);
            ASSERT_EQ(s.Hinweise.size(), 1);
            EXPECT_TRUE(s.Hinweise[0].startsWith(QStringLiteral("The page does not fit on")))
                << s.Hinweise[0].toStdString();
            continue;
        }
        // Beside it, a group's page tells only of the rows and groups left off.
        const QRegularExpression& muster = f.gruppen ? gruppe : ganzeSeite;
        const QStringList gefunden = s.Hinweise.filter(muster);
        ASSERT_EQ(gefunden.size(), 1) << s.Hinweise.join(u'\n').toStdString();
        if (!f.gruppen) {
            EXPECT_EQ(s.Hinweise.size(), 1) << s.Hinweise.join(u'\n').toStdString();
        }
        const auto treffer = muster.match(gefunden[0]);
        bool ok1 = false, ok2 = false;
        const double noetig = QLocale::system().toDouble(treffer.captured(1), &ok1);
        const double da = QLocale::system().toDouble(treffer.captured(2), &ok2);
        ASSERT_TRUE(ok1 && ok2);
        EXPECT_NEAR(da, s.Satzbreite, 0.005);
        EXPECT_GT(noetig, da);
        // None of the wide problems is printed; the other groups' are.
        int gleich = 0;
        for (const Wort& w : pdf.woerter) {
            EXPECT_FALSE(w.text.startsWith(u"100") || w.text == u"200") << w.text.toStdString();
            gleich += w.text == u'=';
        }
        EXPECT_EQ(gleich > 0, f.gruppen);
    }
}

} // namespace
