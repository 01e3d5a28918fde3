#pragma once
// Fonts made for a test from the DejaVu files that set-up installs.
#include <QByteArray>
#include <QString>

namespace testenv {

// Where the table of that tag ("OS/2", "hhea") starts in a font file's
// bytes, or -1 where it has none.
int fontTable(const QByteArray& font, const char* tag);

// Installs, for the process, a face of its own family "Tarvenor Tall
// Letter" whose lines are twice as high as DejaVu's, with letters the
// DejaVu Sans faces lack (the DejaVu Math ones, such as U+23DE and U+210A):
// a fallback face of another height. Gives the family, or an empty text
// where the DejaVu Math file is missing.
QString installTallFallbackFace();

} // namespace testenv
