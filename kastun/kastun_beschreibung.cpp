/*
 * Bundles Kastun's identity, statistics layout, info and emblem into one game description.
 */
#include "kastun_beschreibung.h"

namespace kastun {

const kit::Statistiklayout statistik = kit::remis_statistik("Hurlo_.dat");

const kit::Infobeschreibung info{};

const kit::Spielbeschreibung beschreibung{kennung, &statistik, &info, emblem};

}  // namespace kastun
