// Draws the games' icons into a hicolor icon theme folder: ./icons OUTPUT_DIR
// The build runs it; the pictures come from the games' own drawing routines.
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "kastun_kennung.h"
#include "murrin_kennung.h"
#include "olbrun_kennung.h"
#include "programm.h"
#include "rilo_kennung.h"
#include "varnelle_kennung.h"
#include "velmor_kennung.h"
#include "zantor_kennung.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: icons OUTPUT_DIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (const kit::Programmkennung& k :
         {velmor::kennung, varnelle::kennung, rilo::kennung, kastun::kennung, murrin::kennung,
          zantor::kennung, olbrun::kennung}) {
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(out).arg(size);
            const QString file = dir + QStringLiteral("/%1.png").arg(QString::fromUtf8(k.id));
            if (!QDir().mkpath(dir) || !kit::symbol_bild(k.symbol, size).save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
