// The contents window's start-up: chapter list, last session, high score,
// statistics of the last session's chapter, the window's resting state.
#include "ContentsTest.h"
#include "drill/frmMain.h"

#include <QDir>
#include <QWidget>

namespace {

using contentstest::ContentsTest;
using contentstest::PaintCounts;
// The carriage return that separates the lines of the statistics texts; each caption, value and
// count text built below also ends with one.
const QChar CR(13);

// The sample bank's chapter names in the order the bank holds them; List1 must show exactly this
// order, and two of them, with an apostrophe or an accent and ampersand, are reused by the
// counting test further down.
const QStringList kSampleChapters = {
    "Fire Behaviour", "Building Construction & Façades", "Ventilation", "Hazardous Materials",
    "Incident Command", "Officer's Duties", "Water Supply & Hydraulics", "Search, Rescue & Ladders",
};

// Copies every entry of a listbox into a QStringList, so that a whole list can be compared in one
// expectation; an empty listbox gives an empty list.
QStringList rows(const plat::Listbox& list)
{
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i)
        out << list.List(i);
    return out;
}

TEST_F(ContentsTest, ListsTheChaptersInBankOrderWithNoRowSelected)
{
    // With the sample bank untouched, the start fills List1, selects nothing (ListIndex -1), shows
    // the window and raises no message.
    frmContents& w = open();
    EXPECT_EQ(rows(w.List1()), kSampleChapters);
    EXPECT_EQ(w.List1().ListIndex(), -1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

// A bank whose Settings1 table has lost its row keeps no last session: the
// start says so, naming the row, and writes nothing in its place.
TEST_F(ContentsTest, ABankWithoutItsSettingsRowIsNamedAtStart)
{
    // Removing the only settings row is the whole set-up; the notice must name the bank's path in
    // native separators.
    exec("DELETE FROM Settings1");
    frmContents& w = open();
    EXPECT_EQ(fakes.messages->shown,
              QStringList{"The question bank \"" + QDir::toNativeSeparators(data::bankPath())
                          + "\" has no settings row: its table Settings1 is empty.  Answers are kept, but the answer "
                            "mode, the appearance and the last session cannot be kept until the bank has that row "
                            "again."});
    EXPECT_EQ(rows(w.List1()), kSampleChapters) << "the program goes on";
    // A count of zero proves the start did not insert a fresh settings row to replace the one
    // removed.
    EXPECT_EQ(value("SELECT COUNT(*) FROM Settings1"), "0");
}

// The window appears whole at its first paint: its lists laid out, their
// scroll bars placed and the statistics filled in before it, not painted
// over again by the paints that follow.
TEST_F(ContentsTest, EachControlIsPaintedOnceAsTheWindowAppears)
{
    // Marking every question with X, together with the whole-bank key set next, puts the whole
    // bank into List2, so the ASSERT_GT on more than 40 rows holds and its scroll bar is laid out.
    exec("UPDATE Questions SET X = 'X'");   // List2 long enough for its scroll bar
    exec("UPDATE Settings1 SET Chapter = 'All'");
    // Created before open(), so the paints of the window's first show are among those it counts.
    PaintCounts paints;
    frmContents& w = open();
    // Lets queued layout and paint events run; any control painted again after the first show
    // would then count more than one.
    testenv::processEvents(5);
    ASSERT_GT(w.List2().ListCount(), 40);
    // The window's surface must be painted exactly once; children may count zero, as hidden ones
    // are never painted.
    EXPECT_EQ(paints[w.surface()], 1);
    for (const QWidget* widget : w.findChildren<QWidget*>())
        EXPECT_LE(paints[widget], 1) << widget->metaObject()->className() << " "
                                     << widget->objectName().toStdString() << " in "
                                     << widget->parentWidget()->objectName().toStdString();
}

// "Load All Chapters" from the active contents window: the drill window
// comes in front already active, so the window system making it active once
// it is on the screen changes nothing, and it is painted once, each control
// at most once.
TEST_F(ContentsTest, TheDrillWindowIsActiveAtOnceAndPaintedOnceOnLoadAll)
{
    frmContents& w = open();
    // The contents window is made active first, and the ASSERT stops the test if the window system
    // did not follow, since the later check on activation depends on it.
    w.activateWindow();
    testenv::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &w);
    // Counting starts only after the contents window has settled, so its own paints are not mixed
    // with the drill window's.
    PaintCounts paints;
    w.cmdLoadAll().Push();
    frmMain* drill = plat::ifOpen<frmMain>();
    ASSERT_TRUE(drill && drill->isVisible());
    // Left out because the stopwatch repaints every second and would exceed one paint while events
    // are processed.
    paints.leaveOut(drill->txtTimer2().widget());   // the stopwatch shows each second
    // Checked before any event is processed: the drill window must already be active when Push
    // returns.
    EXPECT_EQ(QApplication::activeWindow(), drill) << "active before it is painted";
    testenv::processEvents(5);
    EXPECT_EQ(QApplication::activeWindow(), drill);
    EXPECT_EQ(paints[drill->surface()], 1);
    for (const QWidget* widget : drill->findChildren<QWidget*>())
        EXPECT_LE(paints[widget], 1) << widget->metaObject()->className() << " "
                                     << widget->objectName().toStdString() << " in "
                                     << widget->parentWidget()->objectName().toStdString();
}

TEST_F(ContentsTest, ShowsTheChapterManagementGroupAtRest)
{
    frmContents& w = open();
    // At rest the group and its New button show, the rename pair is hidden, and Save and the
    // new-chapter field are disabled.
    EXPECT_TRUE(w.grpExamforge().widget()->isVisible());
    EXPECT_TRUE(w.cmdNew().widget()->isVisible());
    EXPECT_FALSE(w.cmdRename().widget()->isVisible());
    EXPECT_FALSE(w.txtRename().widget()->isVisible());
    EXPECT_FALSE(w.cmdSave().Enabled());
    EXPECT_FALSE(w.txtNewChapter().Enabled());
}

TEST_F(ContentsTest, HiddenControlsStayHiddenAndHiddenFieldsStillWork)
{
    frmContents& w = open();
    // Each of these controls must be hidden at start; the name is streamed with a failure to tell
    // which one.
    for (const char* name : {"cmdGet", "cmdReset", "cmdReview", "cmdFindNew", "cmdChange", "cmdScene", "cmdSkill",
                             "cmdNR", "txtK", "txtSkin", "txtDetect", "txtN", "txtUn", "txtChapterLook"})
        EXPECT_FALSE(w.findControl(name)->widget()->isVisible()) << name;
    // Even with the whole window hidden, a hidden field keeps the text set on it and gives it
    // back.
    w.Hide();
    w.txtK().setText(QStringLiteral("Ventilation"));
    EXPECT_EQ(w.txtK().Text(), "Ventilation");
}

TEST_F(ContentsTest, EmptyChapterTableLeavesTheListEmptyAndTheRestRuns)
{
    exec("DELETE FROM Chapters");
    frmContents& w = open();
    EXPECT_EQ(w.List1().ListCount(), 0);
    // The rest of the start still runs: the title gets its mode suffix, Normal being the sample
    // bank's stored mode, and the skin list is filled with its 19 entries.
    EXPECT_EQ(w.Title(), QString(frmContents::kTitle) + " - Normal");
    EXPECT_EQ(w.cmbSkin().ListCount(), 19);
}

TEST_F(ContentsTest, ShowsTheLastSessionAndMakesItsChapterTheKey)
{
    // Every field of the last session is set, so each caption and value line below can be matched
    // to one column.
    exec("UPDATE Settings1 SET Chapter = 'Ventilation', Date1 = 'Thursday, March 14, 2024', Time1 = '9:26:53 AM', "
         "balloon = '04:05', Correct = '7', Incorrect = '3', Score = '70', Count = '10', Total = '12', "
         "First = 'Pat', User = 'Reyes'");
    frmContents& w = open();

    // Eight captions joined by CR, plus a final CR, so the text ends with a line break too.
    const QString captions = QStringList{"Last Chapter Accessed -", "Date Of Access -", "Time Of Access -",
                                         "Time Duration -", "Number Of Questions Answered Correctly -",
                                         "Number Of Questions Answered Incorrectly -", "Score -",
                                         "Last Question Answered -"}.join(CR) + CR;
    // Values in the same order as the captions: Score '70' shows as "70%", Count '10' is the last
    // question answered, and Total '12' appears only in txtQNUMLook.
    const QString values = QStringList{"Ventilation", "Thursday, March 14, 2024", "9:26:53 AM", "04:05", "7", "3",
                                       "70%", "10"}.join(CR) + CR;
    EXPECT_EQ(w.staScores().Text(), captions);
    EXPECT_EQ(w.staScores2().Text(), values);
    EXPECT_EQ(w.txtK().Text(), "Ventilation");
    EXPECT_EQ(w.txtChapter().Text(), "Ventilation");
    EXPECT_EQ(w.txtChapterLook().Text(), "Ventilation");
    EXPECT_EQ(w.txtQNUMLook().Text(), "12");
    // First and User are joined with one space.
    EXPECT_EQ(w.txtUser().Text(), "Pat Reyes");
    EXPECT_EQ(w.txtSkin().Text(), "Quillmoor 2");
    EXPECT_TRUE(w.staCount().Text().startsWith("Ventilation has ")) << w.staCount().Text().toStdString();
}

TEST_F(ContentsTest, LastSessionOnTheWholeBankCountsTheWholeBank)
{
    exec("UPDATE Settings1 SET Chapter = 'All'");
    frmContents& w = open();
    const QString total = value("SELECT COUNT(*) FROM Questions");
    EXPECT_EQ(w.txtK().Text(), "All");
    // The whole-bank count is followed by two CRs before the answered-question lines.
    EXPECT_TRUE(w.staCount().Text().startsWith("All has " + total + " questions." + CR + CR));
    // No List1 row is selected, since "All" matches no chapter row, and the whole bank shows no
    // high score.
    EXPECT_EQ(w.List1().ListIndex(), -1);
    EXPECT_EQ(w.txtLastScore().Text(), "");
}

// The chapter names that once broke the statements built from them.
TEST_F(ContentsTest, LastSessionChapterWithApostropheOrAccentIsCounted)
{
    // Both names are bound as parameters here, so the set-up itself cannot fail on the apostrophe
    // or the accent; only the program's own counting and lookup are tested.
    for (const QString& chapter : {QStringLiteral("Officer's Duties"), QStringLiteral("Building Construction & Façades")}) {
        exec("UPDATE Settings1 SET Chapter = ?", {chapter});
        // The Line column holds the chapter's high score, which must come back as "64".
        exec("UPDATE Chapters SET Line = '64' WHERE Chapter = ?", {chapter});
        frmContents& w = open();
        const QString count = value("SELECT COUNT(*) FROM Questions WHERE Chapter = ?", {chapter});
        EXPECT_NE(count, "0");
        EXPECT_TRUE(w.staCount().Text().startsWith(chapter + " has " + count + " questions."))
            << w.staCount().Text().toStdString();
        EXPECT_EQ(w.txtLastScore().Text(), "64") << chapter.toStdString();
        // The window is closed and events processed so that the next pass opens a fresh window.
        w.Close();
        testenv::processEvents();
    }
}

// A high-score case: line is the value stored in Chapters.Line, shown the expected txtLastScore,
// caption the expected lblScore, and percent whether lblPercent is visible.
struct HighScoreCase {
    const char* line;
    const char* shown;
    const char* caption;
    bool percent;
};
// Names each case by whether a score is stored, since an empty line gives no readable name of its
// own.
void PrintTo(const HighScoreCase& c, std::ostream* os) { *os << (*c.line ? "Stored" : "None"); }

class HighScore : public ContentsTest, public ::testing::WithParamInterface<HighScoreCase> {};

TEST_P(HighScore, IsShownForTheKeyChapter)
{
    const HighScoreCase c = GetParam();
    // The key is written in lower case while the chapter row is 'Ventilation'; the stored case
    // still expects "85", so the high-score lookup must ignore case.
    exec("UPDATE Settings1 SET Chapter = 'ventilation'");
    exec("UPDATE Chapters SET Line = ? WHERE Chapter = 'Ventilation'", {QString::fromUtf8(c.line)});
    frmContents& w = open();
    EXPECT_EQ(w.txtLastScore().Text(), c.shown);
    EXPECT_EQ(w.lblScore().Text(), c.caption);
    EXPECT_EQ(w.lblPercent().Visible(), c.percent);
}

// A stored 85 shows with the caption "High Score -->" and the percent label; an empty line shows
// no score, no caption and no percent label.
INSTANTIATE_TEST_SUITE_P(Lines, HighScore,
                         ::testing::Values(HighScoreCase{"85", "85", "High Score -->", true},
                                           HighScoreCase{"", "", "", false}),
                         testenv::CaseName());

TEST_F(ContentsTest, SavedHighScoreIsStoredTrimmedUnderTheKey)
{
    exec("UPDATE Settings1 SET Chapter = 'Ventilation'");
    frmContents& w = open();
    // Spaces around the score must be trimmed before the score is written to the key chapter's
    // row, and the caption changes to "New High Score --> ", trailing space included.
    w.txtLastScore().setText(QStringLiteral(" 91 "));
    w.SaveLastScore();
    EXPECT_EQ(value("SELECT Line FROM Chapters WHERE Chapter = 'Ventilation'"), "91");
    EXPECT_EQ(w.lblScore().Text(), "New High Score --> ");
}

TEST_F(ContentsTest, MissingBankGivesOneNoticeAndQuits)
{
    // Without a bank the start shows exactly one notice, quits once and leaves no contents window
    // open.
    testenv::removeBank();
    open();
    EXPECT_EQ(fakes.messages->shown, QStringList{testenv::missingBankNotice()});
    EXPECT_EQ(fakes.quit->quits, 1);
    EXPECT_EQ(plat::ifOpen<frmContents>(), nullptr);
}

} // namespace
