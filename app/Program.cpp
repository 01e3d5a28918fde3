/*
 * Sets the Qt application's name, font and quit rule, then starts the program in order: services,
 * window links, the application object, its menu bar, and the start-up window through
 * plat::instance.
 */
#include "app/Program.h"
#include "app/frmSplash.h"
#include "contents/MenuBar1.h"
#include "app/App.h"
#include "app/WindowLinks.h"
#include "platform/Services.h"
#include "platform/SystemFont.h"

#include <QApplication>

namespace app {

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Tarvenor"));
    plat::installSystemFont();
    // The contents window decides when the program ends, not Qt.
    QApplication::setQuitOnLastWindowClosed(false);
}

void startProgram()
{
    plat::installDefaultServices();
    openProgram();
}

void openProgram()
{
    // Links go in first, before any window is created, so each window finds them when it opens.
    installWindowLinks();
    plat::setApp(std::make_unique<App>());
    contents::installMenuBar1();
    plat::instance<frmSplash>();
}

} // namespace app
