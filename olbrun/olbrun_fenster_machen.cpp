#include "alle_fenster.h"
#include "frm_Olbrun.h"

// Its window takes neither a clock nor a way to end: it ends the application itself.
std::unique_ptr<kit::Form> olbrun::fenster_machen(const spiele::Umgebung& u) {
    return std::make_unique<frm_Olbrun>(u.zufall, u.verzeichnis);
}
