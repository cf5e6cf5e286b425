#include "vorlesen.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

namespace kit {

namespace {

constexpr const char* Fenstereigenschaft = "kit_fenster";
constexpr const char* Zahleigenschaft = "kit_zahl";

// A part of the window that only a screen reader sees: no place, no children of its own
// unless given, no state but visible.
class Unsichtbar : public QAccessibleInterface {
  public:
    explicit Unsichtbar(QWidget* fenster) : fenster_(fenster) {}
    bool isValid() const override { return fenster_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return fenster_ ? fenster_->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return QRect(); }
    QAccessible::State state() const override { return {}; }

  protected:
    QPointer<QWidget> fenster_;
};

// The announcement: a notification whose name is what is said. Each utterance is a
// notification of its own: Orca handles only the last of several events from one object that
// wait in its queue, and it would read the name the object has by then.
class Ansage : public Unsichtbar {
  public:
    Ansage(QWidget* fenster, QAccessibleInterface* leiste, QString text)
        : Unsichtbar(fenster), leiste_(leiste), text_(std::move(text)) {}
    QAccessibleInterface* parent() const override { return leiste_; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? text_ : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }

  private:
    QAccessibleInterface* leiste_;
    QString text_;
};

// The status bar around it, which makes Orca leave out the word "notification".
class Ansageleiste : public Unsichtbar {
  public:
    using Unsichtbar::Unsichtbar;
    QAccessibleInterface* parent() const override {
        return fenster_ ? QAccessible::queryAccessibleInterface(fenster_) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && ansage_ ? QAccessible::accessibleInterface(ansage_) : nullptr;
    }
    int childCount() const override { return ansage_ ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* c) const override {
        return c && c == child(0) ? 0 : -1;
    }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }

    QAccessible::Id ansage_ = 0;  // the latest
};

// One per window: collects what is to be said and says it once the input has been handled,
// or at the end of a collection (Ansagen_sammeln).
class Ansager : public QObject {
  public:
    explicit Ansager(QWidget* fenster) : QObject(fenster), fenster_(fenster) {
        setObjectName(QStringLiteral("kit_Ansager"));
    }
    ~Ansager() override {
        for (QAccessible::Id id : std::as_const(ansagen_))
            QAccessible::deleteAccessibleInterface(id);
        if (leiste_) QAccessible::deleteAccessibleInterface(leiste_);
    }

    // A line's newer text takes the place of its older one that has not been said yet; an
    // empty one takes it away.
    // `vorher`: what the line showed before this text, which is no news if it comes back
    // before anything is said.
    void vormerken(const QString& text, bool zuerst, const QObject* zeile,
                   const QString& vorher = QString()) {
        if (zeile) {
            for (qsizetype i = 0; i < offen_.size(); ++i) {
                if (offen_[i].zeile != zeile) continue;
                offen_[i].text = text;
                return;
            }
        }
        if (text.isEmpty() && !zeile) return;
        if (offen_.isEmpty() && halten_ == 0)
            QTimer::singleShot(0, this, [this] {
                if (halten_ == 0) sagen();
            });
        const Eintrag e{text, zeile, vorher};
        if (zuerst)
            offen_.insert(zuerst_++, e);
        else
            offen_.append(e);
    }

    void halten() { ++halten_; }
    void freigeben() {
        if (--halten_ == 0) sagen();
    }

    // Everything waiting, as one utterance.
    void sagen() {
        // Between a dialog's closing and its owner's return no window of the program is
        // active: a screen reader that hears the owner come back (its title, its focus) cuts
        // off what was said just before. What waits is said once the owner is back.
        if (fenster_->isVisible() && !fenster_->isActiveWindow() && !QApplication::activeWindow()) {
            if (!wartet_) fenster_->installEventFilter(this);
            wartet_ = true;
            return;
        }
        QString text;
        for (const Eintrag& e : std::as_const(offen_)) {
            if (e.text.isEmpty() || (e.zeile && e.text == e.vorher)) continue;
            // A text that ends in a blank ("Du hast verloren! ") ends where its words end.
            while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
            if (!text.isEmpty()) {
                const QChar ende = text.back();
                text += ende == u'.' || ende == u'!' || ende == u'?' || ende == u':'
                            ? QStringLiteral(" ")
                            : QStringLiteral(". ");
            }
            text += e.text;
        }
        offen_.clear();
        zuerst_ = 0;
        if (text.isEmpty() || !QAccessible::isActive()) return;
        if (!leiste_)
            leiste_ = QAccessible::registerAccessibleInterface(new Ansageleiste(fenster_));
        auto* leiste = static_cast<Ansageleiste*>(QAccessible::accessibleInterface(leiste_));
        auto* a = new Ansage(fenster_, leiste, text);
        leiste->ansage_ = QAccessible::registerAccessibleInterface(a);
        ansagen_.append(leiste->ansage_);
        // A screen reader asks for an utterance's name a while after its event: the last few
        // stay until then.
        if (ansagen_.size() > 8) QAccessible::deleteAccessibleInterface(ansagen_.takeFirst());
        QAccessibleEvent zeigen(a, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&zeigen);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == fenster_ && e->type() == QEvent::WindowActivate && wartet_) {
            wartet_ = false;
            fenster_->removeEventFilter(this);
            // After the window's own focus has reached the screen reader.
            QTimer::singleShot(0, this, [this] {
                if (halten_ == 0) sagen();
            });
        }
        return QObject::eventFilter(o, e);
    }

  private:
    struct Eintrag {
        QString text;
        const QObject* zeile;
        QString vorher;
    };

    QWidget* fenster_;
    QList<Eintrag> offen_;
    qsizetype zuerst_ = 0;
    int halten_ = 0;
    bool wartet_ = false;
    QAccessible::Id leiste_ = 0;
    QList<QAccessible::Id> ansagen_;
};

Ansager* ansager(QWidget* quelle, bool anlegen) {
    QWidget* fenster = quelle->window();
    auto* a = static_cast<Ansager*>(
        fenster->findChild<QObject*>(QStringLiteral("kit_Ansager"), Qt::FindDirectChildrenOnly));
    if (!a && anlegen) a = new Ansager(fenster);
    return a;
}

void vormerken(QWidget* quelle, const QString& text, bool zuerst, const QObject* zeile,
               const QString& vorher = QString()) {
    if (!quelle) return;
    // Before its window first shows, a program's accessibility may not be switched on yet:
    // its opening message is kept all the same.
    if (!QAccessible::isActive() && !(zeile && !quelle->window()->isVisible())) return;
    if (Ansager* a = ansager(quelle, !text.isEmpty() || zeile))
        a->vormerken(text, zuerst, zeile, vorher);
}

// The texts of a window's visible labels in reading order: row by row, a row being labels
// whose middles lie within half a label's height of each other.
QString beschriftungen(const QWidget* fenster) {
    struct Stelle {
        QRect r;
        QString text;
    };
    std::vector<Stelle> labels;
    std::vector<QRect> leere;
    const auto aufnehmen = [&](const QWidget* w, const QString& text) {
        if (!w->isVisibleTo(fenster)) return;
        const QRect r(w->mapTo(fenster, QPoint(0, 0)), w->size());
        if (text.isEmpty())
            leere.push_back(r);
        else
            labels.push_back({r, text});
    };
    for (const QLabel* l : fenster->findChildren<QLabel*>()) aufnehmen(l, l->text());
    // The boxes the program writes its numbers into read like labels.
    for (const QLineEdit* e : fenster->findChildren<QLineEdit*>())
        if (e->isReadOnly()) aufnehmen(e, e->text());
    std::sort(labels.begin(), labels.end(),
              [](const Stelle& a, const Stelle& b) { return a.r.center().y() < b.r.center().y(); });
    QStringList reihen;
    for (std::size_t i = 0; i < labels.size();) {
        std::size_t j = i + 1;
        while (j < labels.size() && labels[j].r.center().y() - labels[i].r.center().y() <
                                        std::min(labels[i].r.height(), labels[j].r.height()) / 2)
            ++j;
        std::sort(labels.begin() + std::ptrdiff_t(i), labels.begin() + std::ptrdiff_t(j),
                  [](const Stelle& a, const Stelle& b) { return a.r.left() < b.r.left(); });
        // A name whose value beside it shows nothing ("Punkte:" at no points) is left out, or
        // it would read as cut off.
        const auto ohne_wert = [&](std::size_t k) {
            const QRect& r = labels[k].r;
            if (!labels[k].text.trimmed().endsWith(u':')) return false;
            const int weiter = k + 1 < j ? labels[k + 1].r.left() : INT_MAX;
            return std::any_of(leere.begin(), leere.end(), [&](const QRect& e) {
                return e.left() >= r.center().x() && e.left() < weiter &&
                       std::abs(e.center().y() - r.center().y()) <
                           std::min(e.height(), r.height()) / 2;
            });
        };
        QStringList reihe;
        for (std::size_t k = i; k < j; ++k)
            if (!ohne_wert(k)) reihe.append(labels[k].text.simplified());
        if (!reihe.isEmpty()) reihen.append(reihe.join(QLatin1Char(' ')));
        i = j;
    }
    return reihen.join(QStringLiteral(", "));
}

// A window of the kit: a frame when it is a program's main window, a dialog when it has an
// owner. Qt gives a plain top-level widget the role "filler", for which Orca reads only the
// title. Orca reads a dialog's description when it opens: unless the window sets its own,
// that is the text of its labels.
class Fensterzugang : public QAccessibleWidget {
  public:
    Fensterzugang(QWidget* w, QAccessible::Role rolle) : QAccessibleWidget(w, rolle) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && role() == QAccessible::Dialog &&
            widget()->accessibleDescription().isEmpty())
            return beschriftungen(widget());
        return QAccessibleWidget::text(t);
    }
};

// A count: its name and what it shows.
class Zahlzugang : public QAccessibleWidget {
  public:
    explicit Zahlzugang(QLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        const auto* l = static_cast<const QLabel*>(widget());
        if (t != QAccessible::Name || l->text().isEmpty() || l->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        return l->accessibleName() + QStringLiteral(": ") + l->text();
    }
};

QAccessibleInterface* zahlfabrik(const QString&, QObject* o) {
    auto* l = qobject_cast<QLabel*>(o);
    return l && l->property(Zahleigenschaft).toBool() ? new Zahlzugang(l) : nullptr;
}

QAccessibleInterface* fensterfabrik(const QString&, QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || !w->isWindow() || !w->property(Fenstereigenschaft).toBool()) return nullptr;
    return new Fensterzugang(w, w->parentWidget() ? QAccessible::Dialog : QAccessible::Window);
}

}  // namespace

void fenster_anmelden(QWidget* fenster) {
    static const bool fabrik = (QAccessible::installFactory(fensterfabrik), true);
    (void)fabrik;
    fenster->setProperty(Fenstereigenschaft, true);
}

void zahl_benennen(QLabel* zahl) {
    static const bool fabrik = (QAccessible::installFactory(zahlfabrik), true);
    (void)fabrik;
    if (zahl->property(Zahleigenschaft).toBool()) return;
    zahl->setProperty(Zahleigenschaft, true);
    // An interface made before would stand in for this one.
    if (QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(zahl);
        alt && !dynamic_cast<Zahlzugang*>(alt))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}

void jetzt_ansagen(QWidget* quelle) {
    if (!quelle) return;
    if (Ansager* a = ansager(quelle, false)) a->sagen();
}

void ansagen(QWidget* quelle, const QString& text) {
    vormerken(quelle, text, false, nullptr);
}

void ansagen_zuerst(QWidget* quelle, const QString& text) {
    vormerken(quelle, text, true, nullptr);
}

void meldung_setzen(QLabel* zeile, const QString& text) {
    if (!zeile || zeile->text() == text) return;
    const QString vorher = zeile->text();
    zeile->setText(text);
    vormerken(zeile, text, false, zeile, vorher);
}

Ansagen_sammeln::Ansagen_sammeln(QWidget* fenster) {
    if (!fenster || !QAccessible::isActive()) return;
    ansager_ = ansager(fenster, true);
    static_cast<Ansager*>(ansager_.data())->halten();
}

Ansagen_sammeln::~Ansagen_sammeln() {
    if (ansager_) static_cast<Ansager*>(ansager_.data())->freigeben();
}

}  // namespace kit
