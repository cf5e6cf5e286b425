#pragma once

// Start-up harness: builds a window the way a game's main() does, shows it, and ends the
// process as soon as the window has painted once completely. The driver times the whole
// process and reads its peak memory.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "app.h"

class FirstPaintQuit : public QObject {
  public:
    explicit FirstPaintQuit(QWidget* window) : window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The top-level window itself may be covered by opaque children, so any paint
        // inside it counts.
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            done_ = true;
            // Children paint in the same pass; quit once the loop is idle again.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

  private:
    QWidget* window_;
    bool done_ = false;
};

template <class Make>
int runUntilFirstPaint(int argc, char** argv, Make make) {
    QApplication app(argc, argv);
    kit::setUpApplication(app);
    auto window = make();
    FirstPaintQuit quit(&*window);
    app.installEventFilter(&quit);
    window->show();
    return app.exec();
}
