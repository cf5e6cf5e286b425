#include "alle_fenster.h"
#include "frm_ZANTOR_Solo.h"

// Its window takes neither a clock nor a way to end: it ends the application itself.
std::unique_ptr<kit::Form> zantor::fenster_machen(const spiele::Umgebung& u) {
    return std::make_unique<frm_ZANTOR_Solo>(u.zufall, u.verzeichnis);
}
