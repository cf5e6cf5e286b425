#include "statistik_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kit {

namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";

bool ist_leer(char c) {
    return c == ' ' || c == '\t';
}

std::int32_t begrenzt(std::int64_t wert) {
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(wert < lo ? lo : (wert > hi ? hi : wert));
}

// Digits of a non-negative whole number, without leading zeros ("" for 0).
std::string ziffern(long long wert) {
    return wert == 0 ? std::string() : std::to_string(wert);
}

}  // namespace

std::string statistik_text(const Spielstand& stand, Programm programm) {
    std::string text;
    for (const Statistikfeld feld : statistiklayout(programm).felder) {
        text += std::to_string(stand.*feld);
        text += "\r\n";
    }
    return text;
}

std::optional<std::int32_t> wert_lesen(std::string_view zeile) {
    std::size_t anfang = 0;
    while (anfang < zeile.size() && ist_leer(zeile[anfang])) ++anfang;
    std::size_t ende = zeile.find(',', anfang);
    if (ende == std::string_view::npos) ende = zeile.size();
    while (ende > anfang && ist_leer(zeile[ende - 1])) --ende;
    const std::string_view wort = zeile.substr(anfang, ende - anfang);
    if (wort.empty()) return std::nullopt;
    std::int32_t wert = 0;
    const auto [rest, fehler] = std::from_chars(wort.data(), wort.data() + wort.size(), wert);
    if (fehler != std::errc() || rest != wort.data() + wort.size()) return std::nullopt;
    return wert;
}

int statistik_lesen(std::string_view inhalt, Spielstand& stand, Programm programm) {
    neue_werte_setzen(stand, programm);
    if (inhalt.starts_with(bom)) inhalt.remove_prefix(bom.size());
    int gelesen = 0;
    for (const Statistikfeld feld : statistiklayout(programm).felder) {
        if (inhalt.empty()) break;
        // A line ends at LF, at a lone CR, or at a run of CRs before an LF: copying between
        // systems can turn CR LF into CR CR LF, which is still one line end.
        const std::size_t ende = inhalt.find_first_of("\r\n");
        const std::string_view zeile = inhalt.substr(0, ende);
        if (ende == std::string_view::npos) {
            inhalt = {};
        } else {
            const std::size_t lf = inhalt.find_first_not_of('\r', ende);
            const bool bis_lf = lf != std::string_view::npos && inhalt[lf] == '\n';
            inhalt.remove_prefix(bis_lf ? lf + 1 : ende + 1);
        }
        if (const auto wert = wert_lesen(zeile)) {
            stand.*feld = *wert;
            ++gelesen;
        }
    }
    return gelesen;
}

std::int64_t partien_summe(const Spielstand& stand, Programm programm) {
    std::int64_t summe = std::int64_t{stand.gewonnene_partien} + stand.verlorene_partien;
    const Statistikfeld unentschieden = statistiklayout(programm).unentschieden;
    if (unentschieden) summe += stand.*unentschieden;
    return summe;
}

void gesamte_partien_setzen(Spielstand& stand, Programm programm) {
    stand.gesamte_partien = begrenzt(partien_summe(stand, programm));
}

double anteil(double teil, std::int64_t alle) {
    if (alle <= 0) return 0;
    const double q = teil / static_cast<double>(alle);
    return std::isfinite(q) ? std::clamp(q, 0.0, 1.0) : 0.0;
}

std::string anzahl_text(std::int32_t anzahl) {
    // Appended, not " " + std::string: GCC 12 warns falsely (-Wrestrict) on that.
    std::string text = anzahl < 0 ? std::string() : std::string(" ");
    text += std::to_string(anzahl);
    return text;
}

std::string format_prozent(double wert, std::string_view dezimalzeichen) {
    if (!std::isfinite(wert)) return std::string(".00");
    const long long hundertstel = std::llround(std::abs(wert) * 100.0);
    std::string text = hundertstel != 0 && wert < 0 ? "-" : "";
    text += ziffern(hundertstel / 100);
    text += dezimalzeichen;
    const long long rest = hundertstel % 100;
    text += static_cast<char>('0' + rest / 10);
    text += static_cast<char>('0' + rest % 10);
    return text;
}

std::string format_ganzzahl(double wert) {
    if (!std::isfinite(wert)) return std::string();
    const long long ganz = std::llround(std::abs(wert));
    std::string text = ganz != 0 && wert < 0 ? "-" : "";
    text += ziffern(ganz);
    return text;
}

Statistiktexte statistik_beschriften(Spielstand& stand, Programm programm,
                                     std::string_view dezimalzeichen) {
    gesamte_partien_setzen(stand, programm);
    const Spielstand& s = stand;
    // Shares come from the exact sum, not from the total that had to fit in 32 bits.
    const std::int64_t alle = partien_summe(s, programm);
    Statistiktexte t;
    auto& a = t.lbl_Anzahl;
    const Statistiklayout& layout = statistiklayout(programm);
    const bool gespielt = s.gesamte_partien > 0;
    const double unentschieden = layout.unentschieden ? s.*layout.unentschieden : 0;
    const double prozent = 100.0 * anteil(s.gewonnene_partien, alle);
    for (const Statistikwert wert : layout.anzeige) {
        switch (wert) {
            case Statistikwert::gewonnen:
                a.push_back(anzahl_text(s.gewonnene_partien));
                break;
            case Statistikwert::verloren:
                a.push_back(anzahl_text(s.verlorene_partien));
                break;
            case Statistikwert::unentschieden:
                a.push_back(anzahl_text(s.*layout.unentschieden));
                break;
            case Statistikwert::gesamt:
                a.push_back(anzahl_text(s.gesamte_partien));
                break;
            case Statistikwert::anteil:
                a.push_back(gespielt ? format_prozent(prozent, dezimalzeichen) : "000");
                break;
            case Statistikwert::anteil_remis_halb:
                a.push_back(format_prozent(
                    gespielt ? 100.0 * anteil(s.gewonnene_partien + unentschieden / 2.0, alle)
                             : 0.0,
                    dezimalzeichen));
                break;
            case Statistikwert::punkte:
                a.push_back(gespielt ? format_ganzzahl(prozent + s.Punkte) : "000");
                t.punkte = a.back();
                break;
        }
    }
    return t;
}

}  // namespace kit
