/*
 * Runs Murrin as a program of its own, giving run_program the description and a window factory
 * using the system clock.
 */
#include <memory>

#include "clock.h"
#include "common/toolkit/run_program.h"
#include "frm_Murrin.h"
#include "murrin_beschreibung.h"

int main(int argc, char** argv) {
    return kit::run_program(argc, argv, murrin::beschreibung, [](kit::RandomSource& zufall) {
        return std::make_unique<murrin::frm_Murrin>(kit::Brettumgebung{zufall, kit::systemClock()});
    });
}
