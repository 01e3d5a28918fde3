// The installed link to the drill window, and a drill-set row read as a question.
#include "review/DrillLink.h"

namespace review {

namespace {
std::unique_ptr<DrillLink>& installed()
{
    static std::unique_ptr<DrillLink> link;
    return link;
}
} // namespace

void setDrillLink(std::unique_ptr<DrillLink> link) { installed() = std::move(link); }
DrillLink* drillLink() { return installed().get(); }

ReviewQuestion questionOf(const data::RecordSet& row)
{
    return {row.Field(QStringLiteral("Question")), row.Field(QStringLiteral("A")), row.Field(QStringLiteral("B")),
            row.Field(QStringLiteral("C")),        row.Field(QStringLiteral("D")), row.Field(QStringLiteral("Answer")),
            row.Field(QStringLiteral("Teach"))};
}

} // namespace review
