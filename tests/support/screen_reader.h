#pragma once

// What a screen reader finds on a board (the field the cursor stands on, as the board's
// selected child) and what it is told.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

inline QString cursorFieldName(QWidget& board) {
    QAccessibleInterface* b = QAccessible::queryAccessibleInterface(&board);
    if (!b) return QStringLiteral("(no interface)");
    for (int i = 0; i < b->childCount(); ++i)
        if (QAccessibleInterface* c = b->child(i); c && c->state().selected)
            return c->text(QAccessible::Name);
    return QStringLiteral("(no field selected)");
}

// Every accessibility event the program sends while it lives, as a screen reader would get
// it: the kind, the role and the name of what it is about.
class ScreenReaderEvents {
  public:
    struct Event {
        QAccessible::Event type;
        QAccessible::Role role;
        QString name;
    };

    ScreenReaderEvents() {
        events() = {};
        QAccessible::installUpdateHandler(&record);
        QAccessible::setActive(true);
    }
    ~ScreenReaderEvents() {
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }
    ScreenReaderEvents(const ScreenReaderEvents&) = delete;
    ScreenReaderEvents& operator=(const ScreenReaderEvents&) = delete;

    // What was said besides the focus: the announcements, in order.
    QStringList said() const {
        QStringList s;
        for (const Event& e : events())
            if (e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification)
                s.append(e.name);
        return s;
    }
    std::vector<Event> of(QAccessible::Event type) const {
        std::vector<Event> r;
        for (const Event& e : events())
            if (e.type == type) r.push_back(e);
        return r;
    }
    void clear() { events().clear(); }

  private:
    static std::vector<Event>& events() {
        static std::vector<Event> e;
        return e;
    }
    static void record(QAccessibleEvent* e) {
        QAccessibleInterface* i = e->accessibleInterface();
        events().push_back({e->type(), i ? i->role() : QAccessible::NoRole,
                            i ? i->text(QAccessible::Name) : QString()});
    }
};
