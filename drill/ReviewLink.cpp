// What review mode reads and moves of the drill window, and the contents
// window's chapter key it titles the review with.
#include "drill/DrillSupport.h"
#include "drill/Editor.h"
#include "review/DrillLink.h"

using namespace drill;

namespace {

class DrillReviewLink : public review::DrillLink {
public:
    // The review walks the stored questions and shows the drill window's
    // question again afterwards: a new question typed there goes first, with
    // the user's word, or the review has nothing to walk.
    data::RecordSetPtr drillSet() override
    {
        frmMain& window = frmMainWindow();
        return leaveEditedQuestion(window) ? window.rs : nullptr;
    }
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
