// Start-up of the Zantor Solo window, built as its main() builds it.
#include <memory>

#include "frm_ZANTOR_Solo.h"
#include "startup_harness.h"
#include "zufall.h"

using namespace kit;
using namespace zantor;

int main(int argc, char** argv) {
    ClockSeededRandom random;
    return runUntilFirstPaint(argc, argv,
                              [&] { return std::make_unique<frm_ZANTOR_Solo>(random); });
}
