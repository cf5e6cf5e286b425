#include <QApplication>

#include "app.h"
#include "frm_Varnelle.h"
#include "program.h"
#include "program_instance.h"
#include "varnelle_beschreibung.h"
#include "zufall.h"

int main(int argc, char** argv) {
    kit::prepareScale();
    QApplication app(argc, argv);
    kit::setUpApplication(app);
    kit::registerProgram(app, varnelle::kennung);
    kit::ProgramInstance instance(varnelle::kennung.id);
    if (instance.runsElsewhere()) return 0;
    kit::ClockSeededRandom zufall;
    varnelle::frm_Varnelle fenster(zufall);
    fenster.show();
    instance.follow(fenster);
    return app.exec();
}
