#include "feldcursor.h"

#include <QKeyEvent>
#include <QPainter>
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
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int s = 2;  // each line's width in pixels
        const auto ring = [&](QRect a, Qt::GlobalColor c) {
            p.fillRect(a.left(), a.top(), a.width(), s, c);
            p.fillRect(a.left(), a.bottom() + 1 - s, a.width(), s, c);
            p.fillRect(a.left(), a.top(), s, a.height(), c);
            p.fillRect(a.right() + 1 - s, a.top(), s, a.height(), c);
        };
        ring(rect(), Qt::black);
        ring(rect().adjusted(s, s, -s, -s), Qt::white);
    }
};

}  // namespace

Feldcursor::Feldcursor(QWidget& brett, Brett b, std::function<int()> anfang)
    : QObject(&brett), brett_(brett), b_(std::move(b)), anfang_(std::move(anfang)) {
    rahmen_ = new Rahmen(&brett_);
    // Only Tab brings the focus here: a click must leave the board looking as it always has.
    brett_.setFocusPolicy(Qt::TabFocus);
    brett_.installEventFilter(this);
}

Feldcursor::~Feldcursor() = default;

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

void Feldcursor::aktualisieren() {
    if (brett_.hasFocus() && !ohne_rahmen_) zeigen();
    brett_.setAccessibleName(b_.name(feld()));
}

void Feldcursor::fokus_geben(bool mit_rahmen) {
    ohne_rahmen_ = !mit_rahmen;
    brett_.setFocus(Qt::OtherFocusReason);
}

void Feldcursor::zeigen() {
    rahmen_->setGeometry(b_.umriss(feld()));
    rahmen_->show();
    rahmen_->raise();
}

void Feldcursor::gehen(int f) {
    feld_ = f;
    zeigen();
    brett_.setAccessibleName(b_.name(f));
}

bool Feldcursor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &brett_) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
            if (!ohne_rahmen_) zeigen();
            brett_.setAccessibleName(b_.name(feld()));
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
            if (!takesKey(b_.schritte, taste)) return false;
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

QString feldname(Brettfeld f, Feldinhalt inhalt, const char* figur) {
    const char* const Inhalte[] = {QT_TRANSLATE_NOOP("brenk", "leer"),
                                   QT_TRANSLATE_NOOP("brenk", "roter Stein"),
                                   QT_TRANSLATE_NOOP("brenk", "blauer Stein")};
    return translated(QT_TRANSLATE_NOOP("brenk", "Reihe %1, Spalte %2: %3"))
        .arg(f.zeile)
        .arg(f.spalte)
        .arg(inhalt == Feldinhalt::figur ? qtext(figur)
                                         : translated(Inhalte[static_cast<std::size_t>(inhalt)]));
}

}  // namespace kit
