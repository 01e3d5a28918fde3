// Launching a category from the simulated exam into the drill window, and
// the score a drilled category keeps.
#include "registry_fixture.h"

#include <QPointer>

namespace {

using registrytest::RegistryTest;
using registrytest::kFire;

class ExamLaunch : public RegistryTest {
protected:
    // The contents window with the fire chapter chosen, as a choice in its
    // list leaves it, and the exam opened over it with a category chosen.
    frmNR& chooseCategory(int row)
    {
        frmContents& c = contents();
        c.txtK().setText(kFire);
        c.txtChapter().setText(kFire);
        c.GetLastScore();
        frmNR& w = exam();
        w.List1().setListIndex(row);
        return w;
    }
};

TEST_F(ExamLaunch, LaunchDrillsTheCategoryAsAChapter)
{
    addCategories({"", "", "", "", "", ""}, 4);
    frmNR& w = chooseCategory(2);
    w.cmdLaunch().Push();

    frmContents& c = contents();
    EXPECT_EQ(c.txtK().Text(), "NR - Trauma");
    EXPECT_EQ(c.txtChapter().Text(), kFire) << "the contents window's own choice stays";
    EXPECT_EQ(plat::ifOpen<frmNR>(), nullptr);
    ASSERT_NE(plat::ifOpen<frmMain>(), nullptr);
    EXPECT_TRUE(drill().isVisible());
    EXPECT_EQ(drillText("txtK"), "NR - Trauma");
    EXPECT_EQ(drillText("txtCount"), "4");
    EXPECT_EQ(drillText("txtChapter"), "NR - Trauma");
}

TEST_F(ExamLaunch, DoubleClickLaunchesTheChosenCategory)
{
    addCategories({"", "", "", "", "", ""}, 3);
    frmNR& w = chooseCategory(5);
    w.List1().DoubleClick();
    EXPECT_EQ(plat::ifOpen<frmNR>(), nullptr);
    ASSERT_NE(plat::ifOpen<frmMain>(), nullptr);
    EXPECT_EQ(drillText("txtK"), "NR - All Categories");
    EXPECT_EQ(drillText("txtCount"), "3");
}

// A drilled category's session is measured against that category's own
// high score, never against the chapter chosen in the contents window.
struct HighScoreCase {
    const char* category;   // the category's Line before
    const char* chosen;     // the contents window's chapter's Line
    const char* after;      // the category's Line after a session of 75
};

TEST_F(ExamLaunch, CategoryComparesTheSessionWithItsOwnHighScore)
{
    const HighScoreCase cases[] = {
        {"90", "50", "90"},   // a worse session keeps the category's record
        {"60", "95", "75"},   // a better one is kept, however high the other chapter's
        {"", "80", "75"},     // a first score is kept
    };
    for (const HighScoreCase& hc : cases) {
        SCOPED_TRACE(hc.category);
        exec("DELETE FROM Chapters WHERE Chapter LIKE 'NR - %'");
        exec("DELETE FROM Questions WHERE Chapter LIKE 'NR - %'");
        addCategories({"", "", hc.category, "", "", ""}, 4);
        exec("UPDATE Chapters SET Line = ? WHERE Chapter = ?", {QString::fromLatin1(hc.chosen), QString::fromLatin1(kFire)});
        frmNR& w = chooseCategory(2);
        ASSERT_EQ(contents().txtLastScore().Text(), hc.chosen);
        w.cmdLaunch().Push();
        for (bool right : {true, true, false, true})
            answer(right);
        EXPECT_EQ(drillText("txtScore"), "75");
        drill().push(QStringLiteral("cmdExit"));
        testenv::processEvents();

        EXPECT_EQ(highScore("NR - Trauma"), hc.after);
        EXPECT_EQ(highScore(kFire), hc.chosen);
    }
}

// With a drill window already open, the launch does not merely bring it
// forward on its old set: the old session ends as Exit ends it and a fresh
// drill of the category starts.
TEST_F(ExamLaunch, LaunchWhileTheDrillIsOpenStartsAFreshDrillOfTheCategory)
{
    addCategories({"", "", "", "", "", ""}, 4);
    frmContents& c = contents();
    c.txtK().setText(kFire);
    c.txtChapter().setText(kFire);
    c.cmdLoadChapter().Push();
    QPointer<frmMain> old = &drill();
    answer(true);
    answer(false);
    ASSERT_EQ(drillText("txtCorrect"), "1");

    frmNR& w = exam();
    w.List1().setListIndex(2);
    w.cmdLaunch().Push();

    ASSERT_NE(plat::ifOpen<frmMain>(), nullptr);
    EXPECT_NE(plat::ifOpen<frmMain>(), old.data());
    EXPECT_TRUE(drill().isVisible());
    EXPECT_EQ(drillText("txtK"), "NR - Trauma");
    EXPECT_EQ(drillText("txtChapter"), "NR - Trauma");
    EXPECT_EQ(drillText("txtCount"), "4");
    for (const char* counter : {"txtCorrect", "txtIncorrect", "txtScore", "txtCount1"})
        EXPECT_EQ(drillText(counter), "0") << counter;
    // The session left behind was stored as its Exit stores it.
    EXPECT_EQ(value("SELECT Chapter FROM Settings1"), kFire);
    EXPECT_EQ(value("SELECT Correct FROM Settings1"), "1");
    EXPECT_EQ(value("SELECT Incorrect FROM Settings1"), "1");

    // The fresh drill is scored under the category.
    answer(true);
    drill().push(QStringLiteral("cmdExit"));
    EXPECT_EQ(highScore("NR - Trauma"), "100");
    testenv::processEvents();
    EXPECT_TRUE(old.isNull());
}

} // namespace
