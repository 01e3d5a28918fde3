#pragma once
#include "data/Database.h"
#include "data/RecordSet.h"

#include <QString>

// The question-bank lookups the contents window's chapter functions share.
// A chapter is named as the user sees it; names are compared without regard
// to letter case, as the chapter key is everywhere.
namespace contents {

// "All", in any letter case, is the whole bank rather than a chapter.
bool isAllKey(const QString& key);

// The questions meeting `condition` (SQL without user text, may be empty),
// in the whole bank or in the chapter `key`.
long long countQuestions(const data::DatabasePtr& db, const QString& condition, const QString& key, bool wholeBank);
inline long long countBank(const data::DatabasePtr& db) { return countQuestions(db, QString(), QString(), true); }
inline long long countChapter(const data::DatabasePtr& db, const QString& chapter)
{
    return countQuestions(db, QString(), chapter, false);
}

// Every question of a chapter, as an editable record set on its first row.
data::RecordSetPtr chapterQuestions(const data::DatabasePtr& db, const QString& chapter);

// The Chapters rows of a name, standing on the row that bears it exactly
// when there is one (so that of two names differing only in letter case the
// one the user chose is taken), else on the first; empty when none.
data::RecordSetPtr chapterRow(const data::DatabasePtr& db, const QString& chapter);

} // namespace contents
