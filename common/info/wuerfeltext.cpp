/*
 * Holds the dice text in one German and two English versions and prints one of them on a surface.
 * The versions are constant arrays of lines, the English ones joined at compile time from a
 * heading and a shared body. wuerfeltext_drucken() first looks for a font size at which every
 * version fits, then prints the requested one line by line.
 */
#include "wuerfeltext.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kit {

namespace {

using namespace std::string_view_literals;

// Line breaks are fixed here, since printing does not wrap; the longest line of any version limits
// the font size for all of them. Empty entries are printed as blank lines and count towards the
// height.
constexpr std::array deutsch{
    ""sv,
    "Die Brenk'schen Würfel:                                              25.9.1998"sv,
    ""sv,
    "Die Brenk'schen Würfel bestehen aus einem Satz dreier unterschiedlicher Würfel,"sv,
    "sie enthalten jede Zahl von 1 - 9 zweimal."sv,
    "Die Summe der Augenzahlen jedes einzelnen beträgt 30, der Mittelwert ist 5."sv,
    "Gegenüberliegende Augenzahlen ergeben in Summe entweder 9 oder 10 oder 11."sv,
    ""sv,
    "Die drei Brenk'schen Würfel sind derart gestaltet, daß es nach Wahl eines"sv,
    "beliebigen Würfels immer einen anderen gibt, der mit einer Wahrscheinlichkeit"sv,
    "von 17:16 eine höhere Augenzahl würfelt. So gewinnt zyklisch Würfel (III) gegen"sv,
    "Würfel (IV), Würfel (IV) gegen Würfel (V) und Würfel (V) wiederum gegen Würfel (III)."sv,
    ""sv,
    "Die Wahrscheinlichkeit eine bestimmte Zahl zu erhalten beträgt 11/36, dh."sv,
    "um 1/36 weniger als 1/3."sv,
    "Die Wahrscheinlichkeit eine bestimmte Zahl doppelt zu erhalten beträgt 1/36."sv,
    ""sv,
    "Es gibt über hundert Spiele mit den Brenk'schen Würfeln"sv,
    "Einfache Glücksspiele, bösartige Gesellschaftsspiele, Wortspiele und beinharte"sv,
    "Strategie-Spiele"sv,
    ""sv,
    "Eine Auswahl davon steht in einem kleinen Spielebuch, das jedem Würfelsatz"sv,
    "beiliegt: zu jedem Spiel die Regeln, einige Varianten und Tips für den Sieg,"sv,
    "vom schnellen Glücksspiel für die ganze Familie bis zum langen Strategiespiel."sv,
    ""sv,
    "Viel Spaß beim Würfeln! Post an: Musterweg 1, 12345 Musterstadt, wuerfel@example.org"sv,
    ""sv,
};

// Both English versions go on alike after their heading.
constexpr std::array englisch_gemeinsam{
    ""sv,
    "The Brenk'ian Dice are a set of 3 different dice."sv,
    "The Brenk'ian Dice contain all numbers from 1 to 9, each twice."sv,
    "The sum of numbers of each die is 30, the mean value is 5."sv,
    "The numbers in opposite have the sum 9 or 10 or 11."sv,
    ""sv,
    "The concept of the 3 Brenk'ian Dice is that after choosing one die there is always"sv,
    "another die which wins with a chance of 17 to 16 to throw a higher number. "sv,
    "Therefore cyclical die (III) wins against die (IV), die (IV) against die (V)"sv,
    "and die (V) against die (III). The chance to get a special number thrown is at 11/36,"sv,
    "i.e. 1/36 less than 1/3. The chance to get a number twice is 1/36."sv,
    ""sv,
    "There are more than 100 games with the Brenk'ian Dice."sv,
    "Simple games of chance, nasty parlor games, word games and tricky strategy games."sv,
    ""sv,
    "A choice of them is written down in a little book of games"sv,
    "that comes with every set of dice."sv,
    "It gives the rules of every game, some variants and hints how to win,"sv,
    "from quick games of chance for the whole family"sv,
    "to long games of strategy for two."sv,
    ""sv,
    "Have a nice time!"sv,
    ""sv,
    "Write to: Musterweg 1, 12345 Musterstadt, Germany - dice@example.org"sv,
};

// Joins two arrays into one of N + M lines, b starting at index N. A heading of 3 lines and the
// shared 24 give 27.
template <std::size_t N, std::size_t M>
constexpr std::array<std::string_view, N + M> verbunden(const std::array<std::string_view, N>& a,
                                                        const std::array<std::string_view, M>& b) {
    std::array<std::string_view, N + M> alle{};
    std::copy(a.begin(), a.end(), alle.begin());
    std::copy(b.begin(), b.end(), alle.begin() + N);
    return alle;
}

constexpr auto englisch_BRK = verbunden(std::array{""sv, ""sv, "Brenk Dice"sv}, englisch_gemeinsam);
constexpr auto englisch_brk = verbunden(std::array{""sv, "Brenk'ian Dice"sv}, englisch_gemeinsam);

}  // namespace

// The spans point into constants that live as long as the program, so callers may keep them.
std::span<const std::string_view> wuerfeltext_zeilen(Wuerfeltext text) {
    switch (text) {
        case Wuerfeltext::Deutsch:
            return deutsch;
        case Wuerfeltext::Englisch_BRK:
            return englisch_BRK;
        case Wuerfeltext::Englisch_brk:
            // Leaves the switch for the return below it, so that every path returns a text.
            break;
    }
    return englisch_brk;
}

void wuerfeltext_drucken(Surface& flaeche, Wuerfeltext text, double breite, double hoehe,
                         double grundgroesse) {
    const std::span<const std::string_view> zeilen = wuerfeltext_zeilen(text);
    flaeche.clear();

    // A line must fit with its indent and a margin of one character at the right. Every
    // version is measured, so switching the language keeps the size.
    constexpr Wuerfeltext alle[] = {Wuerfeltext::Deutsch, Wuerfeltext::Englisch_BRK,
                                    Wuerfeltext::Englisch_brk};
    double einzug = 0;
    // A base size under the minimum starts at the minimum, for instance the -1 that QFont reports
    // for a font sized in pixels.
    for (double groesse = std::max(grundgroesse, kleinste_schriftgroesse);; groesse -= 0.25) {
        flaeche.setFont(groesse);
        // Taken anew at each size because the indent grows and shrinks with the font.
        einzug = flaeche.textWidth("nnnnn");
        double breiteste = 0;
        std::size_t meiste = 0;
        for (Wuerfeltext t : alle) {
            const std::span<const std::string_view> version = wuerfeltext_zeilen(t);
            meiste = std::max(meiste, version.size());
            for (std::string_view z : version)
                breiteste = std::max(breiteste, flaeche.textWidth(z));
        }
        // The indent is five n wide, so einzug / 5 is the one-character margin. If an n is 100
        // units wide and the surface 6400, the widest line may take 6400 - 500 - 100 = 5800. The
        // height is tested with the longest version, 27 lines.
        const bool passt = einzug + einzug / 5 + breiteste <= breite &&
                           flaeche.textHeight() * static_cast<double>(meiste) <= hoehe;
        // Stops before a step would go below the minimum, so the text is printed even if it does
        // not fit. With a minimum of 6, say, a start at 6.6 tries 6.6, 6.35 and 6.1. The last size
        // tried stays set for printing.
        if (passt || groesse - 0.25 < kleinste_schriftgroesse) break;
    }

    for (std::string_view z : zeilen) {
        // Sets only the indent anew. The vertical position is handed back as it stands, so moving
        // down a line is left to print().
        flaeche.setPrintPosition(einzug, flaeche.printY());
        flaeche.print(z);
    }
}

}  // namespace kit
