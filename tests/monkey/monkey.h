#pragma once

// A seeded monkey: random clicks, keys and menu commands on a program's visible windows, as a
// player's hands would send them through the window system, with the program's invariants
// checked after every event. Offscreen and deterministic: the program gets a seeded random
// source and a fake clock, so one seed always plays the same run.
//
// To add a program, write tests/monkey/<game>_monkey.cpp; a game that counts its games needs
// only its window and where its counters are (see counter_monkey.h, tisch_monkey.h):
//
//     #include "counter_monkey.h"
//     #include "frm_Rilo.h"
//     #include "rilo_beschreibung.h"
//     namespace {
//     using Rilo = rilo::frm_Rilo;
//     const MonkeyRegistration rilo("Rilo", [] {
//         return std::make_unique<CounterMonkey<Rilo>>(
//             rilo::statistik,
//             [](MonkeyContext& c) {
//                 return std::make_unique<Rilo>(
//                     kit::Brettumgebung{c.random, c.clock, c.directory});
//             },
//             [](const Rilo& f) -> const kit::Spielstand& { return f.stand; }, true);
//     });
//     }  // namespace
//
// Checks of its own go into a MonkeyProgram of its own (start, check, ended, stop).
// tests/monkey/CMakeLists.txt picks the file up once the game's window library rilo_fenster
// exists.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clock.h"
#include "spielstand.h"
#include "statistik_layout.h"
#include "zufall.h"

class QWidget;

// A random source that counts its draws, so a check can tell how many throws happened.
class CountingRandom final : public kit::RandomSource {
  public:
    explicit CountingRandom(std::uint32_t seed) : state_(seed) {}
    float Zufallszahl() override;
    std::uint64_t draws() const { return draws_; }

  private:
    std::uint64_t state_;
    std::uint64_t draws_ = 0;
};

// What a program gets from the monkey.
struct MonkeyContext {
    CountingRandom& random;
    kit::FakeClock& clock;
    QString directory;  // an empty folder of its own for the statistics file
};

// Where a check reports a broken invariant; the run stops at the first one.
class MonkeyReport {
  public:
    // The presses of the event just played: 2 for a double click (a button takes both), else 1.
    int presses = 1;
    // No handler of an earlier event is still running (none waits or shows a modal window):
    // what the game does at the end of a game is done.
    bool settled = true;

    void fail(const std::string& why);
    bool failed() const { return !failures_.empty(); }
    const std::vector<std::string>& failures() const { return failures_; }

  private:
    std::vector<std::string> failures_;
};

class MonkeyProgram {
  public:
    virtual ~MonkeyProgram() = default;
    // Makes the program's main window as main() does (not shown yet) and returns it.
    virtual QWidget* start(MonkeyContext& context) = 0;
    // The invariants, after every event.
    virtual void check(MonkeyReport& report) = 0;
    // The program has ended (by its exit command or by closing its main window): what it
    // leaves behind must be sound.
    virtual void ended(MonkeyReport&) {}
    // Deletes the program's windows.
    virtual void stop() = 0;
};

using MonkeyFactory = std::function<std::unique_ptr<MonkeyProgram>()>;

// Registers a program under its name; one static object per program file.
struct MonkeyRegistration {
    MonkeyRegistration(const char* name, MonkeyFactory factory);
};

struct MonkeyEntry {
    std::string name;
    MonkeyFactory factory;
};
const std::vector<MonkeyEntry>& monkeyPrograms();

struct MonkeyResult {
    std::uint64_t events = 0;
    int starts = 0;        // the program was started this often (again after each exit)
    int exitCommands = 0;  // it ended by its own exit command during the run
    std::vector<std::string> failures;
    std::string lastEvents;  // the events before a failure, newest last
};

// Plays `events` random events on the program with the given seed, then closes its main
// window and expects the program to end.
MonkeyResult runMonkey(const MonkeyEntry& program, std::uint32_t seed, std::uint64_t events);

// What of the statistics file must equal the game's values: all fields of the layout, or the
// counters of won, lost and drawn games only (the total follows when the statistics window
// paints, the money when a game is settled).
enum class FileCheck { all, counters };

// The statistics file in `directory` reads back whole, in the exact format, with the values
// of `expected`.
void expectSoundFile(MonkeyReport& report, const kit::Statistiklayout& layout,
                     const QString& directory, const kit::Spielstand& expected, FileCheck check);
