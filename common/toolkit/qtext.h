#pragma once

#include <QString>
#include <string_view>

namespace kit {

// Names and numbers are UTF-8 constants; Qt wants them as QString. A text the player reads is
// looked up instead (translated(), qt_language.h).
inline QString qtext(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace kit
