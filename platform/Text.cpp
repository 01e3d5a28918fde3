/*
 * Provides number parsing, whole-number rounding with clamping, zero-padded formatting, and
 * detection of overlong runs without blanks.
 */
#include "platform/Text.h"
#include <cmath>
#include <limits>

namespace plat {

double Val(const QString& text)
{
    const QString t = text.trimmed();
    int end = 0;
    const int n = t.size();
    if (end < n && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    bool digits = false;
    // Only ASCII digits count. For example, "-12.5kg" stops at index 5 and gives -12.5.
    while (end < n && t[end].isDigit() && t[end].unicode() < 128) {
        ++end;
        digits = true;
    }
    // Both ".5" (0.5) and "12." (12) parse; exponents are not read.
    if (end < n && t[end] == QLatin1Char('.')) {
        ++end;
        while (end < n && t[end].isDigit() && t[end].unicode() < 128) {
            ++end;
            digits = true;
        }
    }
    // A lone sign or "." has no digits and gives 0.
    if (!digits)
        return 0;
    bool ok = false;
    const double v = t.left(end).toDouble(&ok);
    return ok ? v : 0;
}

QString Str(long long value) { return QString::number(value); }

int toWhole(double value)
{
    if (std::isnan(value))
        return 0;
    // std::round rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3. Values beyond int's
    // range are clamped.
    const double r = std::round(value);
    if (r >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (r <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

QString Format(long long value, int digits)
{
    // Format(-7, 3) pads 7 to "007" and then prefixes the sign: "-007".
    QString s = QString::number(std::llabs(value)).rightJustified(digits, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + s : s;
}

bool hasUnwrappableRun(QStringView text)
{
    constexpr qsizetype kLongestWrapped = 4096;
    qsizetype run = 0;
    for (const QChar c : text) {
        // Any whitespace resets the run, so 4097 non-blank characters in a row return true.
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestWrapped)
            return true;
    }
    return false;
}

} // namespace plat
