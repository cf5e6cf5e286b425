// The board games' pips at a screen scale. Qt reads the scale when the application starts, so
// this program has a main of its own; ctest runs it at several scales (QT_SCALE_FACTOR).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app.h"
#include "brettspiel.h"
#include "canvas.h"
#include "clock.h"
#include "modal_closer.h"
#include "scripted_random.h"

namespace {

using namespace kit;

using brettspiele::BoardGame;

}  // namespace

namespace brettspiele {
void PrintTo(const BoardGame& g, std::ostream* os) {
    *os << g.name;
}
}  // namespace brettspiele

namespace {

bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           150;
}

class Pips : public ::testing::TestWithParam<BoardGame> {};

// The pip's pixels in the window's screenshot, in device pixels: a ring of radius 2 in the
// window's scale, 1 wide. A ring drawn off its pixel grid came out as a jagged "D" with a spur.
TEST_P(Pips, APipIsARoundClosedRingTheSameOnEverySide) {
    const BoardGame& g = GetParam();
    QTemporaryDir dir;
    ScriptedRandom random;
    FakeClock clock;
    ModalCloser closer;
    std::unique_ptr<Brettfenster> f =
        brettspiele::make(g, Brettumgebung{random, clock, dir.path(), [] {}});
    ASSERT_NE(f, nullptr);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    if (g.orderedThrow)
        random.pushGeordnet(1, 3, 2);
    else
        random.pushGemischt(1, 3, 2);
    QTest::mouseClick(f->findChild<QPushButton*>("cmd_Wuerfeln"), Qt::LeftButton);

    Canvas& c = f->flaeche();
    const QImage shot = c.grab().toImage();
    const double dpr = shot.devicePixelRatio();
    ASSERT_EQ(dpr, c.devicePixelRatioF());
    const double cx = g.pipX * c.width() / g.scaleWidth * dpr;
    const double cy = g.pipY * c.height() / g.scaleHeight * dpr;
    // A box around the pip, well inside the gap to the die's frame (Murrin) and to the next die.
    const int reach = static_cast<int>(std::ceil(5 * dpr));
    const int x0 = static_cast<int>(cx) - reach, y0 = static_cast<int>(cy) - reach;
    const int side = 2 * reach + 1;
    auto ring = [&](int x, int y) { return near(shot.pixelColor(x0 + x, y0 + y), g.colour); };

    int left = side, right = -1, top = side, bottom = -1;
    std::string picture;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            picture += ring(x, y) ? '#' : '.';
            if (!ring(x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        picture += '\n';
    }
    ASSERT_GE(right, 0) << "no pip near its place";
    ASSERT_TRUE(left > 0 && top > 0 && right < side - 1 && bottom < side - 1)
        << "the pip runs out of its box\n"
        << picture;

    EXPECT_EQ(right - left, bottom - top) << "not round\n" << picture;
    bool mirrored = true;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            mirrored = mirrored && ring(x, y) == ring(left + right - x, y) &&
                       ring(x, y) == ring(x, top + bottom - y);
    EXPECT_TRUE(mirrored) << "not the same left and right, top and bottom\n" << picture;

    // Closed: the open middle, filled step by step to the side, never reaches the box's edge.
    const int mx = (left + right) / 2, my = (top + bottom) / 2;
    ASSERT_FALSE(ring(mx, my)) << "a dot, not a ring\n" << picture;
    std::vector<bool> seen(static_cast<std::size_t>(side * side));
    std::vector<std::pair<int, int>> todo{{mx, my}};
    bool escaped = false;
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (x < 0 || y < 0 || x >= side || y >= side) {
            escaped = true;
            continue;
        }
        const auto at = static_cast<std::size_t>(y * side + x);
        if (seen[at] || ring(x, y)) continue;
        seen[at] = true;
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    EXPECT_FALSE(escaped) << "the ring is open\n" << picture;
}

INSTANTIATE_TEST_SUITE_P(Spiele, Pips, ::testing::ValuesIn(brettspiele::boardGames()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    kit::setUpApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
