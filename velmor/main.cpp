#include <QApplication>

#include "app.h"
#include "frm_Velmor.h"
#include "zufall.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    ClockSeededRandom zufall;
    frm_Velmor fenster(zufall);
    fenster.show();
    return QApplication::exec();
}
