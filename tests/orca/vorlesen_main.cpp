// GoogleTest main for the accessibility events: the application set up as every game's main()
// does, on the platform the surroundings give (orca_test.sh --ohne-orca: X with the
// accessibility bus), since offscreen Qt never switches its accessibility on.
#include <gtest/gtest.h>

#include <QApplication>

#include "app.h"

int main(int argc, char** argv) {
    kit::prepareScale();
    QApplication app(argc, argv);
    kit::setUpApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
