// tarvenor-installbank: installs the sample question bank in the user's
// Documents folder, where the program opens it. An existing bank is kept.
#include "bank/BankInstall.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <iostream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 1) {
        std::cerr << "usage: tarvenor-installbank\n";
        return 2;
    }
    // The same lookup the program uses, so the bank lands where it is opened.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    std::string message;
    const bank::InstallResult result = bank::installSampleBank(documents.toStdString(), &message);
    (result == bank::InstallResult::Failed ? std::cerr : std::cout) << message << '\n';
    return result == bank::InstallResult::Failed ? 1 : 0;
}
