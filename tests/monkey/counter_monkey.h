#pragma once

// The monkey's checks of a game that counts won, lost (and drawn) games: a counter never goes
// back except all to 0 together (clearing), one press finishes at most one game, a game that
// saves after every finished game has it in its file once the game is settled, and the file
// the program leaves behind holds its counters.

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "monkey.h"
#include "spielstand.h"
#include "statistik_layout.h"

template <class Fenster>
class ZaehlerMonkey final : public MonkeyProgram {
  public:
    using Macher = std::function<std::unique_ptr<Fenster>(MonkeyContext&)>;
    using Stand = std::function<const kit::Spielstand&(const Fenster&)>;

    // `jedes_spiel`: the game saves its file after every finished game.
    ZaehlerMonkey(const kit::Statistiklayout& programm, Macher macher, Stand stand,
                  bool jedes_spiel)
        : programm_(programm),
          macher_(std::move(macher)),
          stand_(std::move(stand)),
          jedes_spiel_(jedes_spiel) {}

    QWidget* start(MonkeyContext& c) override {
        verzeichnis_ = c.directory;
        fenster_ = macher_(c);
        vorher_ = zaehler();
        offen_ = false;
        return fenster_.get();
    }

    void check(MonkeyReport& r) override {
        const std::array<std::int64_t, 3> jetzt = zaehler();
        const bool geloescht = jetzt == std::array<std::int64_t, 3>{};
        std::int64_t dazu = 0;
        for (std::size_t i = 0; i < jetzt.size(); ++i) {
            if (jetzt[i] < vorher_[i] && !geloescht) {
                r.fail("counter " + std::to_string(i) + " went back from " +
                       std::to_string(vorher_[i]) + " to " + std::to_string(jetzt[i]));
            }
            dazu += jetzt[i] - vorher_[i];
        }
        if (dazu > r.presses) {
            r.fail(std::to_string(dazu) + " games counted by " + std::to_string(r.presses) +
                   " press(es)");
        }
        // A board game shows its statistics (modally) before it settles and saves the game.
        offen_ = offen_ || dazu > 0;
        if (offen_ && r.settled && jedes_spiel_) {
            expectSoundFile(r, programm_, verzeichnis_, stand_(*fenster_), FileCheck::counters);
            offen_ = false;
        }
        vorher_ = jetzt;
    }

    void ended(MonkeyReport& r) override {
        expectSoundFile(r, programm_, verzeichnis_, stand_(*fenster_), FileCheck::all);
    }

    void stop() override { fenster_.reset(); }

  private:
    std::array<std::int64_t, 3> zaehler() const {
        const kit::Spielstand& s = stand_(*fenster_);
        return {s.gewonnene_partien, s.verlorene_partien,
                std::int64_t{s.remis_partien} + s.ausgleich_partien};
    }

    const kit::Statistiklayout& programm_;
    Macher macher_;
    Stand stand_;
    bool jedes_spiel_;
    QString verzeichnis_;
    std::unique_ptr<Fenster> fenster_;
    std::array<std::int64_t, 3> vorher_{};
    bool offen_ = false;  // a game was counted and is not settled yet
};
