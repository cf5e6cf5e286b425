#include <QApplication>

#include "app.h"
#include "frm_Varnelle.h"
#include "programm.h"
#include "varnelle_kennung.h"
#include "zufall.h"

int main(int argc, char** argv) {
    kit::prepareScale();
    QApplication app(argc, argv);
    kit::setUpApplication(app);
    kit::programm_anmelden(app, varnelle::kennung);
    kit::ClockSeededRandom zufall;
    varnelle::frm_Varnelle fenster(zufall);
    fenster.show();
    return app.exec();
}
