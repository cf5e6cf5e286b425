#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "program.h"
#include "symbol.h"

namespace {

constexpr kit::Symbolbild bild(int zahl) {
    return {{0, 128, 0}, {255, 255, 255}, {128, 0, 0}, zahl};
}

// Whether a colour lies between the three of the icon, channel by channel: a smoothed edge
// blends two of them, and nothing else may appear.
bool zwischen(const QColor& c) {
    const auto innen = [](int v, std::initializer_list<int> werte) {
        return v >= std::min(werte) && v <= std::max(werte);
    };
    return innen(c.red(), {0, 255, 128}) && innen(c.green(), {128, 255, 0}) &&
           innen(c.blue(), {0, 255, 0});
}

// From 48 pixels up the pips' circles were stair-stepped in three hard colours, unlike the
// scalable picture the same desktop shows beside them.
class LargeIcon : public testing::TestWithParam<int> {};

TEST_P(LargeIcon, HasSmoothEdgesAndNoOtherColours) {
    const int size = GetParam();
    for (int zahl = 1; zahl <= 9; ++zahl) {
        SCOPED_TRACE(testing::Message() << size << " pixels, " << zahl);
        const QImage i = kit::iconImage(bild(zahl), size);
        ASSERT_EQ(i.size(), QSize(size, size));
        EXPECT_EQ(i.pixelColor(0, 0), QColor(0, 128, 0));
        EXPECT_EQ(i.pixelColor(size * 3 / 20, size / 2), QColor(255, 255, 255));
        int blends = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QColor c = i.pixelColor(x, y);
                ASSERT_TRUE(zwischen(c)) << x << "," << y << " " << c.name().toStdString();
                if (c != QColor(0, 128, 0) && c != QColor(255, 255, 255) && c != QColor(128, 0, 0))
                    ++blends;
            }
        EXPECT_GT(blends, size / 2);
    }
}

TEST_P(LargeIcon, FadesFromAPipIntoTheDieOverMoreThanOneStep) {
    const int size = GetParam();
    // The one's pip sits in the middle: walking right from it, its red gives way to the
    // die's white through shades between.
    const QImage i = kit::iconImage(bild(1), size);
    std::set<int> greens;
    for (int x = size / 2; x < size * 3 / 4; ++x) greens.insert(i.pixelColor(x, size / 2).green());
    greens.erase(0);
    greens.erase(255);
    EXPECT_FALSE(greens.empty());
}

TEST_P(LargeIcon, KeepsTheFrameAsWideAsAPixel) {
    const int size = GetParam();
    // The frame around the pips is a line of one pixel at every size; drawn large and
    // averaged down it faded to a quarter of its colour.
    const QImage i = kit::iconImage(bild(5), size);
    int darkest = 255;
    for (int x = size * 15 / 100; x < size * 26 / 100; ++x)
        darkest = std::min(darkest, i.pixelColor(x, size / 2).green());
    EXPECT_LT(darkest, 128);
}

INSTANTIATE_TEST_SUITE_P(Programm, LargeIcon, testing::Values(48, 64, 128, 256));

// The symbolic icon is the freedesktop kind: 16 by 16, a single colour the desktop can
// recolour, the die's pips cut out of its body, one hole a pip.
TEST(SymbolicIcon, IsOneColourWithAHoleForEveryPip) {
    for (int zahl = 1; zahl <= 9; ++zahl) {
        SCOPED_TRACE(zahl);
        QXmlStreamReader xml(QByteArray::fromStdString(kit::symbolisches_svg(bild(zahl))));
        std::set<QString> colours;
        int paths = 0, subpaths = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const auto a = xml.attributes();
            if (xml.name() == u"svg") {
                EXPECT_EQ(a.value("width"), u"16");
                EXPECT_EQ(a.value("height"), u"16");
                EXPECT_EQ(a.value("viewBox"), u"0 0 16 16");
            } else if (xml.name() == u"path") {
                ++paths;
                EXPECT_EQ(a.value("fill-rule"), u"evenodd");
                subpaths = static_cast<int>(a.value("d").count(u'M'));
            }
            for (const char* attr : {"fill", "stroke", "style"})
                if (a.hasAttribute(attr)) colours.insert(a.value(attr).toString());
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_EQ(paths, 1);
        EXPECT_EQ(subpaths, 1 + zahl);
        EXPECT_EQ(colours, std::set<QString>{"#2e3436"});
    }
}

}  // namespace
