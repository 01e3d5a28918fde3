// The installed link to the drill window, and a drill-set row read as a question.
#include "review/DrillLink.h"
#include "platform/Installed.h"

namespace review {

void setDrillLink(std::unique_ptr<DrillLink> link) { plat::installed<std::unique_ptr<DrillLink>>() = std::move(link); }
DrillLink* drillLink() { return plat::installed<std::unique_ptr<DrillLink>>().get(); }

QuestionColumns::QuestionColumns(const data::RecordSet& set)
    : question_(set.columnIndex(QStringLiteral("Question"))), a_(set.columnIndex(QStringLiteral("A"))),
      b_(set.columnIndex(QStringLiteral("B"))), c_(set.columnIndex(QStringLiteral("C"))),
      d_(set.columnIndex(QStringLiteral("D"))), answer_(set.columnIndex(QStringLiteral("Answer"))),
      teach_(set.columnIndex(QStringLiteral("Teach")))
{
}

// By index, as Field reads by name: a missing column reads as "". The walk
// reads rows it has moved to, which hold no pending edit.
ReviewQuestion QuestionColumns::questionOf(const data::RecordSet& set) const
{
    return {set.cell(question_), set.cell(a_), set.cell(b_), set.cell(c_), set.cell(d_), set.cell(answer_), set.cell(teach_)};
}

} // namespace review
