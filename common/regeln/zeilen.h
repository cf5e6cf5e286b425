#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kit {

// A text held as its lines, as a rules window shows it: every line ends with CR LF.
inline std::string zeilen_text(std::span<const std::string_view> zeilen) {
    std::string text;
    for (std::string_view zeile : zeilen) {
        text += zeile;
        text += "\r\n";
    }
    return text;
}

}  // namespace kit
