#include <QApplication>

#include "app.h"
#include "frm_ZANTOR_Solo.h"
#include "program.h"
#include "program_instance.h"
#include "zantor_beschreibung.h"
#include "zufall.h"

int main(int argc, char** argv) {
    kit::prepareScale();
    QApplication app(argc, argv);
    kit::setUpApplication(app);
    kit::registerProgram(app, zantor::kennung);
    kit::ProgramInstance instance(zantor::kennung.id);
    if (instance.runsElsewhere()) return 0;
    kit::ClockSeededRandom zufall;
    zantor::frm_ZANTOR_Solo fenster(zufall);
    fenster.show();
    instance.follow(fenster);
    return app.exec();
}
