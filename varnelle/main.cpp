/*
 * Runs Varnelle as its own program: run_program gets the game's description and a window factory.
 */
#include <memory>

#include "common/toolkit/run_program.h"
#include "frm_Varnelle.h"
#include "varnelle_beschreibung.h"

int main(int argc, char** argv) {
    return kit::run_program(argc, argv, varnelle::beschreibung, [](kit::RandomSource& zufall) {
        return std::make_unique<varnelle::frm_Varnelle>(zufall);
    });
}
