#include <QApplication>

#include "app.h"
#include "clock.h"
#include "frm_Kastun.h"
#include "kastun_beschreibung.h"
#include "program.h"
#include "program_instance.h"
#include "zufall.h"

int main(int argc, char** argv) {
    kit::prepareScale();
    QApplication app(argc, argv);
    kit::setUpApplication(app);
    kit::registerProgram(app, kastun::kennung);
    kit::ProgramInstance instance(kastun::kennung.id);
    if (instance.runsElsewhere()) return 0;
    kit::ClockSeededRandom zufall;
    kastun::frm_Kastun fenster({zufall, kit::systemClock()});
    fenster.show();
    instance.follow(fenster);
    return app.exec();
}
