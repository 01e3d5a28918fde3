// The one way in from the other windows: a launch value fills the hand-off
// fields, reaches the drill window (building it when none is open) and
// drills the set it names; an open drill window starts afresh on it.
#include "data/ContentsQueries.h"
#include "data/SetWalk.h"
#include "drill/ContentsLink.h"
#include "drill/DrillSupport.h"
#include "drill/Editor.h"
#include "drill/Launch.h"
#include "platform/Services.h"

namespace drill {

namespace {

// What a fresh drill window's start-up does with the key, for an open one:
// a new session on the chapter with its counts and stopwatch from zero.
// False, leaving the session as it was, when the bank refused the chapter
// (it said why).
bool restartOn(frmMain& window, const QString& key)
{
    if (!switchChapter(window, key))
        return false;
    showInPopup(window, key);
    startSessionClock(window);
    const bool review = !isAll(contentsWindow().txtChapter().Text());
    window.OptionsReviewMode().setVisible(review);
    window.bar3().setVisible(review);
    return true;
}

void enterLaunchSet(frmMain& window, LaunchSet set)
{
    switch (set) {
    case LaunchSet::Chapter: break;
    case LaunchSet::Unanswered: window.cmdUnanswered().Push(); break;
    case LaunchSet::Elephant: window.cmdElephant().Push(); break;
    case LaunchSet::Incorrect: window.cmdResume3().Push(); break;
    case LaunchSet::ChosenQuestion: window.cmdFindFast().Push(); break;
    case LaunchSet::LastSession: window.cmdResume2().Push(); break;
    case LaunchSet::NewQuestions: window.FindNew(); break;
    case LaunchSet::UpdatedQuestions: window.FindChange(); break;
    case LaunchSet::ScenarioQuestions: window.FindScene(); break;
    }
}

} // namespace

bool launch(const Launch& request)
{
    // The drill window's start-up and its entry buttons read these.
    ContentsLink& contents = contentsWindow();
    contents.txtK().setText(request.key);
    if (request.set == LaunchSet::ChosenQuestion)
        contents.txtQuestion().setText(request.question);

    const bool wasOpen = plat::ifOpen<frmMain>() != nullptr;
    // Reached once: a start-up that could not open the bank has closed the
    // window (and told why), and a second reach would build another window
    // that fails again.
    frmMain& window = frmMainWindow();
    if (window.closed())
        return false;
    window.Show();
    // A new question typed there goes only with the user's word; the session
    // report alone leaves the window as it stands.
    if (wasOpen && request.mode != LaunchMode::SessionReport && !leaveEditedQuestion(window))
        return false;

    switch (request.mode) {
    case LaunchMode::SessionReport:
        window.cmdReport().Push();
        return !window.closed();
    case LaunchMode::IncorrectReport: {
        // The report's questions become the drill set under the key; refused
        // (the bank said why), the drill keeps its set and its key.
        const QString drilled = window.txtK().Text();
        const data::RecordSetPtr set = window.rs;
        window.txtK().setText(request.key);
        window.cmdReport2().Push();
        if (window.rs == set)
            window.txtK().setText(drilled);
        return !window.closed();
    }
    case LaunchMode::Drill:
        break;
    }
    // Taking up the last session asks first; a No keeps a running session.
    if (wasOpen && request.set != LaunchSet::LastSession && !restartOn(window, request.key))
        return false;
    enterLaunchSet(window, request.set);
    return !window.closed();
}

bool drillOpen() { return plat::ifOpen<frmMain>() != nullptr; }

std::optional<bool> drills(const QString& chapter)
{
    const frmMain* window = plat::ifOpen<frmMain>();
    if (!window)
        return false;
    const QString key = window->txtK().Text();
    if (isAll(key) || plat::sameText(key, chapter))
        return true;
    if (!window->rs)
        return false;
    // The set is walked and put back on the row shown.
    bool found = false;
    const data::Read<int> walked =
        data::walkAndPutBack(*window->rs, data::WalkFrom::FirstRow, [&](const data::RecordSet& row) {
            found = plat::sameText(data::chapterName(&row), chapter);
            return !found;
        });
    if (!walked)
        return std::nullopt;
    return found;
}

bool leaveDrill()
{
    frmMain* window = plat::ifOpen<frmMain>();
    if (!window)
        return true;
    if (!leaveEditedQuestion(*window))
        return false;
    // An Exit the bank refused for a cause that trying again can mend (it
    // said so) keeps the session, and the window, for Exit to be tried again.
    window->cmdExit().Push();
    return window->closed();
}

bool refuseReservedChapterName(const QString& name)
{
    if (!isAll(name))
        return false;
    plat::MsgBox(QStringLiteral("A chapter cannot be named ") + name
                 + QStringLiteral(": that name stands for all chapters together.  Please choose another name."));
    return true;
}

bool agreeToMakeChapter(const QString& name)
{
    return plat::MsgBoxQuestion(QStringLiteral("You have no chapter named ") + name + QStringLiteral(".") + QChar(13)
                                + QStringLiteral("Would you like me to create it for you?"))
        == plat::kYes;
}

} // namespace drill
