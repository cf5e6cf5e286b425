#include <QTest>
#include <memory>
#include <sstream>

#include "brett_tastatur.h"
#include "frm_Kastun.h"

namespace {

using namespace kit;
using namespace tastatur;

const BoardRegistration fall{
    {"Kastun",
     stone_grid_board<kastun::frm_Kastun>,
     all_grid_fields(),
     2,
     true,
     mixed({{3, 5, 7}, {4, 6, 2}, {5, 5, 8}, {1, 2, 3}}),
     Cursorraster::nummer({9, 1}),
     {{Qt::Key_Left, 901}, {Qt::Key_Down, 901}, {Qt::Key_Up, 801}, {Qt::Key_Right, 802}}}};

}  // namespace
