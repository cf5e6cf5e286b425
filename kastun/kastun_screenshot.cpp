// Kastun for the README: three throws (3, 5, 7; 4, 6, 2; 5, 5, 8), each answered with two
// red stones.
#include <QTemporaryDir>
#include <QTest>

#include "canvas.h"
#include "clock.h"
#include "frm_Kastun.h"
#include "screenshot.h"
#include "screenshot_scenes.h"

QImage kastun::screenshot() {
    using namespace screenshot;
    // Declared before the window, as src is, so both outlive it.
    QTemporaryDir dir;
    ScriptedRandom src;
    mixedThrow(src, 3, 5, 7);
    mixedThrow(src, 4, 6, 2);
    mixedThrow(src, 5, 5, 8);
    frm_Kastun kastun({src, kit::systemClock(), dir.path()});
    show(kastun);
    // One turn a row: row and column of the first stone, then of the second. After 3, 5, 7 the
    // base line is free at columns 4 and 6, hence 9,4 and 9,6.
    const int stones[3][4] = {{9, 4, 9, 6}, {8, 5, 8, 3}, {7, 4, 7, 6}};
    for (const auto& s : stones) {
        click(kastun, "cmd_Wuerfeln");
        clickField(kastun.Bild(), s[0], s[1]);
        clickField(kastun.Bild(), s[2], s[3]);
    }
    QTest::qWait(100);
    return kastun.grab().toImage();
}
