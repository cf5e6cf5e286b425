#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "canvas.h"
#include "clock.h"
#include "feldcursor.h"
#include "frm_Kastun.h"
#include "frm_Murrin.h"
#include "frm_Rilo.h"
#include "frm_ZANTOR_Solo.h"
#include "modal_closer.h"
#include "scripted_random.h"

namespace {

using namespace kit;

// Closes every window that opens modally (the statistics at a game's end) once it runs.
// One game window as the test plays it.
struct Board {
    std::unique_ptr<QWidget> window;
    QWidget* picture = nullptr;
    QPushButton* button = nullptr;
    Feldcursor* cursor = nullptr;
    std::function<std::string()> pieces;  // what stands on the board and whose turn it is
    std::function<QPoint(int field)> centre;
    std::function<void(int field)> key_to;  // the keys that bring the cursor to a field
};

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

template <class F>
Board grid_board(std::unique_ptr<F> f) {
    Board b;
    F* w = f.get();
    b.picture = &w->Bild();
    b.button = w->template findChild<QPushButton*>("cmd_Wuerfeln");
    b.cursor = &w->cursor();
    b.centre = [w](int field) {
        const Brettfeld g = Cursorraster::feld(field);
        const double s = w->Bild().width() / 4500.0;
        return QPoint(static_cast<int>((500 * g.spalte - 250) * s),
                      static_cast<int>((500 * g.zeile - 250) * s));
    };
    b.window = std::move(f);
    return b;
}

template <class Steine>
std::string grid(const Steine& rot, const Steine& blau, bool Spieler) {
    std::ostringstream s;
    for (int z = 1; z <= 9; ++z)
        for (int c = 1; c <= 9; ++c) s << (rot[z][c] ? 'r' : blau[z][c] ? 'b' : '.');
    s << (Spieler ? " player" : " dice");
    return s.str();
}

// Kastun and Murrin: red and blue stones on the 9 x 9 grid, and whose turn it is.
template <class F>
Board stone_grid_board(RandomSource& r, Clock& c, const QString& d) {
    auto f = std::make_unique<F>(Brettumgebung{r, c, d, [] {}});
    auto* w = f.get();
    Board b = grid_board(std::move(f));
    b.pieces = [w] {
        return grid(w->regeln.rote_steine, w->regeln.blaue_steine, w->regeln.Spieler);
    };
    return b;
}

std::vector<int> all_grid_fields() {
    std::vector<int> v;
    for (int z = 9; z >= 1; --z)
        for (int c = 1; c <= 9; ++c) v.push_back(Cursorraster::nummer({z, c}));
    return v;
}

struct BoardCase {
    const char* name;
    std::function<Board(RandomSource&, Clock&, const QString&)> open;
    std::vector<int> fields;  // probed in this order until the player has moved
    int moves_per_round;      // stones or steps the player makes between throws
    bool throw_every_round;   // Zantor's start button starts the game only
    // The draws that force round r's throw (or Zantor's numbering).
    std::function<void(ScriptedRandom&, int r)> force;
};

using Throws = std::vector<std::array<int, 3>>;

// Forced throws, the dice in random places (Rilo, Kastun) or in order (Murrin).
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

const BoardCase Cases[] = {
    {"Rilo",
     [](RandomSource& r, Clock& c, const QString& d) {
         auto f = std::make_unique<rilo::frm_Rilo>(Brettumgebung{r, c, d, [] {}});
         auto* w = f.get();
         Board b = grid_board(std::move(f));
         b.pieces = [w] {
             std::ostringstream s;
             s << w->regeln.rilo_zeile << "," << w->regeln.rilo_spalte << ":";
             for (int c = 1; c <= 9; ++c) s << w->regeln.stein_zeile[c];
             s << (w->regeln.Spieler ? " player" : " dice") << " " << w->stand.Punkte;
             return s.str();
         };
         return b;
     },
     all_grid_fields(), 1, true, mixed({{9, 1, 4}, {2, 5, 8}, {3, 6, 7}, {1, 2, 3}})},
    // The borderless board: the margins beside columns 1 and 9 are fields of the cursor, and
    // a step onto one goes over the edge. The red piece starts beside the left margin.
    {"RiloBorderless",
     [](RandomSource& r, Clock& c, const QString& d) {
         auto f = std::make_unique<rilo::frm_Rilo>(Brettumgebung{r, c, d, [] {}});
         auto* w = f.get();
         w->befehl("mnu_Option(1)")->trigger();
         w->regeln.rilo_spalte = 1;
         Board b = grid_board(std::move(f));
         b.centre = [w](int field) {
             const Brettfeld g = Cursorraster::feld(field);
             const double s = w->Bild().width() / 5500.0;
             return QPoint(static_cast<int>((500 * g.spalte + 250) * s),
                           static_cast<int>((500 * g.zeile + 250) * s));
         };
         b.pieces = [w] {
             std::ostringstream s;
             s << w->regeln.rilo_zeile << "," << w->regeln.rilo_spalte << ":";
             for (int c = 1; c <= 9; ++c) s << w->regeln.stein_zeile[c];
             s << (w->regeln.Spieler ? " player" : " dice") << " " << w->stand.Punkte;
             return s.str();
         };
         return b;
     },
     [] {
         std::vector<int> v;
         for (int z = 9; z >= 1; --z)
             for (int c = 0; c <= 10; ++c) v.push_back(Cursorraster::nummer({z, c}));
         return v;
     }(),
     1, true, mixed({{9, 1, 4}, {2, 5, 8}, {3, 6, 7}, {1, 2, 3}})},
    {"Kastun", stone_grid_board<kastun::frm_Kastun>, all_grid_fields(), 2, true,
     mixed({{3, 5, 7}, {4, 6, 2}, {5, 5, 8}, {1, 2, 3}})},
    {"Murrin", stone_grid_board<murrin::frm_Murrin>, all_grid_fields(), 2, true,
     ordered({{1, 3, 2}, {2, 3, 4}, {5, 5, 7}, {5, 5, 8}})},
    {"Zantor",
     [](RandomSource& r, Clock&, const QString& d) {
         auto f = std::make_unique<zantor::frm_ZANTOR_Solo>(r, d);
         auto* w = f.get();
         Board b;
         b.picture = &w->canvas();
         b.button = w->findChild<QPushButton*>("cmd_Start");
         b.cursor = &w->cursor();
         b.pieces = [w] {
             std::ostringstream s;
             for (auto st : w->regeln().Belegung) s << static_cast<int>(st);
             s << (w->regeln().Spiel_laeuft ? " running" : " over");
             return s.str();
         };
         b.centre = [w](int field) {
             const auto k = static_cast<std::size_t>(field);
             return QPoint(static_cast<int>(zantor::Feld_X[k] * w->canvas().width() / 8000.0),
                           static_cast<int>(zantor::Feld_Y[k] * w->canvas().height() / 8000.0));
         };
         // The digit of the number the disc shows.
         b.key_to = [w](int field) {
             const int n = w->regeln().Nummer[static_cast<std::size_t>(field)];
             QTest::keyClick(&w->canvas(), static_cast<Qt::Key>(Qt::Key_0 + n));
             ASSERT_EQ(w->cursor().feld(), field);
         };
         b.window = std::move(f);
         return b;
     },
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
     1,
     false,
     // The ring's numbering: eight draws, the ninth number follows.
     [](ScriptedRandom& r, int) {
         for (int n : {3, 7, 1, 9, 4, 2, 8, 6}) r.pushWhole(n, 9);
     }},
};

void PrintTo(const BoardCase& c, std::ostream* os) {
    *os << c.name;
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

INSTANTIATE_TEST_SUITE_P(Boards, BoardByKeyboard, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The cursor starts where a player looks first, goes no further than the edge, shows only
// while the board has the focus and leaves no trace when the focus goes.
TEST(BoardCursor, StartsOnItsFieldStopsAtTheEdgeAndLeavesNoTrace) {
    struct Expected {
        const char* name;
        int start;
        std::vector<std::pair<Qt::Key, int>> walk;  // key, field after it
    };
    const Expected expected[] = {
        {"Rilo",
         Cursorraster::nummer({9, 5}),
         {{Qt::Key_Down, 905}, {Qt::Key_Left, 904}, {Qt::Key_Up, 804}, {Qt::Key_Right, 805}}},
        {"Kastun",
         Cursorraster::nummer({9, 1}),
         {{Qt::Key_Left, 901}, {Qt::Key_Down, 901}, {Qt::Key_Up, 801}, {Qt::Key_Right, 802}}},
        {"Murrin",
         Cursorraster::nummer({9, 1}),
         {{Qt::Key_Left, 901}, {Qt::Key_Up, 801}, {Qt::Key_Right, 802}, {Qt::Key_Down, 902}}},
        // Pirk stands in the centre; the ring runs clockwise 1 to 9.
        {"Zantor",
         zantor::Zentrum,
         {{Qt::Key_Right, 1},
          {Qt::Key_Down, 2},
          {Qt::Key_Left, 1},
          {Qt::Key_Up, 9},
          {Qt::Key_Right, 1},
          {Qt::Key_0, 0},
          {Qt::Key_Left, 9}}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const BoardCase* c = nullptr;
        for (const BoardCase& k : Cases)
            if (std::string(k.name) == e.name) c = &k;
        ASSERT_NE(c, nullptr);
        QTemporaryDir dir;
        ScriptedRandom r;
        FakeClock clock;
        Board b = c->open(r, clock, dir.path());
        show(*b.window);
        b.button->setFocus();
        const QImage without = b.window->grab().toImage();
        b.picture->setFocus();
        EXPECT_TRUE(b.cursor->sichtbar());
        EXPECT_EQ(b.cursor->feld(), e.start);
        EXPECT_NE(b.window->grab().toImage(), without);
        for (const auto& [key, field] : e.walk) {
            QTest::keyClick(b.picture, key);
            EXPECT_EQ(b.cursor->feld(), field) << QKeySequence(key).toString().toStdString();
        }
        b.button->setFocus();
        EXPECT_FALSE(b.cursor->sichtbar());
        EXPECT_EQ(b.window->grab().toImage(), without);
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
                            .name = [](int field) { return QString::number(field); }},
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
    struct Expected {
        const char* name;
        int start;
        std::function<void(QWidget&)> new_game;
    };
    const auto menu = [](QWidget& w) {
        static_cast<Brettfenster&>(w).befehl("mnu_neu")->trigger();
    };
    const Expected expected[] = {
        {"Rilo", Cursorraster::nummer({9, 5}), menu},
        {"Kastun", Cursorraster::nummer({9, 1}), menu},
        {"Murrin", Cursorraster::nummer({9, 1}), menu},
        {"Zantor", zantor::Zentrum,
         [](QWidget& w) { QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier); }},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const BoardCase* c = nullptr;
        for (const BoardCase& k : Cases)
            if (std::string(k.name) == e.name) c = &k;
        ASSERT_NE(c, nullptr);
        QTemporaryDir dir;
        ScriptedRandom r;
        FakeClock clock;
        ModalCloser modal;
        Board b = c->open(r, clock, dir.path());
        if (!b.key_to) b.key_to = [&b](int field) { arrows_to(b, field); };
        show(*b.window);
        b.picture->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(b.cursor->feld(), e.start);
        const QString start_name = b.picture->accessibleName();
        // The last field the keys probe, which is no start field.
        const int away = c->fields[c->fields.size() - 1];
        b.key_to(away);
        ASSERT_NE(b.cursor->feld(), e.start);
        c->force(r, 0);
        e.new_game(*b.window);
        EXPECT_EQ(b.cursor->feld(), e.start);
        EXPECT_EQ(b.picture->accessibleName(), start_name);
        const QWidget* outline = b.picture->findChild<QWidget*>("Feldcursor");
        ASSERT_NE(outline, nullptr);
        EXPECT_TRUE(outline->isVisible());
        EXPECT_TRUE(outline->geometry().contains(b.centre(e.start)));
    }
}

}  // namespace
