/*
 * Registers Varnelle with a TischMonkey that settles its throws by VarnelleRegeln.
 */
#include "frm_Varnelle.h"
#include "tisch_monkey.h"
#include "varnelle_regeln.h"

namespace {

const MonkeyRegistration varnelle("Varnelle", [] {
    return std::make_unique<TischMonkey<varnelle::frm_Varnelle, varnelle::VarnelleRegeln>>();
});

}  // namespace
