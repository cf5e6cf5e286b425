/*
 * Runs Kastun as a program of its own, giving run_program the description and a window factory
 * using the system clock.
 */
#include <memory>

#include "clock.h"
#include "common/toolkit/run_program.h"
#include "frm_Kastun.h"
#include "kastun_beschreibung.h"

int main(int argc, char** argv) {
    return kit::run_program(argc, argv, kastun::beschreibung, [](kit::RandomSource& zufall) {
        return std::make_unique<kastun::frm_Kastun>(kit::Brettumgebung{zufall, kit::systemClock()});
    });
}
