// Murrin for the README: three throws (2, 3, 4; 5, 9, 8; 7, 1, 6), answered with two, two
// and one red stone.
#include <QTemporaryDir>
#include <QTest>
#include <tuple>

#include "canvas.h"
#include "clock.h"
#include "frm_Murrin.h"
#include "screenshot.h"
#include "screenshot_scenes.h"

QImage murrin::screenshot() {
    using namespace screenshot;
    // Declared before the window, so the directory and the random source outlive it.
    QTemporaryDir dir;
    ScriptedRandom src;
    for (auto [a, b, c] : {std::tuple{2, 3, 4}, {5, 9, 8}, {7, 1, 6}}) src.pushGeordnet(a, b, c);
    frm_Murrin murrin({src, kit::systemClock(), dir.path()});
    show(murrin);
    const int stones[5][2] = {{6, 6}, {6, 7}, {7, 7}, {6, 5}, {5, 6}};
    // Even indices throw first: stones 0 and 1 follow the first throw, 2 and 3 the second, and 4
    // the third.
    for (int i = 0; i < 5; ++i) {
        if (i % 2 == 0) click(murrin, "cmd_Wuerfeln");
        clickField(murrin.Bild(), stones[i][0], stones[i][1]);
    }
    // Lets pending events and repaints run before the grab.
    QTest::qWait(100);
    return murrin.grab().toImage();
}
