// SPDX-License-Identifier: GPL-3.0-or-later
// Messages made in standard-library code reach the user translated as a whole, with their
// numbers and names put back where the translation wants them.

#include "Dateimeldungen.h"
#include "Meldungen.h"
#include "Uebersetzbar.h"
#include "Uebersetzt.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

namespace {

// A translator from a table, so that the test needs no translation file.
class TTabelle : public QTranslator {
public:
    std::map<std::string, QString> Eintraege; // "context|source" -> translation
    QString translate(const char* kontext, const char* quelle, const char*, int) const override {
        const auto it = Eintraege.find(std::string(kontext) + '|' + quelle);
        return it == Eintraege.end() ? QString() : it->second;
    }
    bool isEmpty() const override { return false; }
};

class UebersetztTest : public ::testing::Test {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&tabelle); }
    void TearDown() override { QCoreApplication::removeTranslator(&tabelle); }
    TTabelle tabelle;
};

TEST(Einsetzen, FillsPlacesInAnyOrderAndKeepsTheRest) {
    EXPECT_EQ(Einsetzen("%2 before %1", {"a", "b"}), "b before a");
    EXPECT_EQ(Einsetzen("100% of %1, %3", {"x"}), "100% of x, %3");
    EXPECT_EQ(Einsetzen("%1", {"%2"}), "%2");
    EXPECT_EQ(Einsetzen(Meldungen::KeinSummand, {"17"}), "Couldn't find addend for 17.");
}

TEST_F(UebersetztTest, TranslatesWholeTextsAndFilledTemplates) {
    tabelle.Eintraege["Generator|Discarded."] = QStringLiteral("Verworfen.");
    tabelle.Eintraege[std::string("Generator|") + Meldungen::ZahlenZuGross] =
        QStringLiteral("Zu groß: %4 = %1 %2 %3");
    tabelle.Eintraege["K|Only \"%1\" after \"%2\"."] = QStringLiteral("Nach „%2“ nur „%1“.");
    const std::array<const char*, 1> vorlagen = {"Only \"%1\" after \"%2\"."};
    struct Fall {
        const char* kontext;
        std::string text;
        std::span<const char* const> vorlagen;
        QString erwartet;
    } faelle[] = {
        {"Generator", "Discarded.", Meldungen::Vorlagen, QStringLiteral("Verworfen.")},
        {"Generator", Einsetzen(Meldungen::ZahlenZuGross, {"99999", "x", "99999", "9999800001"}),
         Meldungen::Vorlagen, QStringLiteral("Zu groß: 9999800001 = 99999 x 99999")},
        // A part that itself looks like a place or holds the template's own words.
        {"K", "Only \"%2\" after \"a\" after \"b\".", vorlagen,
         QStringLiteral("Nach „a\" after \"b“ nur „%2“.")},
        // Without a translation, or matching no template, the English text stays.
        {"Generator", Einsetzen(Meldungen::KeinSummand, {"5"}), Meldungen::Vorlagen,
         QStringLiteral("Couldn't find addend for 5.")},
        {"K", "Something else.", vorlagen, QStringLiteral("Something else.")},
        {"K", "Grüße \"ä\"", {}, QStringLiteral("Grüße \"ä\"")},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Uebersetzt(f.kontext, f.text, f.vorlagen), f.erwartet) << f.text;
}

// Messages of the file codec: the sentence of a failed write and the reason inside it are
// translated each, whatever the file name holds; read errors as whole templates.
TEST_F(UebersetztTest, FileMessagesTranslateTheSentenceAndItsReason) {
    const auto eintrag = [&](const char* englisch, const char* deutsch) {
        tabelle.Eintraege[std::string("Datei|") + englisch] = QString::fromUtf8(deutsch);
    };
    eintrag(Dateimeldungen::Speichern.Datei, "„%1“ nicht gespeichert: %2.");
    eintrag(Dateimeldungen::Speichern.Standardausgabe, "Standardausgabe: %1.");
    eintrag(Dateimeldungen::SchreibenFehlgeschlagen, "Schreiben misslungen (%1)");
    eintrag(Dateimeldungen::Ordner, "ein Ordner");
    eintrag(Dateimeldungen::Ganzzahlbereich, "%1 ist zu groß.");
    const auto speichern = [](const std::string& pfad, const std::string& grund) {
        return Einsetzen(Dateimeldungen::Speichern.Datei, {pfad, grund});
    };
    const std::string schreiben = Einsetzen(Dateimeldungen::SchreibenFehlgeschlagen, {"Disk full"});
    struct Fall {
        std::string text;
        QString erwartet;
    } faelle[] = {
        {speichern("/a/b.zkb", schreiben),
         QStringLiteral("„/a/b.zkb“ nicht gespeichert: Schreiben misslungen (Disk full).")},
        {speichern("x\": writing failed (y.zkb", schreiben),
         QStringLiteral("„x\": writing failed (y.zkb“ nicht gespeichert: Schreiben misslungen "
                        "(Disk full).")},
        {speichern("%2.zkb", Dateimeldungen::Ordner),
         QStringLiteral("„%2.zkb“ nicht gespeichert: ein Ordner.")},
        {Einsetzen(Dateimeldungen::Speichern.Standardausgabe, {schreiben}),
         QStringLiteral("Standardausgabe: Schreiben misslungen (Disk full).")},
        // A reason from outside is the user's already; a reason without a translation stays.
        {speichern("b.zkb", "schon übersetzt"),
         QStringLiteral("„b.zkb“ nicht gespeichert: schon übersetzt.")},
        {speichern("b.zkb", Einsetzen(Dateimeldungen::NichtZuErsetzen, {"Busy"})),
         QStringLiteral("„b.zkb“ nicht gespeichert: cannot replace the file (Busy).")},
        {Einsetzen(Dateimeldungen::Ganzzahlbereich, {"\"99999999999\""}),
         QStringLiteral("\"99999999999\" ist zu groß.")},
        {"Something else.", QStringLiteral("Something else.")},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(DateimeldungUebersetzt(f.text), f.erwartet) << f.text;
}

} // namespace
