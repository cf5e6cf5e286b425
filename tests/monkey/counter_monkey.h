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

template <class Window>
class CounterMonkey final : public MonkeyProgram {
  public:
    using Maker = std::function<std::unique_ptr<Window>(MonkeyContext&)>;
    using Score = std::function<const kit::Spielstand&(const Window&)>;

    // `everyGame`: the game saves its file after every finished game.
    CounterMonkey(const kit::Statistiklayout& layout, Maker make, Score score, bool everyGame)
        : layout_(layout),
          make_(std::move(make)),
          score_(std::move(score)),
          everyGame_(everyGame) {}

    QWidget* start(MonkeyContext& c) override {
        directory_ = c.directory;
        window_ = make_(c);
        before_ = counters();
        pending_ = false;
        return window_.get();
    }

    void check(MonkeyReport& r) override {
        const std::array<std::int64_t, 3> now = counters();
        const bool cleared = now == std::array<std::int64_t, 3>{};
        std::int64_t added = 0;
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (now[i] < before_[i] && !cleared) {
                r.fail("counter " + std::to_string(i) + " went back from " +
                       std::to_string(before_[i]) + " to " + std::to_string(now[i]));
            }
            added += now[i] - before_[i];
        }
        if (added > r.presses) {
            r.fail(std::to_string(added) + " games counted by " + std::to_string(r.presses) +
                   " press(es)");
        }
        // A board game shows its statistics (modally) before it settles and saves the game.
        pending_ = pending_ || added > 0;
        if (pending_ && r.settled && everyGame_) {
            expectSoundFile(r, layout_, directory_, score_(*window_), FileCheck::counters);
            pending_ = false;
        }
        before_ = now;
    }

    void ended(MonkeyReport& r) override {
        expectSoundFile(r, layout_, directory_, score_(*window_), FileCheck::all);
    }

    void stop() override { window_.reset(); }

  private:
    std::array<std::int64_t, 3> counters() const {
        const kit::Spielstand& s = score_(*window_);
        return {s.gewonnene_partien, s.verlorene_partien,
                std::int64_t{s.remis_partien} + s.ausgleich_partien};
    }

    const kit::Statistiklayout& layout_;
    Maker make_;
    Score score_;
    bool everyGame_;
    QString directory_;
    std::unique_ptr<Window> window_;
    std::array<std::int64_t, 3> before_{};
    bool pending_ = false;  // a game was counted and is not settled yet
};
