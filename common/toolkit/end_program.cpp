#include "end_program.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace kit {

namespace {

// Notes every top-level window as it is shown. Qt's own list of top-level widgets comes in
// no fixed order, so the opening order is kept here.
class WindowOrder final : public QObject {
  public:
    using QObject::QObject;

    QList<QWidget*> windows() {
        prune();
        QList<QWidget*> list;
        for (const QPointer<QWidget>& w : shown_) list.push_back(w.data());
        return list;
    }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // Only the program's own show() opens a window; the window system's spontaneous
        // show events (a window restored from an icon) do not.
        if (event->type() == QEvent::Show && !event->spontaneous() && object->isWidgetType()) {
            auto* w = static_cast<QWidget*>(object);
            if (w->isWindow()) note(w);
        }
        return false;
    }

  private:
    void prune() {
        std::erase_if(shown_, [](const QPointer<QWidget>& p) { return p.isNull(); });
    }
    void note(QWidget* w) {
        std::erase_if(shown_, [w](const QPointer<QWidget>& p) { return p.isNull() || p == w; });
        shown_.emplace_back(w);
    }

    std::vector<QPointer<QWidget>> shown_;
};

QPointer<WindowOrder>& order() {
    static QPointer<WindowOrder> o;
    return o;
}

}  // namespace

void trackWindowOrder() {
    if (order() || !qApp) return;
    order() = new WindowOrder(qApp);
    qApp->installEventFilter(order());
}

QList<QWidget*> windowsInOpeningOrder() {
    return order() ? order()->windows() : QList<QWidget*>();
}

void closeAllWindows() {
    // The newest first; any window never seen being shown comes after those that were.
    QList<QWidget*> newestFirst = windowsInOpeningOrder();
    std::reverse(newestFirst.begin(), newestFirst.end());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!newestFirst.contains(w)) newestFirst.push_back(w);
    // Hiding one window can delete or hide others (a menu closes with its window).
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : newestFirst) windows.push_back(w);
    for (const QPointer<QWidget>& w : windows)
        if (w && w->isVisible()) w->hide();
}

void endProgram() {
    static bool ending = false;
    if (ending) return;
    const QScopedValueRollback<bool> guard(ending, true);
    closeAllWindows();
    // exit() with no loop running would make the next loops refuse to run, not end anything.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

}  // namespace kit
