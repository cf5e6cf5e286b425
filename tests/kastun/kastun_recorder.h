/*
 * Stands in for the game window in tests: every call the rules make becomes one line in a shared
 * log, so a test can compare the order of different kinds of calls. Stones, struck runs and the
 * two latest labels are also kept as data. A hook lets a test inspect the rules while the
 * statistics are being shown, and a helper writes a position straight into the rules' boards
 * without playing moves.
 */
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kastun_regeln.h"
#include "scripted_random.h"

namespace kastun {

// Keeps every call of the rules on the window, in order, as short readable lines,
// and the stones and strokes as data.
class KastunRecorder final : public KastunAnzeige {
  public:
    void neues_spiel_zeigen() override { log.push_back("neu"); }
    void geldmenue_freigeben(bool frei) override {
        log.push_back(frei ? "geldmenue an" : "geldmenue aus");
    }
    void geldmeldung_zeigen(std::string_view text) override {
        // An empty text still leaves a line, "geldmeldung " with its trailing space, which tests
        // must spell out.
        log.push_back("geldmeldung " + std::string(text));
    }
    void kredit_zeigen(std::int32_t Kredit) override {
        log.push_back("kredit " + std::to_string(Kredit));
    }
    void geldfenster_zeigen(kit::Fensterart art) override {
        log.push_back(art == kit::Fensterart::modal ? "geldfenster modal" : "geldfenster daneben");
    }
    void wurf_zeigen(const kit::Wurf& wurf) override {
        log.push_back("wurf " + std::to_string(wurf.Zahl(1)) + std::to_string(wurf.Zahl(2)) +
                      std::to_string(wurf.Zahl(3)));
    }
    void meldung_zeigen(std::string_view text) override {
        meldung = text;
        log.push_back("meldung " + meldung);
    }
    void zug_zeigen(std::string_view text) override {
        zug = text;
        log.push_back("zug " + zug);
    }
    void stein_zeichnen(Feld feld, Steinfarbe farbe) override {
        steine.push_back({feld, farbe});
        log.push_back(std::string(farbe == Steinfarbe::rot ? "rot " : "blau ") +
                      std::to_string(feld.zeile) + "," + std::to_string(feld.spalte));
    }
    void linie_durchstreichen(const Lauf& lauf) override {
        linien.push_back(lauf);
        // Both ends are inclusive: a run from (9,1) with step (0,1) and length 4 gives "linie
        // 9,1-9,4".
        log.push_back("linie " + std::to_string(lauf.anfang.zeile) + "," +
                      std::to_string(lauf.anfang.spalte) + "-" + std::to_string(lauf.ende().zeile) +
                      "," + std::to_string(lauf.ende().spalte));
    }
    void ereignisse_verarbeiten() override { log.push_back("ereignisse"); }
    void statistik_zeigen() override {
        log.push_back("statistik");
        // Logged first, so the hook already finds "statistik" in the log; calling an unset
        // std::function would throw.
        if (bei_statistik) bei_statistik();
    }
    void statistik_speichern() override { log.push_back("datei"); }

    // Leaves the latest labels and the statistics hook as they were.
    void clear() {
        log.clear();
        steine.clear();
        linien.clear();
    }
    bool contains(std::string_view zeile) const {
        for (const auto& l : log)
            if (l == zeile) return true;
        return false;
    }

    struct Stein {
        Feld feld;
        Steinfarbe farbe;
        bool operator==(const Stein&) const = default;
    };
    std::vector<std::string> log;
    std::vector<Stein> steine;
    std::vector<Lauf> linien;
    std::string meldung;
    std::string zug;
    std::function<void()> bei_statistik;
};

// Rows 1 to 9 from the top, each nine characters: 'R' red, 'B' blue, anything else empty.
using Stellung = std::array<std::string_view, 9>;

// Replaces only the two boards; whose turn it is and the first stone's coordinates stay.
inline void legen(KastunRegeln& regeln, const Stellung& stellung) {
    regeln.rote_steine = {};
    regeln.blaue_steine = {};
    for (int z = 1; z <= 9; ++z)
        for (int s = 1; s <= 9; ++s) {
            // The boards count from 1, the strings from 0: field (9,1) is read from
            // stellung[8][0].
            const char c = stellung[z - 1][s - 1];
            if (c == 'R') regeln.rote_steine[z][s] = 1;
            if (c == 'B') regeln.blaue_steine[z][s] = 1;
        }
}

}  // namespace kastun
