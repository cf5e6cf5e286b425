// Start-up of the Varnelle window, built as its main() builds it.
#include <memory>

#include "frm_Varnelle.h"
#include "startup_harness.h"
#include "zufall.h"

using namespace kit;
using namespace varnelle;

int main(int argc, char** argv) {
    ClockSeededRandom random;
    return runUntilFirstPaint(argc, argv,
                              [&] { return std::make_unique<varnelle::frm_Varnelle>(random); });
}
