// The installed link to the drill window, and a drill-set row read as a question.
#include "review/DrillLink.h"
#include "data/QuestionColumn.h"
#include "platform/Installed.h"

namespace review {

void setDrillLink(std::unique_ptr<DrillLink> link) { plat::installed<std::unique_ptr<DrillLink>>() = std::move(link); }
DrillLink* drillLink() { return plat::installed<std::unique_ptr<DrillLink>>().get(); }

QuestionColumns::QuestionColumns(const data::RecordSet& set)
    : question_(data::questionColumnIndex(set, data::QuestionColumn::Question)),
      a_(data::questionColumnIndex(set, data::QuestionColumn::A)),
      b_(data::questionColumnIndex(set, data::QuestionColumn::B)),
      c_(data::questionColumnIndex(set, data::QuestionColumn::C)),
      d_(data::questionColumnIndex(set, data::QuestionColumn::D)),
      answer_(data::questionColumnIndex(set, data::QuestionColumn::Answer)),
      teach_(data::questionColumnIndex(set, data::QuestionColumn::Teach))
{
}

// By index, as Field reads by name: a missing column reads as "". The walk
// reads rows it has moved to, which hold no pending edit.
ReviewQuestion QuestionColumns::questionOf(const data::RecordSet& set) const
{
    return {set.cell(question_), set.cell(a_), set.cell(b_), set.cell(c_), set.cell(d_), set.cell(answer_), set.cell(teach_)};
}

} // namespace review
