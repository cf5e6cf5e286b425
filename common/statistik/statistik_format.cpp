/*
 * Turns the counters into file text and back, and into the texts of the number labels. Reading is
 * a state machine fed one character at a time: lesen settles the byte order mark, zeichen follows
 * the current line, and zeile_beenden stores its number in the field of the same position. ende
 * must follow the last piece, or an unfinished last line is lost. Shares are taken of a 64-bit
 * sum, while the stored total is clamped to 32 bits.
 */
#include "statistik_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kit {

namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";

bool ist_leer(char c) {
    return c == ' ' || c == '\t';
}

// Two counts of 2147483647 add up to 4294967294 and are stored as 2147483647.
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

// The order of layout.felder is the line order, which the reader relies on too, so reordering the
// fields gives existing files another meaning.
std::string statistik_text(const Spielstand& stand, const Statistiklayout& layout) {
    std::string text;
    for (const Statistikfeld feld : layout.felder) {
        text += std::to_string(stand.*feld);
        text += "\r\n";
    }
    return text;
}

// Fields are preset here because zeile_beenden writes only where it found a number; every other
// field keeps this value.
Statistikleser::Statistikleser(Spielstand& stand, const Statistiklayout& layout)
    : stand_(stand), layout_(layout) {
    neue_werte_setzen(stand_, layout_);
}

void Statistikleser::lesen(std::string_view stueck) {
    for (const char c : stueck) {
        if (bom_offen_) {
            // The position in the mark is a member, so a mark split between two pieces is still
            // recognised.
            if (c == bom[bom_gesehen_]) {
                bom_offen_ = ++bom_gesehen_ < bom.size();
                continue;
            }
            bom_beenden();
        }
        zeichen(c);
    }
}

// The text started with part of a byte order mark only: those bytes are text.
void Statistikleser::bom_beenden() {
    bom_offen_ = false;
    // The bytes held back equal the start of the mark, so they can be replayed from the constant.
    // They are no digits, so the first line then yields no number and the text counts as not
    // clean.
    for (const char c : bom.substr(0, bom_gesehen_)) zeichen(c);
}

void Statistikleser::ende() {
    if (bom_offen_) bom_beenden();
    // Carriage returns still pending had no LF after them, so each ends a line. The last call
    // closes the line in progress; after a final line end that line is empty and changes no field.
    for (; wagenruecklaeufe_ > 0; --wagenruecklaeufe_) zeile_beenden();
    zeile_beenden();
}

void Statistikleser::zeichen(char c) {
    // A line ends at LF, at a lone CR, or at a run of CRs before an LF: copying between
    // systems can turn CR LF into CR CR LF, which is still one line end.
    if (c == '\r') {
        // Only counted until the next character decides: "5\r\r\n7" puts 7 on the second line,
        // "5\r\r7" on the third.
        ++wagenruecklaeufe_;
        return;
    }
    if (c == '\n') {
        wagenruecklaeufe_ = 0;
        zeile_beenden();
        return;
    }
    for (; wagenruecklaeufe_ > 0; --wagenruecklaeufe_) zeile_beenden();
    const bool ziffer = c >= '0' && c <= '9';
    switch (zustand_) {
        case Zustand::anfang:
            if (ist_leer(c)) return;
            if (c == '-') {
                negativ_ = true;
                zustand_ = Zustand::vorzeichen;
                return;
            }
            break;
        case Zustand::vorzeichen:
            break;
        case Zustand::ziffern:
            if (ziffer) {
                // Held just past what 32 bits take, however many digits follow.
                constexpr std::int64_t drueber = std::int64_t{1} << 32;
                // The cap keeps the next step, at most 42949672969, far inside 64 bits, yet lies
                // beyond both 32-bit limits, so zeile_beenden still sees the overflow.
                betrag_ = std::min(betrag_ * 10 + (c - '0'), drueber);
                return;
            }
            // Blanks after a number are harmless, but "12 3" goes on to rest: the value stays 12
            // and the text is not clean.
            zustand_ = ist_leer(c) ? Zustand::danach : Zustand::rest;
            return;
        case Zustand::danach:
            if (!ist_leer(c)) zustand_ = Zustand::rest;
            return;
        case Zustand::rest:
            return;
    }
    // Reached only at the line's start or right after a minus sign, so "- 5" and "+5" give no
    // number.
    if (ziffer) {
        betrag_ = c - '0';
        zahl_ = true;
        zustand_ = Zustand::ziffern;
    } else {
        zustand_ = Zustand::rest;
    }
}

void Statistikleser::zeile_beenden() {
    const auto& felder = layout_.felder;
    if (zeile_ < felder.size()) {
        // For "-7x" the sign and 7 are stored as -7, and the state rest then marks the text as not
        // clean.
        if (zahl_) {
            const std::int64_t wert = negativ_ ? -betrag_ : betrag_;
            stand_.*felder[zeile_] = begrenzt(wert);
            ++gelesen_;
            if (wert != begrenzt(wert)) sauber_ = false;
        }
        // Anything beside the number, or in place of it, would be gone after the next save.
        if (zustand_ == Zustand::rest || zustand_ == Zustand::vorzeichen) sauber_ = false;
    } else if (zustand_ != Zustand::anfang) {
        sauber_ = false;
    }
    // Lines without a number advance too, so later values keep their fields.
    ++zeile_;
    zustand_ = Zustand::anfang;
    negativ_ = false;
    zahl_ = false;
    betrag_ = 0;
}

// Clamped values count as read; lines without a number do not.
int statistik_lesen(std::string_view inhalt, Spielstand& stand, const Statistiklayout& layout) {
    Statistikleser leser(stand, layout);
    leser.lesen(inhalt);
    leser.ende();
    return leser.gelesen();
}

std::int64_t partien_summe(const Spielstand& stand, const Statistiklayout& layout) {
    // The first operand is widened so that the whole addition runs in 64 bits.
    std::int64_t summe = std::int64_t{stand.gewonnene_partien} + stand.verlorene_partien;
    const Statistikfeld unentschieden = layout.unentschieden;
    if (unentschieden) summe += stand.*unentschieden;
    return summe;
}

void gesamte_partien_setzen(Spielstand& stand, const Statistiklayout& layout) {
    stand.gesamte_partien = begrenzt(partien_summe(stand, layout));
}

double anteil(double teil, std::int64_t alle) {
    if (alle <= 0) return 0;
    // Counts of 10 and -3 sum to 7; their quotients, above 1 and below 0, are clamped to 1 and 0.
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
    // Rounding to whole hundredths first lets a carry reach the integer part: 7.996 becomes 800
    // and prints as "8.00". The sign is chosen afterwards, so -0.004 gives ".00" without a minus.
    // The scaled value must fit a long long.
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

Statistiktexte statistik_beschriften(Spielstand& stand, const Statistiklayout& layout,
                                     std::string_view dezimalzeichen) {
    gesamte_partien_setzen(stand, layout);
    const Spielstand& s = stand;
    // Shares come from the exact sum, not from the total that had to fit in 32 bits.
    const std::int64_t alle = partien_summe(s, layout);
    Statistiktexte t;
    auto& a = t.lbl_Anzahl;
    // A sum of zero or below counts as nothing played.
    const bool gespielt = s.gesamte_partien > 0;
    const double unentschieden = layout.unentschieden ? s.*layout.unentschieden : 0;
    const double prozent = 100.0 * anteil(s.gewonnene_partien, alle);
    // One text is added per entry, in order, so layout.gemeldet is an index into layout.anzeige as
    // well.
    for (const Statistikwert wert : layout.anzeige) {
        switch (wert) {
            case Statistikwert::gewonnen:
                a.push_back(anzahl_text(s.gewonnene_partien));
                break;
            case Statistikwert::verloren:
                a.push_back(anzahl_text(s.verlorene_partien));
                break;
            case Statistikwert::unentschieden:
                // Unlike the sum, this does not test the member pointer: a layout that shows draws
                // must name their field.
                a.push_back(anzahl_text(s.*layout.unentschieden));
                break;
            case Statistikwert::gesamt:
                a.push_back(anzahl_text(s.gesamte_partien));
                break;
            case Statistikwert::anteil:
                a.push_back(gespielt ? format_prozent(prozent, dezimalzeichen) : "000");
                break;
            case Statistikwert::anteil_remis_halb:
                // A draw counts as half a win: 3 won, 1 lost and 2 drawn give (3 + 1) / 6, shown
                // as 66.67, where the plain share is 50.00.
                a.push_back(format_prozent(
                    gespielt ? 100.0 * anteil(s.gewonnene_partien + unentschieden / 2.0, alle)
                             : 0.0,
                    dezimalzeichen));
                break;
            case Statistikwert::punkte:
                a.push_back(gespielt ? format_ganzzahl(prozent + s.Punkte) : "000");
                break;
        }
    }
    // With no game counted the window stops before it hands the value over: the main
    // window's label keeps what it shows, also right after clearing.
    if (gespielt && layout.gemeldet >= 0 && static_cast<std::size_t>(layout.gemeldet) < a.size())
        t.gemeldet = a[static_cast<std::size_t>(layout.gemeldet)];
    return t;
}

}  // namespace kit
