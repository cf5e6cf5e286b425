// Draws the games' icons into a hicolor icon theme folder: ./icons OUTPUT_DIR
// The build runs it; the pictures come from the games' own drawing routines, the PNGs
// through the canvas and the scalable one through the SVG writer; the symbolic one in the
// themes' one colour.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <string>
#include <utility>

#include "alle_spiele.h"
#include "program.h"
#include "svg_surface.h"

namespace {

// The size the scalable picture is drawn for; its lines are as wide as at that size.
constexpr int svgSize = 64;

bool writeText(const QString& file, const std::string& text) {
    QSaveFile f(file);
    return f.open(QIODevice::WriteOnly) &&
           f.write(text.data(), static_cast<qint64>(text.size())) ==
               static_cast<qint64>(text.size()) &&
           f.commit();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: icons OUTPUT_DIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (const kit::Programmkennung& k : spiele::kennungen) {
        const QString id = QString::fromUtf8(k.id);
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(out).arg(size);
            const QString file = dir + QStringLiteral("/%1.png").arg(id);
            if (!QDir().mkpath(dir) || !kit::iconImage(k.symbol, size).save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
        kit::SvgSurface svg(svgSize, svgSize);
        kit::symbol_zeichnen(svg, k.symbol);
        const std::pair<QString, std::string> vektoren[] = {
            {QStringLiteral("scalable/apps/%1.svg").arg(id), svg.svg()},
            {QStringLiteral("symbolic/apps/%1-symbolic.svg").arg(id),
             kit::symbolisches_svg(k.symbol)},
        };
        for (const auto& [name, text] : vektoren) {
            const QString file = out + QStringLiteral("/hicolor/") + name;
            if (!QDir().mkpath(QFileInfo(file).path()) || !writeText(file, text)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
