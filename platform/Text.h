#pragma once
#include <QString>

namespace plat {

// The one numeric parse: the leading number of a text; an empty or
// non-numeric text counts 0 ("12 of 40" gives 12).
double Val(const QString& text);
// A whole number as text, formatted "0".
QString Str(long long value);
// A real to a whole number: the one conversion used everywhere (rounds to nearest).
int toWhole(double value);
// Texts are compared without regard to letter case throughout the program.
inline bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
inline bool sameText(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }
// Formats with "00" and the like: at least `digits` digits.
QString Format(long long value, int digits);
// The text holds a run of thousands of characters without a blank. Such a
// line is shown unwrapped: Qt's search for where to break it takes time that
// grows with the square of its length (minutes for a pasted megabyte).
bool hasUnwrappableRun(QStringView text);

} // namespace plat
