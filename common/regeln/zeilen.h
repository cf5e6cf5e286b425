#pragma once

#include <string>
#include <string_view>

namespace kit {

// Calls `zeile` for every line of a text whose lines are separated by LF, as the catalogues
// hold a text of several lines.
template <class Zeile>
void jede_zeile(std::string_view text, Zeile zeile) {
    for (;;) {
        const std::size_t ende = text.find('\n');
        zeile(text.substr(0, ende));
        if (ende == std::string_view::npos) return;
        text.remove_prefix(ende + 1);
    }
}

// The text as a rules window shows it: every line ends with CR LF.
inline std::string zeilen_text(std::string_view text) {
    std::string ergebnis;
    jede_zeile(text, [&](std::string_view z) {
        ergebnis += z;
        ergebnis += "\r\n";
    });
    return ergebnis;
}

// The lines separated by CR LF, the last one without.
inline std::string zeilen_verbunden(std::string_view text) {
    std::string ergebnis;
    bool erste = true;
    jede_zeile(text, [&](std::string_view z) {
        if (!erste) ergebnis += "\r\n";
        erste = false;
        ergebnis += z;
    });
    return ergebnis;
}

}  // namespace kit
