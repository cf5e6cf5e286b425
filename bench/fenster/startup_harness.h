#pragma once

// Start-up harness: ends the process as soon as a window has painted once completely, a game's
// own main() (startup_game.cpp) or the bare window (startup_bare.cpp). The driver times the
// whole process and reads its peak memory.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

class FirstPaintQuit : public QObject {
  public:
    // window: the one to wait for; none: whichever window paints first.
    explicit FirstPaintQuit(const QWidget* window = nullptr) : window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The top-level window itself may be covered by opaque children, so any paint
        // inside it counts.
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            (!window_ || static_cast<QWidget*>(watched)->window() == window_)) {
            done_ = true;
            // Children paint in the same pass; end once the loop is idle again, at once: taking
            // the window's controls down at the end is nothing a player waits for.
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        }
        return false;
    }

  private:
    const QWidget* window_;
    bool done_ = false;
};
