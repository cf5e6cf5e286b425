#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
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
#include "screen_reader.h"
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

// A board of 3 x 3 fields of 30 pixels on a plain window, which writes down every field the
// cursor presses.
struct ProbeBoard {
    QWidget window;
    QWidget* board = new QWidget(&window);
    QPushButton* button = new QPushButton("x", &window);
    std::vector<int> pressed;
    Feldcursor* cursor = nullptr;

    ProbeBoard() {
        window.resize(200, 100);
        board->setGeometry(0, 0, 90, 90);
        button->move(120, 0);
        const Cursorraster grid{1, 3, 1, 3};
        cursor =
            new Feldcursor(*board,
                           {.ziel = [grid](int field, int key) { return grid.ziel(field, key); },
                            .umriss =
                                [](int field) {
                                    const Brettfeld f = Cursorraster::feld(field);
                                    return QRect((f.spalte - 1) * 30, (f.zeile - 1) * 30, 30, 30);
                                },
                            .waehlen = [this](int field) { pressed.push_back(field); },
                            .name = [](int field) { return QString::number(field); },
                            .felder = [grid] { return grid.felder(); }},
                           [] {
                               return Cursorraster::nummer({3, 1});
                           });
    }
    // A key event as the window system delivers it; true if the board took it.
    bool send(QEvent::Type type, int key, Qt::KeyboardModifiers mods = {}, bool repeat = false) {
        QKeyEvent e(type, key, mods, QString(), repeat);
        QApplication::sendEvent(board, &e);
        return e.isAccepted();
    }
    // A key held down: the first press, `repeats` pairs of repeated release and press, the
    // release.
    void hold(int key, int repeats) {
        send(QEvent::KeyPress, key);
        for (int i = 0; i < repeats; ++i) {
            send(QEvent::KeyRelease, key, {}, true);
            send(QEvent::KeyPress, key, {}, true);
        }
        send(QEvent::KeyRelease, key);
    }
};

// A held key repeats: an arrow walks one field a repeat, as a player holding it expects, but a
// held Enter or Space presses once, not a stone a repeat. With Ctrl, Alt or Meta an arrow or
// Enter is the window's shortcut, never the plain key; the keypad's keys are the plain ones.
TEST(BoardCursor, HeldKeysAndModifiersActAsThePlayerMeansThem) {
    ProbeBoard b;
    show(b.window);
    b.board->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(b.cursor->sichtbar());

    b.hold(Qt::Key_Up, 1);
    EXPECT_EQ(b.cursor->feld(), 101) << "two steps up from row 3";
    for (int key : {Qt::Key_Return, Qt::Key_Space}) {
        b.hold(key, 3);
        EXPECT_EQ(b.pressed, std::vector<int>{101}) << QKeySequence(key).toString().toStdString();
        b.pressed.clear();
    }

    for (Qt::KeyboardModifier mod : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        for (int key :
             {Qt::Key_Right, Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            EXPECT_FALSE(b.send(QEvent::KeyPress, key, mod)) << "the window gets it";
            b.send(QEvent::KeyRelease, key, mod);
        }
    }
    EXPECT_EQ(b.cursor->feld(), 101);
    EXPECT_TRUE(b.pressed.empty());

    EXPECT_TRUE(b.send(QEvent::KeyPress, Qt::Key_Right, Qt::KeypadModifier));
    EXPECT_EQ(b.cursor->feld(), 102);
    b.send(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(b.pressed, std::vector<int>{102});
}

// Handed the focus by a game after a click, the board shows no cursor; the player's first
// key shows it where it stands and does no more.
TEST(BoardCursor, FocusHandedOverAfterAClickShowsTheCursorOnlyAtTheFirstKey) {
    ProbeBoard b;
    show(b.window);
    b.button->setFocus();
    b.cursor->fokus_geben(false);
    ASSERT_TRUE(b.board->hasFocus());
    EXPECT_FALSE(b.cursor->sichtbar());
    b.cursor->aktualisieren();
    EXPECT_FALSE(b.cursor->sichtbar()) << "the board's change shows no cursor";
    b.send(QEvent::KeyPress, Qt::Key_Return);
    EXPECT_TRUE(b.cursor->sichtbar());
    EXPECT_TRUE(b.pressed.empty());
    b.send(QEvent::KeyPress, Qt::Key_Return);
    EXPECT_EQ(b.pressed, std::vector<int>{301});

    // Tab away and back: by the keyboard, with the cursor.
    b.button->setFocus(Qt::TabFocusReason);
    b.cursor->fokus_geben(false);
    b.button->setFocus(Qt::TabFocusReason);
    b.board->setFocus(Qt::BacktabFocusReason);
    EXPECT_TRUE(b.cursor->sichtbar());
    b.cursor->fokus_geben(true);
    EXPECT_TRUE(b.cursor->sichtbar());
}

// Every new game puts the cursor back on its start field, outline and name included, also
// while the board has the focus.
TEST(BoardCursor, ANewGameTakesTheCursorBackToItsStartField) {
    for (const BoardCase& k : boardCases()) {
        if (k.cursor_start < 0) continue;
        SCOPED_TRACE(k.name);
        const BoardCase* c = &k;
        const auto new_game = [](QWidget& w) {
            // The board menu's entry, or the standard key where the game has no such menu.
            if (auto* b = dynamic_cast<Brettfenster*>(&w))
                b->befehl("mnu_neu")->trigger();
            else
                QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
        };
        QTemporaryDir dir;
        ScriptedRandom r;
        FakeClock clock;
        ModalCloser modal;
        Board b = c->open(r, clock, dir.path());
        if (!b.key_to) b.key_to = [&b](int field) { arrows_to(b, field); };
        show(*b.window);
        b.picture->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(b.cursor->feld(), c->cursor_start);
        const QString start_name = cursorFieldName(*b.picture);
        // The last field the keys probe, which is no start field.
        const int away = c->fields[c->fields.size() - 1];
        b.key_to(away);
        ASSERT_NE(b.cursor->feld(), c->cursor_start);
        c->force(r, 0);
        new_game(*b.window);
        EXPECT_EQ(b.cursor->feld(), c->cursor_start);
        EXPECT_EQ(cursorFieldName(*b.picture), start_name);
        const QWidget* outline = b.picture->findChild<QWidget*>("Feldcursor");
        ASSERT_NE(outline, nullptr);
        EXPECT_TRUE(outline->isVisible());
        EXPECT_TRUE(outline->geometry().contains(b.centre(c->cursor_start)));
    }
}

}  // namespace
