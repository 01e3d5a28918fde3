#pragma once
// The review text's entries: one question with its correct answer, in the
// numbered, unnumbered or show-all form. CR (character 13) ends its lines.
#include "review/DrillLink.h"

#include <QString>

namespace review {

enum class Form { Numbered, Unnumbered, ShowAll };

// One entry; `number` is the entry number as text (unused when unnumbered).
QString reviewEntry(Form form, const QString& number, const ReviewQuestion& reviewed);

} // namespace review
