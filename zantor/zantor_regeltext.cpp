/*
 * Holds the rules of the game as fixed lines and fits them to a window's width. Regelzeilen groups
 * the lines into paragraphs by their weiter marks and measures them with the caller's function; a
 * paragraph that fits is copied, one that does not is taken apart by Woerter and refilled by
 * umbrechen. The texts are literals, so the views passed between these steps stay valid, while the
 * result owns its strings.
 */
#include "zantor_regeltext.h"

#include <array>

namespace zantor {

namespace {

using namespace std::string_view_literals;

constexpr bool w = true;  // goes on with the line before

// An entry without w opens a new paragraph and is not joined to the one before. The size must
// match the number of entries: a larger one would add empty lines at the end.
constexpr std::array<Regelzeile, 30> Zeilen{{
    {""sv},
    {" ZANTOR - Solitär"sv},
    {" Idee: der Erfinder der Brenk'schen Würfel"sv},
    {""sv},
    {" Ziel:"sv},
    {" Verhindern Sie, dass die drei schwarzen ZANTOR-Steine"sv},
    {" nebeneinader zu liegen kommen, oder dass sie ein"sv, w},
    {" gleichseitiges Dreieck bilden."sv, w},
    {""sv},
    {" Die ZANTOR-Steine bewegen sich im Uhrzeigersinn, und"sv},
    {" zwar genau zwei Felder weit."sv, w},
    {" Es zieht jeweils jene Figur, die auf dem Feld mit der"sv},
    {" höchsten Nummer steht, kann dieser nicht ziehen, weil"sv, w},
    {" auf dem Zielfeld eine andere Figur steht, so zieht die"sv, w},
    {" Figur, die auf dem Feld mit der zweithöchsten Nummer"sv, w},
    {" steht, kann diese auch nicht ziehen, so zieht die Figur"sv, w},
    {" mit der niedrigsten Nummer."sv, w},
    {" Sollte diese auch nicht ziehen können,"sv},
    {" so haben Sie gewonnen!"sv, w},
    {" Sie spielen mit der weißen Figur, 'Pirk' genannt."sv},
    {" Der Pirk zieht auch zwei Felder weit, entweder im"sv},
    {" Uhrzeiger- oder im Gegenuhrzeigersinn, das Feld auf das"sv, w},
    {" er ziehen will, darf nicht besetzt sein!"sv, w},
    {" Zusätzlich kann der Pirk auch auf das mittlere Zentralfeld"sv},
    {" ziehen. Zieht er von dort wieder weg, so darf er nicht auf"sv, w},
    {" jenes Feld ziehen, das von dem ZANTOR-Stein gerade"sv, w},
    {" verlassen wurde!"sv, w},
    {""sv},
    {" Viel Spaß bei den 1088640 Varianten!"sv},
    {" Programm: das Würfel-Team, Musterstadt"sv},
}};

std::vector<std::string_view> Woerter(std::span<const Regelzeile> absatz) {
    std::vector<std::string_view> woerter;
    for (const Regelzeile& z : absatz) {
        std::string_view rest = z.text;
        while (!rest.empty()) {
            const std::size_t anfang = rest.find_first_not_of(' ');
            if (anfang == std::string_view::npos) break;
            rest.remove_prefix(anfang);
            // The last word has no blank after it: find then gives npos, which min cuts down to
            // the end of the text.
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
        // The first word is taken whatever its width, or an empty line would come out before it.
        // At width 10 with one unit a character, the words so, haben, Sie, gewonnen! become " so
        // haben", " Sie" and " gewonnen!".
        if (!zeile.empty() && breite_von(laenger) > breite) {
            aus.push_back(zeile);
            laenger.clear();
            laenger += ' ';
            laenger += wort;
        }
        zeile = std::move(laenger);
    }
    if (!zeile.empty()) aus.push_back(zeile);
}

}  // namespace

std::span<const Regelzeile> Regeltext() {
    return Zeilen;
}

std::vector<std::string> Regelzeilen(double breite,
                                     const std::function<double(std::string_view)>& breite_von) {
    std::vector<std::string> aus;
    const std::span<const Regelzeile> alle = Regeltext();
    for (std::size_t a = 0; a < alle.size();) {
        // Line a is taken in any case, so the outer loop moves on even if that line is itself
        // marked.
        std::size_t e = a + 1;
        while (e < alle.size() && alle[e].weiter) ++e;
        const std::span<const Regelzeile> absatz = alle.subspan(a, e - a);
        bool passt = true;
        // One line too wide is enough to refill the whole paragraph; after it, && skips further
        // measuring.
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
