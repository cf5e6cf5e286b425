// Fuzz target of the statistics reader: whatever a file holds, reading it changes only the
// fields of the program's layout, the text written from them has the exact format, and
// reading that text again gives the same figures and the same text. The labels' share of
// games won stays within 0 and 100.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "alle_spiele.h"
#include "fuzz_check.h"
#include "statistik_format.h"
#include "statistik_layout.h"

using namespace kit;

namespace {

// The layouts of every game that keeps a statistics file, in the list's order.
std::vector<std::reference_wrapper<const Statistiklayout>> layouts() {
    std::vector<std::reference_wrapper<const Statistiklayout>> l;
    for (const Spielbeschreibung* b : spiele::beschreibungen)
        if (b->statistik) l.emplace_back(*b->statistik);
    return l;
}

const std::vector<std::reference_wrapper<const Statistiklayout>> programme = layouts();

constexpr Statistikfeld alle_felder[] = {&Spielstand::gewonnene_partien,
                                         &Spielstand::verlorene_partien,
                                         &Spielstand::remis_partien,
                                         &Spielstand::ausgleich_partien,
                                         &Spielstand::gesamte_partien,
                                         &Spielstand::Einsatz,
                                         &Spielstand::Kredit,
                                         &Spielstand::Punkte};

// Marks in every field, so that a field the reader must not touch shows when it changed.
Spielstand markiert() {
    Spielstand s;
    std::int32_t mark = -101;
    for (const Statistikfeld f : alle_felder) s.*f = mark -= 7;
    return s;
}

bool gleich(const Spielstand& a, const Spielstand& b) {
    for (const Statistikfeld f : alle_felder)
        if (a.*f != b.*f) return false;
    return true;
}

bool im_layout(Statistikfeld f, const Statistiklayout& p) {
    for (const Statistikfeld g : p.felder)
        if (g == f) return true;
    return false;
}

// One decimal per line with no leading zero and no "-0", CR LF after every line.
bool im_format(std::string_view text, std::size_t zeilen) {
    for (std::size_t i = 0; i < zeilen; ++i) {
        const std::size_t ende = text.find("\r\n");
        if (ende == std::string_view::npos) return false;
        std::string_view zahl = text.substr(0, ende);
        const bool negativ = zahl.starts_with('-');
        if (negativ) zahl.remove_prefix(1);
        if (zahl.empty() || zahl.find_first_not_of("0123456789") != std::string_view::npos)
            return false;
        if (zahl.size() > 1 && zahl.front() == '0') return false;
        if (negativ && zahl == "0") return false;
        text.remove_prefix(ende + 2);
    }
    return text.empty();
}

// The number label that shows the share won, or -1 where the layout shows none.
int anteil_label(const Statistiklayout& p) {
    for (std::size_t i = 0; i < p.anzeige.size(); ++i)
        if (p.anzeige[i] == Statistikwert::anteil ||
            p.anzeige[i] == Statistikwert::anteil_remis_halb)
            return static_cast<int>(i);
    return -1;
}

// The share as the labels show it ("###.00" in the C locale), within 0 and 100.
bool anteil_im_rahmen(const std::string& text) {
    if (text == "000") return true;
    double wert = 0;
    const std::string ganz = text.starts_with('.') ? "0" + text : text;
    const auto [rest, fehler] = std::from_chars(ganz.data(), ganz.data() + ganz.size(), wert);
    return fehler == std::errc() && rest == ganz.data() + ganz.size() && wert >= 0 && wert <= 100;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view inhalt(reinterpret_cast<const char*>(data), size);
    for (const Statistiklayout& p : programme) {
        const std::size_t n = p.felder.size();
        const Spielstand vorher = markiert();
        Spielstand s = vorher;
        const int gelesen = statistik_lesen(inhalt, s, p);
        FUZZ_CHECK(gelesen >= 0 && static_cast<std::size_t>(gelesen) <= n);
        for (const Statistikfeld f : alle_felder)
            if (!im_layout(f, p)) FUZZ_CHECK(s.*f == vorher.*f);

        const std::string text = statistik_text(s, p);
        FUZZ_CHECK(im_format(text, n));
        Spielstand wieder = markiert();
        FUZZ_CHECK(statistik_lesen(text, wieder, p) == static_cast<int>(n));
        FUZZ_CHECK(gleich(s, wieder));
        FUZZ_CHECK(statistik_text(wieder, p) == text);

        const Statistiktexte t = statistik_beschriften(s, p, ".");
        FUZZ_CHECK(s.gesamte_partien ==
                   std::clamp<std::int64_t>(partien_summe(s, p), INT32_MIN, INT32_MAX));
        const int prozent = anteil_label(p);
        if (prozent >= 0) FUZZ_CHECK(anteil_im_rahmen(t.lbl_Anzahl.at(prozent)));
    }
    return 0;
}
