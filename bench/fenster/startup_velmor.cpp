// Start-up of the Velmor window, built as its main() builds it.
#include <memory>

#include "frm_Velmor.h"
#include "startup_harness.h"
#include "zufall.h"

using namespace kit;
using namespace velmor;

int main(int argc, char** argv) {
    ClockSeededRandom random;
    return runUntilFirstPaint(argc, argv, [&] { return std::make_unique<frm_Velmor>(random); });
}
