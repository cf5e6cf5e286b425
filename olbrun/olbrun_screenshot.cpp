// Olbrun for the README: a won game, with its statistics window beside it.
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "frm_Olbrun.h"
#include "screenshot.h"
#include "screenshot_scenes.h"

QImage olbrun::screenshot() {
    using namespace screenshot;
    QTemporaryDir dir;  // keep the screenshot's statistics away from the player's
    ScriptedRandom src{0.35f, 0.35f, 0.15f, 0.45f};
    frm_Olbrun olbrun(src, dir.path());
    show(olbrun);
    QTest::keyClicks(child<QLineEdit>(olbrun, "txt_Zahl_Spieler(1)"), "1");
    QTest::keyClicks(child<QLineEdit>(olbrun, "txt_Zahl_Spieler(2)"), "4");
    click(olbrun, "cmd_Enter");
    click(olbrun, "cmd_Statistik");
    QTest::qWait(100);
    QWidget* stats = olbrun.statistik();
    if (!stats) return {};
    return sideBySide({olbrun.grab().toImage(), stats->grab().toImage()});
}
