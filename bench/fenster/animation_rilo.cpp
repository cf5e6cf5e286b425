// CPU time of the Rilo process while a piece flashes at the end of a game (100 steps, half
// a second on the real clock), divided by its wall time. A wait that spun a core would show
// close to 100 %.
#include <sys/resource.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>

#include "app.h"
#include "clock.h"
#include "frm_Rilo.h"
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
    rilo::frm_Rilo w(Brettumgebung{src, systemClock(), dir.path(), [] {}});
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) std::fprintf(stderr, "window not exposed\n");
    QTest::qWait(50);

    for (auto art : {rilo::Blinkart::sieg, rilo::Blinkart::stein_unten}) {
        const double cpu0 = cpuSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        w.blinken(art, 5, art == rilo::Blinkart::sieg ? 1 : 9);
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        const double cpu = cpuSeconds() - cpu0;
        std::printf("%-10s wall %.3f s  cpu %.3f s  cpu/wall %.1f %%\n",
                    art == rilo::Blinkart::sieg ? "Rilo win" : "Rilo loss", wall, cpu,
                    100.0 * cpu / wall);
    }
    return 0;
}
