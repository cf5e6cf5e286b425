#include <QApplication>

#include "app.h"
#include "clock.h"
#include "frm_Rilo.h"
#include "programm.h"
#include "rilo_kennung.h"
#include "zufall.h"

int main(int argc, char** argv) {
    kit::prepareScale();
    QApplication app(argc, argv);
    kit::setUpApplication(app);
    kit::programm_anmelden(app, rilo::kennung);
    kit::ClockSeededRandom zufall;
    rilo::frm_Rilo fenster({zufall, kit::systemClock()});
    fenster.show();
    return app.exec();
}
