#pragma once

// Checks of a window's texts in the face the player sees: every label and button caption
// fits its control; labels of one column made for one size still share a size; and the
// labels of one group (kit::fitGroup) share one size in proportion to their designed sizes.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "controls.h"

inline void expectTextsFitAndGroupsAgree(const QWidget& window, const std::string& where = {}) {
    struct Member {
        const QLabel* label;
        double share;
        double designed;
    };
    std::map<qulonglong, std::vector<Member>> groups;
    std::map<std::pair<int, double>, std::vector<const QLabel*>> columns;
    for (const QLabel* l : window.findChildren<QLabel*>()) {
        if (l->text().isEmpty()) continue;
        const std::string name = where + " " + l->objectName().toStdString();
        if (l->wordWrap()) {
            EXPECT_LE(l->heightForWidth(l->width()), l->height())
                << name << " runs out at the bottom";
            EXPECT_LE(l->minimumSizeHint().width(), l->width()) << name << " has a word too wide";
        } else {
            EXPECT_LE(QFontMetricsF(l->font()).horizontalAdvance(l->text()),
                      l->contentsRect().width())
                << name << " is cut off";
        }
        const QVariant size = l->property(kit::designedSizeProperty);
        if (!size.isValid()) continue;
        const double designed = size.toDouble();
        columns[{l->mapTo(&window, QPoint(0, 0)).x(), designed}].push_back(l);
        const QVariant group = l->property(kit::textGroupProperty);
        if (group.isValid())
            groups[group.toULongLong()].push_back({l, l->font().pointSizeF() / designed, designed});
    }
    for (const QPushButton* b : window.findChildren<QPushButton*>()) {
        const QString caption = QString(b->text()).remove('&');
        if (caption.isEmpty()) continue;
        EXPECT_LE(QFontMetricsF(b->font()).horizontalAdvance(caption), b->width() - 4)
            << where << " " << b->objectName().toStdString() << " is cut off";
    }
    for (const auto& [column, labels] : columns)
        for (const QLabel* l : labels)
            EXPECT_EQ(l->font().pointSizeF(), labels.front()->font().pointSizeF())
                << where << " " << l->objectName().toStdString() << " beside "
                << labels.front()->objectName().toStdString() << " in its column";
    for (const auto& [id, members] : groups) {
        const auto [least, most] =
            std::minmax_element(members.begin(), members.end(),
                                [](const Member& a, const Member& b) { return a.share < b.share; });
        // Sizes go in quarter points.
        EXPECT_LE(most->share - least->share, 0.25 / least->designed + 1e-9)
            << where << " " << least->label->objectName().toStdString() << " is smaller than "
            << most->label->objectName().toStdString() << " of its group";
    }
}
