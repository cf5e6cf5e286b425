#include "scripted_random.h"

int faceOf(int w, int q) {
    for (int s = 1; s <= 6; ++s)
        if (kit::Augenzahl(w, s) == q) return s;
    return 0;
}

void ScriptedRandom::pushGeordnet(int q1, int q2, int q3) {
    const int q[3] = {q1, q2, q3};
    for (int w = 1; w <= 3; ++w) {
        const int s = faceOf(w, q[w - 1]);
        if (s == 0) throw std::invalid_argument("die cannot show that number");
        pushWhole(s, 6);
    }
}
