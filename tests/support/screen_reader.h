#pragma once

// What a screen reader finds on a board: the field the cursor stands on, as the board's
// selected child.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>
#include <QWidget>

inline QString cursorFieldName(QWidget& board) {
    QAccessibleInterface* b = QAccessible::queryAccessibleInterface(&board);
    if (!b) return QStringLiteral("(no interface)");
    for (int i = 0; i < b->childCount(); ++i)
        if (QAccessibleInterface* c = b->child(i); c && c->state().selected)
            return c->text(QAccessible::Name);
    return QStringLiteral("(no field selected)");
}
