/*
 * Plays thousands of seeded random games through MurrinRegeln and checks them against a second,
 * simpler statement of the rules. For each operation spiel_pruefen copies the state, makes one
 * throw or one stone move, and compares the result with what the copy and the reported captures
 * allow; zustand_pruefen adds what must hold at rest. Merker receives the calls of the rules and
 * keeps the final board, which is gone by the time the operation returns. A broken rule comes back
 * as text and an empty text means sound, so the test can name the seed that repeats the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "murrin_recorder.h"
#include "murrin_regeln.h"
#include "scripted_random.h"

using namespace kit;
using namespace murrin;

namespace {

constexpr int N = MurrinRegeln::Groesse;
// Offsets as (row, column): up, down, left and right. Diagonal fields do not count as neighbours.
constexpr std::array<Feld, 4> Nachbarn{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

bool auf_dem_brett(int z, int s) {
    // The arrays also have a ring at indexes 0 and N + 1, which can be read but is not part of the
    // board.
    return z >= 1 && z <= N && s >= 1 && s <= N;
}

// Counts the draws, so that a refused throw can be seen to throw nothing.
class ZaehlenderZufall final : public RandomSource {
  public:
    explicit ZaehlenderZufall(unsigned seed) : quelle_(seed) {}
    float Zufallszahl() override {
        ++zuege;
        return quelle_.Zufallszahl();
    }
    long zuege = 0;

  private:
    SeededRandom quelle_;
};

// Keeps only what the checks need; the board at the end of a game is kept before the
// next game empties it.
class Merker final : public MurrinAnzeige {
  public:
    // Called at the end of a game while the board and both totals still stand. It reads through
    // regeln, so that pointer must be set before a game can end.
    void statistik_zeigen() override {
        ++enden;
        end_rot = regeln->rote_steine;
        end_blau = regeln->blaue_steine;
        end_rot_gesamt = regeln->rot_gesamt;
        end_blau_gesamt = regeln->blau_gesamt;
    }
    void neues_spiel_zeigen() override { ++neue_spiele; }
    void gefangen_zeigen(int z, int s) override { gefangen.push_back({z, s}); }

    // Forgets the events of the previous operation. The end_ values may stay, since they are read
    // only after enden has risen in the current one.
    void schritt() {
        gefangen.clear();
        enden = 0;
        neue_spiele = 0;
    }

    // Not owned. It is filled in after construction because the rules need the display in their
    // own constructor.
    const MurrinRegeln* regeln = nullptr;
    std::vector<Feld> gefangen;
    int enden = 0;
    int neue_spiele = 0;
    MurrinRegeln::Brett end_rot{}, end_blau{};
    int end_rot_gesamt = 0, end_blau_gesamt = 0;
};

int anzahl(const MurrinRegeln::Brett& b) {
    int n = 0;
    for (int z = 1; z <= N; ++z)
        for (int s = 1; s <= N; ++s) n += b[z][s] != 0;
    return n;
}

// One free field beside any red stone is enough. Neighbours on the ring have to be skipped: they
// hold no stone and would pass for free, so red filling the whole board would still seem able to
// grow. Without red the result is false.
bool rot_hat_freien_nachbarn(const MurrinRegeln::Brett& rot, const MurrinRegeln::Brett& blau) {
    for (int z = 1; z <= N; ++z) {
        for (int s = 1; s <= N; ++s) {
            if (rot[z][s] == 0) continue;
            for (auto [dz, ds] : Nachbarn) {
                const int nz = z + dz, ns = s + ds;
                if (auf_dem_brett(nz, ns) && rot[nz][ns] == 0 && blau[nz][ns] == 0) return true;
            }
        }
    }
    return false;
}

// Where a red stone may go, worked out apart from the rules.
bool erlaubt(const MurrinRegeln& r, int z, int s) {
    // The bounds test comes first and stops the evaluation, so a field such as (-1, 3) is never
    // used as an index.
    if (!r.Spieler || !auf_dem_brett(z, s)) return false;
    if (r.rote_steine[z][s] != 0 || r.blaue_steine[z][s] != 0) return false;
    if (r.freier_erster_stein && !r.zweiter_stein) return true;
    // Needs no bounds test, because the neighbours of a board field reach no further than the
    // ring, which is empty.
    for (auto [dz, ds] : Nachbarn)
        if (r.rote_steine[z + dz][s + ds] != 0) return true;
    return false;
}

// What must hold between any two operations of a running game.
std::string zustand_pruefen(const MurrinRegeln& r, const Spielstand& stand) {
    for (int i = 0; i <= N + 1; ++i) {
        for (const auto* b : {&r.rote_steine, &r.blaue_steine}) {
            if ((*b)[0][i] || (*b)[N + 1][i] || (*b)[i][0] || (*b)[i][N + 1])
                return "stone on the ring";
        }
    }
    for (int z = 1; z <= N; ++z) {
        for (int s = 1; s <= N; ++s) {
            if (r.rote_steine[z][s] && r.blaue_steine[z][s]) return "two stones on one field";
            if (!r.blaue_steine[z][s]) continue;
            // Neighbours off the board count as closed, so two red stones wall in a corner and
            // three an edge field.
            bool umzingelt = true;
            for (auto [dz, ds] : Nachbarn)
                if (auf_dem_brett(z + dz, s + ds) && !r.rote_steine[z + dz][s + ds])
                    umzingelt = false;
            if (umzingelt) return "blue stone walled in by red left on the board";
        }
    }
    const int rote = anzahl(r.rote_steine);
    if (r.blau_gesamt != anzahl(r.blaue_steine)) return "blau_gesamt is not the blue count";
    // A captured stone leaves the board but keeps counting for red.
    if (r.rot_gesamt != rote + r.gefangene) return "rot_gesamt is not red plus captured";
    if (stand.Punkte != r.rot_gesamt - r.blau_gesamt) return "Punkte is not the margin";
    if (r.freier_erster_stein != (rote == 0)) return "free first stone out of step with red";
    if (!r.Spieler && r.zweiter_stein) return "second stone while the dice must throw";
    // The call that ends a game also starts the next one, so neither mark may be visible between
    // operations.
    if (r.spielende || r.ausgang) return "a game goes on after its end";
    if (rote > 0 && !rot_hat_freien_nachbarn(r.rote_steine, r.blaue_steine))
        return "red cannot grow but the game goes on";
    return "";
}

// Plays one game with random moves, some of them illegal, and returns the first broken
// rule, or an empty text when the game ended soundly.
std::string spiel_pruefen(unsigned seed) {
    ZaehlenderZufall wuerfel(seed);
    // The moves draw from a source of their own; otherwise choosing a field would raise the count
    // of dice draws.
    SeededRandom wahl(seed * 2654435761u + 1);
    Spielstand stand;
    Merker anzeige;
    MurrinRegeln r(wuerfel, stand, anzeige);
    anzeige.regeln = &r;
    r.neues_spiel();

    // Each turn sets two red stones and red never leaves the board, so a game ends
    // within 41 throws.
    for (int wuerfe = 0; wuerfe <= 41;) {
        const auto rot_vorher = r.rote_steine;
        const auto blau_vorher = r.blaue_steine;
        const int gefangene_vorher = r.gefangene;
        const bool Spieler_vorher = r.Spieler, zweiter_vorher = r.zweiter_stein;
        const long zuege_vorher = wuerfel.zuege;
        const Spielstand stand_vorher = stand;
        anzeige.schritt();

        Feld feld{0, 0};
        bool gesetzt_erwartet = false;
        // Also throws about once in twenty turns while the player must move, to show that this is
        // refused. With the dice due, the left side decides and no number is drawn from wahl.
        const bool werfen = !r.Spieler || uniformInt(wahl, 20) == 1;
        if (werfen) {
            r.wurf_ausfuehren();
            if (!Spieler_vorher) ++wuerfe;
        } else {
            std::vector<Feld> freie;
            for (int z = 1; z <= N; ++z)
                for (int s = 1; s <= N; ++s)
                    if (erlaubt(r, z, s)) freie.push_back({z, s});
            // A game in which red cannot grow must have ended already. The check also keeps the
            // index below from becoming -1.
            if (freie.empty()) return "the player must move but has no field";
            // In about a quarter of the moves row and column are drawn from 1 to 12 less 2, that
            // is from -1 to 10, so taken, distant and off-board fields all occur.
            if (uniformInt(wahl, 4) == 1)
                feld = {uniformInt(wahl, N + 3) - 2, uniformInt(wahl, N + 3) - 2};
            else
                feld = freie[uniformInt(wahl, static_cast<int>(freie.size())) - 1];
            // Must be worked out before the stone is set, since setting it changes the state that
            // erlaubt reads.
            gesetzt_erwartet = erlaubt(r, feld.first, feld.second);
            r.stein_setzen(feld.first, feld.second);
        }

        if (anzeige.enden > 0) {
            // The game has ended and the next one begun.
            if (anzeige.enden != 1 || anzeige.neue_spiele != 1) return "one end, one new game";
            if (anzahl(anzeige.end_rot) == 0) return "a game ended without red";
            if (rot_hat_freien_nachbarn(anzeige.end_rot, anzeige.end_blau))
                return "a game ended while red could grow";
            // The running totals already belong to the next game, so the margin comes from the
            // values Merker kept. Punkte outlives the change of game and can be compared with it.
            const int rand = anzeige.end_rot_gesamt - anzeige.end_blau_gesamt;
            if (stand.Punkte != rand) return "Punkte is not the final margin";
            const int gew = stand.gewonnene_partien - stand_vorher.gewonnene_partien;
            const int verl = stand.verlorene_partien - stand_vorher.verlorene_partien;
            const int rem = stand.remis_partien - stand_vorher.remis_partien;
            if (gew != (rand > 0) || verl != (rand < 0) || rem != (rand == 0))
                return "the outcome does not follow the count";
            if (anzahl(r.rote_steine) || anzahl(r.blaue_steine) || r.Spieler ||
                !r.freier_erster_stein || r.gefangene)
                return "the next game does not start empty";
            return "";
        }

        if (auto f = zustand_pruefen(r, stand); !f.empty()) return f;
        for (int z = 1; z <= N; ++z)
            for (int s = 1; s <= N; ++s)
                if (rot_vorher[z][s] && !r.rote_steine[z][s]) return "a red stone left the board";
        // A stone captured in a throw must stand on a field that was free before it, while a stone
        // move may take only blue that was there already.
        for (auto [z, s] : anzeige.gefangen) {
            // A throw only traps its own new stones, a red stone only its neighbours.
            const bool neben_dem_stein = std::abs(z - feld.first) + std::abs(s - feld.second) == 1;
            if (werfen && (blau_vorher[z][s] || rot_vorher[z][s]))
                return "a throw captured a stone it did not set";
            if (!werfen && (!blau_vorher[z][s] || !neben_dem_stein))
                return "a stone captured blue that it does not touch";
        }
        if (r.gefangene != gefangene_vorher + static_cast<int>(anzeige.gefangen.size()))
            return "gefangene does not count the captures";

        if (werfen && Spieler_vorher) {
            if (wuerfel.zuege != zuege_vorher || r.rote_steine != rot_vorher ||
                r.blaue_steine != blau_vorher || !r.Spieler || r.zweiter_stein != zweiter_vorher)
                return "a throw while the player must move changed the game";
        } else if (werfen) {
            if (wuerfel.zuege != zuege_vorher + 3) return "a throw draws three numbers";
            if (!r.Spieler || r.zweiter_stein) return "after a throw the player sets a first stone";
            const int A = r.wurf.Zahl(1), B = r.wurf.Zahl(2), C = r.wurf.Zahl(3);
            // The first number of a pair is the column, hence {B, A} for AB. With 2, 3, 4 this
            // gives (3, 2), (4, 2), (2, 3), (4, 3), (2, 4), (3, 4). Equal dice repeat fields,
            // which the test for more than zero hits allows.
            const std::array<Feld, 6> paare{{{B, A}, {C, A}, {A, B}, {C, B}, {A, C}, {B, C}}};
            for (int z = 1; z <= N; ++z) {
                for (int s = 1; s <= N; ++s) {
                    const bool genannt = std::count(paare.begin(), paare.end(), Feld{z, s}) > 0;
                    const bool neu = r.blaue_steine[z][s] && !blau_vorher[z][s];
                    const bool gefangen = std::count(anzeige.gefangen.begin(),
                                                     anzeige.gefangen.end(), Feld{z, s}) > 0;
                    if (neu && !genannt) return "blue on a field no pair names";
                    if (blau_vorher[z][s] && !r.blaue_steine[z][s] && !gefangen)
                        return "a blue stone left without capture";
                    const bool war_frei = !rot_vorher[z][s] && !blau_vorher[z][s];
                    // A stone set into a trap is gone again when the throw returns, so its capture
                    // counts as proof that it was set.
                    if (genannt && war_frei && !neu && !gefangen)
                        return "a free field named by a pair got no stone";
                }
            }
        } else {
            // Captured fields become empty, not red, so red may differ by the new stone alone.
            auto rot_erwartet = rot_vorher;
            if (gesetzt_erwartet) rot_erwartet[feld.first][feld.second] = 1;
            if (r.rote_steine != rot_erwartet) return "the stone was not set by the rule";
            if (wuerfel.zuege != zuege_vorher) return "a stone drew a number";
            auto blau_erwartet = blau_vorher;
            for (auto [z, s] : anzeige.gefangen) blau_erwartet[z][s] = 0;
            if (r.blaue_steine != blau_erwartet) return "blue changed beyond the captures";
            // The turn passes to the dice only when an accepted stone was the second one; a
            // refused stone leaves both flags as they were.
            const bool Spieler_erwartet = !gesetzt_erwartet || !zweiter_vorher;
            const bool zweiter_erwartet = gesetzt_erwartet ? !zweiter_vorher : zweiter_vorher;
            if (r.Spieler != Spieler_erwartet || r.zweiter_stein != zweiter_erwartet)
                return "the turn did not follow the stones";
        }
    }
    return "the game did not end";
}

TEST(MurrinEigenschaften, RandomGamesKeepEveryRuleAndAlwaysEnd) {
    // The seed fixes both the dice and the moves, so a reported seed replays the same game.
    for (unsigned seed = 1; seed <= 4000; ++seed) {
        const std::string fehler = spiel_pruefen(seed);
        ASSERT_EQ(fehler, "") << "seed " << seed;
    }
}

}  // namespace
