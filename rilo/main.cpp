/*
 * Runs Rilo as a program of its own: run_program supplies the random source, and the window gets
 * the system clock.
 */
#include <memory>

#include "clock.h"
#include "common/toolkit/run_program.h"
#include "frm_Rilo.h"
#include "rilo_beschreibung.h"

int main(int argc, char** argv) {
    return kit::run_program(argc, argv, rilo::beschreibung, [](kit::RandomSource& zufall) {
        return std::make_unique<rilo::frm_Rilo>(kit::Brettumgebung{zufall, kit::systemClock()});
    });
}
