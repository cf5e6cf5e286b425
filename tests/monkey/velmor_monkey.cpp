/*
 * Registers Velmor with a TischMonkey that expects credits by VelmorRegeln.
 */
#include "frm_Velmor.h"
#include "tisch_monkey.h"
#include "velmor_regeln.h"

namespace {

const MonkeyRegistration velmor("Velmor", [] {
    return std::make_unique<TischMonkey<velmor::frm_Velmor, velmor::VelmorRegeln>>();
});

}  // namespace
