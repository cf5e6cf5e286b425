// Zantor Solo for the README: a game with its numbers forced and Pirk moved twice, with the
// rules window beside it.
#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include "canvas.h"
#include "frm_Regeln.h"
#include "frm_ZANTOR_Solo.h"
#include "screenshot.h"
#include "screenshot_scenes.h"

QImage zantor::screenshot() {
    using namespace screenshot;
    QTemporaryDir dir;
    ScriptedRandom src;
    for (int n : {1, 2, 3, 5, 4, 7, 8, 9}) src.pushWhole(n, 9);  // the ninth is 6
    frm_ZANTOR_Solo zantor(src, dir.path());
    show(zantor);
    click(zantor, "cmd_Start");
    // Two moves of Pirk: onto field 7 and back to the centre.
    kit::Canvas* brett = child<kit::Canvas>(zantor, "canvas");
    for (int feld : {7, 0})
        QTest::mouseClick(
            brett, Qt::LeftButton, {},
            QPoint(Feld_X[feld] * brett->width() / 8000, Feld_Y[feld] * brett->height() / 8000));
    child<QAction>(zantor, "mnu_Regeln")->trigger();
    QTest::qWait(100);
    QWidget* regeln = zantor.regelfenster();
    if (!regeln) return {};
    return sideBySide({zantor.grab().toImage(), regeln->grab().toImage()});
}
