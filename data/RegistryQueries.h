#pragma once
#include "data/Database.h"
#include "data/RecordSet.h"

#include <QString>

// The question-bank lookups of the simulated exam window. Each exam
// category is an ordinary chapter; its high score is the chapter's Line.
namespace data {

// The Chapters rows bearing a category's name, letter case aside, on the
// first of them; empty when the bank has no such chapter.
[[nodiscard]] Read<RecordSet> categoryChapter(const DatabasePtr& db, const QString& category);

} // namespace data
