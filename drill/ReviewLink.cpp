// What review mode reads and moves of the drill window, and the contents
// window's chapter key it titles the review with.
#include "contents/frmContents.h"
#include "drill/DrillSupport.h"
#include "review/DrillLink.h"

using namespace drill;

namespace {

class DrillReviewLink : public review::DrillLink {
public:
    data::RecordSetPtr drillSet() override { return frmMainWindow().rs; }
    review::ReviewQuestion shownQuestion() override
    {
        const frmMain& w = frmMainWindow();
        return {area(w, "txtQuestion").Text(), area(w, "txtA").Text(), area(w, "txtB").Text(),
                area(w, "txtC").Text(),        area(w, "txtD").Text(), field(w, "txtAnswer").Text(),
                field(w, "txtTeach").Text()};
    }
    void setItemNumber(const QString& number) override { field(frmMainWindow(), "txtN").setText(number); }
    void updateDisplay() override { frmMainWindow().UpdateDisplay(); }
    QString contentsChapterKey() override { return contentsWindow().txtK().Text(); }
    void showDrillWindow() override { frmMainWindow().Show(); }
};

} // namespace

void drill::installReviewLink()
{
    if (!review::drillLink())
        review::setDrillLink(std::make_unique<DrillReviewLink>());
}
