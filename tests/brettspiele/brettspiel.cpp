/*
 * Collects the board games' descriptions and pairs them by name with the registry of windows.
 * Registration objects fill the list before main runs, and boardGames then returns it in the
 * registry's order, leaving out names the registry lacks. make builds a game's window through the
 * same registry.
 */
#include "brettspiel.h"

#include <QTemporaryDir>

#include "alle_fenster.h"
#include "clock.h"
#include "scripted_random.h"

namespace brettspiele {

namespace {

std::vector<BoardGame>& registered() {
    // Local to the function, so that it exists whichever file's registration object is constructed
    // first.
    static std::vector<BoardGame> games;
    return games;
}

const spiele::Fenster* in_registry(const std::string& name) {
    for (const spiele::Fenster& f : spiele::fenster)
        if (name == f.beschreibung->kennung.name) return &f;
    return nullptr;
}

}  // namespace

BoardGameRegistration::BoardGameRegistration(BoardGame g) {
    registered().push_back(std::move(g));
}

std::vector<BoardGame> boardGames() {
    std::vector<BoardGame> v;
    for (const spiele::Fenster& f : spiele::fenster)
        for (const BoardGame& g : registered())
            if (std::string(g.name) == f.beschreibung->kennung.name) v.push_back(g);
    return v;
}

std::vector<std::string> boardsOfTheRegistry() {
    std::vector<std::string> v;
    for (const spiele::Fenster& f : spiele::fenster) {
        QTemporaryDir dir;
        ScriptedRandom random;
        kit::FakeClock clock;
        if (dynamic_cast<kit::Brettfenster*>(f.machen({random, clock, dir.path()}).get()))
            v.emplace_back(f.beschreibung->kennung.name);
    }
    return v;
}

std::unique_ptr<kit::Brettfenster> make(const BoardGame& g, const kit::Brettumgebung& u) {
    const spiele::Fenster* f = in_registry(g.name);
    if (!f) return nullptr;
    std::unique_ptr<kit::Form> w = f->machen({u.zufall, u.uhr, u.verzeichnis, u.beenden});
    auto* brett = dynamic_cast<kit::Brettfenster*>(w.get());
    if (!brett) return nullptr;
    // Released after the cast has succeeded; until then w still owns the window and deletes it on
    // the early return.
    w.release();
    return std::unique_ptr<kit::Brettfenster>(brett);
}

}  // namespace brettspiele
