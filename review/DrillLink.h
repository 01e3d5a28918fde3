#pragma once
// What review mode needs of the drill window: its drill set, the fields a
// review entry is read from, the chapter key the contents window hands out,
// and bringing the drill window forward. The drill supplies it (see
// drill/ReviewLink.cpp), so that review/ depends on no window of another
// folder; each call reaches the drill window as it is then.
#include "data/RecordSet.h"

#include <QString>
#include <memory>

namespace review {

// One question as review mode reads it; a to d are the options A to D.
struct ReviewQuestion {
    QString question, a, b, c, d, answer, teach;
};

class DrillLink {
public:
    virtual ~DrillLink() = default;
    // The drill set, or nullptr while there is none.
    virtual data::RecordSetPtr drillSet() = 0;
    // The question as the drill window's fields show it now.
    virtual ReviewQuestion shownQuestion() = 0;
    // The drill window's hidden item number (txtN).
    virtual void setItemNumber(const QString& number) = 0;
    // Copies the drill set's current row into the drill window's fields.
    virtual void updateDisplay() = 0;
    // The chapter key of the contents window (txtK).
    virtual QString contentsChapterKey() = 0;
    virtual void showDrillWindow() = 0;
};

// The drill installs its link before it first opens review mode.
void setDrillLink(std::unique_ptr<DrillLink> link);
// The installed link, or nullptr.
DrillLink* drillLink();

// The rows of the drill set read as questions (the columns the drill
// window's fields mirror). The columns are looked up once, for a walk over
// the set, rather than by name for every field of every row.
class QuestionColumns {
public:
    explicit QuestionColumns(const data::RecordSet& set);
    // The set's current row as a question.
    ReviewQuestion questionOf(const data::RecordSet& set) const;

private:
    int question_, a_, b_, c_, d_, answer_, teach_;   // each column's index in the set
};

} // namespace review
