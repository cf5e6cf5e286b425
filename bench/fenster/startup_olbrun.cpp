// Start-up of the Olbrun window, built as its main() builds it.
#include <memory>

#include "frm_Olbrun.h"
#include "startup_harness.h"
#include "zufall.h"

using namespace kit;
using namespace olbrun;

int main(int argc, char** argv) {
    ClockSeededRandom random;
    return runUntilFirstPaint(argc, argv, [&] { return std::make_unique<frm_Olbrun>(random); });
}
