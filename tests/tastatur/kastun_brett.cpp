/*
 * Describes the Kastun board to the shared keyboard tests: how it is built, which fields the
 * cursor may visit, where it starts and where a run of arrow keys takes it. Two prepared positions
 * add the text expected in German and English.
 */
#include <QTest>
#include <memory>
#include <sstream>

#include "brett_tastatur.h"
#include "frm_Kastun.h"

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

// Left and Down at 901, row 9 column 1, stay there because it is the lower left corner.
const BoardRegistration fall{
    {"Kastun",
     stone_grid_board<kastun::frm_Kastun>,
     all_grid_fields(),
     2,
     true,
     mixed({{3, 5, 7}, {4, 6, 2}, {5, 5, 8}, {1, 2, 3}}),
     Cursorraster::nummer({9, 1}),
     {{Qt::Key_Left, 901}, {Qt::Key_Down, 901}, {Qt::Key_Up, 801}, {Qt::Key_Right, 802}},
     {{"red",
       stone<kastun::frm_Kastun>(true, 9, 2, Qt::Key_Right),
       {"Reihe 9, Spalte 2: roter Stein", "row 9, column 2: red stone"}},
      {"blue",
       stone<kastun::frm_Kastun>(false, 8, 1, Qt::Key_Up),
       {"Reihe 8, Spalte 1: blauer Stein", "row 8, column 1: blue stone"}}}}};

}  // namespace
