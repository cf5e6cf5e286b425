/*
 * Builds the constants that describe Kastun to the kit, with beschreibung pointing at the others.
 */
#include "kastun_beschreibung.h"

namespace kastun {

const kit::Statistiklayout statistik = kit::remis_statistik(spiel::statistikdatei);

const kit::Infobeschreibung info{};

const kit::Spielbeschreibung beschreibung{kennung, &statistik, &info, emblem};

}  // namespace kastun
