#include <gtest/gtest.h>

#include <iterator>
#include <string_view>

#include "alle_spiele.h"

namespace {

// The start script moves the file spiel.ini names; a program that kept another would lose the
// player's counts on the way.
TEST(Beschreibung, EveryGameKeepsTheStatisticsFileItsSpielIniNames) {
    static_assert(std::size(spiele::beschreibungen) == std::size(spiele::statistikdateien));
    for (std::size_t i = 0; i < std::size(spiele::beschreibungen); ++i) {
        const kit::Spielbeschreibung& b = *spiele::beschreibungen[i];
        SCOPED_TRACE(b.kennung.name);
        const std::string_view datei = b.statistik ? b.statistik->datei : std::string_view();
        EXPECT_EQ(datei, std::string_view(spiele::statistikdateien[i]));
    }
}

}  // namespace
