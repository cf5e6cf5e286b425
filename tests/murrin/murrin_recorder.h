#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "murrin_regeln.h"

namespace murrin {

using Feld = std::pair<int, int>;  // (row, column)

// Records every call of the rules on the window as a line of text, so that a test can
// compare the order of what is shown.
class MurrinRecorder final : public MurrinAnzeige {
  public:
    explicit MurrinRecorder(const kit::Spielstand& stand) : stand_(stand) {}

    void geldmenue_freigeben(bool frei) override { note("geld_menue ", frei ? "an" : "aus"); }
    void geldmeldung_zeigen(std::string_view text) override { note("geld_meldung ", text); }
    void kredit_zeigen(std::int32_t Kredit) override { note("kredit ", std::to_string(Kredit)); }
    void geldfenster_zeigen(kit::Fensterart art) override {
        if (art == kit::Fensterart::daneben) {
            note("geldfenster", "");
            return;
        }
        kredit_im_geldfenster.push_back(stand_.Kredit);
        note("geldfenster_warten", "");
    }
    void statistik_zeigen() override {
        kredit_in_der_statistik.push_back(stand_.Kredit);
        note("statistik_warten", "");
    }
    void statistik_speichern() override { note("statistikdatei", ""); }
    void neues_spiel_zeigen() override { note("neues_spiel", ""); }
    void wurf_zeigen(const kit::Wurf& w) override {
        note("wurf ", std::to_string(w.Zahl(1)) + " " + std::to_string(w.Zahl(2)) + " " +
                          std::to_string(w.Zahl(3)));
    }
    void stein_zeichnen(int z, int s, Steinfarbe farbe) override {
        (farbe == Steinfarbe::rot ? rote : blaue).push_back({z, s});
        note(farbe == Steinfarbe::rot ? "rot " : "blau ", feld(z, s));
    }
    void gefangen_zeigen(int z, int s) override {
        gefangen.push_back({z, s});
        note("gefangen ", feld(z, s));
        if (beim_fangen) beim_fangen();
    }
    void zaehlung_zeigen(int rot, int blau, std::int32_t punkte) override {
        note("zaehlung ",
             std::to_string(rot) + " " + std::to_string(blau) + " " + std::to_string(punkte));
    }
    void meldung_zeigen(std::string_view text) override { note("meldung ", text); }
    void zug_zeigen(std::string_view text) override { note("zug ", text); }

    void clear() {
        log.clear();
        rote.clear();
        blaue.clear();
        gefangen.clear();
        kredit_im_geldfenster.clear();
        kredit_in_der_statistik.clear();
    }

    std::vector<std::string> log;
    std::vector<Feld> rote, blaue, gefangen;
    std::vector<std::int32_t> kredit_im_geldfenster, kredit_in_der_statistik;
    // Called in the middle of a capture's flash, where the window lets events run.
    std::function<void()> beim_fangen;

  private:
    static std::string feld(int z, int s) { return std::to_string(z) + " " + std::to_string(s); }
    void note(std::string_view what, std::string_view text) {
        log.push_back(std::string(what) + std::string(text));
    }

    const kit::Spielstand& stand_;
};

// Lays out a board from rows of text, row 1 first: 'r' red, 'b' blue, anything else free.
// Rows left out stay empty.
inline void legen(MurrinRegeln& regeln, const std::vector<std::string_view>& reihen) {
    regeln.rote_steine = {};
    regeln.blaue_steine = {};
    int z = 1;
    for (std::string_view reihe : reihen) {
        for (int s = 1; s <= static_cast<int>(reihe.size()) && s <= MurrinRegeln::Groesse; ++s) {
            if (reihe[s - 1] == 'r') regeln.rote_steine[z][s] = 1;
            if (reihe[s - 1] == 'b') regeln.blaue_steine[z][s] = 1;
        }
        ++z;
    }
}

// The fields that hold a stone of one colour, column by column.
inline std::vector<Feld> felder(const MurrinRegeln::Brett& brett) {
    std::vector<Feld> f;
    for (int s = 0; s <= MurrinRegeln::Groesse + 1; ++s)
        for (int z = 0; z <= MurrinRegeln::Groesse + 1; ++z)
            if (brett[z][s] != 0) f.push_back({z, s});
    return f;
}

}  // namespace murrin
