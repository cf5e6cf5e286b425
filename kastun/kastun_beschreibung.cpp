#include "kastun_beschreibung.h"

namespace kastun {

const kit::Statistiklayout statistik = kit::remis_statistik("Hurlo_.dat");

}  // namespace kastun
