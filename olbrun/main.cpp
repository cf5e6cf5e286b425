#include <QApplication>

#include "app.h"
#include "frm_Olbrun.h"
#include "olbrun_beschreibung.h"
#include "program.h"
#include "program_instance.h"
#include "zufall.h"

int main(int argc, char** argv) {
    kit::prepareScale();
    QApplication app(argc, argv);
    kit::setUpApplication(app);
    kit::registerProgram(app, olbrun::kennung);
    kit::ProgramInstance instance(olbrun::kennung.id);
    if (instance.runsElsewhere()) return 0;
    kit::ClockSeededRandom zufall;
    olbrun::frm_Olbrun fenster(zufall);
    fenster.show();
    instance.follow(fenster);
    return app.exec();
}
