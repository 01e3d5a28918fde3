#include "app/Program.h"
#include "platform/SystemFont.h"
#include <QApplication>

int main(int argc, char** argv)
{
    plat::useDesignResolution();
    QApplication application(argc, argv);
    app::prepareApplication();
    app::startProgram();
    return QApplication::exec();
}
