#include <QApplication>

#include "app.h"
#include "clock.h"
#include "frm_Kastun.h"
#include "zufall.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kit::setUpApplication(app);
    kit::ClockSeededRandom zufall;
    kit::SteadyClock uhr;
    kastun::frm_Kastun fenster({zufall, uhr});
    fenster.show();
    return app.exec();
}
