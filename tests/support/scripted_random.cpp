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

void ScriptedRandom::pushGemischt(int q1, int q2, int q3) {
    static constexpr int Ordnungen[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3},
                                            {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
    const int q[3] = {q1, q2, q3};
    for (const auto& d : Ordnungen) {
        if (faceOf(d[0], q[0]) && faceOf(d[1], q[1]) && faceOf(d[2], q[2])) {
            pushWhole(d[0], 3);
            pushWhole(d[1], 3);
            for (int k = 0; k < 3; ++k) pushWhole(faceOf(d[k], q[k]), 6);
            return;
        }
    }
    throw std::invalid_argument("no order of the dice shows that throw");
}
