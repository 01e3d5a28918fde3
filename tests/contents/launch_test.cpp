// The contents window's launches: which drill-window entry each one pushes,
// what it hands over, and whether the contents window stays in view.
#include "ContentsTest.h"
#include "drill/frmMain.h"
#include "registry/frmNR.h"
#include "registry/frmSkill.h"
#include "review/frmReview.h"
#include "terms/frmTerms.h"

#include <functional>

namespace {

using contentstest::ContentsTest;

// Records which of the drill window's entry buttons were pushed, and whether
// the contents window was still in view at that moment.
class Launch : public ContentsTest {
protected:
    // Writes the chapter Ventilation into Settings1, opens the contents window, then assigns each
    // listed drill-window button a recorder as its Action. A launch's push is then logged instead
    // of running the drill entry. Call it before pushing any contents button, because the
    // recorders sit on the drill window that frmMainWindow() returns at this point.
    frmContents& start()
    {
        // The stored chapter is what later tests expect back: LoadChapter hands it to the drill
        // window as its key, and Print puts it back in txtK.
        exec("UPDATE Settings1 SET Chapter = 'Ventilation'");
        frmContents& w = open();
        frmMain& drill = frmMainWindow();
        // The seven drill entries a launch may push; cmdFindFast is reached by a double-click in
        // List2 rather than by a launch button.
        for (const char* name : {"cmdUnanswered", "cmdElephant", "cmdResume3", "cmdResume2", "cmdReport",
                                 "cmdReport2", "cmdFindFast"}) {
            // w is captured by reference, so the contents window must stay open for as long as a
            // drill button can be pushed.
            drill.ctl<plat::PushButton>(name).Action = [this, &w, name] {
                pushed << QString::fromLatin1(name);
                // Taken at the push itself, so tests can tell whether the entry ran before or
                // after the contents window hid.
                contentsInViewAtPush = w.isVisible();
                // A test sets onPush to read or change state at the moment of the push, such as
                // the drill key or closing the drill window; left empty, the recorder only logs.
                if (onPush)
                    onPush();
            };
        }
        w.Show();
        return w;
    }
    // Names in push order; a launch that pushes one entry leaves exactly one name here.
    QStringList pushed;
    // Stays false when nothing is pushed, so it is only meaningful after a push.
    bool contentsInViewAtPush = false;
    std::function<void()> onPush;
};

// The drill window's txtK, where a launch leaves the chapter it hands over.
QString drillKey() { return frmMainWindow().ctl<plat::TextField>("txtK").Text(); }

struct Case {
    const char* button;
    const char* entry;       // "" none
    // True when the contents window must be out of view after the launch, false when it must stay
    // shown.
    bool contentsHidden;
};
// Gives gtest the button name for the parameter in failure output.
void PrintTo(const Case& c, std::ostream* os) { *os << c.button; }

class LaunchButton : public Launch, public ::testing::WithParamInterface<Case> {};

TEST_P(LaunchButton, OpensTheDrillWindowThenHidesOrKeepsTheContents)
{
    const Case c = GetParam();
    frmContents& w = start();
    w.push(c.button);

    // ifOpen yields null when no drill window is open, so the ASSERT stops the test before the
    // pointer is used.
    frmMain* drill = plat::ifOpen<frmMain>();
    ASSERT_NE(drill, nullptr);
    EXPECT_TRUE(drill->isVisible());
    // For PushButton1 this expects {"cmdUnanswered"}; for cmdLoadChapter, whose entry is empty, it
    // expects no push at all.
    EXPECT_EQ(pushed, *c.entry ? QStringList{c.entry} : QStringList());
    if (*c.entry) {
        // Only checked when an entry ran, since the flag otherwise keeps its false default.
        EXPECT_TRUE(contentsInViewAtPush) << "the entry runs before the contents window hides";
    }
    EXPECT_EQ(w.isVisible(), !c.contentsHidden);
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

// The two load buttons push no entry and hide the contents; every other case pushes exactly its
// named entry. The last four keep the contents in view.
INSTANTIATE_TEST_SUITE_P(Buttons, LaunchButton,
                         ::testing::Values(Case{"cmdLoadChapter", "", true}, Case{"cmdLoadAll", "", true},
                                           Case{"PushButton1", "cmdUnanswered", true},
                                           Case{"PushButton2", "cmdElephant", true},
                                           Case{"cmdMistakes", "cmdResume3", false},
                                           Case{"cmdReLoad", "cmdResume2", false},
                                           Case{"cmdPrint", "cmdReport", false},
                                           Case{"cmdReport2", "cmdReport2", false}),
                         testenv::CaseName());

TEST_F(Launch, LoadChapterHandsTheKeyToTheDrillWindow)
{
    frmContents& w = start();
    w.cmdLoadChapter().Push();
    EXPECT_EQ(drillKey(), "Ventilation");
}

TEST_F(Launch, LoadAllCountsTheWholeBankFirst)
{
    frmContents& w = start();
    w.cmdLoadAll().Push();
    // Both fields read All after the push, cmdLoadChapter is disabled, and staCount reports the
    // whole bank's count.
    EXPECT_EQ(w.txtK().Text(), "All");
    EXPECT_EQ(w.txtChapter().Text(), "All");
    EXPECT_FALSE(w.cmdLoadChapter().Enabled());
    EXPECT_TRUE(w.staCount().Text().startsWith("All has "));
}

// The report is pushed with the chapter as the drill's key; one that took
// no drill set (here none runs) leaves the drill on the key of the set it has.
TEST_F(Launch, StatisticsPrintNamesTheChosenChapter)
{
    frmContents& w = start();
    QString keyAtPush;
    // The key is read inside the hook because the drill window's key is put back once the report
    // returns.
    onPush = [&] { keyAtPush = drillKey(); };
    // The key before the report, which must be restored afterwards.
    const QString drilled = drillKey();
    w.txtChapter().setText("Hazardous Materials");
    w.cmdReport2().Push();
    EXPECT_EQ(w.txtK().Text(), "Hazardous Materials");
    EXPECT_EQ(keyAtPush, "Hazardous Materials");
    EXPECT_EQ(drillKey(), drilled);

    // With ALL in capitals in txtK, the key handed over is spelled All, not txtChapter's Hazardous
    // Materials.
    w.txtK().setText("ALL");
    w.cmdReport2().Push();
    EXPECT_EQ(keyAtPush, "All");
}

TEST_F(Launch, PrintTestResultsUsesTheLastSessionsChapter)
{
    frmContents& w = start();
    // Typed text is discarded: Print puts back Ventilation, the chapter start() stored.
    w.txtK().setText("Incident Command");
    w.cmdPrint().Push();
    EXPECT_EQ(w.txtK().Text(), "Ventilation");
}

TEST_F(Launch, DoubleClickOnAQuestionFindsIt)
{
    frmContents& w = start();
    w.List2().DeleteAllRows();
    w.List2().AddRow("Which way does smoke travel?");
    w.List2().AddRow("");
    // Row 1 is the empty row; double-clicking it must push nothing.
    w.List2().setListIndex(1);
    w.List2().DoubleClick();
    EXPECT_TRUE(pushed.isEmpty()) << "the empty row between questions does nothing";

    // The question row copies its text into txtQuestion, pushes cmdFindFast, and leaves the
    // contents window in view.
    w.List2().setListIndex(0);
    w.List2().DoubleClick();
    EXPECT_EQ(w.txtQuestion().Text(), "Which way does smoke travel?");
    EXPECT_EQ(pushed, QStringList{"cmdFindFast"});
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Launch, ChapterDoubleClickHidesTheContents)
{
    frmContents& w = start();
    w.List1().setListIndex(2);
    w.List1().DoubleClick();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(frmMainWindow().isVisible());
}

struct Refusal {
    const char* button;
    const char* notice;
};
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.button; }

class LaunchRefused : public Launch, public ::testing::WithParamInterface<Refusal> {};

TEST_P(LaunchRefused, ShowsItsNoticeAndOpensNothing)
{
    // With no questions in the bank, each launch in the suite must refuse.
    exec("DELETE FROM Questions");
    frmContents& w = start();
    // start() opened the drill window, so it is closed and events are processed; ifOpen<frmMain>
    // then stays null unless a launch opens it again.
    frmMainWindow().Close();
    testenv::processEvents();
    // No chapter chosen and the key All give each button the case its notice covers.
    w.txtChapter().setText("");
    w.txtK().setText("All");
    w.push(GetParam().button);
    EXPECT_EQ(fakes.messages->notices, QStringList{GetParam().notice});
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr);
    EXPECT_TRUE(w.isVisible());
}

// Notices are compared exactly, so their spacing and punctuation must match the window's text
// character for character.
INSTANTIATE_TEST_SUITE_P(
    Notices, LaunchRefused,
    ::testing::Values(Refusal{"cmdLoadChapter", "There is no chapter selected. Please create or select a chapter first."},
                      Refusal{"cmdLoadAll", "Does not appear to be any questions available.  Please make sure you "
                                            "have created a chapter and have added questions."},
                      Refusal{"PushButton1", "There are no unanswered questions for All ."}),
    testenv::CaseName());

// An entry that finds nothing closes the drill window and shows the contents
// window; the launch must not then hide the only window left.
TEST_F(Launch, EntryThatClosesTheDrillWindowLeavesTheContentsInView)
{
    frmContents& w = start();
    // Plays an entry that finds nothing: it shows the contents window and closes the drill window
    // itself.
    onPush = [&w] {
        w.Show();
        frmMainWindow().Close();
    };
    w.PushButton1().Push();
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ContentsTest, OtherWindowsOpenWithTheirTitles)
{
    frmContents& w = open();
    w.cmdTerms().Push();
    w.cmdSkill().Push();
    w.cmdNR().Push();
    ASSERT_NE(plat::ifOpen<frmTerms>(), nullptr);
    EXPECT_EQ(plat::ifOpen<frmTerms>()->Title(), "Terminology Library");
    EXPECT_EQ(plat::ifOpen<frmSkill>()->Title(), "National Registry Skill Sheets");
    EXPECT_EQ(plat::ifOpen<frmNR>()->Title(), "National Registry Simulated Exam");
    EXPECT_TRUE(w.isVisible());
}

// Review hides the contents window, and closing the review window must bring it back.
TEST_F(ContentsTest, ReviewWindowTakesThePlaceOfTheContentsUntilItCloses)
{
    frmContents& w = open();
    w.cmdReview().Push();
    ASSERT_NE(plat::ifOpen<frmReview>(), nullptr);
    EXPECT_EQ(plat::ifOpen<frmReview>()->Title(), "Quillmoor Chapter Review");
    EXPECT_FALSE(w.isVisible());
    plat::ifOpen<frmReview>()->close();
    EXPECT_TRUE(w.isVisible());
}

} // namespace
