#include "programmfenster.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <string_view>

#include "command_menu.h"
#include "common/toolkit/data_folder.h"
#include "common/toolkit/qt_language.h"
#include "programm_beenden.h"
#include "statistik_datei.h"
#include "vorlesen.h"

namespace kit {

namespace {

// The commands every program has, after the game's own entries: on the menu bar, or as keys
// of a window without a menu. Each runs its own step, under the busy guard.
struct Programmbefehl {
    MenuEntry eintrag;
    void (*ausfuehren)(Programmfenster& fenster);
};
constexpr std::array<Programmbefehl, 0> Programmbefehle{};

}  // namespace

Programmfenster::Programmfenster(const Spielbeschreibung& spiel, Programmumgebung umgebung,
                                 QWidget* owner)
    : Form(owner), spiel_(spiel), umgebung_(std::move(umgebung)), statistik_([this] {
          auto f = std::make_unique<frm_Statistik>(*spiel_.statistik, spielstand(),
                                                   umgebung_.verzeichnis, this);
          // Its German captions at start differ from those the switch sets: they stay until
          // the language is first switched.
          if (sprache_gewechselt_) f->sprache_anwenden();
          connect(f.get(), &frm_Statistik::wertGemeldet, this,
                  [this](const QString& text) { statistik_gemeldet(text); });
          return f;
      }) {
    // Every program starts in its start language; a switch is the player's, for the run.
    setLanguage(startLanguage());
}

Programmfenster::~Programmfenster() = default;

void Programmfenster::menue_bauen(std::span<const MenuEntry> eintraege) {
    menue_.assign(eintraege.begin(), eintraege.end());
    const bool mit_menue =
        std::any_of(menue_.begin(), menue_.end(), [](const MenuEntry& e) { return !e.key_only; });
    for (const Programmbefehl& b : Programmbefehle)
        menue_.push_back(mit_menue ? b.eintrag : b.eintrag.asKey(b.eintrag.name));
    befehle_ = buildMenu(*this, menue_, [this](const MenuEntry& e) {
        for (const Programmbefehl& b : Programmbefehle)
            if (std::string_view(b.eintrag.name) == e.name)
                return ausfuehren([this, &b] { b.ausfuehren(*this); });
        kommando(e.command);
    });
    hilfe_anlegen();
}

void Programmfenster::hilfe_anlegen() {
    std::optional<Katalogtext> wuerfel;
    for (const MenuEntry& e : menue_)
        if (e.command == Command::dice && !e.key_only) wuerfel = e.caption;
    hilfe_ = std::make_unique<Hilfe>(
        *this,
        Hilfeangaben{.kennung = spiel_.kennung,
                     .menue = menue_,
                     .wuerfelbefehl = wuerfel,
                     .statistik = [this] { return statistikort(); },
                     .eigene_tasten = [this] { return eigene_tasten(); },
                     .ausfuehren = [this](const std::function<void()>& was) { ausfuehren(was); }});
}

Statistikort Programmfenster::statistikort() const {
    if (!spiel_.statistik) return {};
    // The folder the file is read from and written to, as this run has it.
    return {QFileInfo(statistikpfad(*spiel_.statistik, umgebung_.verzeichnis)).absolutePath(),
            umgebung_.verzeichnis.isEmpty() && dataFolderIsTemporary()};
}

void Programmfenster::kommando(Command k) {
    // A close or exit while an operation runs is carried out once it has settled.
    if (k == Command::quit && busy_.active()) {
        schliessen_vorgemerkt_ = true;
        return;
    }
    ausfuehren([this, k] {
        switch (k) {
            case Command::submenu:
            case Command::own:
                break;
            case Command::newGame:
                neues_spiel();
                break;
            case Command::quit:
                schliessen_vorgemerkt_ = true;
                break;
            case Command::statistics:
                statistik_zeigen_befehl(statistik_machen());
                break;
            case Command::rules:
                regeln_zeigen();
                break;
            case Command::dice:
                wuerfel_zeigen();
                break;
            case Command::money:
                geld_zeigen();
                break;
            case Command::language:
                sprache_wechseln();
                break;
        }
    });
}

void Programmfenster::ausfuehren(const std::function<void()>& operation) {
    if (busy_.active() || beendet_) return;
    // What the operation brings about is said to a screen reader at its end, as one utterance.
    const Ansagen_sammeln sammeln(this);
    vor_operation();
    {
        const auto halten = busy_.hold();
        operation();
    }
    if (!beendet_) nach_operation();
    if (schliessen_vorgemerkt_) Programm_beenden();
}

void Programmfenster::closeEvent(QCloseEvent* event) {
    // Closing while a game is being settled would end the program under a running handler
    // and lose the game: it is carried out once the operation has settled.
    if (busy_.active()) {
        event->ignore();
        schliessen_vorgemerkt_ = true;
        return;
    }
    event->accept();
    Programm_beenden();
}

void Programmfenster::Programm_beenden() {
    if (beendet_) return;
    beendet_ = true;
    schliessen_vorgemerkt_ = false;
    if (!spiel_.statistik) {
        Programm_schliessen(umgebung_.beenden);
        return;
    }
    // The total as it is, not as the statistics window last painted it.
    if (gesamt_beim_beenden())
        Programm_mit_Endstand_beenden(spielstand(), *spiel_.statistik, umgebung_.verzeichnis,
                                      umgebung_.beenden);
    else
        kit::Programm_beenden(spielstand(), *spiel_.statistik, umgebung_.verzeichnis,
                              umgebung_.beenden);
}

void Programmfenster::sichern_wenn_geaendert() {
    if (!spiel_.statistik) return;
    if (gesamt_beim_beenden())
        Endstand_sichern(spielstand(), *spiel_.statistik, umgebung_.verzeichnis);
    else
        Statistik_speichern_wenn_geaendert(spielstand(), *spiel_.statistik, umgebung_.verzeichnis);
}

void Programmfenster::statistik_laden() {
    if (spiel_.statistik) Statistik_laden(spielstand(), *spiel_.statistik, umgebung_.verzeichnis);
}

void Programmfenster::partie_sichern() {
    if (spiel_.statistik)
        Partie_sichern(spielstand(), *spiel_.statistik, umgebung_.verzeichnis,
                       statistik_.ifExists());
}

frm_Statistik& Programmfenster::statistik_machen() {
    return statistik_.get();
}

void Programmfenster::statistik_zeigen_befehl(frm_Statistik& fenster) {
    fenster.showBeside();
}

void Programmfenster::sprache_wechseln() {
    setLanguage(switchTarget());
    sprache_gewechselt_ = true;
    captionMenu(befehle_, menue_);
    if (auto* f = statistik_.ifExists()) f->sprache_anwenden();
    if (hilfe_) hilfe_->sprache_anwenden();
    sprache_angewandt();
}

}  // namespace kit
