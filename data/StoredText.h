#pragma once
#include <QByteArray>
#include <QString>
#include <string>

namespace data {

// Text as the bank stores it, turned into a QString and back without loss.
// Valid UTF-8 reads as usual. A byte that is no part of valid UTF-8 (a name
// written by some other program in another encoding) reads as the lone
// surrogate U+DC00 + byte, and turns back into that byte: such a value can
// be shown, held in a field and bound as a key that finds the stored value.
[[nodiscard]] QString fromStored(const char* bytes, qsizetype size);
[[nodiscard]] QByteArray toStored(const QString& text);

} // namespace data
