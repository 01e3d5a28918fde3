/*
 * Program entry. Steps that must come before the QApplication run first, then setup and start-up,
 * then the Qt event loop.
 */
#include "app/Program.h"
#include "platform/QuietStart.h"
#include "platform/SystemFont.h"
#include <QApplication>

int main(int argc, char** argv)
{
    plat::useDesignResolution();
    plat::provideRuntimeFolder();
    plat::quietStartNotes();
    QApplication application(argc, argv);
    app::prepareApplication();
    app::startProgram();
    return QApplication::exec();
}
