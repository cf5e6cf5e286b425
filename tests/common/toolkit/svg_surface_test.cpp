// The scalable icon is the picture the canvas draws, written as SVG: read back with an XML
// reader, it must be well-formed and hold the recorded primitives, one element each, at the
// recorded places in the SVG's pixels.
#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "recording_surface.h"
#include "svg_surface.h"
#include "symbol.h"

namespace {

using namespace kit;

struct Element {
    std::string name;
    std::string ns;
    QXmlStreamAttributes attr;
    QString text;

    double operator[](const char* key) const { return attr.value(key).toDouble(); }
    std::string s(const char* key) const { return attr.value(key).toString().toStdString(); }
};

// The root's attributes and the elements below it, in order; fails on any XML error.
struct Gelesen {
    Element root;
    std::vector<Element> elements;
};

Gelesen lesen(const std::string& svg) {
    Gelesen g;
    QXmlStreamReader r(QString::fromStdString(svg));
    int tiefe = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const Element e{r.name().toString().toStdString(),
                            r.namespaceUri().toString().toStdString(),
                            r.attributes(),
                            {}};
            if (tiefe++ == 0) {
                g.root = e;
            } else {
                g.elements.push_back(e);
            }
        } else if (r.isEndElement()) {
            --tiefe;
        } else if (r.isCharacters() && tiefe == 2 && !g.elements.empty()) {
            g.elements.back().text += r.text();
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    EXPECT_EQ(g.root.name, "svg");
    EXPECT_EQ(g.root.ns, "http://www.w3.org/2000/svg");
    return g;
}

std::string hex(Rgb c) {
    return QString::asprintf("#%02x%02x%02x", c.r, c.g, c.b).toStdString();
}

// Every game's die, in the colours of the games that draw it.
constexpr Symbolbild bilder[] = {
    {{0, 128, 0}, {255, 255, 255}, {128, 0, 0}, 7},
    {{0, 0, 128}, {255, 255, 255}, {0, 0, 128}, 9},
    {{0, 0, 64}, {255, 0, 0}, {255, 255, 255}, 3},
    {{0, 0, 128}, {0, 0, 255}, {255, 255, 255}, 5},
    {{0, 128, 128}, {255, 255, 255}, {255, 0, 0}, 6},
    {{192, 192, 192}, {0, 0, 0}, {255, 255, 255}, 1},
    {{128, 0, 128}, {255, 255, 0}, {0, 0, 0}, 4},
};

TEST(SvgSurface, TheScalableIconHoldsTheCanvasPrimitivesInOrder) {
    constexpr int size = 64;
    constexpr double k = size / 50.0;  // the icon's scale is 50 x 50
    for (const Symbolbild& b : bilder) {
        SCOPED_TRACE(b.zahl);
        RecordingSurface rec;
        symbol_zeichnen(rec, b);
        SvgSurface svg(size, size);
        symbol_zeichnen(svg, b);
        const Gelesen g = lesen(svg.svg());
        EXPECT_EQ(g.root.s("viewBox"), "0 0 64 64");
        EXPECT_EQ(g.root.s("width"), "64");

        std::vector<RecordingSurface::Call> drawn;
        for (const auto& c : rec.calls)
            if (c.op != "scale") drawn.push_back(c);
        ASSERT_EQ(g.elements.size(), drawn.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            const auto& c = drawn[i];
            const Element& e = g.elements[i];
            SCOPED_TRACE(c.op);
            if (c.op == "clear") {
                EXPECT_EQ(e.name, "rect");
                EXPECT_EQ(e["width"], size);
                EXPECT_EQ(e.s("fill"), hex(b.grund));
            } else if (c.op == "fillBox" || c.op == "rectangle") {
                EXPECT_EQ(e.name, "rect");
                EXPECT_NEAR(e["x"], c.v[0] * k, 0.001);
                EXPECT_NEAR(e["y"], c.v[1] * k, 0.001);
                EXPECT_NEAR(e["width"], (c.v[2] - c.v[0]) * k, 0.001);
                EXPECT_NEAR(e["height"], (c.v[3] - c.v[1]) * k, 0.001);
                EXPECT_EQ(e.s("fill"), c.op == "fillBox" ? hex(c.colour) : std::string("none"));
                if (c.op == "rectangle") {
                    EXPECT_EQ(e.s("stroke"), hex(c.colour));
                }
            } else if (c.op == "circle") {
                EXPECT_EQ(e.name, "circle");
                EXPECT_NEAR(e["cx"], c.v[0] * k, 0.001);
                EXPECT_NEAR(e["cy"], c.v[1] * k, 0.001);
                EXPECT_NEAR(e["r"], c.v[2] * k, 0.001);
                EXPECT_EQ(e.s("fill"), c.fill ? hex(*c.fill) : std::string("none"));
                EXPECT_EQ(e.s("stroke"), hex(c.colour));
            } else {
                ADD_FAILURE() << "the icon draws " << c.op;
            }
        }
    }
}

// What the icon does not draw must still come out as sound SVG: lines, arcs the way the
// canvas turns them, texts with the characters XML reserves, and y growing upwards.
TEST(SvgSurface, EveryPrimitiveWritesWellFormedSvgInPixels) {
    SvgSurface s(200, 100);
    s.setScale(0, 50, 100, 0);  // two pixels a unit, y upwards
    s.setBackground(rgb(1, 2, 3));
    s.clear();
    s.line(0, 0, 100, 50, rgb(255, 0, 0), 3);
    s.arc(50, 25, 10, 0, std::numbers::pi / 2, rgb(0, 0, 255), 1);
    s.arc(50, 25, 10, 5.6, 1.58, rgb(0, 0, 255), 1);
    s.arc(50, 25, 10, 1.58, 5.6, rgb(0, 0, 255), 1);
    s.rectangle(10, 40, 30, 20, rgb(0, 0, 0), 2, rgb(9, 9, 9));
    s.setTextColour(rgb(7, 7, 7));
    s.setPrintPosition(5, 45);
    s.print("Würfel & <Jetons> \"15\"", false);
    const double nach = s.printX();
    s.print("!");
    const Gelesen g = lesen(s.svg());
    ASSERT_EQ(g.elements.size(), 8u);

    EXPECT_EQ(g.elements[0].s("fill"), "#010203");
    const Element& l = g.elements[1];
    EXPECT_EQ(l.name, "line");
    EXPECT_EQ(l["x1"], 0);
    EXPECT_EQ(l["y1"], 100);
    EXPECT_EQ(l["x2"], 200);
    EXPECT_EQ(l["y2"], 0);
    EXPECT_EQ(l["stroke-width"], 3);

    // A quarter from the right counter-clockwise ends at the top: on the screen, y smaller.
    const Element& a = g.elements[2];
    EXPECT_EQ(a.name, "path");
    EXPECT_EQ(a.s("d"), "M 120 50 A 20 20 0 0 0 100 30");
    // The emblem's arc runs through 0, less than half round, from below the centre; the
    // same angles the other way round take the large arc.
    EXPECT_EQ(g.elements[3].s("d"), "M 115.511 62.625 A 20 20 0 0 0 99.816 30.001");
    EXPECT_EQ(g.elements[4].s("d"), "M 99.816 30.001 A 20 20 0 1 0 115.511 62.625");

    const Element& r = g.elements[5];
    EXPECT_EQ(r.name, "rect");
    EXPECT_EQ(r["x"], 20);
    EXPECT_EQ(r["y"], 20);
    EXPECT_EQ(r["width"], 40);
    EXPECT_EQ(r["height"], 40);
    EXPECT_EQ(r.s("fill"), "#090909");

    const Element& t = g.elements[6];
    EXPECT_EQ(t.name, "text");
    EXPECT_EQ(t.text, QString::fromUtf8("Würfel & <Jetons> \"15\""));
    EXPECT_EQ(t["x"], 10);
    EXPECT_GT(t["y"], 10);  // the baseline below the line's top at 45 units
    EXPECT_EQ(t.s("fill"), "#070707");
    // The next print stands behind the first, and a line end goes to the left edge.
    EXPECT_NEAR(g.elements[7]["x"], nach * 2, 0.001);
    EXPECT_GT(nach, 5);
    EXPECT_EQ(s.printX(), 0);
}

}  // namespace
