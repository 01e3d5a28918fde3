#pragma once
// Texts pasted into the program's fields to do harm or by mistake, and what
// each kind of field keeps of them. Each window's tests paste them through
// one of its fields and read the bank back.
#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

class QWidget;

namespace testenv {

struct HostileText {
    const char* name;
    QString text;
};
inline void PrintTo(const HostileText& h, std::ostream* os) { *os << h.name; }

// Quotes, SQL, format patterns, NULs, direction and zero-width marks, a path,
// markup, control characters, and texts of 64 KB (one of accented letters),
// 1 MB and 10 MB on one line.
const std::vector<HostileText>& hostileTexts();
// The name of a case, for the test's name.
std::string hostileName(const ::testing::TestParamInfo<HostileText>& info);

// What a field holding at most `most` characters keeps of a pasted text:
// without its NULs, cut to the bound, trimmed as the program trims.
QString keptOf(const QString& text, qsizetype most);

// Pastes `text` over all of a text field's or text area's text as the user
// does: through the clipboard.
void pasteOver(QWidget* edit, const QString& text);

} // namespace testenv
