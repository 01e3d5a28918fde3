#pragma once
// Names for the cases of parameterised tests that stay the same from run to
// run and say the case, in the test's name and in the listing of tests.
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

namespace testenv {

// `text` as a test name: its letters, digits and underscores, with every
// other run of characters made one underscore.
std::string testName(std::string_view text);

// Names each case after its parameter as the listing prints it: a plain text,
// a number or a flag as it is, a case of a table by its PrintTo, which says
// the case in a few words.
struct CaseName {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const
    {
        return testName(::testing::PrintToString(info.param));
    }
};

// A text to test with and a name of its own, for texts that make no name
// (quotes, accents, SQL).
struct NamedText {
    const char* name;
    const char* text;
};
inline void PrintTo(const NamedText& t, std::ostream* os) { *os << t.name; }

} // namespace testenv
