// CPU time of the process during a throw with seven winning fields (about two seconds of
// flashing), divided by its wall time. A wait that spun a core would show close to 100 %.
#include <sys/resource.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "app.h"
#include "frm_Varnelle.h"
#include "frm_Velmor.h"
#include "scripted_random.h"
#include "varnelle_regeln.h"

using namespace kit;
using namespace velmor;
using namespace varnelle;

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

void click(QWidget& window, const QString& name) {
    auto* b = window.findChild<QPushButton*>(name);
    if (!b) {
        std::fprintf(stderr, "no control %s\n", qPrintable(name));
        std::exit(1);
    }
    QTest::mouseClick(b, Qt::LeftButton);
}

void measure(const char* name, QWidget& window, const std::function<void()>& setStakes,
             const QString& throwButton) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) std::fprintf(stderr, "window not exposed\n");
    setStakes();
    QTest::qWait(50);
    const double cpu0 = cpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    click(window, throwButton);  // returns when the throw is settled
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    const double cpu = cpuSeconds() - cpu0;
    std::printf("%-10s wall %.3f s  cpu %.3f s  cpu/wall %.1f %%\n", name, wall, cpu,
                100.0 * cpu / wall);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(app);
    {
        // All fields set; 9, 8, 7 wins seven of them.
        ScriptedRandom src;
        src.pushGeordnet(9, 8, 7);
        auto w = std::make_unique<frm_Velmor>(src);
        measure(
            "Velmor", *w,
            [&] {
                for (auto* b : w->findChildren<QPushButton*>()) {
                    const QString n = b->objectName();
                    if (n.contains('(') && n.startsWith("cmd_"))
                        QTest::mouseClick(b, Qt::LeftButton);
                }
            },
            "cmd_Wuerfeln");
    }
    {
        // Seven fields holding a 1 or a 2; 1, 1, 2 wins all seven.
        ScriptedRandom src;
        src.pushGeordnet(1, 1, 2);
        auto w = std::make_unique<varnelle::frm_Varnelle>(src);
        measure(
            "Varnelle", *w,
            [&] {
                for (auto [c, r] :
                     {std::pair{1, 1}, {1, 2}, {2, 1}, {1, 3}, {1, 4}, {1, 5}, {3, 2}})
                    click(*w, QString("cmd_Feld(%1)").arg(VarnelleRegeln::index(c, r)));
            },
            "cmd_Wuerfeln");
    }
    return 0;
}
