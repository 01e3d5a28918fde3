// What review mode reads and moves of the drill window, and the contents
// window's chapter key it titles the review with.
#include "drill/DrillSupport.h"
#include "review/DrillLink.h"

using namespace drill;

namespace {

class DrillReviewLink : public review::DrillLink {
public:
    data::RecordSetPtr drillSet() override { return frmMainWindow().rs; }
    review::ReviewQuestion shownQuestion() override
    {
        const frmMain& window = frmMainWindow();
        return {window.txtQuestion().Text(), window.txtA().Text(), window.txtB().Text(),
                window.txtC().Text(),        window.txtD().Text(), window.txtAnswer().Text(),
                window.txtTeach().Text()};
    }
    void setItemNumber(const QString& number) override { frmMainWindow().txtN().setText(number); }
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
