#include "app/Program.h"
#include "platform/SystemFont.h"
#include <QApplication>

int main(int argc, char** argv)
{
    plat::useDesignResolution();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvenor"));
    plat::installSystemFont();
    // The contents window decides when the program ends, not Qt.
    QApplication::setQuitOnLastWindowClosed(false);
    app::startProgram();
    return QApplication::exec();
}
