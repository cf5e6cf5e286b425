#pragma once

// The boards played by keyboard: each game with a board registers its case in
// tests/tastatur/<program>_brett.cpp, which the build picks up from the list of games.
//
//     const BoardRegistration rilo{{"Rilo", [](RandomSource& r, Clock& c, const QString& d) {
//         ...the window and how the test reads it...
//     }, ...}};

#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "brettfenster.h"
#include "canvas.h"
#include "clock.h"
#include "common/regeln/text.h"
#include "feldcursor.h"
#include "scripted_random.h"
#include "two_languages.h"

namespace tastatur {

// One game window as the test plays it.
struct Board {
    std::unique_ptr<QWidget> window;
    QWidget* picture = nullptr;
    QPushButton* button = nullptr;
    kit::Feldcursor* cursor = nullptr;
    std::function<std::string()> pieces;  // what stands on the board and whose turn it is
    std::function<QPoint(int field)> centre;
    std::function<void(int field)> key_to;  // the keys that bring the cursor to a field
};

struct BoardCase {
    const char* name;
    std::function<Board(kit::RandomSource&, kit::Clock&, const QString&)> open;
    std::vector<int> fields;  // probed in this order until the player has moved
    int moves_per_round;      // stones or steps the player makes between throws
    bool throw_every_round;   // Zantor's start button starts the game only
    // The draws that force round r's throw (or Zantor's numbering).
    std::function<void(ScriptedRandom&, int r)> force;
    // Where the cursor starts, and the field after each key of a walk that meets the edge;
    // none: the case only plays.
    int cursor_start = -1;
    std::vector<std::pair<Qt::Key, int>> walk = {};
    // What a listener hears of each piece: the piece put on a field next to the cursor's
    // start (the key returned leads there), and the board's name on that field.
    struct Piece {
        const char* what;
        std::function<Qt::Key(QWidget& window)> place;
        Both name;
    };
    std::vector<Piece> pieces = {};
};

// Registers a board's case; one static object per game file.
struct BoardRegistration {
    explicit BoardRegistration(BoardCase c);
};
// Every registered case, by name.
std::vector<BoardCase> boardCases();

using Throws = std::vector<std::array<int, 3>>;

// Forced throws, the dice in random places (Rilo, Kastun) or in order (Murrin).
std::function<void(ScriptedRandom&, int)> mixed(Throws t);
std::function<void(ScriptedRandom&, int)> ordered(Throws t);

// Every field of the 9 x 9 grid, row 9 first.
std::vector<int> all_grid_fields();

// A board window on the 9 x 9 grid (Rilo, Kastun, Murrin): its picture, throw button, cursor
// and the centres of its fields.
template <class F>
inline Board grid_board(std::unique_ptr<F> f) {
    Board b;
    F* w = f.get();
    b.picture = &w->Bild();
    b.button = w->template findChild<QPushButton*>("cmd_Wuerfeln");
    b.cursor = &w->cursor();
    b.centre = [w](int field) {
        const kit::Brettfeld g = kit::Cursorraster::feld(field);
        const double s = w->Bild().width() / 4500.0;
        return QPoint(static_cast<int>((500 * g.spalte - 250) * s),
                      static_cast<int>((500 * g.zeile - 250) * s));
    };
    b.window = std::move(f);
    return b;
}

template <class Steine>
inline std::string grid(const Steine& rot, const Steine& blau, bool Spieler) {
    std::ostringstream s;
    for (int z = 1; z <= 9; ++z)
        for (int c = 1; c <= 9; ++c) s << (rot[z][c] ? 'r' : blau[z][c] ? 'b' : '.');
    s << (Spieler ? " player" : " dice");
    return s.str();
}

// Kastun and Murrin: red and blue stones on the 9 x 9 grid, and whose turn it is.
template <class F>
Board stone_grid_board(kit::RandomSource& r, kit::Clock& c, const QString& d) {
    auto f = std::make_unique<F>(kit::Brettumgebung{r, c, d, [] {}});
    auto* w = f.get();
    Board b = grid_board(std::move(f));
    b.pieces = [w] {
        return grid(w->regeln.rote_steine, w->regeln.blaue_steine, w->regeln.Spieler);
    };
    return b;
}

}  // namespace tastatur
