// Rilo for the README: four throws (4, 6, 2; 1, 3, 7; 5, 5, 8; 9, 2, 4), each answered with
// a step of the red piece; the double 5 sends it back.
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <utility>

#include "canvas.h"
#include "clock.h"
#include "frm_Rilo.h"
#include "screenshot.h"
#include "screenshot_scenes.h"

QImage rilo::screenshot() {
    using namespace screenshot;
    QTemporaryDir dir;
    ScriptedRandom src;
    for (auto [a, b, c] : {std::array{4, 6, 2}, {1, 3, 7}, {5, 5, 8}, {9, 2, 4}})
        src.pushGemischt(a, b, c);
    frm_Rilo rilo({src, kit::systemClock(), dir.path()});
    show(rilo);
    for (auto [row, column] : {std::pair{8, 5}, {7, 4}, {8, 4}}) {
        click(rilo, "cmd_Wuerfeln");
        clickField(rilo.Bild(), row, column);
    }
    click(rilo, "cmd_Wuerfeln");
    QTest::qWait(100);
    return rilo.grab().toImage();
}
