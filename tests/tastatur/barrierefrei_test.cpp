#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "alle_fenster.h"
#include "brett_tastatur.h"
#include "brettfenster.h"
#include "canvas.h"
#include "clock.h"
#include "common/regeln/text.h"
#include "common/toolkit/qtext.h"
#include "flatbutton.h"
#include "modal_closer.h"
#include "screen_reader.h"
#include "scripted_random.h"
#include "two_languages.h"

namespace {

using namespace kit;

struct Environment {
    QTemporaryDir dir;
    ScriptedRandom random;
    FakeClock clock;
};

struct Name {
    const char* control;
    Both text;
};

// What a game's controls are called beyond their captions, by the game's name; every other
// game of the registry is checked without.
struct Names {
    const char* game;
    std::vector<Name> names;
};

const Names KnownNames[] = {
    {"Rilo",
     {{"cmd_Wuerfeln", {"Würfeln", "Throw Dice"}},
      {"Bild", {"Reihe 9, Spalte 5: Rilo", "row 9, column 5: Rilo"}}}},
    {"Kastun",
     {{"cmd_Wuerfeln", {"Würfeln", "Throw Dice"}},
      {"Bild", {"Reihe 9, Spalte 1: leer", "row 9, column 1: empty"}}}},
    {"Murrin",
     {{"cmd_Wuerfeln", {"Würfeln", "Throw Dice"}},
      {"Bild", {"Reihe 9, Spalte 1: leer", "row 9, column 1: empty"}},
      {"lbl_Murrin", {"Rot gesamt", "red total"}},
      {"lbl_Stein_Anz", {"Blau gesamt", "blue total"}},
      {"lbl_Punkte", {"Punkte", "points"}}}},
};

std::vector<Name> known_names(const spiele::Fenster& f) {
    for (const Names& n : KnownNames)
        if (std::string(n.game) == f.beschreibung->kennung.name) return n.names;
    return {};
}

// The games with a board window and a language switch.
std::vector<spiele::Fenster> boards() {
    std::vector<spiele::Fenster> v;
    for (const spiele::Fenster& f : spiele::fenster) {
        Environment e;
        std::unique_ptr<Form> w = f.machen({e.random, e.clock, e.dir.path()});
        if (dynamic_cast<Brettfenster*>(w.get())) v.push_back(f);
    }
    return v;
}

TEST(AccessibleNamesTable, NamesOnlyGamesOfTheRegistry) {
    for (const Names& n : KnownNames) {
        bool found = false;
        for (const spiele::Fenster& f : boards())
            found = found || std::string(n.game) == f.beschreibung->kennung.name;
        EXPECT_TRUE(found) << n.game;
    }
}

class AccessibleNames : public ::testing::TestWithParam<spiele::Fenster> {};

// A screen reader hears the language the window shows, the board's name included, and
// Qt's own texts (a text box's context menu) switch with the captions.
TEST_P(AccessibleNames, FollowTheLanguageSwitchBothWays) {
    Environment e;
    std::unique_ptr<Form> w = GetParam().machen({e.random, e.clock, e.dir.path()});
    auto* f = dynamic_cast<Brettfenster*>(w.get());
    ASSERT_NE(f, nullptr);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    const auto names = [&](bool deutsch) {
        // Every button is named by its caption as it stands, in this window and its own.
        for (const QAbstractButton* b : f->findChildren<QAbstractButton*>()) {
            if (b->text().isEmpty() || b->objectName().startsWith("qt_")) continue;
            EXPECT_EQ(b->accessibleName().toStdString(),
                      QString(b->text()).remove(QLatin1Char('&')).toStdString())
                << b->objectName().toStdString();
        }
        if (f->regelfenster()) {
            EXPECT_EQ(f->regelfenster()->findChild<QWidget*>("txt_Regeln")->accessibleName(),
                      (Both{"Regeln", "rules"}.in(deutsch)));
        }
        for (const Name& n : known_names(GetParam())) {
            auto* w = f->findChild<QWidget*>(n.control);
            ASSERT_NE(w, nullptr) << n.control;
            // The board is heard by the field the cursor stands on.
            const QString name =
                std::string_view(n.control) == "Bild" ? cursorFieldName(*w) : w->accessibleName();
            EXPECT_EQ(name, n.text.in(deutsch)) << n.control;
        }
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"),
                  (Both{"&Kopieren", "&Copy"}.in(deutsch)));
    };
    // The shared windows, made once, follow too.
    {
        ModalCloser modal;
        for (const char* command : {"mnu_Regeln", "mnu_Geld", "mnu_BrenkWuerfel"})
            f->befehl(command)->trigger();
    }
    ASSERT_NE(f->regelfenster(), nullptr);
    ASSERT_NE(f->geldfenster(), nullptr);
    names(true);
    f->sprache_wechseln();
    names(false);
    f->sprache_wechseln();
    names(true);
}

INSTANTIATE_TEST_SUITE_P(Boards, AccessibleNames, ::testing::ValuesIn(boards()),
                         [](const auto& info) { return spiele::testname(info.param); });

// What a listener hears of each piece, in the language shown: the name of the field the
// arrow keys reached, with the piece.
TEST(BoardName, CallsEachPieceByItsNameInBothLanguages) {
    std::size_t pieces = 0;
    for (const tastatur::BoardCase& c : tastatur::boardCases())
        for (const tastatur::BoardCase::Piece& p : c.pieces) {
            ++pieces;
            Environment e;
            tastatur::Board b = c.open(e.random, e.clock, e.dir.path());
            auto* f = dynamic_cast<Brettfenster*>(b.window.get());
            ASSERT_NE(f, nullptr) << c.name;
            f->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
            for (const bool deutsch : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + " " + p.what +
                             (deutsch ? " German" : " English"));
                // The switch starts a new game on an empty board.
                f->sprache_wechseln();
                ASSERT_EQ(kit::languageIsGerman(), deutsch);
                const Qt::Key key = p.place(*f);
                f->cursor().zuruecksetzen();
                f->findChild<QWidget*>("Bild")->setFocus(Qt::TabFocusReason);
                QTest::keyClick(f->findChild<QWidget*>("Bild"), key);
                EXPECT_EQ(cursorFieldName(*f->findChild<QWidget*>("Bild")), p.name.in(deutsch));
            }
        }
    EXPECT_GE(pieces, 6u) << "the boards' pieces, each on its own";
}

}  // namespace
