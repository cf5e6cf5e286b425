// Start-up of the Kastun window, built as its main() builds it.
#include <memory>

#include "clock.h"
#include "frm_Kastun.h"
#include "startup_harness.h"
#include "zufall.h"

using namespace kit;
using namespace kastun;

int main(int argc, char** argv) {
    ClockSeededRandom random;
    return runUntilFirstPaint(argc, argv, [&] {
        return std::make_unique<frm_Kastun>(Brettumgebung{random, systemClock()});
    });
}
