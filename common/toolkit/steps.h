#pragma once

#include "clock.h"

namespace kit {

// A run of timed steps, as a flash is: every wait is measured from the run's start, so the
// time spent drawing between the steps does not add up.
//
//   TimedSteps schritte(uhr);
//   farbe(blau);  schritte.waitUntil(0.1);  farbe(rot);  schritte.waitUntil(0.2);
class TimedSteps {
  public:
    // `scale` stretches every step (tests and benchmarks speed a table's animation up).
    explicit TimedSteps(Clock& clock, double scale = 1)
        : clock_(clock), start_(clock.now()), scale_(scale) {}

    // Lets window events run until `seconds` have passed since the start; a step already
    // past does not wait.
    void waitUntil(double seconds) { clock_.waitUntil(start_ + seconds * scale_); }
    double start() const { return start_; }

  private:
    Clock& clock_;
    double start_;
    double scale_;
};

}  // namespace kit
