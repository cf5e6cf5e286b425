/*
 * Settles throws on Velmor's table and translates between flat field numbers and area with index.
 * Velmorbereiche is the shared base: the running sum of its counts gives each area's first number,
 * and the captions are stored in that same order. auswerten tests the areas one after another and
 * appends a winner for each field that has a stake and meets its condition.
 */
#include "velmor_regeln.h"

#include <cassert>

namespace velmor {

using namespace kit;

namespace {

// Adds up the counts of the areas before b: Seq starts at 2 + 2 + 9 + 9 + 3 = 25.
constexpr int bereichsanfang(Bereich b) {
    int n = 0;
    for (const auto& d : Velmorbereiche) {
        if (d.bereich == b) return n;
        n += d.anzahl;
    }
    return n;
}

// Only the range check of feldnummer asks for it, and that check is gone in a release build.
[[maybe_unused]] constexpr int anzahl(Bereich b) {
    return Velmorbereiche[static_cast<int>(b)].anzahl;
}

// Indexed by feldnummer, so the order must match Velmorbereiche: Seq 3 is 25 + 3 - 1 = 27, "345".
constexpr std::string_view beschriftungen[VelmorRegeln::Feldanzahl] = {
    "= 3",  "= 17", "= 5",  "= 15",                                   // sums of two
    "1",    "2",    "3",    "4",    "5",   "6",   "7",   "8",  "9",   // single numbers
    "11",   "22",   "33",   "44",   "55",  "66",  "77",  "88", "99",  // doubles
    "< 15", "= 15", "> 15",                                           // sum of three
    "123",  "234",  "345",  "456",  "567", "678", "789",              // sequences
    "112",  "224",  "336",                                            // Tinns
};

}  // namespace

int VelmorRegeln::feldnummer(Velmorfeld f) {
    assert(f.index >= 1 && f.index <= anzahl(f.bereich));
    return bereichsanfang(f.bereich) + f.index - 1;
}

// Takes off the count of each area until the rest fits: 30 shrinks to 28, 26, 17, 8 and 5, which
// is Seq with index 6.
Velmorfeld VelmorRegeln::feld(int nummer) {
    assert(nummer >= 0 && nummer < Feldanzahl);
    for (const auto& d : Velmorbereiche) {
        if (nummer < d.anzahl) return {d.bereich, nummer + 1};
        nummer -= d.anzahl;
    }
    // Reached only by a number of 35 or more when the assert is compiled out.
    return {Bereich::Tinn, 3};
}

std::string_view VelmorRegeln::beschriftung(Velmorfeld f) {
    return beschriftungen[feldnummer(f)];
}

int VelmorRegeln::multiplikator(Velmorfeld f) {
    switch (f.bereich) {
        case Bereich::zweiW_10:
            return 10;
        case Bereich::zweiW_5:
            return 5;
        case Bereich::MQ_1:
            return 3;
        case Bereich::MQ_2:
            return 30;
        case Bereich::dreiW:
            return f.index == 2 ? 15 : 2;
        case Bereich::Seq:
            return 100;
        case Bereich::Tinn:
            return 200;
    }
    return 0;
}

// Winners are appended, and one throw can win on several fields: 1, 1, 2 meets "= 3", "1", "2",
// "11", "< 15" and "112".
void VelmorRegeln::auswerten(const Wurf& wurf, std::span<const std::int16_t> einsaetze,
                             std::vector<Gewinnfeld>& gewinner) const {
    assert(einsaetze.size() == Feldanzahl);
    const int q1 = wurf.Zahl(1), q2 = wurf.Zahl(2), q3 = wurf.Zahl(3);
    // Counts how often each number shows; the numbers index it directly, so slot 0 stays unused.
    int anzahl_von[10] = {};
    ++anzahl_von[q1];
    ++anzahl_von[q2];
    ++anzahl_von[q3];
    const int p12 = q1 + q2, p13 = q1 + q3, p23 = q2 + q3;
    const auto paarsumme = [&](int s) { return p12 == s || p13 == s || p23 == s; };
    const int summe = q1 + q2 + q3;

    const auto pruefe = [&](Bereich b, int index, bool gewinnt) {
        const int nr = bereichsanfang(b) + index - 1;
        const int e = einsaetze[static_cast<size_t>(nr)];
        if (e > 0 && gewinnt) gewinner.push_back({nr, e * multiplikator({b, index})});
    };

    pruefe(Bereich::zweiW_10, 1, paarsumme(3));
    pruefe(Bereich::zweiW_10, 2, paarsumme(17));
    pruefe(Bereich::zweiW_5, 1, paarsumme(5));
    pruefe(Bereich::zweiW_5, 2, paarsumme(15));
    // A single number pays the same 3 times whether it shows once or more; winners come in the
    // order of the square.
    for (int n : Magisches_Quadrat) pruefe(Bereich::MQ_1, n, anzahl_von[n] >= 1);
    for (int n : Magisches_Quadrat) pruefe(Bereich::MQ_2, n, anzahl_von[n] >= 2);
    pruefe(Bereich::dreiW, 1, summe < 15);
    pruefe(Bereich::dreiW, 2, summe == 15);
    pruefe(Bereich::dreiW, 3, summe > 15);
    // Ends at 7 because k + 2 must not pass 9.
    for (int k = 1; k <= 7; ++k)
        pruefe(Bereich::Seq, k,
               anzahl_von[k] == 1 && anzahl_von[k + 1] == 1 && anzahl_von[k + 2] == 1);
    for (int x = 1; x <= 3; ++x)
        pruefe(Bereich::Tinn, x, anzahl_von[x] == 2 && anzahl_von[2 * x] == 1);
}

}  // namespace velmor
