#include "app/Program.h"
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvenor"));
    // The contents window decides when the program ends, not Qt.
    QApplication::setQuitOnLastWindowClosed(false);
    app::startProgram();
    return QApplication::exec();
}
