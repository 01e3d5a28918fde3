// The simulated exam window: its first state, the scores and averages read
// from the bank, choosing a category, Exit and Read.
#include "registry_fixture.h"

#include "platform/testing/Fakes.h"

namespace {

using registrytest::RegistryTest;
using registrytest::kCategories;

TEST_F(RegistryTest, ExamOpensWithItsCategoriesAndNothingChosen)
{
    addCategories({"80", "", "", "", "", ""});
    // The contents window's txtK is carried into the exam's hidden txtK.
    contents().txtK().setText("All");
    frmNR& w = exam();

    EXPECT_EQ(w.Title(), "National Registry Simulated Exam");
    // The drawing surface is 996 by 365, and equal minimum and maximum sizes keep the window from
    // being resized.
    EXPECT_EQ(w.surface()->size(), QSize(996, 365));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "fixed in size";
    ASSERT_EQ(w.List1().ListCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w.List1().List(i), kCategories[i]);
    // Index -1 means no category is chosen, so txtChapter starts empty.
    EXPECT_EQ(w.List1().ListIndex(), -1);
    EXPECT_EQ(w.txtChapter().Text(), "");
    EXPECT_EQ(w.txtK().Text(), "All");
    EXPECT_FALSE(w.txtK().Visible());
    EXPECT_FALSE(w.txtLastScore().Visible());
    // txt1 shows the first category's high score and cannot be edited.
    EXPECT_EQ(w.txt1().Text(), "80");
    EXPECT_TRUE(w.txt1().ReadOnly());
    EXPECT_EQ(w.txtAir().TextColor(), QColor(Qt::white));
    EXPECT_EQ(w.txtRead().TextSize(), 12);
    const QString about = w.txtRead().Text();
    for (const char* part : {"A word of caution. This is NOT the National Registry Test!", "2106 questions",
                             "almost 150", "100-question test", "other 2000"})
        EXPECT_TRUE(about.contains(QLatin1String(part))) << part;

    // Nothing chosen yet: launching only asks for a choice.
    w.cmdLaunch().Push();
    EXPECT_EQ(fakes.messages->notices, QStringList{"Please Select A Chapter"});
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr);
    EXPECT_EQ(plat::ifOpen<frmNR>(), &w);
}

// The six Line values in list order, then the average and the total shown.
struct ScoreCase {
    QStringList lines;
    QString average;
    QString total;
};

TEST_F(RegistryTest, ExamShowsTheHighScoresAndTheirAverages)
{
    // The average adds the first five Lines, with blanks and non-numbers counted as 0, and divides
    // by five, dropping the fraction: 80+91+0+77+68 = 316, and 316/5 is 63. The total is half of
    // the average plus the all-categories Line, 74 here. A blank all-categories Line leaves the
    // average as the total, while "0" halves it: (80+0)/2 = 40.
    const ScoreCase cases[] = {
        {{"80", "91", "", "77", "68", "85"}, "63", "74"},   // the fraction is dropped: 63.2
        {{"80", "91", "", "77", "68", ""}, "63", "63"},     // no all-categories score: the average alone
        {{"", "", "", "", "", ""}, "0", "0"},
        {{"", "", "", "", "", "85"}, "0", "42"},            // 42.5
        {{"80", "80", "80", "80", "80", "0"}, "80", "40"},  // a score of 0 takes part
        {{"99", "abc", "", "", "", ""}, "19", "19"},        // text that is no number counts 0
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.lines.join(',').toStdString());
        // Old category rows are removed so that each pass reads only its own six Lines.
        exec("DELETE FROM Chapters WHERE Chapter LIKE 'NR - %'");
        addCategories(c.lines, 1);
        frmNR& w = exam();
        const QStringList shown = {w.txt1().Text(), w.txt2().Text(), w.txt3().Text(),
                                   w.txt4().Text(), w.txt5().Text(), w.txtScore1().Text()};
        EXPECT_EQ(shown, c.lines);
        EXPECT_EQ(w.txtScore().Text(), c.average);
        EXPECT_EQ(w.txtTotal().Text(), c.total);
        // The window is closed here, so the next pass opens a new one with freshly read scores.
        w.cmdExit().Push();
        testenv::processEvents();
    }
}

TEST_F(RegistryTest, ExamShowsNoScoreForACategoryTheBankLacks)
{
    addCategories({"70", "70", "70", "70", "70", "90"});
    // With Trauma's row gone, txt3 is blank and counts as 0: 70 times 4 is 280, and 280/5 = 56.
    // The total is then (56+90)/2 = 73.
    exec("DELETE FROM Chapters WHERE Chapter = 'NR - Trauma'");
    // Of two rows bearing a name, letter case aside, the first gives the score.
    exec("INSERT INTO Chapters (Chapter, Line) VALUES ('nr - all categories', '10')");
    frmNR& w = exam();
    EXPECT_EQ(w.txt3().Text(), "");
    EXPECT_EQ(w.txtScore1().Text(), "90");
    EXPECT_EQ(w.txtScore().Text(), "56");
    EXPECT_EQ(w.txtTotal().Text(), "73");
}

TEST_F(RegistryTest, ChoosingACategoryRecordsItAndReadsTheScoresAgain)
{
    addCategories({"", "", "", "", "", ""});
    frmNR& w = exam();
    // The Line changes after the window opened; only the later choice makes it show, and 64/5
    // gives an average of 12.
    exec("UPDATE Chapters SET Line = '64' WHERE Chapter = 'NR - Trauma'");
    w.List1().setListIndex(2);
    EXPECT_EQ(w.txtChapter().Text(), "NR - Trauma");
    EXPECT_EQ(w.txtK().Text(), "NR - Trauma");
    EXPECT_EQ(w.txt3().Text(), "64");
    EXPECT_EQ(w.txtScore().Text(), "12");

    // Clearing the choice empties both fields.
    w.List1().setListIndex(-1);
    EXPECT_EQ(w.txtChapter().Text(), "");
    EXPECT_EQ(w.txtK().Text(), "");
}

TEST_F(RegistryTest, ExitGoesBackToTheContentsAndLeavesSpeechRunning)
{
    addCategories({"", "", "", "", "", ""});
    frmContents& c = contents();
    c.Hide();
    frmNR& w = exam();
    // Read starts the about text being spoken, and Exit must not stop it.
    w.cmdRead().Push();
    w.cmdExit().Push();
    EXPECT_EQ(plat::ifOpen<frmNR>(), nullptr);
    // Exit shows the contents window again, even though it was hidden.
    EXPECT_TRUE(c.isVisible());
    EXPECT_EQ(fakes.speech->spoken().size(), 1);
    EXPECT_TRUE(fakes.speech->spoken().value(0).contains(QLatin1String("NOT the National Registry Test!")));
    EXPECT_FALSE(fakes.speech->events.contains(QStringLiteral("stop")));
    testenv::processEvents();
}

TEST_F(RegistryTest, ReachingTheExamAgainStartsAfresh)
{
    addCategories({"", "", "", "", "", ""});
    frmNR& first = exam();
    // A category is chosen and the window left; the next exam window must not remember that
    // choice.
    first.List1().setListIndex(1);
    first.cmdExit().Push();
    testenv::processEvents();
    frmNR& again = exam();
    EXPECT_EQ(again.List1().ListCount(), 6);
    EXPECT_EQ(again.List1().ListIndex(), -1);
    EXPECT_EQ(again.txtChapter().Text(), "");
}

} // namespace
