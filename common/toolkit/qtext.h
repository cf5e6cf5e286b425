#pragma once

#include <QString>
#include <string_view>

#include "common/regeln/text.h"

namespace kit {

// The texts are UTF-8 constants; Qt wants them as QString.
inline QString qtext(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QString qtext(const Text& text, bool Tysk) {
    return qtext(text.in(Tysk));
}

}  // namespace kit
