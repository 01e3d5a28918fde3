#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Services.h"
#include "platform/SystemFont.h"

// Every test program runs headless with HOME in a temporary folder, so the
// user's own Documents folder and question bank are never touched.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
    plat::useDesignResolution();
    QApplication app(argc, argv);
    plat::installSystemFont();
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
