// The drill window's commands that open other windows and the web help.
#include "drill/DrillSupport.h"
#include "drill/WindowLinks.h"
#include "platform/Services.h"
#include "review/frmRead.h"

using namespace drill;

namespace {

// Review mode reads one chapter; the whole bank is refused.
void openReview(frmMain& window)
{
    if (isAll(window.txtK().Text())) {
        plat::MsgBox(QStringLiteral("Cannot Use Review Mode When Selecting All Chapters. Select a single chapter "
                                    "to use this feature"));
        return;
    }
    installReviewLink();
    plat::instance<frmRead>().Show();
}

void showUserGuide() { plat::ShowURL(plat::services().makerSite + QStringLiteral("/UserGuide.pdf")); }

} // namespace

void frmMain::cmdTerms_Action() { drill::windowLinks().showTermsLibrary(); }
void frmMain::cmdBuild_Action() { drill::windowLinks().showPrintingCenter(); }
void frmMain::cmdReview1_Action() { openReview(*this); }
void frmMain::cmdReview_Action() { openReview(*this); }

// The item is shown only when the contents window's chapter is one chapter.
bool frmMain::OptionsReviewMode_Action()
{
    installReviewLink();
    plat::instance<frmRead>().Show();
    return false;
}

bool frmMain::HelpQuillmoorWebsite_Action()
{
    showUserGuide();
    return false;
}

bool frmMain::HelpDownloadQuillmoorUserGuide_Action()
{
    showUserGuide();
    return false;
}

bool frmMain::Help_Videos_Action()
{
    plat::ShowURL(plat::services().makerSite + QStringLiteral("/video1"));
    return false;
}

bool frmMain::HelpAboutPellwick102_Action()
{
    drill::windowLinks().showAbout();
    return false;
}
