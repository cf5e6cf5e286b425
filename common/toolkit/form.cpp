#include "common/toolkit/form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "canvas.h"
#include "end_program.h"
#include "placement.h"
#include "units.h"
#include "vorlesen.h"

namespace kit {

Form::Form(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      client_(new QWidget(this)) {
    client_->setObjectName("client");
    client_->setAutoFillBackground(true);
    updateFixedSize();
    // The exit path closes the windows the last opened first; it needs to see them shown.
    kit::trackWindowOrder();
    fenster_anmelden(this);
}

Canvas& Form::canvas() {
    if (!canvas_) {
        canvas_ = new Canvas(client_);
        canvas_->setObjectName("canvas");
        canvas_->setGeometry(QRect(QPoint(0, 0), clientSize_));
        canvas_->setBackground(fromQColor(client_->palette().color(QPalette::Window)));
        canvas_->lower();
        canvas_->show();
    }
    return *canvas_;
}

QMenuBar* Form::menu() {
    if (!menu_) {
        menu_ = new QMenuBar(this);
        menu_->setNativeMenuBar(false);
        menu_->setObjectName("menu");
        updateFixedSize();
    }
    return menu_;
}

QMenu* Form::addMenu(const QString& objectName, const QString& caption) {
    QMenu* m = menu()->addMenu(caption);
    m->setObjectName(objectName);
    m->menuAction()->setObjectName(objectName);
    menuChanged();
    return m;
}

QAction* Form::addCommand(QMenu* m, const QString& objectName, const QString& caption,
                          std::function<void()> handler) {
    QAction* a = m ? m->addAction(caption) : menu()->addAction(caption);
    a->setObjectName(objectName);
    connect(a, &QAction::triggered, this, [h = std::move(handler)] { h(); });
    if (!m) menuChanged();
    return a;
}

void Form::setClientSize(double width, double height) {
    clientSize_ = unitSize(width, height);
    updateFixedSize();
}

void Form::setOuterSize(double width, double height) {
    setClientSize(width - frameWidth, height - frameHeight);
    if (menu_) {
        clientSize_.rheight() -= menuHeight();
        updateFixedSize();
    }
}

void Form::menuChanged() {
    // The bar is one row high whatever it holds; only its first entry sets the height, and
    // asking the bar for its size hint again for every entry would measure them all anew.
    if (menu_->actions().size() != 1) return;
    menuHeight_ = -1;
    updateFixedSize();
}

int Form::menuHeight() {
    if (!menu_) return 0;
    if (menuHeight_ < 0) menuHeight_ = menu_->sizeHint().height();
    return menuHeight_;
}

void Form::updateFixedSize() {
    const int menuHeight = this->menuHeight();
    if (menu_) menu_->setGeometry(0, 0, clientSize_.width(), menuHeight);
    client_->setGeometry(QRect(QPoint(0, menuHeight), clientSize_));
    if (canvas_) canvas_->setGeometry(QRect(QPoint(0, 0), clientSize_));
    setFixedSize(clientSize_.width(), clientSize_.height() + menuHeight);
}

void Form::setBackground(Rgb colour) {
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, qcolor(colour));
    client_->setPalette(pal);
    if (canvas_) canvas_->setBackground(colour);
}

void Form::placeAt(double left, double top) {
    placed_ = true;
    moveKeptOnScreen(*this, unitPoint(left, top));
}

void Form::centreOnScreen() {
    placed_ = true;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize outer = size() + QSize(px(frameWidth), px(frameHeight));
    // A window larger than the screen keeps its title bar and menu on it.
    move(keptOnArea(QPoint(area.x() + (area.width() - outer.width()) / 2,
                           area.y() + (area.height() - outer.height()) / 2),
                    outer, area));
}

double Form::leftUnits() const {
    return units(frameGeometry().x());
}
double Form::topUnits() const {
    return units(frameGeometry().y());
}

void Form::showModal() {
    if (modalRunning_) return;
    // What the owner's last input brought about comes before what this window says.
    if (parentWidget()) jetzt_ansagen(parentWidget());
    // Qt ignores a modality change on a shown window: one open beside the game would stay
    // modeless and leave the main window clickable. Hiding it for the change is no closing.
    if (isVisible()) {
        const QSignalBlocker still(this);
        hide();
    }
    makeModal(true);
    show();
    bringToFront();
    modalRunning_ = true;
    QEventLoop loop;
    connect(this, &Form::hidden, &loop, &QEventLoop::quit);
    if (isVisible()) loop.exec();
    modalRunning_ = false;
    // Shown beside meanwhile, it has been made modeless already.
    if (!isVisible()) makeModal(false);
}

void Form::showBeside() {
    if (isVisible() && isModal()) return;
    if (parentWidget()) jetzt_ansagen(parentWidget());
    if (!isVisible()) makeModal(false);
    show();
    bringToFront();
}

void Form::makeModal(bool modal) {
    // A modal window is a dialog of its owner while it is shown: only for a dialog does Qt
    // name the owner to the window manager (WM_TRANSIENT_FOR), so that the window cannot fall
    // behind it, and the modality set before showing marks it modal (_NET_WM_STATE_MODAL).
    // Only the native window changes its kind: a change of the widget's flags would make it
    // anew, and on X it would come back a title bar higher.
    if (!windowHandle()) create();
    const Qt::WindowFlags flags = windowFlags();
    windowHandle()->setFlags(modal ? (flags & ~Qt::WindowType_Mask) | Qt::Dialog : flags);
    setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
}

void Form::bringToFront() {
    // The offscreen platform has no stacking and says so on every call.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    raise();
    activateWindow();
}

void Form::closeEvent(QCloseEvent* event) {
    // Closing only hides; the window and its state are kept for the next showing.
    event->ignore();
    hide();
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (tabOrdered_) return;
    tabOrdered_ = true;
    tabInReadingOrder(client_);
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && parentWidget()) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void tabInReadingOrder(QWidget* area) {
    struct Control {
        QWidget* w;
        QRect place;
    };
    std::vector<Control> controls;
    for (QWidget* w : area->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        // A control's own parts (a box's scroll bars) follow the control.
        bool part = false;
        for (QWidget* up = w->parentWidget(); up && up != area; up = up->parentWidget())
            part = part || (up->focusPolicy() & Qt::TabFocus);
        if (!part) controls.push_back({w, QRect(w->mapTo(area, QPoint(0, 0)), w->size())});
    }
    if (controls.size() < 2) return;
    std::stable_sort(controls.begin(), controls.end(), [](const Control& a, const Control& b) {
        return a.place.top() < b.place.top();
    });
    std::vector<Control> order;
    for (std::size_t first = 0; first < controls.size();) {
        const QRect head = controls[first].place;
        std::size_t end = first + 1;
        while (end < controls.size() && controls[end].place.center().y() <= head.bottom()) ++end;
        std::stable_sort(
            controls.begin() + static_cast<std::ptrdiff_t>(first),
            controls.begin() + static_cast<std::ptrdiff_t>(end),
            [](const Control& a, const Control& b) { return a.place.left() < b.place.left(); });
        order.insert(order.end(), controls.begin() + static_cast<std::ptrdiff_t>(first),
                     controls.begin() + static_cast<std::ptrdiff_t>(end));
        first = end;
    }
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1].w, order[i].w);
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) emit hidden();
}

}  // namespace kit
