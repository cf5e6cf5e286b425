#pragma once

// Every text the player sees is held once, in German, and marked for the catalogues in
// translations/, which lupdate fills by the markers' names: QT_TRANSLATE_NOOP("brenk", "...")
// for a plain text, QT_TRANSLATE_NOOP3("brenk", "...", "game") for one whose German another
// game translates differently. The rules link no Qt, so the markers are defined here, token
// for token as Qt defines them, so the two definitions agree wherever both are seen. The
// windows look each text up when they show it (kit::tr).

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_NOOP3
#define QT_TRANSLATE_NOOP3(scope, x, comment) \
    { x, comment }
#endif

namespace kit {

// The catalogues' one context: the collection's texts are one vocabulary.
inline constexpr const char* Textkontext = "brenk";

// A marked text and, where the same German stands for different English in two games, the
// game it belongs to (the catalogues' disambiguation). Empty German: no text.
struct Katalogtext {
    const char* deutsch = "";
    const char* zusatz = nullptr;

    constexpr Katalogtext() = default;
    constexpr Katalogtext(const char* d) : deutsch(d) {}  // NOLINT: a marked text is one
    constexpr Katalogtext(const char* d, const char* z) : deutsch(d), zusatz(z) {}
    constexpr bool leer() const { return !deutsch || !*deutsch; }
};

}  // namespace kit
