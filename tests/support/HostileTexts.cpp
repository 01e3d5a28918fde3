/*
 * Supplies the texts that the window tests paste into fields, with a name for each case and the
 * result a bounded field is expected to keep. The list is built once and shared; keptOf gives the
 * expected field text, and pasteOver reaches the field through the system clipboard, as a user's
 * paste does.
 */
#include "support/HostileTexts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTextEdit>

namespace testenv {

const std::vector<HostileText>& hostileTexts()
{
    // A function-local static, so the list, including its 10 MB line, is built on the first call
    // only and every later call gets the same vector.
    static const std::vector<HostileText> texts = {
        {"Quotes", QStringLiteral("O'Brien's \"Truck\" `12`")},
        {"SqlFragment", QStringLiteral("x'); DROP TABLE Questions; --")},
        {"FormatPatterns", QStringLiteral("%1 %2 %s %n %d %% {0}")},
        {"NulInside", QStringLiteral("before") + QChar(0) + QStringLiteral("after")},
        {"OnlyANul", QString(QChar(0))},
        {"DirectionAndZeroWidthMarks", QString::fromUtf8("\u202Eevil\u202C \u200Fname\u200B\uFEFF")},
        {"PathTraversal", QStringLiteral("../../../../etc/passwd")},
        {"Markup", QStringLiteral("<img src=\"/etc/passwd\"><h1>BIG</h1><script>x()</script>")},
        {"ControlCharacters", QStringLiteral("bell\x07 escape\x1b[31m red\x01")},
        {"Text64KB", QStringLiteral("ladder ").repeated(64 * 1024 / 7)},
        {"AccentedLine64KB", QString(64 * 1024, QChar(0x00E9))},
        {"Line1MB", QString(1 << 20, QLatin1Char('x'))},
        {"Line10MB", QString(10 << 20, QLatin1Char('y'))},
    };
    return texts;
}

// Test names come from the fixed case names, since the texts themselves hold quotes, NULs and
// megabytes that make no name.
std::string hostileName(const ::testing::TestParamInfo<HostileText>& info)
{
    return info.param.name;
}

// NULs are removed before the cut, so they take none of the bound. For example, "before", NUL,
// "after" with a bound of 7 gives "beforea"; cutting first would give "before".
QString keptOf(const QString& text, qsizetype most)
{
    QString kept = text;
    kept.remove(QChar(0));
    return kept.left(most).trimmed();
}

// Select-all before the paste makes the pasted text replace the field's old text instead of being
// inserted into it. A widget of any other kind records a non-fatal failure and leaves the test
// running.
void pasteOver(QWidget* edit, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    edit->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(edit)) {
        line->selectAll();
        line->paste();
    } else if (auto* area = qobject_cast<QTextEdit*>(edit)) {
        area->selectAll();
        area->paste();
    } else {
        ADD_FAILURE() << "no text field or area to paste into";
    }
}

} // namespace testenv
