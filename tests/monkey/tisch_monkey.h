/*
 * Checks a betting table against a snapshot of its own earlier state. start builds the window and
 * takes the first snapshot; check counts the random draws since then to tell whether a throw
 * happened, works out the credit from the remembered stakes and ends with the next snapshot. So
 * start has to come before check, and check may not follow stop, which destroys the window.
 */
#pragma once

// The monkey's checks of a betting table: the stakes on the fields add up to the table's
// stake, and the credit moves only by a settled throw (credit - stake + what the rules pay
// for the throw, or a new game's credit), never by a click, a key or a menu command.

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "monkey.h"
#include "tisch.h"

template <class Fenster, class Regeln>
class TischMonkey final : public MonkeyProgram {
  public:
    QWidget* start(MonkeyContext& c) override {
        random_ = &c.random;
        fenster_ = std::make_unique<Fenster>(c.random, c.clock);
        merken();
        return fenster_.get();
    }

    void check(MonkeyReport& r) override {
        const kit::Tisch& t = fenster_->tisch();
        std::int32_t summe = 0;
        for (int f = 0; f < t.feldanzahl(); ++f) {
            const std::int16_t e = t.Feldeinsatz(f);
            if (e < 0 || e > kit::Tisch::Hoechsteinsatz) {
                r.fail("field " + std::to_string(f) + " holds a stake of " + std::to_string(e));
            }
            summe += e;
        }
        if (summe != t.Einsatz) {
            r.fail("the fields' stakes add up to " + std::to_string(summe) + ", the table says " +
                   std::to_string(t.Einsatz));
        }
        const std::uint64_t zuege = random_->draws() - draws_;
        const bool neues_spiel = t.Kredit == kit::Tisch::Startkredit && t.Spiel_Nr == 0;
        // Three draws count as one throw. It is settled with the stakes remembered from before it,
        // because the table may have changed its own by now. With a credit of 1000, a stake of 50
        // and one win of 100, the expected credit is 1050.
        if (zuege == 3) {
            std::vector<kit::Gewinnfeld> gewinner;
            regeln_.auswerten(t.aktueller_wurf, einsaetze_, gewinner);
            // Summed in 64 bits so that large wins cannot overflow before the comparison with
            // Bankgrenze, above which the credit is expected back at Startkredit.
            std::int64_t kredit = std::int64_t{kredit_} - einsatz_;
            for (const kit::Gewinnfeld& g : gewinner) kredit += g.gewinn;
            if (kredit > kit::Tisch::Bankgrenze) kredit = kit::Tisch::Startkredit;
            if (t.Kredit != kredit && !neues_spiel) {
                r.fail("a throw made the credit " + std::to_string(t.Kredit) + " instead of " +
                       std::to_string(kredit));
            }
        } else if (zuege != 0) {
            r.fail(std::to_string(zuege) + " draws between two events: more than one throw");
        } else if (t.Kredit != kredit_ && !neues_spiel) {
            r.fail("the credit moved from " + std::to_string(kredit_) + " to " +
                   std::to_string(t.Kredit) + " without a throw");
        }
        merken();
    }

    void stop() override { fenster_.reset(); }

  private:
    void merken() {
        const kit::Tisch& t = fenster_->tisch();
        draws_ = random_->draws();
        kredit_ = t.Kredit;
        einsatz_ = t.Einsatz;
        einsaetze_.resize(static_cast<std::size_t>(t.feldanzahl()));
        for (int f = 0; f < t.feldanzahl(); ++f)
            einsaetze_[static_cast<std::size_t>(f)] = t.Feldeinsatz(f);
    }

    Regeln regeln_;
    CountingRandom* random_ = nullptr;
    std::unique_ptr<Fenster> fenster_;
    std::uint64_t draws_ = 0;
    std::int32_t kredit_ = 0, einsatz_ = 0;
    std::vector<std::int16_t> einsaetze_;
};
