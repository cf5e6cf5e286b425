// Fuzz target of the statistics window: the fuzzed bytes are read as the file of each program
// and its window paints labels and chart through the real canvas. Whatever the file holds,
// nothing overflows on the way to Qt and every bar stays inside the chart's box.
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>

#include "alle_spiele.h"
#include "app.h"
#include "canvas.h"
#include "frm_Statistik.h"
#include "fuzz_check.h"
#include "statistik_format.h"

using namespace kit;

namespace {

constexpr QRgb bildfarbe = 0xff80ffff;  // RGB(128,255,255)

// A statistics window of each game that keeps a file, in the list's order.
struct Fenster {
    const Statistiklayout& layout;
    Spielstand stand;
    std::unique_ptr<frm_Statistik> fenster;
};

struct Umgebung {
    int argc = 1;
    char name[8] = "fuzz";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
    QTemporaryDir verzeichnis;    // clearing would write here, never beside the fuzzer
    std::deque<Fenster> fenster;  // the windows keep a reference to their Spielstand

    Umgebung() {
        setUpApplication(app);
        for (const Spielbeschreibung* b : spiele::beschreibungen) {
            if (!b->statistik) continue;
            Fenster& f = fenster.emplace_back(Fenster{*b->statistik, {}, nullptr});
            f.fenster = std::make_unique<frm_Statistik>(f.layout, f.stand, verzeichnis.path());
            f.fenster->show();
        }
        QCoreApplication::processEvents();
    }
    ~Umgebung() {
        for (auto& f : fenster) f.fenster.reset();
    }
};

Umgebung* umgebung = nullptr;

// Above the top of the scale (y 1.05 to 1.1) and below its base (y -0.05 to -0.1) only the
// box's own colour may show.
bool balken_im_kasten(const QImage& bild) {
    const QImage img = bild.convertToFormat(QImage::Format_RGB32);
    const int oben = static_cast<int>(0.05 / 1.2 * img.height());
    const int unten = static_cast<int>(1.15 / 1.2 * img.height()) + 1;
    for (int y = 0; y < img.height(); ++y) {
        if (y > oben && y < unten) continue;
        const auto* zeile = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (zeile[x] != bildfarbe) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static Umgebung u;
    umgebung = &u;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view inhalt(reinterpret_cast<const char*>(data), size);
    for (Fenster& f : umgebung->fenster) {
        statistik_lesen(inhalt, f.stand, f.layout);
        f.fenster->aktualisieren();
        FUZZ_CHECK(
            f.stand.gesamte_partien ==
            std::clamp<std::int64_t>(partien_summe(f.stand, f.layout), INT32_MIN, INT32_MAX));
        FUZZ_CHECK(balken_im_kasten(f.fenster->findChild<Canvas*>("Bild")->image()));
    }
    // The paint events copy the changed parts of the image out.
    QCoreApplication::processEvents();
    return 0;
}
