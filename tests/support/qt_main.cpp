// GoogleTest main for window tests: the application set up exactly as every game's main()
// does (style, font, language), so checks of fitting text measure the face the player sees,
// on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "app.h"
#include "common/toolkit/qt_language.h"

namespace {

// A test that switched the language leaves the next one the program's start language.
class StartLanguageAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { kit::setLanguage(kit::startLanguage()); }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests expect the texts in German, the programs' language on a desktop with none set,
    // whatever the machine running them speaks.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) qunsetenv(name);
    kit::prepareScale();
    QApplication app(argc, argv);
    kit::setUpApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StartLanguageAfterEachTest);
    return RUN_ALL_TESTS();
}
