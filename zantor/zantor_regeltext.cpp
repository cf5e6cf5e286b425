/*
 * Holds the German rules text and turns it into lines that fit a window of a given width.
 * Regeltext cuts the text into lines and turns a leading tab into the `weiter` flag. Regelzeilen
 * groups each line with the flagged ones after it into a paragraph, measures them through the
 * caller's function, and either copies them or has umbrechen refill them from the words that
 * Woerter finds. Up to that point everything is a view into the caller's text; the strings
 * returned at the end are copies.
 */
#include "zantor_regeltext.h"

#include "common/regeln/zeilen.h"

namespace zantor {

// Every line starts with a blank; a line that goes on with the sentence of the line before
// starts with a tab, which the window does not show.
const char* const Regeltext_deutsch =
    QT_TRANSLATE_NOOP("brenk",
                      "\n"
                      " ZANTOR - Solitär\n"
                      " Idee: der Erfinder der Brenk'schen Würfel\n"
                      "\n"
                      " Ziel:\n"
                      " Verhindern Sie, dass die drei schwarzen ZANTOR-Steine\n"
                      "\t nebeneinader zu liegen kommen, oder dass sie ein\n"
                      "\t gleichseitiges Dreieck bilden.\n"
                      "\n"
                      " Die ZANTOR-Steine bewegen sich im Uhrzeigersinn, und\n"
                      "\t zwar genau zwei Felder weit.\n"
                      " Es zieht jeweils jene Figur, die auf dem Feld mit der\n"
                      "\t höchsten Nummer steht, kann dieser nicht ziehen, weil\n"
                      "\t auf dem Zielfeld eine andere Figur steht, so zieht die\n"
                      "\t Figur, die auf dem Feld mit der zweithöchsten Nummer\n"
                      "\t steht, kann diese auch nicht ziehen, so zieht die Figur\n"
                      "\t mit der niedrigsten Nummer.\n"
                      " Sollte diese auch nicht ziehen können,\n"
                      "\t so haben Sie gewonnen!\n"
                      " Sie spielen mit der weißen Figur, 'Pirk' genannt.\n"
                      " Der Pirk zieht auch zwei Felder weit, entweder im\n"
                      "\t Uhrzeiger- oder im Gegenuhrzeigersinn, das Feld auf das\n"
                      "\t er ziehen will, darf nicht besetzt sein!\n"
                      " Zusätzlich kann der Pirk auch auf das mittlere Zentralfeld\n"
                      "\t ziehen. Zieht er von dort wieder weg, so darf er nicht auf\n"
                      "\t jenes Feld ziehen, das von dem ZANTOR-Stein gerade\n"
                      "\t verlassen wurde!\n"
                      "\n"
                      " Viel Spaß bei den 1088640 Varianten!\n"
                      " Programm: das Würfel-Team, Musterstadt");

namespace {

// Splits at blanks only, so runs of blanks and the leading blank of each line vanish here;
// umbrechen puts single ones back. The views stay valid only as long as the text behind the
// paragraph.
std::vector<std::string_view> Woerter(std::span<const Regelzeile> absatz) {
    std::vector<std::string_view> woerter;
    for (const Regelzeile& z : absatz) {
        std::string_view rest = z.text;
        while (!rest.empty()) {
            const std::size_t anfang = rest.find_first_not_of(' ');
            if (anfang == std::string_view::npos) break;
            rest.remove_prefix(anfang);
            // The last word has no blank after it, so find gives npos; the minimum turns that into
            // the rest's length, which remove_prefix needs.
            const std::size_t ende = std::min(rest.find(' '), rest.size());
            woerter.push_back(rest.substr(0, ende));
            rest.remove_prefix(ende);
        }
    }
    return woerter;
}

// Greedy: as many words on a line as fit, each line led by a blank.
void umbrechen(std::span<const Regelzeile> absatz, double breite,
               const std::function<double(std::string_view)>& breite_von,
               std::vector<std::string>& aus) {
    std::string zeile;
    for (const std::string_view wort : Woerter(absatz)) {
        // Built by appending: GCC 12 warns falsely (-Wrestrict) on assigning or adding a
        // literal here.
        std::string laenger = zeile;
        laenger += ' ';
        laenger += wort;
        // An empty `zeile` takes its first word unmeasured, so an overlong word cannot push out an
        // empty line. With a width of 10 and one unit per character, "aaaa", "bbb", "cc" give "
        // aaaa bbb" (9); adding " cc" would make 12, so " cc" starts the next line.
        if (!zeile.empty() && breite_von(laenger) > breite) {
            aus.push_back(zeile);
            laenger.clear();
            laenger += ' ';
            laenger += wort;
        }
        zeile = std::move(laenger);
    }
    // The loop emits a line only when the next word overflows it, so the last one is still pending
    // here.
    if (!zeile.empty()) aus.push_back(zeile);
}

}  // namespace

std::vector<Regelzeile> Regeltext(std::string_view text) {
    std::vector<Regelzeile> zeilen;
    kit::jede_zeile(text, [&](std::string_view z) {
        const bool weiter = z.starts_with('\t');
        // Only the tab goes; the blank behind it stays, so a continuation line is indented like
        // the others.
        if (weiter) z.remove_prefix(1);
        zeilen.push_back({z, weiter});
    });
    return zeilen;
}

std::vector<std::string> Regelzeilen(double breite,
                                     const std::function<double(std::string_view)>& breite_von,
                                     std::string_view text) {
    std::vector<std::string> aus;
    const std::vector<Regelzeile> zeilen = Regeltext(text);
    const std::span<const Regelzeile> alle = zeilen;
    for (std::size_t a = 0; a < alle.size();) {
        // Starting at a + 1 takes the first line whatever its flag and guarantees progress. A line
        // at 5 with two continuations gives e = 8.
        std::size_t e = a + 1;
        while (e < alle.size() && alle[e].weiter) ++e;
        const std::span<const Regelzeile> absatz = alle.subspan(a, e - a);
        bool passt = true;
        for (const Regelzeile& z : absatz) passt = passt && breite_von(z.text) <= breite;
        if (passt) {
            for (const Regelzeile& z : absatz) aus.emplace_back(z.text);
        } else {
            umbrechen(absatz, breite, breite_von, aus);
        }
        a = e;
    }
    return aus;
}

}  // namespace zantor
