/*
 * Marks windows as dialogs for screen readers through a property that an accessibility factory
 * looks up, and closes them on the usual dialog keys.
 */
#include "dialogrolle.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QWidget>

namespace kit {

namespace {

constexpr const char* Dialogproperty = "kitDialog";

QAccessibleInterface* dialogrolle(const QString&, QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    // Null leaves the object to Qt's other factories, so unmarked widgets keep their usual role.
    if (!w || !w->isWindow() || !w->property(Dialogproperty).toBool()) return nullptr;
    return new QAccessibleWidget(w, QAccessible::Dialog);
}

}  // namespace

void als_dialog(QWidget& fenster) {
    // The static makes the first call install the factory, and later calls only set the property.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(dialogrolle);
        return true;
    }();
    (void)eingerichtet;
    fenster.setProperty(Dialogproperty, true);
}

bool dialogtaste_schliesst(QWidget& fenster, QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter &&
        event->key() != Qt::Key_Escape)
        return false;
    event->accept();
    fenster.hide();
    return true;
}

}  // namespace kit
