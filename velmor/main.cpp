/*
 * Runs Velmor as its own program; the window factory leaves the clock at its default.
 */
#include <memory>

#include "common/toolkit/run_program.h"
#include "frm_Velmor.h"
#include "velmor_beschreibung.h"

int main(int argc, char** argv) {
    return kit::run_program(argc, argv, velmor::beschreibung, [](kit::RandomSource& zufall) {
        return std::make_unique<velmor::frm_Velmor>(zufall);
    });
}
