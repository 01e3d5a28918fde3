// tarvenor-genbank <path> <questions> <chapters>: writes a generated question
// bank of the given size to a new file (for tests and benchmarks).
#include "bank/BankBuilder.h"

#include <charconv>
#include <cstring>
#include <iostream>
#include <string>

namespace {

bool parseCount(const char* text, int& value)
{
    const char* end = text + std::strlen(text);
    const auto [last, ec] = std::from_chars(text, end, value);
    return ec == std::errc() && last == end && *text != '\0';
}

} // namespace

int main(int argc, char** argv)
{
    int questions = 0;
    int chapters = 0;
    if (argc != 4 || !parseCount(argv[2], questions) || !parseCount(argv[3], chapters)) {
        std::cerr << "usage: tarvenor-genbank <path> <questions> <chapters>\n";
        return 2;
    }
    std::string error;
    if (!bank::writeSyntheticBank(argv[1], questions, chapters, &error)) {
        std::cerr << "tarvenor-genbank: " << error << '\n';
        return 1;
    }
    std::cout << "Wrote " << questions << " questions in " << chapters << " chapters to " << argv[1] << '\n';
    return 0;
}
