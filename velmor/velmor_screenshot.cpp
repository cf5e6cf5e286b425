// Velmor for the README: stakes on seven fields and two throws (5, 4, 3 and 1, 1, 2).
#include <QTest>
#include <array>

#include "frm_Velmor.h"
#include "screenshot.h"
#include "screenshot_scenes.h"

QImage velmor::screenshot() {
    using namespace screenshot;
    // Stands before the window that is built on it, so it is destroyed after it.
    ScriptedRandom src;
    for (auto [a, b, c] : {std::array{5, 4, 3}, {1, 1, 2}}) src.pushGeordnet(a, b, c);
    frm_Velmor velmor(src);
    show(velmor);
    for (const char* f : {"cmd_MQ_1(1)", "cmd_MQ_1(2)", "cmd_MQ_2(1)", "cmd_2W_10(1)", "cmd_3W(1)",
                          "cmd_Tinn(1)", "cmd_Seq(3)"})
        click(velmor, f, 3);
    click(velmor, "cmd_Wuerfeln", 2);
    // qWait keeps the event loop running, so updates still pending after the throws can be painted
    // before the grab.
    QTest::qWait(100);
    return velmor.grab().toImage();
}
