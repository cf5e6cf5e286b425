// The language a program starts in, and the English catalogue's texts of the three board
// games, which keep their English as it was.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <string>

#include "common/toolkit/qt_language.h"

using namespace kit;

namespace {

// One case: the label for a failure message, the wished languages in order of preference, and the
// language expected.
struct Wahl {
    const char* name;
    QStringList wuensche;
    const char* sprache;
};

TEST(Startsprache, TheFirstDesktopLanguageWithACatalogueNoneGermanAnyOtherEnglish) {
    // German needs no entry here, because it is the language of the source texts. So {"fr", "de",
    // "en_US.UTF-8"} passes over fr and stops at de, while fr_FR.UTF-8 alone finds nothing and
    // ends at en. An empty list or C means de.
    const QStringList kataloge{"en"};
    const Wahl faelle[] = {
        {"nothing set", {}, "de"},
        {"C", {"C"}, "de"},
        {"POSIX", {"POSIX"}, "de"},
        {"C with an encoding", {"C.UTF-8"}, "de"},
        {"German", {"de_DE.UTF-8"}, "de"},
        {"Austrian German", {"de_AT.UTF-8@euro"}, "de"},
        {"English", {"en_US.UTF-8"}, "en"},
        {"British English", {"en_GB"}, "en"},
        {"a language without a catalogue", {"fr_FR.UTF-8"}, "en"},
        {"the first with a catalogue of a list", {"fr", "de", "en_US.UTF-8"}, "de"},
        {"English before German in a list", {"fr", "en", "de"}, "en"},
        {"C after a language", {"en_US.UTF-8", "C"}, "en"},
    };
    for (const Wahl& f : faelle)
        EXPECT_EQ(chooseLanguage(f.wuensche, kataloge), QString::fromLatin1(f.sprache)) << f.name;
}

// Sets the language variables for one test and puts them back as they were.
class Umgebung : public ::testing::Test {
  protected:
    // The order counts: setzen's arguments and the saved values in vorher_ are matched to these
    // names by index.
    static constexpr const char* Namen[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        // An unset variable comes back as a null array, which TearDown uses to tell it from one
        // that had a value.
        for (const char* n : Namen) vorher_.push_back(qgetenv(n));
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(Namen); ++i) {
            if (vorher_[i].isNull())
                qunsetenv(Namen[i]);
            else
                qputenv(Namen[i], vorher_[i]);
        }
        // The language is state of the whole process, so it is worked out again, after the
        // variables are back; otherwise the next test would start in this test's language.
        setUpLanguage();
    }
    // nullptr removes a variable, while "" sets it to an empty value. All four are written on
    // every call, so nothing from the real environment or an earlier call shows through.
    void setzen(const char* language, const char* all, const char* messages, const char* lang) {
        const char* werte[] = {language, all, messages, lang};
        for (std::size_t i = 0; i < std::size(Namen); ++i) {
            if (werte[i])
                qputenv(Namen[i], werte[i]);
            else
                qunsetenv(Namen[i]);
        }
    }

  private:
    std::vector<QByteArray> vorher_;
};

TEST_F(Umgebung, TheDesktopsLanguagesInTheOrderGettextReadsThem) {
    // LANGUAGE is split at the colon and comes first. The empty LC_ALL counts as not set, so
    // LC_MESSAGES supplies the next entry, and LANG is not reached.
    setzen("fr:de", "", "en_GB.UTF-8", "de_DE.UTF-8");
    EXPECT_EQ(desktopLanguages(), (QStringList{"fr", "de", "en_GB.UTF-8"}));
    // A filled LC_ALL hides both LC_MESSAGES and LANG, so the two German values leave no trace in
    // the list.
    setzen(nullptr, "en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8");
    EXPECT_EQ(desktopLanguages(), QStringList{"en_US.UTF-8"});
    setzen(nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(desktopLanguages().isEmpty());
}

// One start: the value of LANG, with nullptr for unset, the language expected, and one text each
// from the program's catalogue and from Qt's.
struct Start {
    const char* lang;
    const char* sprache;
    const char* neu;       // the standard new-game entry
    const char* kopieren;  // Qt's own: a text box's context menu
};

TEST_F(Umgebung, AProgramStartsInTheDesktopsLanguageAndQtsOwnTextsFollow) {
    const Start faelle[] = {
        {"en_US.UTF-8", "en", "&new", "&Copy"}, {"de_DE.UTF-8", "de", "&neu", "&Kopieren"},
        {nullptr, "de", "&neu", "&Kopieren"},   {"C", "de", "&neu", "&Kopieren"},
        {"fr_FR.UTF-8", "en", "&new", "&Copy"},
    };
    for (const Start& f : faelle) {
        // The other three variables are removed because they take precedence over LANG and would
        // decide the language in its place.
        setzen(nullptr, nullptr, nullptr, f.lang);
        setUpLanguage();
        // A std::string must not be built from a null pointer, so the row without LANG gets a
        // label of its own.
        const std::string wo = f.lang ? f.lang : "no language set";
        EXPECT_EQ(startLanguage(), QString::fromLatin1(f.sprache)) << wo;
        EXPECT_EQ(language(), QString::fromLatin1(f.sprache)) << wo;
        // The macro only marks the literal for the translation tools and yields it unchanged; the
        // lookup happens in translated(), at run time.
        EXPECT_EQ(translated(QT_TRANSLATE_NOOP("brenk", "&neu")), QString::fromUtf8(f.neu)) << wo;
        // Qt's source texts are English, so "&Kopieren" appears only if Qt's own German
        // translation is loaded too.
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QString::fromUtf8(f.kopieren))
            << wo;
    }
}

TEST_F(Umgebung, TheSwitchGoesBetweenGermanAndTheStartLanguageAndNamesWhereItGoes) {
    // With no variable set the start language is German, so the switch has no foreign start
    // language to offer and goes to English. The caption is worded in the language now shown:
    // "&englisch" while German is on, "&german" after the switch.
    setzen(nullptr, nullptr, nullptr, nullptr);
    setUpLanguage();
    EXPECT_EQ(switchTarget(), "en");
    EXPECT_EQ(switchCaption(), "&englisch");
    setLanguage(switchTarget());
    EXPECT_EQ(switchTarget(), "de");
    EXPECT_EQ(switchCaption(), "&german");

    // Now the start language is English. The switch leads to German first, and from there back to
    // the language of the start.
    setzen(nullptr, nullptr, nullptr, "en_US.UTF-8");
    setUpLanguage();
    EXPECT_EQ(switchTarget(), "de");
    setLanguage(switchTarget());
    EXPECT_TRUE(languageIsGerman());
    EXPECT_EQ(switchTarget(), "en");
}

TEST(Katalog, ALanguageWithoutACatalogueShowsGerman) {
    // An unknown language is reported by false, and lookups then return the German source text
    // itself.
    EXPECT_FALSE(setLanguage(QStringLiteral("xx")));
    EXPECT_TRUE(languageIsGerman());
    EXPECT_EQ(translated(QT_TRANSLATE_NOOP("brenk", "&neu")), "&neu");
}

// One catalogue entry. zusatz tells apart equal German texts that need different English, and is
// nullptr where there is no such clash.
struct Englisch {
    const char* deutsch;
    const char* zusatz;
    const char* englisch;
};

// The board games' English, as they had it when each text carried both languages.
TEST(Katalog, TheBoardGamesKeepTheirEnglishByteForByte) {
    // The German text and zusatz together form the key: "Sie müssen ziehen" gives "Move the Rilo"
    // with "Rilo" and "Move your stones" without. Spaces count as well, so "Sie haben verloren !"
    // and "Sie haben verloren!" are two keys, though both give "You lost !".
    const Englisch texte[] = {
        {"&Beenden", nullptr, "&exit"},
        {"&Brenk'sche Würfel", nullptr, "&Brenk'ian Dice"},
        {"&Geld", nullptr, "&Money"},
        {"&Optionen", nullptr, "&options"},
        {"&Randlos", nullptr, "&borderless"},
        {"&Regeln", nullptr, "&rules"},
        {"&Spiel", nullptr, "&game"},
        {"&Spiel-Regeln", nullptr, "&game-rules"},
        {"&Statistik", nullptr, "&statistics"},
        {"&T-Aufstellung", nullptr, "&T-Setting up"},
        {"&Y-Aufstellung", nullptr, "&Y-Setting up"},
        {"&deutsch", nullptr, "&german"},
        {"&löschen", nullptr, "&Clear"},
        {"&neu", nullptr, "&new"},
        {"Blau gesamt", nullptr, "blue total"},
        {"Brenk'sche Würfel", nullptr, "Brenk'ian Dice"},
        {"Einsatz", nullptr, "bet"},
        {"Einsatz zu hoch!!!", nullptr, "Einsatz zu hoch!!!"},
        {"Erster Zug", nullptr, "first draw"},
        {"Gesamt-Anzahl", nullptr, "total games"},
        {"Ist Ihr Kredit erschöpft, dann...", nullptr, "If your credit is empty, then..."},
        {"Klicken", nullptr, "click"},
        {"Kredit", nullptr, "credit"},
        {"Löschen", nullptr, "clear"},
        {"Mit der linken Maustaste erhöhen Sie den Einsatz um 10", nullptr,
         "With the left Mouse-Click you raise the bet with 10"},
        {"Mit der rechten Maustaste verringern Sie den Einsatz um 10", nullptr,
         "With the right Mouse-Click you minus the bet with 10"},
        {"Nur wenn Sie einen Einsatz geben, Spielen Sie mit!", nullptr,
         "Only, if you give a bet, you can play this game!"},
        {"Prozent", nullptr, "percent"},
        {"Punkte", nullptr, "points"},
        {"Regeln", nullptr, "rules"},
        {"Reihe %1, Spalte %2: %3", nullptr, "row %1, column %2: %3"},
        {"Rot gesamt", nullptr, "red total"},
        {"Sie haben gewonnen", nullptr, "You win"},
        {"Sie haben verloren !", nullptr, "You lost !"},
        {"Sie haben verloren!", nullptr, "You lost !"},
        {"Sie müssen ziehen", "Rilo", "Move the Rilo"},
        {"Sie müssen ziehen", nullptr, "Move your stones"},
        {"Spiele", nullptr, "total"},
        {"Statistik", nullptr, "statistics"},
        {"Würfeln", nullptr, "Throw Dice"},
        {"Würfeln Sie endlich", nullptr, "Play dice"},
        {"Zweiter Zug", nullptr, "second draw"},
        {"blauer Stein", nullptr, "blue stone"},
        {"gewonnen", nullptr, "won"},
        {"gewonnene Partien", nullptr, "won games"},
        {"leer", nullptr, "empty"},
        {"remis", nullptr, "remis"},
        {"roter Stein", nullptr, "red stone"},
        {"unendschieden!", nullptr, "remis!"},
        {"verloren", nullptr, "lost"},
        {"verlorene Partien", nullptr, "lost games"},
    };
    // Stops the test here if English cannot be loaded, rather than reporting a mismatch for row
    // after row.
    ASSERT_TRUE(setLanguage(QStringLiteral("en")));
    for (const Englisch& t : texte)
        EXPECT_EQ(translated(Katalogtext{t.deutsch, t.zusatz}), QString::fromUtf8(t.englisch))
            << t.deutsch;
    // This test has no fixture to restore the language, so it goes back to German itself for the
    // tests that run after it in the same process.
    setLanguage(QStringLiteral("de"));
}

}  // namespace
