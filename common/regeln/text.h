#pragma once

#include <string_view>

namespace kit {

// A text the player sees, in both languages: a caption, a menu entry, a message, an accessible
// name. The language flag of the Spielstand picks the side. An empty side means "no text"
// (a caption that the game sets itself).
struct Text {
    std::string_view deutsch;
    std::string_view englisch;

    constexpr std::string_view in(bool Tysk) const { return Tysk ? deutsch : englisch; }
    constexpr bool leer() const { return deutsch.empty() && englisch.empty(); }
    friend constexpr bool operator==(const Text&, const Text&) = default;
};

}  // namespace kit
