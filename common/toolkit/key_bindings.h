#pragma once

// The keys a control handles itself, as data: its key handler takes a key only when its table
// holds it, and the keys window lists the same table, so the list can neither name a key that
// does nothing nor miss one that acts.

#include <QtCore/qnamespace.h>
#include <span>

#include "common/regeln/text.h"

namespace kit {

// Qt::Key values from first to last (the digits as one run), with the modifiers they need
// (Qt::ShiftModifier and the like; none: the handler takes the key whatever is held).
struct KeyRange {
    int first;
    int last;
    int modifiers = 0;

    constexpr bool holds(int key) const { return key >= first && key <= last; }
    constexpr bool holds(int key, int held) const {
        return holds(key) && (held & modifiers) == modifiers;
    }
};

// One key alone, as a range.
constexpr KeyRange oneKey(int key) {
    return {key, key};
}

constexpr bool takesKey(std::span<const KeyRange> keys, int key) {
    for (const KeyRange& r : keys)
        if (r.holds(key)) return true;
    return false;
}

// Return and Enter press the focused button, as Space does.
inline constexpr KeyRange EnterKeys[] = {oneKey(Qt::Key_Return), oneKey(Qt::Key_Enter)};

constexpr bool takesKey(std::span<const KeyRange> keys, int key, int held) {
    for (const KeyRange& r : keys)
        if (r.holds(key, held)) return true;
    return false;
}

// A table of keys and what they do, as the keys window lists it.
struct KeyBinding {
    std::span<const KeyRange> keys;
    Katalogtext effect;
};

constexpr bool takesKey(std::span<const KeyBinding> table, int key) {
    for (const KeyBinding& b : table)
        if (takesKey(b.keys, key)) return true;
    return false;
}

}  // namespace kit
