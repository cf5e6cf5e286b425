// Varnelle for the README: stakes on seven fields and two throws (9, 8, 7 and 1, 1, 2).
#include <QTest>
#include <utility>

#include "frm_Varnelle.h"
#include "screenshot.h"
#include "screenshot_scenes.h"
#include "varnelle_regeln.h"

QImage varnelle::screenshot() {
    using namespace screenshot;
    // Declared before the window that is given it, so it is destroyed after the window.
    ScriptedRandom src;
    src.pushGeordnet(9, 8, 7);
    src.pushGeordnet(1, 1, 2);
    frm_Varnelle varnelle(src);
    show(varnelle);
    // The pairs are column and row; {2, 6} gives 9 * 1 + 5 = 14 and so the button cmd_Feld(14).
    for (auto [c, r] : {std::pair{1, 1}, {1, 2}, {2, 6}, {5, 5}, {9, 1}, {3, 4}, {7, 8}})
        click(varnelle, QString("cmd_Feld(%1)").arg(VarnelleRegeln::index(c, r)), 2);
    click(varnelle, "cmd_Wuerfeln", 2);
    QTest::qWait(100);
    return varnelle.grab().toImage();
}
