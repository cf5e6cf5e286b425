#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "alle_fenster.h"
#include "brett_tastatur.h"
#include "canvas.h"
#include "clock.h"
#include "feldcursor.h"
#include "modal_closer.h"
#include "scripted_random.h"

namespace tastatur {

namespace {
std::vector<BoardCase>& registry() {
    static std::vector<BoardCase> cases;
    return cases;
}
}  // namespace

BoardRegistration::BoardRegistration(BoardCase c) {
    registry().push_back(std::move(c));
}

std::vector<BoardCase> boardCases() {
    std::vector<BoardCase> v = registry();
    std::sort(v.begin(), v.end(),
              [](const BoardCase& a, const BoardCase& b) { return std::string(a.name) < b.name; });
    return v;
}

std::function<void(ScriptedRandom&, int)> mixed(Throws t) {
    return [t](ScriptedRandom& r, int round) {
        const auto& w = t[static_cast<std::size_t>(round) % t.size()];
        r.pushGemischt(w[0], w[1], w[2]);
    };
}
std::function<void(ScriptedRandom&, int)> ordered(Throws t) {
    return [t](ScriptedRandom& r, int round) {
        const auto& w = t[static_cast<std::size_t>(round) % t.size()];
        r.pushGeordnet(w[0], w[1], w[2]);
    };
}

std::vector<int> all_grid_fields() {
    std::vector<int> v;
    for (int z = 9; z >= 1; --z)
        for (int c = 1; c <= 9; ++c) v.push_back(kit::Cursorraster::nummer({z, c}));
    return v;
}

void PrintTo(const BoardCase& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace tastatur

namespace {

using namespace kit;
using namespace tastatur;

std::string labels(const QWidget& w) {
    std::string s;
    for (const QLabel* l : w.findChildren<QLabel*>())
        s += l->objectName().toStdString() + "=" + l->text().toStdString() + ";";
    return s;
}

void show(QWidget& w) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
}

// The arrow keys, one field at a time, to a field of a grid board.
void arrows_to(Board& b, int field) {
    for (int i = 0; i < 40 && b.cursor->feld() != field; ++i) {
        const Brettfeld is = Cursorraster::feld(b.cursor->feld());
        const Brettfeld want = Cursorraster::feld(field);
        const Qt::Key k = want.zeile < is.zeile     ? Qt::Key_Up
                          : want.zeile > is.zeile   ? Qt::Key_Down
                          : want.spalte < is.spalte ? Qt::Key_Left
                                                    : Qt::Key_Right;
        QTest::keyClick(b.picture, k);
    }
    ASSERT_EQ(b.cursor->feld(), field);
}

class BoardByKeyboard : public ::testing::TestWithParam<BoardCase> {};

// Tab from wherever the focus is until it reaches `target`; the window's chain must get there.
void tab_to(QWidget& window, QWidget* target) {
    for (int i = 0; i < 4 && QApplication::focusWidget() != target; ++i) {
        QWidget* at = QApplication::focusWidget();
        QTest::keyClick(at ? at : &window, Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), target);
}

// Two windows with the same forced throws: one played with the mouse, one with the keyboard alone
// (Tab to the button and Return, Tab to the board, the cursor keys and Return or Space).
// After every throw and every press on a field both stand exactly alike.
TEST_P(BoardByKeyboard, KeysLeaveTheGameExactlyAsTheEquivalentClicks) {
    const BoardCase& c = GetParam();
    QTemporaryDir dir_mouse, dir_keys;
    ScriptedRandom r_mouse, r_keys;
    FakeClock clock_mouse, clock_keys;
    ModalCloser modal;
    Board mouse = c.open(r_mouse, clock_mouse, dir_mouse.path());
    Board keys = c.open(r_keys, clock_keys, dir_keys.path());
    if (!keys.key_to) keys.key_to = [&keys](int field) { arrows_to(keys, field); };
    show(*mouse.window);
    show(*keys.window);

    const auto same = [&](const std::string& after) {
        ASSERT_EQ(keys.pieces() + labels(*keys.window), mouse.pieces() + labels(*mouse.window))
            << after;
    };
    int moved = 0;
    for (int round = 0; round < 4; ++round) {
        if (round == 0 || c.throw_every_round) {
            c.force(r_mouse, round);
            c.force(r_keys, round);
            QTest::mouseClick(mouse.button, Qt::LeftButton);
            QApplication::setActiveWindow(keys.window.get());
            tab_to(*keys.window, keys.button);
            QTest::keyClick(keys.button, Qt::Key_Return);
            same("a throw in round " + std::to_string(round));
        }
        for (int m = 0; m < c.moves_per_round; ++m) {
            for (std::size_t i = 0; i < c.fields.size(); ++i) {
                const int field = c.fields[i];
                const std::string before = mouse.pieces();
                QTest::mouseClick(mouse.picture, Qt::LeftButton, {}, mouse.centre(field));
                QApplication::setActiveWindow(keys.window.get());
                tab_to(*keys.window, keys.picture);
                keys.key_to(field);
                QTest::keyClick(keys.picture, i % 2 ? Qt::Key_Space : Qt::Key_Return);
                same("a press on field " + std::to_string(field));
                if (mouse.pieces() != before) {
                    ++moved;
                    break;
                }
            }
        }
    }
    // The keys did play: the player's pieces moved.
    EXPECT_GT(moved, 2);
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardByKeyboard, ::testing::ValuesIn(boardCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The cursor starts where a player looks first, goes no further than the edge, shows only
// while the board has the focus and leaves no trace when the focus goes.
TEST(BoardCursor, StartsOnItsFieldStopsAtTheEdgeAndLeavesNoTrace) {
    for (const BoardCase& c : boardCases()) {
        if (c.cursor_start < 0) continue;
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ScriptedRandom r;
        FakeClock clock;
        Board b = c.open(r, clock, dir.path());
        show(*b.window);
        b.button->setFocus();
        const QImage without = b.window->grab().toImage();
        b.picture->setFocus();
        EXPECT_TRUE(b.cursor->sichtbar());
        EXPECT_EQ(b.cursor->feld(), c.cursor_start);
        EXPECT_NE(b.window->grab().toImage(), without);
        for (const auto& [key, field] : c.walk) {
            QTest::keyClick(b.picture, key);
            EXPECT_EQ(b.cursor->feld(), field) << QKeySequence(key).toString().toStdString();
        }
        b.button->setFocus();
        EXPECT_FALSE(b.cursor->sichtbar());
        EXPECT_EQ(b.window->grab().toImage(), without);
    }
}

// A board game that forgets its case is not played by keyboard at all.
TEST(BoardCursor, EveryBoardOfTheRegistryHasItsCase) {
    for (const spiele::Fenster& f : spiele::fenster) {
        QTemporaryDir dir;
        ScriptedRandom r;
        FakeClock clock;
        std::unique_ptr<Form> w = f.machen({r, clock, dir.path()});
        if (!dynamic_cast<Brettfenster*>(w.get())) continue;
        bool found = false;
        for (const BoardCase& c : boardCases()) found = found || spiele::testname(f) == c.name;
        EXPECT_TRUE(found) << spiele::testname(f);
    }
}

}  // namespace
