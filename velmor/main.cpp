#include <QApplication>

#include "app.h"
#include "frm_Velmor.h"
#include "program.h"
#include "program_instance.h"
#include "velmor_beschreibung.h"
#include "zufall.h"

int main(int argc, char** argv) {
    kit::prepareScale();
    QApplication app(argc, argv);
    kit::setUpApplication(app);
    kit::registerProgram(app, velmor::kennung);
    kit::ProgramInstance instance(velmor::kennung.id);
    if (instance.runsElsewhere()) return 0;
    kit::ClockSeededRandom zufall;
    velmor::frm_Velmor fenster(zufall);
    fenster.show();
    instance.follow(fenster);
    return QApplication::exec();
}
