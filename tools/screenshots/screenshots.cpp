// Makes the README's screenshots on the offscreen platform: ./screenshots OUTPUT_DIR
// Each game's scene (<folder>/<program>_screenshot.cpp, listed in screenshot_scenes.h, which
// the build makes from the list of games) plays its window a little with forced throws;
// its picture is saved as <program>.png.
#include "screenshot.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QPainter>
#include <QPoint>
#include <QTest>
#include <algorithm>

#include "app.h"
#include "screenshot_scenes.h"

namespace screenshot {

void click(QWidget& window, const QString& name, int times) {
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(child<QPushButton>(window, name), Qt::LeftButton);
}

void show(QWidget& w) {
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) std::fprintf(stderr, "window not exposed\n");
    QTest::qWait(100);
}

QImage sideBySide(std::initializer_list<QImage> images) {
    int w = 10, h = 0;
    for (const auto& i : images) {
        w += i.width() + 10;
        h = std::max(h, i.height());
    }
    QImage out(w, h + 20, QImage::Format_RGB32);
    out.fill(QColor(200, 200, 200));
    QPainter p(&out);
    int x = 10;
    for (const auto& i : images) {
        p.drawImage(x, 10, i);
        x += i.width() + 10;
    }
    return out;
}

void mixedThrow(ScriptedRandom& src, int q1, int q2, int q3) {
    static constexpr int orders[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3},
                                         {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
    const int q[3] = {q1, q2, q3};
    for (const auto& d : orders) {
        if (!faceOf(d[0], q[0]) || !faceOf(d[1], q[1]) || !faceOf(d[2], q[2])) continue;
        src.pushWhole(d[0], 3);
        src.pushWhole(d[1], 3);
        for (int k = 0; k < 3; ++k) src.pushWhole(faceOf(d[k], q[k]), 6);
        return;
    }
    std::fprintf(stderr, "no throw shows %d %d %d\n", q1, q2, q3);
    std::exit(1);
}

void clickField(QWidget& board, int row, int column) {
    const double s = board.width() / 9.0;
    QTest::mouseClick(
        &board, Qt::LeftButton, {},
        QPoint(static_cast<int>((column - 0.5) * s), static_cast<int>((row - 0.5) * s)));
}

}  // namespace screenshot

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::setUpApplication(app);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(out);
    bool ok = true;
    for (const screenshot::Scene& scene : screenshot::scenes) {
        const QImage image = scene.play();
        const QString path = out + QStringLiteral("/%1.png").arg(QLatin1String(scene.program));
        if (image.isNull()) {
            std::fprintf(stderr, "%s: no picture\n", scene.program);
            ok = false;
        } else if (!image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok = false;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    }
    return ok ? 0 : 1;
}
