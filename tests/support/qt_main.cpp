// GoogleTest main for window tests: the application set up exactly as every game's main()
// does (style, font), so checks of fitting text measure the face the player sees, on the
// offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "app.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    kit::prepareScale();
    QApplication app(argc, argv);
    kit::setUpApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
