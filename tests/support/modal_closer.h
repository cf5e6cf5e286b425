#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

// Closes every window that opens modally, once its event loop runs, and notes its name;
// `whileOpen` runs first, while the window is open.
class ModalCloser : public QObject {
  public:
    ModalCloser() { qApp->installEventFilter(this); }
    ~ModalCloser() override { qApp->removeEventFilter(this); }

    std::vector<std::string> opened;
    std::function<void(QWidget*)> whileOpen;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() == QEvent::Show && w && w->isWindow() && w->isModal()) {
            opened.push_back(w->objectName().toStdString());
            QTimer::singleShot(0, w, [this, w] {
                if (whileOpen) whileOpen(w);
                w->hide();
            });
        }
        return false;
    }
};
