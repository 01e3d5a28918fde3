/*
 * Entry point of the test programs: a headless home, fixed fonts, the application and its window
 * links, then every registered test.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include "app/WindowLinks.h"
#include "platform/SystemFont.h"
#include "platform/testing/Headless.h"
#include "support/TestEnv.h"

int main(int argc, char** argv)
{
    plat::testing::HeadlessHome home;
    // Runs before QApplication exists, so font setup reads the environment variable that
    // chooseFonts sets.
    testenv::chooseFonts(home.path());
    QApplication app(argc, argv);
    plat::installSystemFont();
    // Tests close every window between cases, and the application has to stay alive when they do.
    QApplication::setQuitOnLastWindowClosed(false);
    app::installWindowLinks();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
