/*
 * Hands kit::run_program Olbrun's description and a factory that builds its window around the
 * random source.
 */
#include <memory>

#include "common/toolkit/run_program.h"
#include "frm_Olbrun.h"
#include "olbrun_beschreibung.h"

int main(int argc, char** argv) {
    return kit::run_program(argc, argv, olbrun::beschreibung, [](kit::RandomSource& zufall) {
        return std::make_unique<olbrun::frm_Olbrun>(zufall);
    });
}
