#include "tischfenster.h"

namespace kit {

QString meldung(Ergebnis e) {
    switch (e) {
        case Ergebnis::zu_hoch:
            return QStringLiteral("Einsatz zu hoch");
        case Ergebnis::gesprengt:
            return QStringLiteral("Sie haben die Bank gesprengt!!!");
        case Ergebnis::verspielt:
            return QStringLiteral("Sie haben alles verspielt!");
        case Ergebnis::weiter:
            break;
    }
    return Aufforderung;
}

void tisch_malen(QLabel* oben, Surface& bild, const Emblemplatz& e) {
    oben->setText(Aufforderung);
    emblem_zeichnen(bild, e.variante, e.x, e.y, e.groesse, e.farbe);
}

void gezaehlten_wurf_zeigen(Surface& bild, QLabel* skala, const QString& skalatext,
                            Wurfdiagramm& diagramm, Wurflistenanzeige& liste, int Spiel_Nr,
                            const Wurf& wurf) {
    skala->setText(skalatext);
    diagramm.achsen_zeichnen(bild);
    liste.Spiel_Nr_zeigen(Spiel_Nr);
    liste.liste_eintragen(Spiel_Nr, wurf);
    diagramm.wurf_eintragen(bild, wurf);
}

void wurf_ausspielen(Tisch& tisch, Wurfanimation& animation, Geldanzeige& geld, QLabel* oben,
                     const Tischwurf& w) {
    const Auswertung& a = tisch.wuerfeln();
    if (a.ergebnis == Ergebnis::zu_hoch) {
        oben->setText(meldung(a.ergebnis));
        return;
    }
    animation.abspielen(a, w.knopf, w.endfarbe);
    geld.zeigen(Geldanzeige::Gewinn, a.Gewinn);
    geld.zeigen(Geldanzeige::Kredit, a.Kredit);
    switch (a.ergebnis) {
        case Ergebnis::gesprengt:
            oben->setText(meldung(a.ergebnis));
            w.neues_spiel_anzeigen();
            break;
        case Ergebnis::verspielt:
            oben->setText(meldung(a.ergebnis));
            break;
        case Ergebnis::weiter:
            w.gezaehlt(a);
            break;
        case Ergebnis::zu_hoch:
            break;
    }
}

}  // namespace kit
