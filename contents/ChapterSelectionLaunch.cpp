// The contents window's launches: into the drill window in each of its
// modes, and to the other windows reached from here.
#include "data/DrillQueries.h"
#include "data/ContentsQueries.h"
#include "contents/ChapterSelectionPanel.h"
#include "contents/frmContents.h"
#include "drill/Launch.h"
#include "drill/frmMain.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "printing/DrillSetWalk.h"
#include "registry/frmNR.h"
#include "registry/frmSkill.h"
#include "review/frmReview.h"
#include "terms/frmTerms.h"

using contents::isAllKey;

using drill::LaunchMode;
using drill::LaunchSet;

// A drill entry that finds nothing closes the drill window and shows this
// one again; hiding it then would leave the program with no window at all.
void frmContents::hideBehindDrill()
{
    const frmMain* shown = plat::ifOpen<frmMain>();
    if (shown && shown->isVisible())
        Hide();
}

// Every launch drills the chapter this window names now (txtK), with the set
// its button names; the drill window takes it whether or not it is open.
void frmContents::launchDrill(LaunchSet set, bool hide)
{
    if (drill::launch({txtK().Text(), set}) && hide)
        hideBehindDrill();
}

void frmContents::List1_DoubleClick() { launchDrill(LaunchSet::Chapter, true); }

void frmContents::cmdLoadChapter_Action()
{
    if (txtChapter().Text().isEmpty()) {
        plat::MsgBox(QStringLiteral("There is no chapter selected. Please create or select a chapter first."));
        return;
    }
    launchDrill(LaunchSet::Chapter, true);
}

void frmContents::cmdLoadAll_Action()
{
    // Refused (the bank said why), the window stays on the chapter it showed.
    const QString key = txtK().Text();
    const QString caption = txtChapter().Text();
    const bool loadChapter = cmdLoadChapter().Enabled();
    const auto putBack = [&] {
        txtK().setText(key);
        txtChapter().setText(caption);
        cmdLoadChapter().setEnabled(loadChapter);
    };
    cmdLoadChapter().setEnabled(false);
    txtK().setText(QStringLiteral("All"));
    txtChapter().setText(QStringLiteral("All"));
    // Answered questions are drilled again as well: only a bank without any
    // question has nothing to offer. One held by another program could not
    // be counted, and the user has been told.
    const data::Read<long long> questions = data::countBank(QZ7CD);
    if (!questions)
        return putBack();
    if (*questions == 0) {
        cmdGet().Push();
        plat::MsgBox(QStringLiteral("Does not appear to be any questions available.  Please make sure you have "
                                    "created a chapter and have added questions."));
        return;
    }
    if (!drill::launch({QStringLiteral("All"), LaunchSet::Chapter}))
        return putBack();
    hideBehindDrill();
    // The whole bank's statistics wait while this window is hidden.
    if (isVisible())
        cmdGet().Push();
    else
        waitWithStatistics();
}

void frmContents::PushButton1_Action()
{
    if (txtUn().Text() == QLatin1String("0")) {
        plat::MsgBox(QStringLiteral("There are no unanswered questions for ") + txtK().Text() + QStringLiteral(" ."));
        return;
    }
    launchDrill(LaunchSet::Unanswered, true);
}

void frmContents::PushButton2_Action() { launchDrill(LaunchSet::Elephant, true); }
void frmContents::cmdMistakes_Action() { launchDrill(LaunchSet::Incorrect, false); }

void frmContents::List2_DoubleClick()
{
    const QString question = List2().Text();
    if (question.isEmpty())
        return;
    drill::launch({txtK().Text(), LaunchSet::ChosenQuestion, LaunchMode::Drill, question});
}

void frmContents::cmdReLoad_Action() { launchDrill(LaunchSet::LastSession, false); }

// The reports print from the drill window: one with nothing to print (no
// chapter chosen, no last session, a chapter without questions or no longer
// there) says so before any window is opened for it.
void frmContents::cmdPrint_Action()
{
    const QString key = txtChapterLook().Text();
    if (!printing::somethingToPrint(printing::ToPrint::chapter(QZ7CD, key)))
        return;
    if (txtN().Text().isEmpty())
        chkQuestions().setValue(false);
    drill::launch({key, LaunchSet::Chapter, LaunchMode::SessionReport});
}

void frmContents::cmdReport2_Action()
{
    const QString key = isAllKey(txtK().Text()) ? QStringLiteral("All") : txtChapter().Text();
    if (!printing::somethingToPrint(printing::ToPrint::chapter(QZ7CD, key)))
        return;
    drill::launch({key, LaunchSet::Chapter, LaunchMode::IncorrectReport});
}

void frmContents::cmdTerms_Action() { plat::instance<frmTerms>().Show(); }
void frmContents::cmdExit_Action() { quitProgram(); }

// This window hides while the review is up; leaving it brings this one back,
// if it is still open.
void frmContents::cmdReview_Action()
{
    frmReview& review = plat::instance<frmReview>();
    if (review.closed())
        return;   // it could not open the bank, and has said why
    review.afterClose = [] {
        if (frmContents* contents = plat::ifOpen<frmContents>())
            contents->Show();
    };
    review.Show();
    Hide();
}

void frmContents::cmdFindNew_Action() { launchDrill(LaunchSet::NewQuestions, false); }
void frmContents::cmdChange_Action() { launchDrill(LaunchSet::UpdatedQuestions, false); }
void frmContents::cmdScene_Action() { launchDrill(LaunchSet::ScenarioQuestions, false); }

void frmContents::cmdSkill_Action() { plat::instance<frmSkill>().Show(); }
void frmContents::cmdNR_Action() { plat::instance<frmNR>().Show(); }
