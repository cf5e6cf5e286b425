#pragma once

#include <QString>
#include <string_view>

#include "common/toolkit/qt_language.h"

// A text as a window test expects the player to read it, in German and in English.
struct Both {
    std::string_view german, english;

    QString in(bool inGerman) const {
        const std::string_view t = inGerman ? german : english;
        return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
    }
};

// Shows German or English, as the language command does, for a test that sets the language
// before it makes a window.
inline void showGerman(bool inGerman) {
    kit::setLanguage(inGerman ? QStringLiteral("de") : QStringLiteral("en"));
}
