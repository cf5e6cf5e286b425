#pragma once

#include <QMenuBar>
#include <QWidget>
#include <functional>
#include <memory>

#include "surface.h"

class QAction;
class QMenu;

namespace kit {

class Canvas;

// Base of every window: fixed size, no minimise or maximise box, hidden rather than
// destroyed when closed, shown modally (blocking until hidden) or beside its owner.
// Controls are placed on client(), in units of 1/1440 inch; an optional menu bar sits
// above the client area.
class Form : public QWidget {
    Q_OBJECT
  public:
    explicit Form(QWidget* owner = nullptr);

    // The client area that controls are placed on.
    QWidget* client() { return client_; }
    // The drawing layer under all controls of the client area, made on first use.
    Canvas& canvas();
    QMenuBar* menu();

    // Fixed size of the client area in units.
    void setClientSize(double width, double height);
    // The designed outer size, frame and title bar included (and the menu bar, when the
    // form has one).
    void setOuterSize(double width, double height);
    void setBackground(Rgb colour);
    // Top left corner of the frame on the screen, in units.
    void placeAt(double left, double top);
    void centreOnScreen();
    // Frame position in units, for placing other windows relative to this one.
    double leftUnits() const;
    double topUnits() const;

    // Blocks until the window is hidden; window events go on meanwhile.
    void showModal();
    // Shows the window and returns at once.
    void showBeside();

    // A menu command; triggered() runs the handler.
    QAction* addCommand(QMenu* menu, const QString& objectName, const QString& caption,
                        std::function<void()> handler);
    QMenu* addMenu(const QString& objectName, const QString& caption);

    // Every text of the window in the language shown; the program's language command calls
    // it on each of its windows.
    virtual void sprache_anwenden() {}

    // Frame allowance of a fixed single border with title bar, in units.
    static constexpr double frameWidth = 90;
    static constexpr double frameHeight = 405;

  signals:
    void hidden();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // The first showing puts the controls' Tab order into reading order.
    void showEvent(QShowEvent* event) override;
    // Escape closes a window that has an owner (a side window), as its close box does.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void updateFixedSize();
    void menuChanged();
    int menuHeight();
    void bringToFront();
    // Modal (a dialog of its owner) or modeless, set while the window is hidden.
    void makeModal(bool modal);

    QWidget* client_;
    QMenuBar* menu_ = nullptr;
    int menuHeight_ = -1;
    Canvas* canvas_ = nullptr;
    QSize clientSize_{100, 100};
    bool placed_ = false;
    bool modalRunning_ = false;
    bool tabOrdered_ = false;
};

// Sets the Tab order of the controls on `area` to the order a reader takes in: rows from the
// top, each from left to right; a control joins a row when its middle lies beside the row's
// first control.
void tabInReadingOrder(QWidget* area);

// A window made the first time it is wanted and kept afterwards.
template <class F>
class OnFirstUse {
  public:
    explicit OnFirstUse(std::function<std::unique_ptr<F>()> make) : make_(std::move(make)) {}
    F& get() {
        if (!form_) form_ = make_();
        return *form_;
    }
    bool exists() const { return form_ != nullptr; }
    F* ifExists() const { return form_.get(); }
    void reset() { form_.reset(); }

  private:
    std::function<std::unique_ptr<F>()> make_;
    std::unique_ptr<F> form_;
};

}  // namespace kit
