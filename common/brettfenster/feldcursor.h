#pragma once

// The keyboard's way onto a board: a board picture that takes the focus by Tab and shows a
// cursor on one field while it has it. The board says where each key leads, where a field
// lies, what a press on it does and what stands on it; the cursor keeps the field, draws its
// outline over the picture (never into it, so it goes without a trace). The outline shows only
// while the focus came by the keyboard: handed over by the game after a click, the focus shows
// none until a key. A screen reader sees the board as a list of its fields, one named child
// each, and hears the cursor's field whenever the cursor moves.
//
//   Feldcursor cursor(Bild, {
//       .ziel = [](int feld, int taste) { ... the field the key leads to, or nothing },
//       .umriss = [](int feld) { ... the field's rectangle in the picture's pixels },
//       .waehlen = [](int feld) { ... what a left click on the field does },
//       .name = [](int feld) { ... "Reihe 9, Spalte 1: leer" },
//       .felder = [] { ... every field, in reading order }});
//   cursor.zuruecksetzen(anfang);   // every new game

#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "brettbild.h"
#include "common/toolkit/key_bindings.h"

class QWidget;

namespace kit {

// Return, Enter and Space act on the cursor's field; the arrows move it over a board of rows
// and columns (a board whose fields lie otherwise names its own keys).
inline constexpr KeyRange Feldwahltasten[] = {oneKey(Qt::Key_Return), oneKey(Qt::Key_Enter),
                                              oneKey(Qt::Key_Space)};
inline constexpr KeyRange Pfeiltasten[] = {oneKey(Qt::Key_Left), oneKey(Qt::Key_Right),
                                           oneKey(Qt::Key_Up), oneKey(Qt::Key_Down)};
inline constexpr KeyBinding Brettschritte[] = {
    {Pfeiltasten, QT_TRANSLATE_NOOP("brenk", "bewegen die Feldmarke um ein Feld")}};
inline constexpr KeyBinding Feldwahl{
    Feldwahltasten, QT_TRANSLATE_NOOP("brenk", "wie ein Klick auf das Feld der Marke")};

class Feldcursor : public QObject {
    Q_OBJECT
  public:
    struct Brett {
        std::function<std::optional<int>(int feld, int taste)> ziel;
        std::function<QRect(int feld)> umriss;
        std::function<void(int feld)> waehlen;
        std::function<QString(int feld)> name;
        std::function<std::vector<int>()> felder;
        // The keys that move the cursor (ziel says where to); they stay on the board even
        // where they lead nowhere.
        std::span<const KeyBinding> schritte = Brettschritte;
    };

    // `anfang` gives the start field; it is asked again after every zuruecksetzen().
    Feldcursor(QWidget& brett, Brett b, std::function<int()> anfang);
    ~Feldcursor() override;

    int feld();
    bool sichtbar() const;
    // The cursor's keys as the keys window lists them: the board's moves and the keys that
    // act on the field.
    std::vector<KeyBinding> tasten() const;
    // The next use starts on the start field again (a new game).
    void zuruecksetzen();
    // What stands on the fields or the language changed: a screen reader learns the new
    // names, and the outline follows a board whose fields have moved.
    void aktualisieren();
    // The game hands the focus to the board (its button goes out of use): with the outline
    // when the player's last press was a key, without it after a click.
    void fokus_geben(bool mit_rahmen);

    // For the board's accessible interface.
    const Brett& brett() const { return b_; }
    QWidget& brettwidget() const { return brett_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void zeigen();
    void gehen(int feld);
    // A screen reader hears the cursor's field.
    void fokus_melden();

    QWidget& brett_;
    Brett b_;
    std::function<int()> anfang_;
    std::optional<int> feld_;
    QWidget* rahmen_;
    // The focus stands here by a click: no outline until a key is pressed on the board.
    bool ohne_rahmen_ = false;
};

// A board of rows and columns: the field (zeile, spalte) as one number for the cursor, and
// back; the number stays the same when the board gains or loses its margin.
struct Cursorraster {
    int erste_zeile = 1, letzte_zeile = 9;
    int erste_spalte = 1, letzte_spalte = 9;

    static int nummer(Brettfeld f) { return f.zeile * 100 + f.spalte; }
    static Brettfeld feld(int n) { return {n / 100, n % 100}; }
    // The arrow keys move one field, up to the edge and no further.
    std::optional<int> ziel(int n, int taste) const;
    // Every field, row by row.
    std::vector<int> felder() const;
};

// "Reihe 3, Spalte 5: blauer Stein" / "row 3, column 5: blue stone". The player's own piece
// (figur) is called by the game's name in every language, as Rilo's is.
enum class Feldinhalt { leer, rot, blau, figur };
QString feldname(Brettfeld f, Feldinhalt inhalt, const char* figur);
// "roter Stein".
QString inhaltsname(Feldinhalt inhalt, const char* figur);

// What a throw or a move changed on the board, for a screen reader: what stands on each
// changed field now, by kind ("blaue Steine: Reihe 9, Spalte 1; Reihe 9, Spalte 3"). Emptied
// fields are told only where nothing came instead. Empty where nothing changed.
QString aenderung(std::span<const Brettfeld> felder, std::span<const Feldinhalt> vorher,
                  std::span<const Feldinhalt> nachher, const char* figur);

}  // namespace kit
