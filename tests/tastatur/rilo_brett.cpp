/*
 * Describes the Rilo board to the shared keyboard tests twice, as the plain grid and as the
 * borderless variant. Each entry builds the window, wraps it in a Board and adds a text snapshot
 * of the game by which positions can be compared.
 */
#include <QTest>
#include <memory>
#include <sstream>

#include "brett_tastatur.h"
#include "frm_Rilo.h"

namespace {

using namespace kit;
using namespace tastatur;

const BoardRegistration fall{
    {"Rilo",
     [](RandomSource& r, Clock& c, const QString& d) {
         // The raw pointer is taken before the window is moved into the board, since the lambda
         // below still needs it afterwards.
         auto f = std::make_unique<rilo::frm_Rilo>(Brettumgebung{r, c, d, [] {}});
         auto* w = f.get();
         Board b = grid_board(std::move(f));
         b.pieces = [w] {
             std::ostringstream s;
             s << w->regeln.rilo_zeile << "," << w->regeln.rilo_spalte << ":";
             for (int c = 1; c <= 9; ++c) s << w->regeln.stein_zeile[c];
             s << (w->regeln.Spieler ? " player" : " dice") << " " << w->stand.Punkte;
             return s.str();
         };
         return b;
     },
     all_grid_fields(),
     1,
     true,
     mixed({{9, 1, 4}, {2, 5, 8}, {3, 6, 7}, {1, 2, 3}}),
     Cursorraster::nummer({9, 5}),
     {{Qt::Key_Down, 905}, {Qt::Key_Left, 904}, {Qt::Key_Up, 804}, {Qt::Key_Right, 805}},
     {{"blue",
       [](QWidget& w) {
           // Column 4 gets its stone in row 9, directly left of the cursor's start at row 9,
           // column 5.
           static_cast<rilo::frm_Rilo&>(w).regeln.stein_zeile[4] = 9;
           return Qt::Key_Left;
       },
       {"Reihe 9, Spalte 4: blauer Stein", "row 9, column 4: blue stone"}},
      {"empty",
       [](QWidget&) { return Qt::Key_Up; },
       {"Reihe 8, Spalte 5: leer", "row 8, column 5: empty"}}}}};

// The borderless board: the margins beside columns 1 and 9 are fields of the cursor, and
// a step onto one goes over the edge. The red piece starts beside the left margin.
const BoardRegistration rilo_randlos{
    {"RiloBorderless",
     [](RandomSource& r, Clock& c, const QString& d) {
         auto f = std::make_unique<rilo::frm_Rilo>(Brettumgebung{r, c, d, [] {}});
         auto* w = f.get();
         w->befehl("mnu_Option(1)")->trigger();
         w->regeln.rilo_spalte = 1;
         Board b = grid_board(std::move(f));
         b.centre = [w](int field) {
             // Eleven columns of 500 units fill the width of 5500, margins included: column 0 has
             // its centre at 250, column 1 at 750 and column 10 at 5250.
             const Brettfeld g = Cursorraster::feld(field);
             const double s = w->Bild().width() / 5500.0;
             return QPoint(static_cast<int>((500 * g.spalte + 250) * s),
                           static_cast<int>((500 * g.zeile + 250) * s));
         };
         b.pieces = [w] {
             std::ostringstream s;
             s << w->regeln.rilo_zeile << "," << w->regeln.rilo_spalte << ":";
             for (int c = 1; c <= 9; ++c) s << w->regeln.stein_zeile[c];
             s << (w->regeln.Spieler ? " player" : " dice") << " " << w->stand.Punkte;
             return s.str();
         };
         return b;
     },
     [] {
         // Nine rows of eleven columns, 99 fields, listed from row 9 to row 1 with both margins.
         std::vector<int> v;
         for (int z = 9; z >= 1; --z)
             for (int c = 0; c <= 10; ++c) v.push_back(Cursorraster::nummer({z, c}));
         return v;
     }(),
     1, true, mixed({{9, 1, 4}, {2, 5, 8}, {3, 6, 7}, {1, 2, 3}})}};

}  // namespace
