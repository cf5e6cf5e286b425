// CPU time of the Murrin process while three captured stones flash (about 1.8 s on the
// real clock), divided by its wall time. A wait that spun a core would show close to 100 %.
#include <sys/resource.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>

#include "app.h"
#include "canvas.h"
#include "clock.h"
#include "frm_Murrin.h"
#include "scripted_random.h"

using namespace kit;

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(app);
    QTemporaryDir dir;  // the statistics file stays out of the working directory
    ScriptedRandom src;
    src.pushGeordnet(5, 5, 8);  // fills the three traps (5, 5), (8, 5) and (5, 8)
    murrin::frm_Murrin w(Brettumgebung{src, systemClock(), dir.path(), [] {}});
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) std::fprintf(stderr, "window not exposed\n");
    auto& r = w.regeln;
    for (auto [z, s] : {std::pair{4, 5},
                        {6, 5},
                        {5, 4},
                        {5, 6},
                        {7, 5},
                        {9, 5},
                        {8, 4},
                        {8, 6},
                        {4, 8},
                        {6, 8},
                        {5, 7},
                        {5, 9}})
        r.rote_steine[z][s] = 1;
    r.freier_erster_stein = false;
    w.Bild().requestPaint();
    QTest::qWait(50);

    const double cpu0 = cpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    QTest::mouseClick(w.findChild<QPushButton*>("cmd_Wuerfeln"), Qt::LeftButton);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    const double cpu = cpuSeconds() - cpu0;
    std::printf("%-10s wall %.3f s  cpu %.3f s  cpu/wall %.1f %%  captures %d\n", "Murrin", wall,
                cpu, 100.0 * cpu / wall, r.gefangene);
    return 0;
}
