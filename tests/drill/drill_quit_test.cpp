// The contents window's close box and the ways to quit while a drill window
// is open: a session under way is never lost.
#include "drill_fixture.h"

#include <QPointer>

namespace {

using drilltest::DrillTest;
using drilltest::kFire;

class Quitting : public DrillTest {
protected:
    // The contents window in view with a drill window open on the fire
    // chapter beside it, and `right` questions answered correctly.
    frmContents& drilling(int right)
    {
        // A stored high score of 50 lets the tests see a perfect session's 100 replace it.
        exec("UPDATE Chapters SET Line = '50' WHERE Chapter = ?", {QString::fromLatin1(kFire)});
        // In Turbo-Answer each choice is counted and moves on, so drilling(2) leaves two right out
        // of two.
        frmContents& c = contents(kFire, "Turbo-Answer");
        c.Show();
        drill = &frmMainWindow();
        for (int i = 0; i < right; ++i)
            choose(rightLetter());
        return c;
    }
    QString highScore() { return value("SELECT Line FROM Chapters WHERE Chapter = ?", {QString::fromLatin1(kFire)}); }
};

TEST_F(Quitting, CloseBoxWithADrillOpenKeepsTheSessionAndLeavingBuildsANewContentsWindow)
{
    frmContents& c = drilling(2);
    QPointer<frmContents> was = &c;
    // With a drill open, the close box does not quit: the contents window closes and is later
    // deleted, while the drill window keeps its session.
    c.close();   // the close box

    EXPECT_EQ(fakes.quit->quits, 0);
    EXPECT_EQ(plat::ifOpen<frmContents>(), nullptr);
    ASSERT_NE(plat::ifOpen<frmMain>(), nullptr);
    EXPECT_EQ(text("txtCorrect"), "2");
    testenv::processEvents();
    EXPECT_TRUE(was.isNull());

    choose(rightLetter());
    // Exit from the drill, after a third right answer, builds a fresh contents window; the title,
    // with the detect text added once, shows its start-up ran only once, and the perfect score is
    // saved and raises the high score.
    push("cmdExit");
    frmContents* again = plat::ifOpen<frmContents>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->Title(), QString::fromLatin1(frmContents::kTitle) + " - " + again->txtDetect().Text())
        << "its start-up ran once";
    EXPECT_EQ(again->txtScore().Text(), "100");
    EXPECT_EQ(setting("Correct"), "3");
    EXPECT_EQ(highScore(), "100");
    EXPECT_EQ(fakes.quit->quits, 0);
}

TEST_F(Quitting, CloseBoxWithoutADrillQuits)
{
    frmContents& c = contents(kFire);
    c.Show();
    // Without a drill window, closing quits once with status 0.
    c.close();
    EXPECT_EQ(fakes.quit->quits, 1);
    EXPECT_EQ(fakes.quit->lastStatus, 0);
}

class QuitRoute : public Quitting, public ::testing::WithParamInterface<const char*> {};

TEST_P(QuitRoute, LeavesTheDrillAsItsExitDoesFirst)
{
    frmContents& c = drilling(2);
    const QString route = QString::fromLatin1(GetParam());
    if (route == "cmdExit")
        c.cmdExit().Push();
    else
        c.menuItem(route).Push();

    // Each route quits once, yet first saves the session as the drill's own Exit does: count,
    // chapter, score and the raised high score.
    EXPECT_EQ(fakes.quit->quits, 1);
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr);
    EXPECT_EQ(setting("Correct"), "2");
    EXPECT_EQ(setting("Chapter"), kFire);
    EXPECT_EQ(setting("Score"), "100");
    EXPECT_EQ(highScore(), "100");
}

// The File menu's Quit and End items and the contents window's Exit button.
INSTANTIATE_TEST_SUITE_P(Routes, QuitRoute, ::testing::Values("FileQuit", "FileEnd", "cmdExit"),
                         testenv::CaseName());

} // namespace
