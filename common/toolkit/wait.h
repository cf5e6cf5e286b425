#pragma once

namespace kit {

// Lets window events run until the time has passed on a monotonic clock, without
// spinning a core. Returns early only when the application is quitting.
void waitFor(double seconds);

// Lets pending window events (repaints, clicks) run once.
void letEventsRun();

// Seconds on a monotonic clock since an arbitrary start.
double monotonicSeconds();

}  // namespace kit
