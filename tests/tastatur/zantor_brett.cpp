/*
 * Describes the Zantor board to the shared keyboard tests. It has a ring and a centre instead of a
 * grid, so the Board is filled in by hand with its own field centres, snapshot text and way of
 * reaching a field.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <sstream>

#include "brett_tastatur.h"
#include "frm_ZANTOR_Solo.h"

namespace {

using namespace kit;
using namespace tastatur;

const BoardRegistration fall{
    {"Zantor",
     [](RandomSource& r, Clock&, const QString& d) {
         auto f = std::make_unique<zantor::frm_ZANTOR_Solo>(r, d);
         // The lambdas below keep this pointer, and the window it points to is handed to the board
         // at the end.
         auto* w = f.get();
         Board b;
         b.picture = &w->canvas();
         b.button = w->findChild<QPushButton*>("cmd_Start");
         b.cursor = &w->cursor();
         b.pieces = [w] {
             std::ostringstream s;
             for (auto st : w->regeln().Belegung) s << static_cast<int>(st);
             s << (w->regeln().Spiel_laeuft ? " running" : " over");
             return s.str();
         };
         b.centre = [w](int field) {
             const auto k = static_cast<std::size_t>(field);
             // Field positions are given on a scale of 8000 and shrink or grow with the canvas.
             return QPoint(static_cast<int>(zantor::Feld_X[k] * w->canvas().width() / 8000.0),
                           static_cast<int>(zantor::Feld_Y[k] * w->canvas().height() / 8000.0));
         };
         // The digit of the number the disc shows.
         b.key_to = [w](int field) {
             const int n = w->regeln().Nummer[static_cast<std::size_t>(field)];
             QTest::keyClick(&w->canvas(), static_cast<Qt::Key>(Qt::Key_0 + n));
             ASSERT_EQ(w->cursor().feld(), field);
         };
         b.window = std::move(f);
         return b;
     },
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
     1,
     false,
     // The ring's numbering: eight draws, the ninth number follows.
     [](ScriptedRandom& r, int) {
         // These eight leave 5 as the number that follows.
         for (int n : {3, 7, 1, 9, 4, 2, 8, 6}) r.pushWhole(n, 9);
     },
     // Pirk stands in the centre; the ring runs clockwise 1 to 9.
     zantor::Zentrum,
     {{Qt::Key_Right, 1},
      {Qt::Key_Down, 2},
      {Qt::Key_Left, 1},
      {Qt::Key_Up, 9},
      {Qt::Key_Right, 1},
      {Qt::Key_0, 0},
      {Qt::Key_Left, 9}}}};

}  // namespace
