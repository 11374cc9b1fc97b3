// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateizugriff.h"
#include "Seitendatei.h"
#include "seite_fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using SeitendateiTest = SeiteTest;

// Covers the way between a laid-out page and a worksheet file: taking the rows out of the page,
// loading rows into one, reading a file from disk and refusing one that is too large to save. The
// page tests queue problems with Menge and call Anordnen(true) first, so that there are rows to
// compare or to load over. The reading test writes real files and checks status, data and message
// of each result together.
TEST_F(SeitendateiTest, TheBlockHoldsEveryRowAndProblemThePageHolds) {
    Menge(Verschiedene(200));
    seite->Anordnen(true);
    const TSeitenInhalt inhalt = SeitenInhalt(*seite);
    ASSERT_EQ(inhalt.Zeilen.size(), seite->Zeilen.size());
    for (std::size_t r = 0; r < inhalt.Zeilen.size(); ++r) {
        ASSERT_EQ(inhalt.Zeilen[r].size(), seite->Zeilen[r]->Aufgabenliste.size());
        for (std::size_t k = 0; k < inhalt.Zeilen[r].size(); ++k)
            EXPECT_EQ(inhalt.Zeilen[r][k], seite->Zeilen[r]->Aufgabenliste[k]->Daten);
    }
}

// A file row may hold more problems than the page's row has objects; a layout older than the
// digit maps keeps the maps of the objects there are and reads the rest as they are.
TEST_F(SeitendateiTest, OldLayoutsKeepTheDigitMapsOfTheProblemsThereAre) {
    Menge(Verschiedene(200));
    seite->Anordnen(true);
    ASSERT_FALSE(seite->Zeilen.empty());
    // Leaves two objects against the six problems of the file row below, so only places 0 and 1
    // have a digit map to keep.
    seite->Zeilen[0]->Aufgabenliste.resize(2);
    seite->Zeilen[0]->Aufgabenliste[0]->Daten.Ziffernwahl[1] = 2;
    TSeitenInhalt inhalt;
    inhalt.MitZiffernwahl = false;
    inhalt.Zeilen = {Verschiedene(6, 500)};
    // The fixture's seite is null after this move; the page is reached through s from here on.
    std::unique_ptr<TSeite> s = std::move(seite);
    SeiteLaden(s, generator, blatt, TSeitenwahl{}, inhalt);
    ASSERT_GE(s->Zeilen[0]->Aufgabenliste.size(), 3u);
    EXPECT_EQ(s->Zeilen[0]->Aufgabenliste[0]->Daten.Operand1, 500);
    // Place 0 now mixes both sources: operand 500 comes from the file row, digit map entry 2 from
    // the object that stood there.
    EXPECT_EQ(s->Zeilen[0]->Aufgabenliste[0]->Daten.Ziffernwahl[1], 2);
    EXPECT_EQ(s->Zeilen[0]->Aufgabenliste[2]->Daten.Operand1, 502);
}

TEST_F(SeitendateiTest, ReadingSaysWhatIsWrongBeforeAnythingChanges) {
    QTemporaryDir ordner;
    // Writes the bytes unchanged and returns the path. The QFile closes when the lambda returns,
    // so the content is on disk before ArbeitsblattLesen opens it.
    const auto datei = [&](const char* name, const std::string& inhalt) {
        const QString pfad = ordner.filePath(QString::fromLatin1(name));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt.data(), static_cast<qint64>(inhalt.size()));
        return pfad;
    };
    TArbeitsblattDatei gut;
    gut.Hauptfenster = DateiAusSeitenwahl(TSeitenwahl{}).Hauptfenster;
    // Each faulty sheet is a copy of the good one with one setting spoilt, so the message can only
    // come from that setting.
    TArbeitsblattDatei rand = gut;
    rand.Hauptfenster.RandWerte[2] = 9;
    TArbeitsblattDatei bereich = gut;
    bereich.Einstellungen.RBManuelleEingabe = true;
    bereich.Einstellungen.EZahlenraumbis = "zehn";
    const struct {
        QString Name;
        TArbeitsblattGelesen::TStatus Status;
        const char* Enthaelt;
    } faelle[] = {
        {datei("gut.zkb", serialize(gut)), TArbeitsblattGelesen::Erledigt, ""},
        {ordner.filePath("fehlt.zkb"), TArbeitsblattGelesen::NichtLesbar, "there is no such file"},
        {datei("kaputt.zkb", "[Ziffernkorb 3.2]\n true x"), TArbeitsblattGelesen::Fehlerhaft,
         "it is not a worksheet this program can read. Line 2"},
        {datei("rand.zkb", serialize(rand)), TArbeitsblattGelesen::Fehlerhaft,
         "the right margin of 9 cm lies outside 0 to 8 cm."},
        {datei("bereich.zkb", serialize(bereich)), TArbeitsblattGelesen::Fehlerhaft,
         "\"zehn\" for \"other:\" is not a whole number"},
    };
    for (const auto& f : faelle) {
        const TArbeitsblattGelesen g = ArbeitsblattLesen(f.Name, blatt, TSeitenwahl{});
        EXPECT_EQ(g.Status, f.Status) << f.Name.toStdString();
        // Data is present exactly when the status is Erledigt; a failed read hands over nothing
        // half filled.
        EXPECT_EQ(g.Datei.has_value(), f.Status == TArbeitsblattGelesen::Erledigt);
        EXPECT_TRUE(g.Fehler.contains(QString::fromUtf8(f.Enthaelt))) << g.Fehler.toStdString();
        if (f.Status != TArbeitsblattGelesen::Erledigt) {
            EXPECT_TRUE(g.Fehler.contains(f.Name)) << g.Fehler.toStdString();
        }
    }
}

TEST(Seitendatei, AWorksheetTooLargeToOpenAgainIsNotSaved) {
    // The limit itself still passes: no value means no objection, and one byte more yields the
    // message.
    EXPECT_FALSE(ZuGross("a.zkb", GroessteArbeitsblattdatei));
    const std::optional<QString> f = ZuGross("a.zkb", GroessteArbeitsblattdatei + 1);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->contains("Could not save \"a.zkb\"")) << f->toStdString();
}

} // namespace
