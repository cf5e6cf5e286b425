/*
 * Gives a board picture a keyboard cursor and presents its fields to screen readers. Feldcursor
 * filters the board's focus and key events, asks the Brett callbacks where a key leads and lays
 * the Rahmen outline over the current field. For a board that carries the cursor property Qt gets
 * a Brettzugang, whose children are Feldzugang objects made when first asked for and kept in
 * zellen(). A field remembers the name last read from it, so aktualisieren() can report those that
 * differ. The functions at the end work out moves on the grid and put contents and changes into
 * words.
 */
#include "feldcursor.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "common/toolkit/qt_language.h"
#include "common/toolkit/qtext.h"

namespace kit {

namespace {

// The outline: black around white, so that it stands out on every field colour. It only
// paints; the picture under it shows through and takes every click.
class Rahmen : public QWidget {
  public:
    explicit Rahmen(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Feldcursor"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        // The focus must stay on the board itself, because the cursor's event filter listens
        // there.
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int s = 2;  // each line's width in pixels
        // Fills four strips along the inside of the rectangle. QRect's bottom() and right() name
        // the last pixel inside, hence the + 1: with top 0 and height 20, bottom() is 19 and the
        // strip starts at 18, covering rows 18 and 19.
        const auto ring = [&](QRect a, Qt::GlobalColor c) {
            p.fillRect(a.left(), a.top(), a.width(), s, c);
            p.fillRect(a.left(), a.bottom() + 1 - s, a.width(), s, c);
            p.fillRect(a.left(), a.top(), s, a.height(), c);
            p.fillRect(a.right() + 1 - s, a.top(), s, a.height(), c);
        };
        ring(rect(), Qt::black);
        // Set in by one line's width, so the white ring touches the black one and the whole
        // outline is 4 pixels thick.
        ring(rect().adjusted(s, s, -s, -s), Qt::white);
    }
};

// Name of the property through which the board widget leads to its cursor; brettfabrik() gets only
// the object and has no other way to find it.
constexpr const char* Cursoreigenschaft = "kit_feldcursor";

// One field of the board, as a screen reader sees it: named by what stands on it, selected
// where the cursor stands, focused there while the board has the focus.
class Feldzugang : public QAccessibleInterface {
  public:
    Feldzugang(Feldcursor& cursor, int feld) : cursor_(&cursor), feld_(feld) {}

    // cursor_ is a QPointer and turns null when the cursor is destroyed. A screen reader may still
    // hold the interface then, so the methods that use the cursor test it first.
    bool isValid() const override { return cursor_ != nullptr; }
    // A field is no QObject. Qt therefore cannot find its interface through an object, and it has
    // to be registered under an id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return cursor_ ? cursor_->brettwidget().window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return cursor_ ? QAccessible::queryAccessibleInterface(&cursor_->brettwidget()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Reading the name also records it in bekannt_, which is why that member is mutable. Text
    // kinds other than the name are empty.
    QString text(QAccessible::Text t) const override {
        if (!cursor_ || t != QAccessible::Name) return QString();
        bekannt_ = cursor_->brett().name(feld_);
        return bekannt_;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!cursor_) return QRect();
        const QRect r = cursor_->brett().umriss(feld_);
        // The outline is given in the board's coordinates, while Qt's accessibility expects screen
        // coordinates.
        return QRect(cursor_->brettwidget().mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        // feld() may have to fetch the start field here, if a new game has just reset the cursor.
        if (cursor_ && cursor_->feld() == feld_) {
            s.selected = true;
            s.focused = cursor_->brettwidget().hasFocus();
        }
        return s;
    }

    // The name a screen reader was last told, so that a change is told once.
    bool name_geaendert() const {
        // False for a field whose name was never read, as nobody holds an old name for it. If
        // "leer" was read and a red stone now stands there, this is true, and it stays so until
        // text() is asked for the name again.
        return !bekannt_.isNull() && cursor_ && cursor_->brett().name(feld_) != bekannt_;
    }

  private:
    QPointer<Feldcursor> cursor_;
    int feld_;
    mutable QString bekannt_;
};

// The board: a list of its fields.
class Brettzugang : public QAccessibleWidget {
  public:
    Brettzugang(QWidget* w, Feldcursor& cursor)
        : QAccessibleWidget(w, QAccessible::List), cursor_(&cursor) {}

    int childCount() const override { return cursor_ ? int(felder().size()) : 0; }
    QAccessibleInterface* child(int index) const override {
        const std::vector<int> f = felder();
        // index is a place in the list of fields, not a field number; the list turns one into the
        // other.
        if (!cursor_ || index < 0 || index >= int(f.size())) return nullptr;
        return zelle(*cursor_, f[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        const std::vector<int> f = felder();
        // Looks only at interfaces that already exist. Using zelle() here would make one for every
        // field passed on the way, just to compare it.
        for (std::size_t i = 0; i < f.size(); ++i)
            if (cursor_ && zelle_wenn_da(*cursor_, f[i]) == c) return int(i);
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        return cursor_ && widget()->hasFocus() ? zelle(*cursor_, cursor_->feld()) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // x and y are screen coordinates, like the rectangles from rect(). Without a cursor the
        // list is empty, so the dereference in the loop is not reached.
        for (int f : felder())
            if (auto* z = zelle(*cursor_, f); z->rect().contains(x, y)) return z;
        return nullptr;
    }

    static Feldzugang* zelle(Feldcursor& cursor, int feld);
    static Feldzugang* zelle_wenn_da(Feldcursor& cursor, int feld);

  private:
    std::vector<int> felder() const {
        return cursor_ ? cursor_->brett().felder() : std::vector<int>{};
    }
    QPointer<Feldcursor> cursor_;
};

// The fields' interfaces by cursor and field, registered with Qt, which owns them.
QHash<const Feldcursor*, QHash<int, QAccessible::Id>>& zellen() {
    static QHash<const Feldcursor*, QHash<int, QAccessible::Id>> z;
    return z;
}

Feldzugang* Brettzugang::zelle_wenn_da(Feldcursor& cursor, int feld) {
    // The index operator adds an empty inner table for a cursor not seen before, so the lookup
    // below needs no separate case.
    const auto& z = zellen()[&cursor];
    const auto i = z.find(feld);
    // The cast holds because zelle() is the only place that enters ids here, and it registers
    // nothing but Feldzugang objects.
    return i == z.end() ? nullptr : static_cast<Feldzugang*>(QAccessible::accessibleInterface(*i));
}

Feldzugang* Brettzugang::zelle(Feldcursor& cursor, int feld) {
    if (Feldzugang* z = zelle_wenn_da(cursor, feld)) return z;
    auto* z = new Feldzugang(cursor, feld);
    // From here Qt owns the interface. The id is kept so that the same field gets the same
    // interface again and the cursor's destructor can have it deleted.
    zellen()[&cursor].insert(feld, QAccessible::registerAccessibleInterface(z));
    return z;
}

// Qt asks this for other objects too. Null for a widget without the cursor property lets Qt go on
// to its other factories and the default.
QAccessibleInterface* brettfabrik(const QString&, QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return nullptr;
    auto* cursor = qobject_cast<Feldcursor*>(w->property(Cursoreigenschaft).value<QObject*>());
    return cursor ? new Brettzugang(w, *cursor) : nullptr;
}

}  // namespace

Feldcursor::Feldcursor(QWidget& brett, Brett b, std::function<int()> anfang)
    : QObject(&brett), brett_(brett), b_(std::move(b)), anfang_(std::move(anfang)) {
    // A child of the board, so its geometry is in the board's coordinates, the same that umriss()
    // returns.
    rahmen_ = new Rahmen(&brett_);
    // Only Tab brings the focus here: a click must leave the board looking as it always has.
    brett_.setFocusPolicy(Qt::TabFocus);
    brett_.installEventFilter(this);
    // The static variable installs the factory once for the whole program, however many boards are
    // made.
    static const bool fabrik = (QAccessible::installFactory(brettfabrik), true);
    (void)fabrik;
    // Must be set before the old interface is removed below: the next query runs brettfabrik(),
    // which recognises the board by this property.
    brett_.setProperty(Cursoreigenschaft, QVariant::fromValue<QObject*>(this));
    // An interface made before the cursor came would stand in for the board's.
    if (QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(&brett_);
        alt && !dynamic_cast<Brettzugang*>(alt))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}

Feldcursor::~Feldcursor() {
    // take() also removes the table's entry. The key is the cursor's address, and a later cursor
    // at the same address would otherwise find the ids of deleted interfaces.
    for (QAccessible::Id id : zellen().take(this)) QAccessible::deleteAccessibleInterface(id);
}

// The start field is fetched only when the position is needed and then kept until gehen() or
// zuruecksetzen() changes it.
int Feldcursor::feld() {
    if (!feld_) feld_ = anfang_();
    return *feld_;
}

std::vector<KeyBinding> Feldcursor::tasten() const {
    std::vector<KeyBinding> t(b_.schritte.begin(), b_.schritte.end());
    t.push_back(Feldwahl);
    return t;
}

bool Feldcursor::sichtbar() const {
    return rahmen_->isVisible();
}

void Feldcursor::zuruecksetzen() {
    // Resolved on the next use: the new game may not have set up its pieces yet.
    feld_.reset();
}

// Moves a visible outline to the current field, which a new game may have changed, and then
// reports changed names. value() returns a copy of the table, so the loop holds even if a screen
// reader answers an event by asking for fields that are then added to zellen().
void Feldcursor::aktualisieren() {
    if (brett_.hasFocus() && !ohne_rahmen_) zeigen();
    for (QAccessible::Id id : zellen().value(this)) {
        auto* z = static_cast<Feldzugang*>(QAccessible::accessibleInterface(id));
        if (!z || !z->name_geaendert()) continue;
        QAccessibleEvent e(z, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
}

// Reports the field, not the board, as focused, so the reader speaks the field's name. Without
// active accessibility it returns before zelle() would make an interface nobody needs.
void Feldcursor::fokus_melden() {
    if (!QAccessible::isActive() || !brett_.hasFocus()) return;
    QAccessibleEvent e(Brettzugang::zelle(*this, feld()), QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
}

void Feldcursor::fokus_geben(bool mit_rahmen) {
    // Must be set before setFocus(), since the filter reads it when the focus arrives.
    ohne_rahmen_ = !mit_rahmen;
    brett_.setFocus(Qt::OtherFocusReason);
}

void Feldcursor::zeigen() {
    rahmen_->setGeometry(b_.umriss(feld()));
    rahmen_->show();
    rahmen_->raise();
}

// Takes the number unchecked; eventFilter() passes only what ziel() has allowed.
void Feldcursor::gehen(int f) {
    feld_ = f;
    zeigen();
    fokus_melden();
}

// Returning true keeps a key from the board, false lets the event go on to it. Focus events are
// always passed on, so the board still gets its own handling.
bool Feldcursor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &brett_) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
            if (!ohne_rahmen_) zeigen();
            // After the board's own focus event, which Qt sends once this one is handled.
            QTimer::singleShot(0, this, [this] { fokus_melden(); });
            break;
        case QEvent::FocusOut: {
            rahmen_->hide();
            // A menu or another window only borrows the focus; it comes back as it went.
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
            if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason &&
                grund != Qt::MenuBarFocusReason)
                ohne_rahmen_ = false;
            break;
        }
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(event);
            // Combinations with these modifiers are left to menus and shortcuts. Shift is not
            // among them, so a key pressed with Shift still works the cursor.
            if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                return false;
            const int taste = k->key();
            if (takesKey(Feldwahltasten, taste)) {
                // An unseen cursor first shows where it stands; a held key presses once.
                if (ohne_rahmen_) {
                    ohne_rahmen_ = false;
                    zeigen();
                } else if (!k->isAutoRepeat()) {
                    b_.waehlen(feld());
                }
                return true;
            }
            // Keys that are no step of this board go on as usual; Tab among them can still move
            // the focus away.
            if (!takesKey(b_.schritte, taste)) return false;
            // Unlike the choosing keys, a step key shows a hidden cursor and moves it with the
            // same press.
            ohne_rahmen_ = false;
            // A move at the edge stays here rather than move the focus elsewhere.
            if (const std::optional<int> z = b_.ziel(feld(), taste))
                gehen(*z);
            else
                zeigen();
            return true;
        }
        default:
            break;
    }
    return false;
}

// Turns the number into row and column, moves one step and tests the limits before turning it
// back. With erste_spalte = 1, Left from column 1 gives column 0 and so nullopt. Keys other than
// the arrows give nullopt as well, and the caller then leaves the cursor where it is.
std::optional<int> Cursorraster::ziel(int n, int taste) const {
    Brettfeld f = feld(n);
    switch (taste) {
        case Qt::Key_Left:
            --f.spalte;
            break;
        case Qt::Key_Right:
            ++f.spalte;
            break;
        case Qt::Key_Up:
            --f.zeile;
            break;
        case Qt::Key_Down:
            ++f.zeile;
            break;
        default:
            return std::nullopt;
    }
    if (f.zeile < erste_zeile || f.zeile > letzte_zeile || f.spalte < erste_spalte ||
        f.spalte > letzte_spalte)
        return std::nullopt;
    return nummer(f);
}

// Row by row, left to right within a row, limits included: rows 1 to 2 and columns 1 to 3 give six
// fields, with row 2, column 1 in fourth place. Screen readers get the fields in this order, and
// the comparison of the board before and after a move relies on it.
std::vector<int> Cursorraster::felder() const {
    std::vector<int> f;
    for (int z = erste_zeile; z <= letzte_zeile; ++z)
        for (int s = erste_spalte; s <= letzte_spalte; ++s) f.push_back(nummer({z, s}));
    return f;
}

// The figure has no entry in the table and is called by the name passed in, untranslated. The
// other values serve as indexes, so the enumeration must keep the table's order: empty, red, blue.
QString inhaltsname(Feldinhalt inhalt, const char* figur) {
    const char* const Inhalte[] = {QT_TRANSLATE_NOOP("brenk", "leer"),
                                   QT_TRANSLATE_NOOP("brenk", "roter Stein"),
                                   QT_TRANSLATE_NOOP("brenk", "blauer Stein")};
    return inhalt == Feldinhalt::figur ? qtext(figur)
                                       : translated(Inhalte[static_cast<std::size_t>(inhalt)]);
}

// For the empty field in row 9, column 1 the German text is "Reihe 9, Spalte 1: leer". A language
// may reorder the numbered places in its translation.
QString feldname(Brettfeld f, Feldinhalt inhalt, const char* figur) {
    return translated(QT_TRANSLATE_NOOP("brenk", "Reihe %1, Spalte %2: %3"))
        .arg(f.zeile)
        .arg(f.spalte)
        .arg(inhaltsname(inhalt, figur));
}

// Describes the new contents of the changed fields, grouped by kind. If the figure goes from row 9
// to row 8 in column 1, only its name with "Reihe 8, Spalte 1" is said; the emptied field is left
// out. The three lists must be in the same order.
QString aenderung(std::span<const Brettfeld> felder, std::span<const Feldinhalt> vorher,
                  std::span<const Feldinhalt> nachher, const char* figur) {
    // Several of a kind: the plural.
    const char* const Mehrere[] = {QT_TRANSLATE_NOOP("brenk", "leer"),
                                   QT_TRANSLATE_NOOP("brenk", "rote Steine"),
                                   QT_TRANSLATE_NOOP("brenk", "blaue Steine")};
    // Builds the phrase for one kind, such as "rote Steine: Reihe 3, Spalte 4; Reihe 3, Spalte 5",
    // or an empty string if no field changed to it.
    const auto teil = [&](Feldinhalt art) {
        QStringList orte;
        for (std::size_t i = 0; i < felder.size() && i < vorher.size() && i < nachher.size(); ++i)
            if (nachher[i] != vorher[i] && nachher[i] == art)
                orte.append(translated(QT_TRANSLATE_NOOP("brenk", "Reihe %1, Spalte %2"))
                                .arg(felder[i].zeile)
                                .arg(felder[i].spalte));
        if (orte.isEmpty()) return QString();
        // The figure must take the first branch even with several fields, because the table of
        // plurals has no entry for it.
        const QString was = orte.size() == 1 || art == Feldinhalt::figur
                                ? inhaltsname(art, figur)
                                : translated(Mehrere[static_cast<std::size_t>(art)]);
        return was + QStringLiteral(": ") + orte.join(QStringLiteral("; "));
    };
    QStringList teile;
    for (Feldinhalt art : {Feldinhalt::figur, Feldinhalt::rot, Feldinhalt::blau})
        if (QString t = teil(art); !t.isEmpty()) teile.append(t);
    // Emptied fields are named only when nothing was set, for example when a stone was just taken
    // away; otherwise they would lengthen every move's message.
    if (teile.isEmpty())
        if (QString t = teil(Feldinhalt::leer); !t.isEmpty()) teile.append(t);
    // Without any change the result is an empty string.
    return teile.join(QStringLiteral(". "));
}

}  // namespace kit
