/*
 * Plays thousands of random games and checks each position against rules worked out here a second
 * time, apart from the rules object's own verdict. Every seed gets fresh counters and a fresh
 * rules object. A target is picked among the fields Pirk_darf allows, Pirk_zieht makes the move
 * together with black's reply, and fehler judges the result. A careful player first tries the
 * targets on a copy. When the game stops, counters and stones must agree on who won.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scripted_random.h"
#include "zantor_regeln.h"

using namespace kit;
using namespace zantor;

namespace {

struct Silent final : ZantorAnzeige {
    void nummern_zeichnen(const std::array<std::uint8_t, 10>&) override {}
    void steine_zeichnen(const std::array<Stein, 10>&) override {}
    void pirk_gezogen(int, int) override {}
    void schwarz_gezogen(int, int) override {}
    void text_zeigen(std::string_view) override {}
    void ergebnis_zeigen(std::string_view) override {}
    void start_freigeben(bool) override {}
    void feier_zeigen(bool) override {}
};

// Ringfeld wraps, so callers may pass numbers past 9: 10 is read as field 1 and 15 as field 6.
bool schwarz(const ZantorRegeln& r, int feld) {
    return r.Belegung[Ringfeld(feld)] == Stein::schwarz;
}

// Nine starting fields also cover the runs across the end of the ring, such as 8, 9, 1 for j = 8.
// A triangle is found from each of its corners, which makes no difference to a yes or no.
bool verlorene_stellung(const ZantorRegeln& r) {
    for (int j = 1; j <= 9; ++j) {
        if (schwarz(r, j) && schwarz(r, j + 1) && schwarz(r, j + 2)) return true;
        if (schwarz(r, j) && schwarz(r, j + 3) && schwarz(r, j + 6)) return true;
    }
    return false;
}

bool alle_blockiert(const ZantorRegeln& r) {
    for (int k = 1; k <= 9; ++k)
        if (r.Belegung[k] == Stein::schwarz && r.Belegung[zwei_weiter(k)] == Stein::leer)
            return false;
    return true;
}

// Empty when the position is sound, else what is wrong with it.
std::string fehler(const ZantorRegeln& r) {
    int schwarze = 0, pirks = 0;
    for (const Stein s : r.Belegung) {
        schwarze += s == Stein::schwarz;
        pirks += s == Stein::Pirk;
    }
    if (schwarze != 3) return "not three black stones";
    if (pirks != 1) return "not one Pirk";
    if (r.Belegung[Zentrum] == Stein::schwarz) return "a black stone in the centre";
    if (r.Nummer[Zentrum] != 0) return "the centre carries a number";
    // Sorting a copy of fields 1 to 9 exposes repeats and gaps: 1, 2, 2, 4 fails at k = 2, where 3
    // is due.
    std::array<std::uint8_t, 9> n{};
    std::copy(r.Nummer.begin() + 1, r.Nummer.end(), n.begin());
    std::sort(n.begin(), n.end());
    for (int k = 0; k < 9; ++k)
        if (n[k] != k + 1) return "the ring numbers are not 1 to 9";
    if (r.Spiel_laeuft) {
        if (verlorene_stellung(r)) return "a lost position while the game runs";
        // While a game runs the last move was black's, so the field it left must still be free.
        if (r.Belegung[r.verlassenes_Feld] != Stein::leer) return "the left field is not empty";
        bool zug = false;
        for (int t = 0; t <= 9; ++t) zug = zug || r.Pirk_darf(t);
        if (!zug) return "Pirk has no move";
    }
    return {};
}

// Whether the black move after Pirk's move to t keeps the game going.
bool ueberlebt(const ZantorRegeln& r, int t) {
    static Silent stumm;
    SeededRandom unbenutzt(0);
    // The probe has its own counters, so a trial that ends the game does not add to the real
    // score.
    Spielstand probe;
    ZantorRegeln kopie(unbenutzt, probe, stumm);
    kopie.Belegung = r.Belegung;
    kopie.Nummer = r.Nummer;
    kopie.Spiel_laeuft = r.Spiel_laeuft;
    kopie.verlassenes_Feld = r.verlassenes_Feld;
    kopie.Pirk_zieht(t);
    // False after a win as well as after a loss, because both stop the game.
    return kopie.Spiel_laeuft;
}

struct Spielweise {
    const char* name;
    unsigned partien;
    float vorsicht;  // how often the player picks a move that does not lose at once
};

class ZantorEigenschaften : public ::testing::TestWithParam<Spielweise> {};

// Random legal games from many seeds: every step keeps the position sound and every
// game ends in a win or a loss that matches the position.
TEST_P(ZantorEigenschaften, RandomGamesKeepThePositionSoundAndAlwaysEnd) {
    const auto& c = GetParam();
    // Turns an endless game into a failed assertion instead of a hanging test.
    constexpr int Hoechstzuege = 10000;
    Silent anzeige;
    for (unsigned seed = 1; seed <= c.partien; ++seed) {
        SeededRandom zufall(seed);
        Spielstand stand;
        ZantorRegeln regeln(zufall, stand, anzeige);
        regeln.neues_spiel();
        int zuege = 0;
        std::string f = fehler(regeln);
        while (f.empty() && regeln.Spiel_laeuft && zuege < Hoechstzuege) {
            std::vector<int> ziele;
            for (int t = 0; t <= 9; ++t)
                if (regeln.Pirk_darf(t)) ziele.push_back(t);
            // Testing vorsicht first means the careless player spends no extra draw here. If no
            // target survives, all allowed ones stay in play.
            if (c.vorsicht > 0.0f && zufall.Zufallszahl() < c.vorsicht) {
                std::vector<int> sichere;
                for (int t : ziele)
                    if (ueberlebt(regeln, t)) sichere.push_back(t);
                if (!sichere.empty()) ziele = sichere;
            }
            const int t = ziele[uniformInt(zufall, static_cast<int>(ziele.size())) - 1];
            if (!regeln.Pirk_zieht(t)) f = "an allowed move was refused";
            if (f.empty()) f = fehler(regeln);
            ++zuege;
        }
        ASSERT_EQ(f, "") << "seed " << seed << " after " << zuege << " moves";
        ASSERT_FALSE(regeln.Spiel_laeuft) << "seed " << seed << " did not end";
        // The counters are new for each seed, so a game counted twice or not at all shows up here.
        ASSERT_EQ(stand.gewonnene_partien + stand.verlorene_partien, 1) << "seed " << seed;
        if (stand.gewonnene_partien == 1)
            ASSERT_TRUE(alle_blockiert(regeln) && !verlorene_stellung(regeln)) << "seed " << seed;
        else
            ASSERT_TRUE(verlorene_stellung(regeln)) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Players, ZantorEigenschaften,
                         ::testing::Values(Spielweise{"Careless", 20000, 0.0f},
                                           Spielweise{"Careful", 5000, 0.9f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
