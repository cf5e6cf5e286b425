#pragma once

#include <functional>
#include <map>

namespace kit {

// Where waits take their time from, passed in like randomness: the programs use the
// monotonic clock, tests a fake one whose waits are exact and take no time.
class Clock {
  public:
    virtual ~Clock() = default;

    // Seconds since an arbitrary start; never goes back.
    virtual double now() const = 0;
    // Lets window events run until now() has reached `time`, without spinning a core.
    // Returns early only when the application is quitting.
    virtual void waitUntil(double time) = 0;

    void waitFor(double seconds) { waitUntil(now() + seconds); }
};

// The programs' clock: a monotonic clock, and waits in a nested event loop ended by a timer.
class MonotonicClock final : public Clock {
  public:
    double now() const override;
    void waitUntil(double time) override;
};

// The one monotonic clock of a program, the default of every window that waits.
Clock& systemClock();

// A clock for tests: time moves only when told, or when a wait asks for it, and then at
// once. A wait still lets the pending window events run once, so repaints and queued input
// are handled as in a real wait, and runs what was scheduled with at() on its way.
class FakeClock final : public Clock {
  public:
    double now() const override { return now_; }
    void waitUntil(double time) override;

    // Moves the time on, running what falls due meanwhile.
    void advance(double seconds) { waitUntil(now_ + seconds); }
    // Runs `action` when the time reaches `time` during a wait or an advance, for input
    // that must arrive at a given moment of an animation.
    void at(double time, std::function<void()> action);

  private:
    double now_ = 0;
    std::multimap<double, std::function<void()>> due_;
};

// Lets pending window events (repaints, clicks) run once.
void letEventsRun();

}  // namespace kit
