#include "support/CaseName.h"

namespace testenv {

namespace {
// ASCII only: the process's C locale may take bytes of UTF-8 for letters.
bool keeps(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
}
} // namespace

std::string testName(std::string_view text)
{
    std::string name;
    bool gap = false;
    for (const char ch : text) {
        if (!keeps(ch)) {
            gap = !name.empty();
            continue;
        }
        if (gap)
            name += '_';
        gap = false;
        name += ch;
    }
    return name;
}

} // namespace testenv
