// Olbrun under the monkey: the counters never go back except all to 0 together (clearing),
// and an event finishes at most one game; the file the program leaves holds its counters.
#include <array>
#include <memory>
#include <string>

#include "frm_Olbrun.h"
#include "monkey.h"

namespace {

class OlbrunMonkey final : public MonkeyProgram {
  public:
    QWidget* start(MonkeyContext& c) override {
        verzeichnis_ = c.directory;
        fenster_ = std::make_unique<olbrun::frm_Olbrun>(c.random, c.directory);
        vorher_ = zaehler();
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
        if (dazu > 1) r.fail(std::to_string(dazu) + " games counted by one event");
        vorher_ = jetzt;
    }

    void ended(MonkeyReport& r) override {
        expectSoundFile(r, kit::Programm::Olbrun, verzeichnis_, fenster_->regeln().stand);
    }

    void stop() override { fenster_.reset(); }

  private:
    std::array<std::int64_t, 3> zaehler() const {
        const kit::Spielstand& s = fenster_->regeln().stand;
        return {s.gewonnene_partien, s.verlorene_partien, s.ausgleich_partien};
    }

    QString verzeichnis_;
    std::unique_ptr<olbrun::frm_Olbrun> fenster_;
    std::array<std::int64_t, 3> vorher_{};
};

const MonkeyRegistration olbrun("Olbrun", [] { return std::make_unique<OlbrunMonkey>(); });

}  // namespace
