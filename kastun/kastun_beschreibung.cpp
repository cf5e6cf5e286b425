#include "kastun_beschreibung.h"

namespace kastun {

const kit::Statistiklayout statistik = kit::remis_statistik("Hurlo_.dat");

const kit::Infobeschreibung info{};

}  // namespace kastun
