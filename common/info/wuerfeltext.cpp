/*
 * Turns the heading and body of the dice text into a list of single lines and prints such a list
 * at the largest tried font size that fits. Printing has two phases: the first measures the lines
 * together with the other versions and shrinks the font step by step, the second writes the lines
 * with the size and indent the first left behind.
 */
#include "wuerfeltext.h"

#include <algorithm>

namespace kit {

// The heading, one line; the tables' English one differs from the board games'.
const Katalogtext Wuerfelkopf_BRK = QT_TRANSLATE_NOOP(
    "brenk", "Die Brenk'schen Würfel:                                              25.9.1998");
// The marker expands to a braced pair, so both members of the Katalogtext are filled; "Tische"
// keeps this entry apart from the heading above, whose German is identical.
const Katalogtext Wuerfelkopf_brk = QT_TRANSLATE_NOOP3(
    "brenk", "Die Brenk'schen Würfel:                                              25.9.1998",
    "Tische");

// Everything below the heading, from the empty line under it.
const char* const Wuerfelrumpf = QT_TRANSLATE_NOOP(
    "brenk",
    "\n"
    "Die Brenk'schen Würfel bestehen aus einem Satz dreier unterschiedlicher Würfel,\n"
    "sie enthalten jede Zahl von 1 - 9 zweimal.\n"
    "Die Summe der Augenzahlen jedes einzelnen beträgt 30, der Mittelwert ist 5.\n"
    "Gegenüberliegende Augenzahlen ergeben in Summe entweder 9 oder 10 oder 11.\n"
    "\n"
    "Die drei Brenk'schen Würfel sind derart gestaltet, daß es nach Wahl eines\n"
    "beliebigen Würfels immer einen anderen gibt, der mit einer Wahrscheinlichkeit\n"
    "von 17:16 eine höhere Augenzahl würfelt. So gewinnt zyklisch Würfel (III) gegen\n"
    "Würfel (IV), Würfel (IV) gegen Würfel (V) und Würfel (V) wiederum gegen Würfel (III).\n"
    "\n"
    "Die Wahrscheinlichkeit eine bestimmte Zahl zu erhalten beträgt 11/36, dh.\n"
    "um 1/36 weniger als 1/3.\n"
    "Die Wahrscheinlichkeit eine bestimmte Zahl doppelt zu erhalten beträgt 1/36.\n"
    "\n"
    "Es gibt über hundert Spiele mit den Brenk'schen Würfeln\n"
    "Einfache Glücksspiele, bösartige Gesellschaftsspiele, Wortspiele und beinharte\n"
    "Strategie-Spiele\n"
    "\n"
    "Eine Auswahl davon steht in einem kleinen Spielebuch, das jedem Würfelsatz\n"
    "beiliegt: zu jedem Spiel die Regeln, einige Varianten und Tips für den Sieg,\n"
    "vom schnellen Glücksspiel für die ganze Familie bis zum langen Strategiespiel.\n"
    "\n"
    "Viel Spaß beim Würfeln! Post an: Musterweg 1, 12345 Musterstadt, wuerfel@example.org\n"
    "");

// The list starts with one empty line, then each part is cut at its line feeds. "A" and "\nB\n"
// give "", "A", "", "B", "": a leading or trailing line feed yields an empty line, which later
// counts towards the height.
Textzeilen wuerfeltext_zeilen(std::string_view kopf, std::string_view rumpf) {
    Textzeilen zeilen{""};
    for (std::string_view teil : {kopf, rumpf}) {
        for (;;) {
            const std::size_t ende = teil.find('\n');
            zeilen.emplace_back(teil.substr(0, ende));
            // With no line feed left, ende is npos and substr has already taken the whole
            // remainder.
            if (ende == std::string_view::npos) break;
            teil.remove_prefix(ende + 1);
        }
    }
    return zeilen;
}

// Either heading would do here, as their German is the same.
Textzeilen wuerfeltext_deutsch() {
    return wuerfeltext_zeilen(Wuerfelkopf_BRK.deutsch, Wuerfelrumpf);
}

void wuerfeltext_drucken(Surface& flaeche, const Textzeilen& zeilen,
                         std::span<const Textzeilen> alle, double breite, double hoehe,
                         double grundgroesse) {
    flaeche.clear();

    // A line must fit with its indent and a margin of one character at the right. Every
    // version is measured, so switching the language keeps the size.
    double einzug = 0;
    for (double groesse = std::max(grundgroesse, kleinste_schriftgroesse);; groesse -= 0.25) {
        flaeche.setFont(groesse);
        einzug = flaeche.textWidth("nnnnn");
        double breiteste = 0;
        std::size_t meiste = 0;
        const auto messen = [&](const Textzeilen& version) {
            meiste = std::max(meiste, version.size());
            for (const std::string& z : version)
                breiteste = std::max(breiteste, flaeche.textWidth(z));
        };
        // Measured separately because the caller need not include these lines in alle, which may
        // also be empty.
        messen(zeilen);
        for (const Textzeilen& version : alle) messen(version);
        // The indent is five characters wide, so a fifth of it is the right margin.
        const bool passt = einzug + einzug / 5 + breiteste <= breite &&
                           flaeche.textHeight() * static_cast<double>(meiste) <= hoehe;
        // Ends the loop even where nothing fits: from 5.1 the next step, 4.85, would fall below
        // the smallest size, so 5.1 stays.
        if (passt || groesse - 0.25 < kleinste_schriftgroesse) break;
    }

    for (const std::string& z : zeilen) {
        // Sets x anew for every line and keeps the y reached so far.
        flaeche.setPrintPosition(einzug, flaeche.printY());
        flaeche.print(z);
    }
}

}  // namespace kit
