// A game for the screen reader test: the program's window, set up as its main() sets it up,
// with the throws the test plays against.
//   orca_spiel kastun|velmor FOLDER
#include <QApplication>
#include <QDir>
#include <QString>
#include <cstdio>
#include <memory>

#include "app.h"
#include "clock.h"
#include "frm_Kastun.h"
#include "frm_Velmor.h"
#include "scripted_random.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: orca_spiel kastun|velmor FOLDER\n", stderr);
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
