#include <QApplication>

#include "app.h"
#include "frm_Olbrun.h"
#include "zufall.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    ClockSeededRandom zufall;
    frm_Olbrun fenster(zufall);
    fenster.show();
    return app.exec();
}
