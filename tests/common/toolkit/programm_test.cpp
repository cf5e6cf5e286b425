/*
 * Registers a sample program with the running application and reads the result back through Qt's
 * application-wide names, version and window icon. Each test registers the program itself, so
 * neither relies on the other having run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>

#include "programm.h"

namespace {

constexpr kit::Programmkennung probe{
    "org.example.Probe", "Probe", {{0, 128, 0}, {255, 255, 255}, {128, 0, 0}, 5}};

TEST(Programm, TheDesktopFindsTheProgramByItsIdNameAndVersion) {
    kit::programm_anmelden(*qApp, probe);
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.example.Probe");
    EXPECT_EQ(QCoreApplication::applicationName(), "Probe");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Probe");
    EXPECT_FALSE(QCoreApplication::organizationName().isEmpty());
    EXPECT_EQ(QCoreApplication::applicationVersion(), kit::version());
}

TEST(Programm, TheWindowIconIsTheGamesDieAtEverySize) {
    kit::programm_anmelden(*qApp, probe);
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 64}) {
        const QImage i = icon.pixmap(size, size).toImage();
        ASSERT_EQ(i.width(), size);
        // Ground at the corner, die body between corner and pips, pips in the middle.
        EXPECT_EQ(i.pixelColor(0, 0), QColor(0, 128, 0)) << size;
        // Whole-number division gives columns 2, 5 and 10 for sizes 16, 32 and 64, left of the
        // pips at half height.
        EXPECT_EQ(i.pixelColor(size * 8 / 50, size / 2), QColor(255, 255, 255)) << size;
        // The number 5 in probe puts a pip in the exact middle.
        EXPECT_EQ(i.pixelColor(size / 2, size / 2), QColor(128, 0, 0)) << size;
    }
}

}  // namespace
