#include <QApplication>

#include "app.h"
#include "clock.h"
#include "frm_Murrin.h"
#include "murrin_beschreibung.h"
#include "program.h"
#include "program_instance.h"
#include "zufall.h"

int main(int argc, char** argv) {
    kit::prepareScale();
    QApplication app(argc, argv);
    kit::setUpApplication(app);
    kit::registerProgram(app, murrin::kennung);
    kit::ProgramInstance instance(murrin::kennung.id);
    if (instance.runsElsewhere()) return 0;
    kit::ClockSeededRandom zufall;
    murrin::frm_Murrin fenster({zufall, kit::systemClock()});
    fenster.show();
    instance.follow(fenster);
    return QApplication::exec();
}
