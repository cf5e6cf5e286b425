#pragma once

// What a screen reader says besides the focused control. Orca 43 drops a label's name change
// (for its role, and because Qt 6.4 sends the object instead of the new name), so a window's
// messages are heard through a notification of its own inside a status bar, which Orca speaks
// when it shows, without a role name. The notification belongs to no widget and is drawn
// nowhere: a sighted player sees nothing of it.
//
// What one input brings about (a throw: its numbers, the stones, the message) is said as one
// utterance once the input has been handled, since each utterance cuts off the one before.

#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

namespace kit {

// `text` is said once, as coming from `quelle`'s window, together with whatever else is said
// for the same input. Empty texts are not said.
void ansagen(QWidget* quelle, const QString& text);
// The same, said before the messages of that input: what happened (a throw, the stones it
// set), then what it means.
void ansagen_zuerst(QWidget* quelle, const QString& text);

// What waits to be said for `quelle`'s window is said now: before a window opens on top,
// which a screen reader reads at once.
void jetzt_ansagen(QWidget* quelle);

// A kit window gets its proper role for a screen reader: a frame when it is a program's main
// window, a dialog when it has an owner.
void fenster_anmelden(QWidget* fenster);

// A label that shows a bare count (a total, the points) is read with its name: "Punkte: 12",
// where its accessible name is "Punkte".
void zahl_benennen(QLabel* zahl);

// A message line's new text: set, and said once when it differs from what stood there. A
// text replaced before it was said is not said.
void meldung_setzen(QLabel* zeile, const QString& text);

// While it lives, what is to be said for the window waits, and is said as one utterance when
// the last collection ends, or before a window opens on top: for an input whose handling lets
// events run before it ends (a throw with its waits).
class Ansagen_sammeln {
  public:
    explicit Ansagen_sammeln(QWidget* fenster);
    ~Ansagen_sammeln();
    Ansagen_sammeln(const Ansagen_sammeln&) = delete;
    Ansagen_sammeln& operator=(const Ansagen_sammeln&) = delete;

  private:
    QPointer<QObject> ansager_;
};

}  // namespace kit
