/*
 * Runs the program on Zantor's description, with a factory that makes the game window from the
 * runner's random source.
 */
#include <memory>

#include "common/toolkit/run_program.h"
#include "frm_ZANTOR_Solo.h"
#include "zantor_beschreibung.h"

int main(int argc, char** argv) {
    return kit::run_program(argc, argv, zantor::beschreibung, [](kit::RandomSource& zufall) {
        return std::make_unique<zantor::frm_ZANTOR_Solo>(zufall);
    });
}
