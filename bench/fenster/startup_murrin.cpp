// Start-up of the Murrin window, built as its main() builds it.
#include <memory>

#include "clock.h"
#include "frm_Murrin.h"
#include "startup_harness.h"
#include "zufall.h"

using namespace kit;

int main(int argc, char** argv) {
    ClockSeededRandom random;
    return runUntilFirstPaint(argc, argv, [&] {
        return std::make_unique<murrin::frm_Murrin>(Brettumgebung{random, systemClock()});
    });
}
