#include <QTest>
#include <memory>
#include <sstream>

#include "brett_tastatur.h"
#include "frm_Murrin.h"

namespace {

using namespace kit;
using namespace tastatur;

const BoardRegistration fall{
    {"Murrin",
     stone_grid_board<murrin::frm_Murrin>,
     all_grid_fields(),
     2,
     true,
     ordered({{1, 3, 2}, {2, 3, 4}, {5, 5, 7}, {5, 5, 8}}),
     Cursorraster::nummer({9, 1}),
     {{Qt::Key_Left, 901}, {Qt::Key_Up, 801}, {Qt::Key_Right, 802}, {Qt::Key_Down, 902}}}};

}  // namespace
