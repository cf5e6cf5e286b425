// Makes the README's screenshots on the offscreen platform: ./screenshots OUTPUT_DIR
// Each window is played a little with forced throws, then grabbed.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <tuple>

#include "app.h"
#include "canvas.h"
#include "clock.h"
#include "frm_Kastun.h"
#include "frm_Murrin.h"
#include "frm_Olbrun.h"
#include "frm_Regeln.h"
#include "frm_Rilo.h"
#include "frm_Varnelle.h"
#include "frm_Velmor.h"
#include "frm_ZANTOR_Solo.h"
#include "scripted_random.h"
#include "varnelle_regeln.h"

using namespace kit;
using namespace velmor;
using namespace varnelle;
using namespace olbrun;
using namespace kastun;

namespace {

template <class W>
W* child(QWidget& window, const QString& name) {
    W* w = window.findChild<W*>(name);
    if (!w) {
        std::fprintf(stderr, "no control %s\n", qPrintable(name));
        std::exit(1);
    }
    return w;
}

void click(QWidget& window, const QString& name, int times = 1) {
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(child<QPushButton>(window, name), Qt::LeftButton);
}

void show(QWidget& w) {
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) std::fprintf(stderr, "window not exposed\n");
    QTest::qWait(100);
}

bool save(const QImage& image, const QString& path) {
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Windows side by side on a neutral background.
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

// The draws of a common throw that shows q1, q2, q3 in places 1, 2, 3.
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

// A click on the field (row, column) of a board picture of 9 x 9 fields.
void clickField(QWidget& board, int row, int column) {
    const double s = board.width() / 9.0;
    QTest::mouseClick(
        &board, Qt::LeftButton, {},
        QPoint(static_cast<int>((column - 0.5) * s), static_cast<int>((row - 0.5) * s)));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(app);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(out);
    bool ok = true;

    {
        ScriptedRandom src;
        src.pushGeordnet(5, 4, 3);
        src.pushGeordnet(1, 1, 2);
        frm_Velmor velmor(src);
        show(velmor);
        for (const char* f : {"cmd_MQ_1(1)", "cmd_MQ_1(2)", "cmd_MQ_2(1)", "cmd_2W_10(1)",
                              "cmd_3W(1)", "cmd_Tinn(1)", "cmd_Seq(3)"})
            click(velmor, f, 3);
        click(velmor, "cmd_Wuerfeln", 2);
        QTest::qWait(100);
        ok &= save(velmor.grab().toImage(), out + "/velmor.png");
    }
    {
        ScriptedRandom src;
        src.pushGeordnet(9, 8, 7);
        src.pushGeordnet(1, 1, 2);
        varnelle::frm_Varnelle varnelle(src);
        show(varnelle);
        for (auto [c, r] : {std::pair{1, 1}, {1, 2}, {2, 6}, {5, 5}, {9, 1}, {3, 4}, {7, 8}})
            click(varnelle, QString("cmd_Feld(%1)").arg(VarnelleRegeln::index(c, r)), 2);
        click(varnelle, "cmd_Wuerfeln", 2);
        QTest::qWait(100);
        ok &= save(varnelle.grab().toImage(), out + "/varnelle.png");
    }
    {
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
        ok &= stats && save(sideBySide({olbrun.grab().toImage(), stats->grab().toImage()}),
                            out + "/olbrun.png");
    }
    {
        QTemporaryDir dir;
        ScriptedRandom src;
        for (int n : {1, 2, 3, 5, 4, 7, 8, 9}) src.pushWhole(n, 9);  // the ninth is 6
        zantor::frm_ZANTOR_Solo zantor(src, dir.path());
        show(zantor);
        click(zantor, "cmd_Start");
        // Two moves of Pirk: onto field 7 and back to the centre.
        Canvas* brett = child<Canvas>(zantor, "canvas");
        for (int feld : {7, 0})
            QTest::mouseClick(brett, Qt::LeftButton, {},
                              QPoint(zantor::Feld_X[feld] * brett->width() / 8000,
                                     zantor::Feld_Y[feld] * brett->height() / 8000));
        child<QAction>(zantor, "mnu_Regeln")->trigger();
        QTest::qWait(100);
        QWidget* regeln = zantor.regelfenster();
        ok &= regeln && save(sideBySide({zantor.grab().toImage(), regeln->grab().toImage()}),
                             out + "/zantor.png");
    }
    {
        QTemporaryDir dir;
        ScriptedRandom src;
        mixedThrow(src, 3, 5, 7);
        mixedThrow(src, 4, 6, 2);
        mixedThrow(src, 5, 5, 8);
        frm_Kastun kastun({src, systemClock(), dir.path()});
        show(kastun);
        // Three throws, each answered with two red stones.
        const int stones[3][4] = {{9, 4, 9, 6}, {8, 5, 8, 3}, {7, 4, 7, 6}};
        for (const auto& s : stones) {
            click(kastun, "cmd_Wuerfeln");
            clickField(kastun.Bild(), s[0], s[1]);
            clickField(kastun.Bild(), s[2], s[3]);
        }
        QTest::qWait(100);
        ok &= save(kastun.grab().toImage(), out + "/kastun.png");
    }
    {
        QTemporaryDir dir;
        ScriptedRandom src;
        for (auto [a, b, c] : {std::array{4, 6, 2}, {1, 3, 7}, {5, 5, 8}, {9, 2, 4}})
            src.pushGemischt(a, b, c);
        rilo::frm_Rilo rilo({src, systemClock(), dir.path()});
        show(rilo);
        // Four throws, each answered with a step of the red piece; the double 5 sends it back.
        for (auto [row, column] : {std::pair{8, 5}, {7, 4}, {8, 4}}) {
            click(rilo, "cmd_Wuerfeln");
            clickField(rilo.Bild(), row, column);
        }
        click(rilo, "cmd_Wuerfeln");
        QTest::qWait(100);
        ok &= save(rilo.grab().toImage(), out + "/rilo.png");
    }
    {
        QTemporaryDir dir;
        ScriptedRandom src;
        for (auto [a, b, c] : {std::tuple{2, 3, 4}, {5, 9, 8}, {7, 1, 6}})
            src.pushGeordnet(a, b, c);
        murrin::frm_Murrin murrin({src, systemClock(), dir.path()});
        show(murrin);
        // Three throws, answered with two, two and one red stone.
        const int stones[5][2] = {{6, 6}, {6, 7}, {7, 7}, {6, 5}, {5, 6}};
        for (int i = 0; i < 5; ++i) {
            if (i % 2 == 0) click(murrin, "cmd_Wuerfeln");
            clickField(murrin.Bild(), stones[i][0], stones[i][1]);
        }
        QTest::qWait(100);
        ok &= save(murrin.grab().toImage(), out + "/murrin.png");
    }
    return ok ? 0 : 1;
}
