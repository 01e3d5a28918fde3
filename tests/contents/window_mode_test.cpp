// The stored window mode: read at start-up into the title and the Options
// menu, applied by Timer2, changed by "Maximize Window" and "Normal Window Size".
#include "ContentsTest.h"
#include "app/frmAbout.h"

namespace {

using contentstest::ContentsTest;

// A start-up case: stored goes into Recall.Count of the first row; the flags give which menu items
// are enabled and whether Timer2 maximises.
struct StoredMode {
    const char* stored;
    bool maxOffered;
    bool normalOffered;
    bool maximised;
};
// Names each case by its stored mode, using "Nothing" for the empty one.
void PrintTo(const StoredMode& c, std::ostream* os) { *os << "Stored" << (*c.stored ? c.stored : "Nothing"); }

class ModeAtStart : public ContentsTest, public ::testing::WithParamInterface<StoredMode> {};

TEST_P(ModeAtStart, ShowsInTitleAndMenuAndTimer2AppliesIt)
{
    const StoredMode m = GetParam();
    // Only the row with the smallest rowid holds the mode.
    exec("UPDATE Recall SET Count = ? WHERE rowid = (SELECT MIN(rowid) FROM Recall)", {QString::fromUtf8(m.stored)});
    frmContents& w = open();

    EXPECT_EQ(w.txtDetect().Text(), m.stored);
    EXPECT_EQ(w.Title(), QString(frmContents::kTitle) + " - " + m.stored);
    EXPECT_EQ(w.mnuMax().Enabled(), m.maxOffered);
    EXPECT_EQ(w.mnuNormal().Enabled(), m.normalOffered);
    // Before Timer2 runs the window keeps 1280 by 778 and is not maximised, whatever the mode.
    EXPECT_EQ(w.Width(), 1280);
    EXPECT_EQ(w.Height(), 778);
    EXPECT_FALSE(w.isMaximized()) << "not before Timer2 fires";

    testenv::processEvents();
    EXPECT_EQ(w.isMaximized(), m.maximised);
}

// "Max" disables mnuMax, "Normal" disables mnuNormal, and an empty or unknown value offers both
// and leaves the window normal.
INSTANTIATE_TEST_SUITE_P(Modes, ModeAtStart,
                         ::testing::Values(StoredMode{"Max", false, true, true},
                                           StoredMode{"Normal", true, false, false},
                                           StoredMode{"", true, true, false},
                                           StoredMode{"Tall", true, true, false}),
                         testenv::CaseName());

TEST_F(ContentsTest, NoRecallRowMeansNoModeAndNoChange)
{
    exec("DELETE FROM Recall");
    frmContents& w = open();
    // Without a Recall row the title ends in " - ", and pushing mnuMax inserts no row, leaving
    // kModeTitle alone as the title.
    EXPECT_EQ(w.Title(), QString(frmContents::kTitle) + " - ");
    w.mnuMax().Push();
    EXPECT_EQ(value("SELECT COUNT(*) FROM Recall"), "0");
    EXPECT_EQ(w.Title(), frmContents::kModeTitle);
}

struct ModeCommand {
    const char* from;
    const char* item;
    const char* stored;
    bool maximised;
    bool maxOffered;
    bool normalOffered;
};
void PrintTo(const ModeCommand& c, std::ostream* os) { *os << (*c.from ? c.from : "Nothing") << "To" << c.stored; }

class ModeChange : public ContentsTest, public ::testing::WithParamInterface<ModeCommand> {};

TEST_P(ModeChange, StoresAppliesAndRetitles)
{
    const ModeCommand c = GetParam();
    exec("UPDATE Recall SET Count = ? WHERE rowid = (SELECT MIN(rowid) FROM Recall)", {QString::fromUtf8(c.from)});
    // A second row holding 'Other' shows that a command writes only the first row.
    exec("INSERT INTO Recall (ID, Chapter, Time, Count) VALUES ('99', 'Pump Review', 'Text', 'Other')");
    frmContents& w = open();
    // Lets Timer2 apply the starting mode before the command is pushed.
    testenv::processEvents();
    w.menuItem(c.item).Push();

    EXPECT_EQ(value("SELECT Count FROM Recall ORDER BY rowid LIMIT 1"), c.stored);
    EXPECT_EQ(value("SELECT Count FROM Recall WHERE Chapter = 'Pump Review'"), "Other") << "only the first row holds the mode";
    EXPECT_EQ(w.txtDetect().Text(), c.stored);
    // After a command the title is kModeTitle followed by the stored mode; a restart shows kTitle,
    // " - " and the mode instead.
    EXPECT_EQ(w.Title(), QString(frmContents::kModeTitle) + c.stored);
    EXPECT_EQ(w.isMaximized(), c.maximised);
    EXPECT_EQ(w.mnuMax().Enabled(), c.maxOffered);
    EXPECT_EQ(w.mnuNormal().Enabled(), c.normalOffered);

    // A restart reads the stored mode back under the designed title.
    w.Close();
    testenv::processEvents();
    frmContents& again = open();
    EXPECT_EQ(again.Title(), QString(frmContents::kTitle) + " - " + c.stored);
}

// Each command stores its mode, disables its own item and enables the other, whatever mode, if
// any, was stored before.
INSTANTIATE_TEST_SUITE_P(Commands, ModeChange,
                         ::testing::Values(ModeCommand{"Max", "mnuNormal", "Normal", false, true, false},
                                           ModeCommand{"Normal", "mnuMax", "Max", true, false, true},
                                           ModeCommand{"", "mnuMax", "Max", true, false, true},
                                           ModeCommand{"", "mnuNormal", "Normal", false, true, false}),
                         testenv::CaseName());

TEST_F(ContentsTest, ModeMenuStateShowsInEveryWindowWithTheBar)
{
    // Every Recall row is set to Max, so the first row holds it.
    exec("UPDATE Recall SET Count = 'Max'");
    frmContents& w = open();
    w.HelpAboutMorrowfield().Push();
    frmAbout* about = plat::ifOpen<frmAbout>();
    ASSERT_NE(about, nullptr);
    // The about window's menu bar shows the same mode state and follows a change made from the
    // contents window.
    EXPECT_FALSE(about->menuItem("mnuMax").Enabled());
    w.mnuNormal().Push();
    EXPECT_TRUE(about->menuItem("mnuMax").Enabled());
    EXPECT_FALSE(about->menuItem("mnuNormal").Enabled());
}

} // namespace
