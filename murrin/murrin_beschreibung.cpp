/*
 * Builds the constants that describe Murrin to the kit; statistik stands first because partieende
 * is initialised from it.
 */
#include "murrin_beschreibung.h"

namespace murrin {

const kit::Statistiklayout statistik = kit::remis_statistik(spiel::statistikdatei);

const kit::Partieende partieende{statistik, kit::Fensterart::modal, true};

const kit::Infobeschreibung info{};

const kit::Spielbeschreibung beschreibung{kennung, &statistik, &info, emblem};

}  // namespace murrin
