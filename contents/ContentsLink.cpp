// The contents window's side of drill::ContentsLink: every call goes to the
// one contents window through its own accessors.
#include "contents/ContentsLink.h"
#include "contents/frmContents.h"

namespace {

// Every accessor calls this afresh, so the link keeps no reference to a window of its own.
frmContents& window() { return plat::instance<frmContents>(); }

// Holds no state: each override forwards straight to the same-named member of the current contents
// window.
class ContentsWindowLink : public drill::ContentsLink {
public:
    plat::TextField& txtK() override { return window().txtK(); }
    plat::TextField& txtChapter() override { return window().txtChapter(); }
    plat::TextField& txtQuestion() override { return window().txtQuestion(); }
    plat::TextField& txtSkin() override { return window().txtSkin(); }
    plat::TextField& txtDetect() override { return window().txtDetect(); }
    plat::Label& txtLastScore() override { return window().txtLastScore(); }
    plat::Label& lblScore() override { return window().lblScore(); }
    plat::CheckBox& chkQuestions() override { return window().chkQuestions(); }
    plat::Label& staCount() override { return window().staCount(); }
    plat::TextField& txtUser() override { return window().txtUser(); }
    plat::PushButton& cmdGet() override { return window().cmdGet(); }
    plat::PicturePtr Backdrop() override { return window().Backdrop(); }
    void Show() override { window().Show(); }
    void GetScore() override { window().GetScore(); }
    // The caller's connection is passed through, so a refused read there fails the step that
    // connection has open.
    void SaveLastScore(const data::DatabasePtr& through) override { window().SaveLastScore(through); }
    // No Renamed is passed: a field naming a renamed chapter is checked against the bank and
    // cleared, not moved to the new name.
    void chaptersChanged() override { window().followBank(); }
    // Asks through plat::ifOpen rather than window().
    bool isOpen() override { return plat::ifOpen<frmContents>() != nullptr; }
};

} // namespace

// Each call makes a separate link, owned by the caller.
std::unique_ptr<drill::ContentsLink> contents::contentsWindowLink()
{
    return std::make_unique<ContentsWindowLink>();
}
