#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rilo_regeln.h"
#include "scripted_random.h"

namespace rilo {

// Keeps what the rules had the window show, and the state at the moments that matter.
class RiloRecorder final : public RiloAnzeige {
  public:
    // Holds copies, so later moves do not change it. The member order must match the braces in
    // schnappschuss(), and stein_zeile is indexed by column, 1 to 9.
    struct Schnappschuss {
        std::int16_t rilo_spalte, rilo_zeile;
        std::array<std::int16_t, 10> stein_zeile;
        kit::Spielstand stand;
    };
    struct Blinken {
        Blinkart art;
        int spalte, zeile;
        Schnappschuss lage;
    };

    // Off for long runs: only the counts and the last texts are kept.
    bool recording = true;
    // Not owned. schnappschuss() dereferences it without a check, so it may stay null only while
    // recording is off.
    const RiloRegeln* regeln = nullptr;

    std::vector<std::string> log;
    std::vector<kit::Wurf> wuerfe;
    std::vector<Blinken> geblinkt;
    std::optional<Schnappschuss> bei_statistik;
    std::string meldung, punkte, geldmeldung;
    int statistik_gezeigt = 0, statistik_gespeichert = 0, geld_gezeigt = 0, verzichtet = 0;
    // Stone moves and moves of the red piece together, counted even when recording is off.
    int bewegungen = 0;
    bool geldbefehl_frei = true;

    void anzeige_zuruecksetzen() override { note("zuruecksetzen"); }
    void aufstellung_beschriften(bool y) override { note(y ? "beschriften Y" : "beschriften T"); }
    void geldmenue_freigeben(bool frei) override {
        geldbefehl_frei = frei;
        note(frei ? "geld frei" : "geld gesperrt");
    }
    void brett_zeichnen() override { note("brett"); }
    void meldung_zeigen(std::string_view text) override {
        meldung = text;
        note("meldung " + meldung);
    }
    // Leaves no log line, so a comparison of the log does not see score texts; the same goes for
    // geldmeldung_zeigen.
    void punkte_zeigen(std::string_view text) override { punkte = text; }
    void wurf_zeigen(const kit::Wurf& wurf) override {
        if (recording) wuerfe.push_back(wurf);
        note("wurf");
    }
    // A call with (3, 8, 7) logs "stein 3 8->7".
    void stein_bewegt(int spalte, int alt, int neu) override {
        ++bewegungen;
        note("stein " + std::to_string(spalte) + " " + std::to_string(alt) + "->" +
             std::to_string(neu));
    }
    void rilo_bewegt(int ac, int ar, int nc, int nr) override {
        ++bewegungen;
        note("rilo " + std::to_string(ac) + "," + std::to_string(ar) + "->" + std::to_string(nc) +
             "," + std::to_string(nr));
    }
    void verzicht_zeigen() override {
        ++verzichtet;
        note("verzicht");
    }
    void blinken(Blinkart art, int spalte, int zeile) override {
        if (recording) geblinkt.push_back({art, spalte, zeile, schnappschuss()});
        note("blinken");
    }
    void ereignisse_verarbeiten() override { note("ereignisse"); }
    void statistik_zeigen() override {
        ++statistik_gezeigt;
        if (recording) bei_statistik = schnappschuss();
        note("statistik");
    }
    void statistik_speichern() override {
        ++statistik_gespeichert;
        note("speichern");
    }
    void geldmeldung_zeigen(std::string_view text) override { geldmeldung = text; }
    void geldfenster_zeigen(kit::Fensterart) override {
        ++geld_gezeigt;
        note("geld");
    }

    // Leaves the counts, the last texts and geldbefehl_frei as they are; a test that needs them
    // fresh must reset them itself.
    void clear() {
        log.clear();
        wuerfe.clear();
        geblinkt.clear();
        bei_statistik.reset();
    }

  private:
    void note(std::string line) {
        if (recording) log.push_back(std::move(line));
    }
    Schnappschuss schnappschuss() const {
        return {regeln->rilo_spalte, regeln->rilo_zeile, regeln->stein_zeile, regeln->stand};
    }
};

// A position: the red piece's field and the row of each column's stone (columns 1..9).
struct Lage {
    int rilo_spalte, rilo_zeile;
    // Counted from 0: steine[0] is the stone of column 1, which legen stores in stein_zeile[1].
    std::array<int, 9> steine;
    bool randlos = false;
};

inline void legen(RiloRegeln& r, const Lage& l) {
    r.randlos = l.randlos;
    r.rilo_spalte = static_cast<std::int16_t>(l.rilo_spalte);
    r.rilo_zeile = static_cast<std::int16_t>(l.rilo_zeile);
    for (int i = 1; i <= 9; ++i) r.stein_zeile[i] = static_cast<std::int16_t>(l.steine[i - 1]);
}

// The invariants that hold whenever the rules wait for input; empty when they hold.
inline std::string invarianten_verletzt(const RiloRegeln& r) {
    // Must come before the stone checks, since the column serves as an index into stein_zeile
    // further down.
    if (r.rilo_spalte < 1 || r.rilo_spalte > 9) return "red piece outside columns 1..9";
    if (r.rilo_zeile < 1 || r.rilo_zeile > 9) return "red piece outside rows 1..9";
    for (int i = 1; i <= 9; ++i) {
        if (r.stein_zeile[i] < 1 || r.stein_zeile[i] > 8)
            return "stone " + std::to_string(i) + " outside rows 1..8";
    }
    if (r.stein_zeile[r.rilo_spalte] == r.rilo_zeile) return "a stone stands on the red piece";
    for (int d : {-1, 1}) {
        int n = r.rilo_spalte + d;
        // Without an edge the columns form a ring: from column 9, d = 1 gives 10, which becomes 1.
        // With an edge, 10 stays and the range test below skips it.
        if (r.randlos) n = n < 1 ? 9 : (n > 9 ? 1 : n);
        if (n >= 1 && n <= 9 && r.stein_zeile[n] == r.rilo_zeile)
            return "stone " + std::to_string(n) + " stands beside the red piece";
    }
    if (r.stand.Kredit < 0) return "credit below 0";
    return {};
}

}  // namespace rilo
