/*
 * Describes the Murrin board to the shared keyboard tests: its construction, its cursor fields, a
 * walk with the arrow keys and two positions with the wording expected for the stone.
 */
#include <QTest>
#include <memory>
#include <sstream>

#include "brett_tastatur.h"
#include "frm_Murrin.h"

namespace {

using namespace kit;
using namespace tastatur;

// A red or a blue stone on a field of the grid, and the key that leads there.
template <class F>
std::function<Qt::Key(QWidget&)> stone(bool red, int row, int column, Qt::Key key) {
    return [=](QWidget& w) {
        auto& r = static_cast<F&>(w).regeln;
        (red ? r.rote_steine : r.blaue_steine)[row][column] = 1;
        return key;
    };
}

// The walk is one chain, each key starting where the last ended: 901 stays 901, then 801, 802 and
// 902, so Down raises the row number.
const BoardRegistration fall{
    {"Murrin",
     stone_grid_board<murrin::frm_Murrin>,
     all_grid_fields(),
     2,
     true,
     ordered({{1, 3, 2}, {2, 3, 4}, {5, 5, 7}, {5, 5, 8}}),
     Cursorraster::nummer({9, 1}),
     {{Qt::Key_Left, 901}, {Qt::Key_Up, 801}, {Qt::Key_Right, 802}, {Qt::Key_Down, 902}},
     {{"red",
       stone<murrin::frm_Murrin>(true, 8, 1, Qt::Key_Up),
       {"Reihe 8, Spalte 1: roter Stein", "row 8, column 1: red stone"}},
      {"blue",
       stone<murrin::frm_Murrin>(false, 9, 2, Qt::Key_Right),
       {"Reihe 9, Spalte 2: blauer Stein", "row 9, column 2: blue stone"}}}}};

}  // namespace
