#include <QApplication>

#include "app.h"
#include "clock.h"
#include "frm_Rilo.h"
#include "program.h"
#include "program_instance.h"
#include "rilo_beschreibung.h"
#include "zufall.h"

int main(int argc, char** argv) {
    kit::prepareScale();
    QApplication app(argc, argv);
    kit::setUpApplication(app);
    kit::registerProgram(app, rilo::kennung);
    kit::ProgramInstance instance(rilo::kennung.id);
    if (instance.runsElsewhere()) return 0;
    kit::ClockSeededRandom zufall;
    rilo::frm_Rilo fenster({zufall, kit::systemClock()});
    fenster.show();
    instance.follow(fenster);
    return app.exec();
}
