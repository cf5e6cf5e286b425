// The canvas at a fractional screen scale. Qt reads the scale when the application starts, so
// this program has a main of its own; ctest runs it at several scales (QT_SCALE_FACTOR).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <set>

#include "app.h"
#include "canvas.h"
#include "controls.h"
#include "form.h"
#include "units.h"

using namespace kit;

namespace {

constexpr Rgb Filz = rgb(0, 128, 0), Flaeche = rgb(255, 0, 255), Knopf = rgb(128, 128, 255);

// A coloured area with rows of opaque controls in it, as on the tables: the controls cut the
// canvas's paint region into rectangles that start and end inside device pixels.
struct Tisch : ::testing::Test {
    Form form;
    QRect area;  // logical pixels

    void SetUp() override {
        form.setClientSize(4500, 3000);
        form.setBackground(Filz);
        Canvas& c = form.canvas();
        c.clear();
        c.fillBox(345, 345, 4155, 2655, Flaeche);
        area = QRect(QPoint(px(345), px(345)), QPoint(px(4155), px(2655)));
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 5; ++col) {
                auto* k = new QWidget(form.client());
                k->setGeometry(unitRect(555 + 765 * col + 15 * row, 525 + 525 * row, 495, 375));
                setColours(k, Knopf);
            }
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
};

TEST_F(Tisch, AnAreaKeepsStraightEdgesBesideTheControlsAtAFractionalScale) {
    const QImage shot = form.grab().toImage();
    const double dpr = shot.devicePixelRatio();
    ASSERT_EQ(dpr, form.devicePixelRatioF());
    const QPoint offset = form.client()->mapTo(&form, QPoint(0, 0)) * dpr;
    const QColor flaeche = qcolor(Flaeche);
    std::set<int> lefts, rights;
    const int top = int(std::ceil(area.top() * dpr)) + offset.y();
    const int bottom = int(std::floor((area.bottom() + 1) * dpr)) - 1 + offset.y();
    for (int y = top; y <= bottom; ++y) {
        int left = -1, right = -1;
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == flaeche) {
                if (left < 0) left = x;
                right = x;
            }
        lefts.insert(left);
        rights.insert(right);
    }
    EXPECT_EQ(lefts.size(), 1u) << "the left edge steps between rows";
    EXPECT_EQ(rights.size(), 1u) << "the right edge steps between rows";
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    kit::setUpApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
