// tarvenor-makebank <path>: writes the sample question bank to a new file.
#include "bank/BankBuilder.h"

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tarvenor-makebank <path>\n";
        return 2;
    }
    std::string error;
    if (!bank::writeSampleBank(argv[1], &error)) {
        std::cerr << "tarvenor-makebank: " << error << '\n';
        return 1;
    }
    std::cout << "Wrote the sample question bank to " << argv[1] << '\n';
    return 0;
}
