// Start-up of the Rilo window, built as its main() builds it.
#include <memory>

#include "clock.h"
#include "frm_Rilo.h"
#include "startup_harness.h"
#include "zufall.h"

using namespace kit;

int main(int argc, char** argv) {
    ClockSeededRandom random;
    return runUntilFirstPaint(argc, argv, [&] {
        return std::make_unique<rilo::frm_Rilo>(Brettumgebung{random, systemClock()});
    });
}
