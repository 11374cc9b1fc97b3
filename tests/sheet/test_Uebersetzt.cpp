// SPDX-License-Identifier: GPL-3.0-or-later
// Messages made in standard-library code reach the user translated as a whole, with their
// numbers and names put back where the translation wants them.

#include "Dateimeldungen.h"
#include "Meldungen.h"
#include "Uebersetzt.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Dateimeldungen::Dateimeldung;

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
    void SetUp() override {
        QCoreApplication::installTranslator(&tabelle);
        const auto eintrag = [&](const char* kontext, const char* englisch, const char* deutsch) {
            tabelle.Eintraege[std::string(kontext) + '|' + englisch] = QString::fromUtf8(deutsch);
        };
        eintrag("Generator", "Discarded.", "Verworfen.");
        eintrag("Generator", Meldungen::ZahlenZuGross, "Zu groß: %4 = %1 %2 %3");
        eintrag("K", "Only \"%1\" after \"%2\".", "Nach „%2“ nur „%1“.");
        eintrag("K", "%1 and %2", "%2 und %1");
        eintrag("Datei", Dateimeldungen::Speichern.Datei, "„%1“ nicht gespeichert: %2.");
        eintrag("Datei", Dateimeldungen::Speichern.Standardausgabe, "Standardausgabe: %1.");
        eintrag("Datei", Dateimeldungen::SchreibenFehlgeschlagen, "Schreiben misslungen (%1)");
        eintrag("Datei", Dateimeldungen::Ordner, "ein Ordner");
        eintrag("Datei", Dateimeldungen::Ganzzahlbereich, "%1 ist zu groß.");
    }
    void TearDown() override { QCoreApplication::removeTranslator(&tabelle); }
    TTabelle tabelle;
};

// The template is translated and then filled: a part never changes the template it stands in,
// whatever it holds, and a message inside another is translated too.
TEST_F(UebersetztTest, TranslatesTheTemplateAndThenFillsItsParts) {
    const auto speichern = [](const std::string& pfad, const TMeldung& grund) {
        return Dateimeldung(Dateimeldungen::Speichern.Datei, {pfad, grund});
    };
    const TMeldung schreiben =
        Dateimeldung(Dateimeldungen::SchreibenFehlgeschlagen, {std::string("Disk full")});
    const struct Fall {
        TMeldung meldung;
        QString erwartet;
    } faelle[] = {
        {TMeldung("Generator", "Discarded."), QStringLiteral("Verworfen.")},
        {TMeldung("Generator", Meldungen::ZahlenZuGross,
                  {std::string("99999"), std::string("x"), std::string("99999"),
                   std::string("9999800001")}),
         QStringLiteral("Zu groß: 9999800001 = 99999 x 99999")},
        // Parts that look like a place or hold the template's own words.
        {TMeldung("K", "Only \"%1\" after \"%2\".",
                  {std::string("%2"), std::string("a\" after \"b")}),
         QStringLiteral("Nach „a\" after \"b“ nur „%2“.")},
        {TMeldung("K", "Only \"%1\" after \"%2\".",
                  {std::string("p\" after \"q"), std::string("after \"r")}),
         QStringLiteral("Nach „after \"r“ nur „p\" after \"q“.")},
        // A place without a part stays.
        {TMeldung("K", "%1 and %2", {std::string("x")}), QStringLiteral("%2 und x")},
        // Without a translation the English template is filled.
        {TMeldung("Generator", Meldungen::KeinSummand, {std::string("5")}),
         QStringLiteral("Couldn't find addend for 5.")},
        {TMeldung(std::string("Grüße \"ä\"")), QStringLiteral("Grüße \"ä\"")},
        {TMeldung(), QString()},
        // A failed write: the sentence and the reason inside it, each translated.
        {speichern("/a/b.zkb", schreiben),
         QStringLiteral("„/a/b.zkb“ nicht gespeichert: Schreiben misslungen (Disk full).")},
        {speichern("x\": writing failed (y.zkb", schreiben),
         QStringLiteral("„x\": writing failed (y.zkb“ nicht gespeichert: Schreiben misslungen "
                        "(Disk full).")},
        {speichern("%2.zkb", Dateimeldung(Dateimeldungen::Ordner)),
         QStringLiteral("„%2.zkb“ nicht gespeichert: ein Ordner.")},
        {Dateimeldung(Dateimeldungen::Speichern.Standardausgabe, {schreiben}),
         QStringLiteral("Standardausgabe: Schreiben misslungen (Disk full).")},
        // A reason already in the user's language stays; one without a translation is English.
        {speichern("b.zkb", std::string("schon übersetzt")),
         QStringLiteral("„b.zkb“ nicht gespeichert: schon übersetzt.")},
        {speichern("b.zkb", Dateimeldung(Dateimeldungen::NichtZuErsetzen, {std::string("Busy")})),
         QStringLiteral("„b.zkb“ nicht gespeichert: cannot replace the file (Busy).")},
        {Dateimeldung(Dateimeldungen::Ganzzahlbereich, {std::string("\"99999999999\"")}),
         QStringLiteral("\"99999999999\" ist zu groß.")},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Uebersetzt(f.meldung), f.erwartet) << f.meldung.Englisch();
}

// Without a translator the message is its English sentence, exactly.
TEST(Uebersetzt, WithoutATranslationGivesTheEnglishSentence) {
    const TMeldung m = Dateimeldung(
        Dateimeldungen::Speichern.Datei,
        {std::string("q.zkb\" follows \"r.zkb"),
         Dateimeldung(Dateimeldungen::NichtZuOeffnen, {std::string("Permission denied")})});
    EXPECT_EQ(Uebersetzt(m), QString::fromStdString(m.Englisch()));
    EXPECT_EQ(m.Englisch(), "Could not save \"q.zkb\" follows \"r.zkb\": cannot open it for "
                            "writing (Permission denied).");
}

} // namespace
