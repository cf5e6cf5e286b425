// A game for the screen reader test: the program's window, set up as its main() sets it up,
// with the throws the test plays against.
//   orca_spiel kastun|rilo|murrin|zantor|olbrun|velmor|varnelle FOLDER
#include <QApplication>
#include <QDir>
#include <QString>
#include <cstdio>
#include <memory>

#include "app.h"
#include "clock.h"
#include "frm_Kastun.h"
#include "frm_Murrin.h"
#include "frm_Olbrun.h"
#include "frm_Rilo.h"
#include "frm_Varnelle.h"
#include "frm_Velmor.h"
#include "frm_ZANTOR_Solo.h"
#include "scripted_random.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: orca_spiel kastun|rilo|murrin|zantor|olbrun|velmor|varnelle FOLDER\n",
                   stderr);
        return 2;
    }
    kit::prepareScale();
    QApplication app(argc, argv);
    kit::setUpApplication(app);
    const QString spiel = QString::fromLocal8Bit(argv[1]);
    const QString ordner = QString::fromLocal8Bit(argv[2]);
    // The statistics files land in the test's folder.
    QDir::setCurrent(ordner);
    ScriptedRandom zufall;
    std::unique_ptr<QWidget> fenster;
    if (spiel == QLatin1String("kastun")) {
        // Blue stones in columns 1 to 3; red sets two; blue completes four in row 9.
        zufall.pushGemischt(1, 2, 3);
        zufall.pushGemischt(4, 8, 9);
        fenster = std::make_unique<kastun::frm_Kastun>(
            kit::Brettumgebung{zufall, kit::systemClock(), ordner});
    } else if (spiel == QLatin1String("rilo")) {
        // The red piece walks up column 5 into the stone that comes down it.
        zufall.pushGemischt(1, 3, 2);
        zufall.pushGemischt(5, 1, 2);
        zufall.pushGemischt(5, 1, 2);
        fenster = std::make_unique<rilo::frm_Rilo>(
            kit::Brettumgebung{zufall, kit::systemClock(), ordner});
    } else if (spiel == QLatin1String("murrin")) {
        // Blue walls in the field (3, 3): the first red stone set there loses.
        zufall.pushGeordnet(2, 3, 4);
        fenster = std::make_unique<murrin::frm_Murrin>(
            kit::Brettumgebung{zufall, kit::systemClock(), ordner});
    } else if (spiel == QLatin1String("zantor")) {
        // A numbering that Pirk wins in six moves.
        for (int n : {1, 2, 3, 5, 4, 7, 8, 9}) zufall.pushWhole(n, 9);
        fenster = std::make_unique<zantor::frm_ZANTOR_Solo>(zufall, ordner);
    } else if (spiel == QLatin1String("olbrun")) {
        // The computer draws 3 and 3 against the player's 1, 4 and 5: the player wins.
        zufall.push(0.35f);
        zufall.push(0.35f);
        fenster = std::make_unique<olbrun::frm_Olbrun>(zufall, ordner);
    } else if (spiel == QLatin1String("varnelle")) {
        // A chip on the lower left field; the first throw wins it, the others do not.
        zufall.pushGeordnet(1, 1, 2);
        zufall.pushGeordnet(5, 4, 7);
        zufall.pushGeordnet(6, 3, 8);
        fenster = std::make_unique<varnelle::frm_Varnelle>(zufall, kit::systemClock());
    } else if (spiel == QLatin1String("velmor")) {
        // Two dice that sum to 3: the first field wins.
        zufall.pushGeordnet(1, 4, 2);
        fenster = std::make_unique<velmor::frm_Velmor>(zufall, kit::systemClock());
    } else {
        std::fputs("unknown game\n", stderr);
        return 2;
    }
    fenster->show();
    return QApplication::exec();
}
