// The contents window's launches: into the drill window in each of its
// modes, and to the other windows reached from here.
#include "data/DrillQueries.h"
#include "data/ContentsQueries.h"
#include "contents/ChapterSelectionPanel.h"
#include "contents/frmContents.h"
#include "drill/frmMain.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "registry/frmNR.h"
#include "registry/frmSkill.h"
#include "review/frmReview.h"
#include "terms/frmTerms.h"

using contents::isAllKey;

namespace {

frmMain& drill() { return frmMainWindow(); }

void setDrillKey(const QString& key)
{
    drill().txtK().setText(key);
}

// Starts the open drill window afresh on a chapter, as choosing it in the
// window's own chapter popup does. A chapter made after the drill window
// listed its chapters joins the popup first.
void switchDrillChapter(const QString& key)
{
    auto& popup = drill().cmb1();
    int row = -1;
    for (int i = 0; i < popup.ListCount() && row < 0; ++i)
        if (plat::sameText(popup.List(i), key))
            row = i;
    if (row < 0) {
        popup.AddRow(key);
        row = popup.ListCount() - 1;
    }
    popup.setListIndex(row);
}

} // namespace

// A drill entry that finds nothing closes the drill window and shows this
// one again; hiding it then would leave the program with no window at all.
void frmContents::hideBehindDrill()
{
    const frmMain* shown = plat::ifOpen<frmMain>();
    if (shown && shown->isVisible())
        Hide();
}

void frmContents::List1_DoubleClick()
{
    drill().Show();
    hideBehindDrill();
}

void frmContents::cmdLoadChapter_Action()
{
    if (txtChapter().Text().isEmpty()) {
        plat::MsgBox(QStringLiteral("There is no chapter selected. Please create or select a chapter first."));
        return;
    }
    // A drill window already open keeps its set when shown: it is switched to
    // the chosen chapter, so that the session drilled is the one named.
    const bool wasOpen = plat::ifOpen<frmMain>() != nullptr;
    drill().Show();
    setDrillKey(txtK().Text());
    if (wasOpen)
        switchDrillChapter(txtK().Text());
    hideBehindDrill();
}

void frmContents::cmdLoadAll_Action()
{
    cmdLoadChapter().setEnabled(false);
    txtK().setText(QStringLiteral("All"));
    txtChapter().setText(QStringLiteral("All"));
    push(QStringLiteral("cmdGet"));
    // Answered questions are drilled again as well: only a bank without any
    // question has nothing to offer.
    if (data::countBank(QZ7CD) == 0) {
        plat::MsgBox(QStringLiteral("Does not appear to be any questions available.  Please make sure you have "
                                    "created a chapter and have added questions."));
        return;
    }
    txtK().setText(QStringLiteral("All"));
    drill().Show();
    hideBehindDrill();
}

void frmContents::PushButton1_Action()
{
    if (txtUn().Text() == QLatin1String("0")) {
        plat::MsgBox(QStringLiteral("There are no unanswered questions for ") + txtK().Text() + QStringLiteral(" ."));
        return;
    }
    drill().Show();
    drill().cmdUnanswered().Push();
    hideBehindDrill();
}

void frmContents::PushButton2_Action()
{
    drill().Show();
    drill().cmdElephant().Push();
    hideBehindDrill();
}

void frmContents::cmdMistakes_Action()
{
    drill().Show();
    drill().cmdResume3().Push();
}

void frmContents::List2_DoubleClick()
{
    const QString question = List2().Text();
    if (question.isEmpty())
        return;
    txtQuestion().setText(question);
    drill().Show();
    drill().cmdFindFast().Push();
}

void frmContents::cmdReLoad_Action()
{
    drill().Show();
    drill().cmdResume2().Push();
}

void frmContents::cmdPrint_Action()
{
    if (txtN().Text().isEmpty())
        chkQuestions().setValue(false);
    txtK().setText(txtChapterLook().Text());
    drill().Show();
    drill().cmdReport().Push();
}

void frmContents::cmdReport2_Action()
{
    txtK().setText(isAllKey(txtK().Text()) ? QStringLiteral("All") : txtChapter().Text());
    setDrillKey(txtK().Text());
    drill().cmdReport2().Push();
}

void frmContents::cmdTerms_Action() { plat::instance<frmTerms>().Show(); }
void frmContents::cmdExit_Action() { plat::Quit(); }

// This window hides while the review is up; leaving it brings this one back,
// if it is still open.
void frmContents::cmdReview_Action()
{
    frmReview& review = plat::instance<frmReview>();
    review.afterClose = [] {
        if (frmContents* contents = plat::ifOpen<frmContents>())
            contents->Show();
    };
    review.Show();
    Hide();
}

void frmContents::cmdFindNew_Action()
{
    drill().Show();
    drill().FindNew();
}

void frmContents::cmdChange_Action()
{
    drill().Show();
    drill().FindChange();
}

void frmContents::cmdScene_Action()
{
    drill().Show();
    drill().FindScene();
}

void frmContents::cmdSkill_Action() { plat::instance<frmSkill>().Show(); }
void frmContents::cmdNR_Action() { plat::instance<frmNR>().Show(); }
