#include "dialogrolle.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace kit {

namespace {

constexpr const char* Dialogproperty = "kitDialog";

QAccessibleInterface* dialogrolle(const QString&, QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || !w->isWindow() || !w->property(Dialogproperty).toBool()) return nullptr;
    return new QAccessibleWidget(w, QAccessible::Dialog);
}

}  // namespace

void als_dialog(QWidget& fenster) {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(dialogrolle);
        return true;
    }();
    (void)eingerichtet;
    fenster.setProperty(Dialogproperty, true);
}

}  // namespace kit
