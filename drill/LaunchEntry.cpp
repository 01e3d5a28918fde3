// The one way in from the other windows: a launch value fills the hand-off
// fields, reaches the drill window (building it when none is open) and
// drills the set it names; an open drill window starts afresh on it.
#include "data/ContentsQueries.h"
#include "data/SetWalk.h"
#include "drill/ContentsLink.h"
#include "drill/DrillSupport.h"
#include "drill/Launch.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace drill {

namespace {

// The chapter popup shows the launched chapter; one made after the window
// listed its chapters joins it. "All" has no row: the heading stays.
void showInPopup(frmMain& w, const QString& key)
{
    auto& popup = w.cmb1();
    int row = isAll(key) ? 0 : -1;
    for (int i = 1; i < popup.ListCount() && row < 0; ++i)
        if (plat::sameText(popup.List(i), key))
            row = i;
    if (row < 0) {
        popup.AddRow(key);
        row = popup.ListCount() - 1;
    }
    // Only shown here: the switch itself follows with the launch's own key.
    const QSignalBlocker quiet(popup.combo());
    popup.combo()->setCurrentIndex(row);
}

// What a fresh drill window's start-up does with the key, for an open one:
// a new session on the chapter with its counts and stopwatch from zero.
void restartOn(frmMain& w, const QString& key)
{
    showInPopup(w, key);
    switchChapter(w, key);
    startSessionClock(w);
    const bool review = !isAll(contentsWindow().txtChapter().Text());
    w.menuItem(QStringLiteral("OptionsReviewMode")).setVisible(review);
    w.menuItem(QStringLiteral("bar3")).setVisible(review);
}

void drillSet(frmMain& w, LaunchSet set)
{
    switch (set) {
    case LaunchSet::Chapter: break;
    case LaunchSet::Unanswered: w.cmdUnanswered().Push(); break;
    case LaunchSet::Elephant: w.cmdElephant().Push(); break;
    case LaunchSet::Incorrect: w.cmdResume3().Push(); break;
    case LaunchSet::ChosenQuestion: w.cmdFindFast().Push(); break;
    case LaunchSet::LastSession: w.cmdResume2().Push(); break;
    case LaunchSet::NewQuestions: w.FindNew(); break;
    case LaunchSet::UpdatedQuestions: w.FindChange(); break;
    case LaunchSet::ScenarioQuestions: w.FindScene(); break;
    }
}

} // namespace

bool launch(const Launch& what)
{
    // The drill window's start-up and its entry buttons read these.
    ContentsLink& contents = contentsWindow();
    contents.txtK().setText(what.key);
    if (what.set == LaunchSet::ChosenQuestion)
        contents.txtQuestion().setText(what.question);

    const bool wasOpen = plat::ifOpen<frmMain>() != nullptr;
    // Reached once: a start-up that could not open the bank has closed the
    // window and is ending the program, and a second reach would build
    // another window that fails again.
    frmMain& w = frmMainWindow();
    if (w.closed())
        return false;
    w.Show();

    switch (what.mode) {
    case LaunchMode::SessionReport:
        w.cmdReport().Push();
        return !w.closed();
    case LaunchMode::IncorrectReport:
        w.txtK().setText(what.key);
        w.cmdReport2().Push();
        return !w.closed();
    case LaunchMode::Drill:
        break;
    }
    // Taking up the last session asks first; a No keeps a running session.
    if (wasOpen && what.set != LaunchSet::LastSession)
        restartOn(w, what.key);
    drillSet(w, what.set);
    return !w.closed();
}

bool drillOpen() { return plat::ifOpen<frmMain>() != nullptr; }

bool drills(const QString& chapter)
{
    const frmMain* w = plat::ifOpen<frmMain>();
    if (!w)
        return false;
    const QString key = w->txtK().Text();
    if (isAll(key) || plat::sameText(key, chapter))
        return true;
    if (!w->rs)
        return false;
    // The set is walked and put back on the row shown.
    bool found = false;
    data::walkAndPutBack(*w->rs, data::WalkFrom::FirstRow, [&](const data::RecordSet& row) {
        found = plat::sameText(data::chapterName(&row), chapter);
        return !found;
    });
    return found;
}

void leaveDrill()
{
    if (frmMain* w = plat::ifOpen<frmMain>())
        w->cmdExit().Push();
}

} // namespace drill
