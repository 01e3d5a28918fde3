// Launching the drill window from the contents window: what it drills, and
// that the user always ends with a window in front of them.
#include "chapters_support.h"
#include "drill/ContentsLink.h"
#include "drill/frmMain.h"

namespace {

using chapterstest::ChaptersTest;

QString drillField(const char* name)
{
    return frmMainWindow().ctl<plat::TextField>(QLatin1String(name)).Text();
}

class Launching : public ChaptersTest {
protected:
    frmContents& start(const QString& lastChapter = QStringLiteral("Ventilation"))
    {
        exec("UPDATE Settings1 SET Chapter = ?", {lastChapter});
        return open();
    }
};

TEST_F(Launching, LoadAllDrillsABankWhoseQuestionsAreAllAnswered)
{
    exec("UPDATE Questions SET Remember = 'X'");
    frmContents& w = start();
    w.cmdLoadAll().Push();

    EXPECT_EQ(w.txtUn().Text(), "0");
    EXPECT_TRUE(fakes.messages->notices.isEmpty()) << fakes.messages->notices.join("|").toStdString();
    frmMain* drill = plat::ifOpen<frmMain>();
    ASSERT_NE(drill, nullptr);
    EXPECT_TRUE(drill->isVisible());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(drillField("txtK"), "All");
    EXPECT_EQ(drillField("txtCount"), QString::number(bankSize()));
}

// "Load All Chapters" leaves the whole bank's statistics to gather until the
// contents window comes back: each way back shows them as the bank then is.
struct WayBack {
    const char* name;
    void (*back)();
};
void PrintTo(const WayBack& c, std::ostream* os) { *os << c.name; }

class ComingBack : public Launching, public ::testing::WithParamInterface<WayBack> {};

TEST_P(ComingBack, ShowsTheWholeBanksStatisticsAsTheBankThenIs)
{
    frmContents& w = start();
    w.cmdLoadAll().Push();
    ASSERT_FALSE(w.isVisible());
    const QString wrong = "UPDATE Questions SET X = 'X', Remember = 'X' WHERE ID IN "
                          "(SELECT ID FROM Questions WHERE X = '' ORDER BY ID LIMIT ?)";
    exec(wrong, {2});

    GetParam().back();
    ASSERT_TRUE(w.isVisible());
    exec(wrong, {1});   // after the window came back: not yet in its figures

    EXPECT_TRUE(w.staCount().Text().startsWith("All has " + QString::number(bankSize()) + " questions."))
        << w.staCount().Text().toStdString();
    EXPECT_EQ(w.txtN().Text(), "2");
    EXPECT_EQ(w.List2().ListCount(), 4);
    w.push("cmdGet");
    EXPECT_EQ(w.txtN().Text(), "3");
}

INSTANTIATE_TEST_SUITE_P(Ways, ComingBack,
                         ::testing::Values(WayBack{"DrillExit", [] { frmMainWindow().cmdExit().Push(); }},
                                           WayBack{"ContentsShown", [] { drill::contentsWindow().Show(); }}),
                         testenv::CaseName());

// A hidden window's figures read by another window (the incorrect answers'
// report prints staCount) are the whole bank's.
TEST_F(Launching, StatisticsReadWhileHiddenAreTheWholeBanks)
{
    frmContents& w = start();
    w.cmdLoadAll().Push();
    ASSERT_FALSE(w.isVisible());
    EXPECT_TRUE(drill::contentsWindow().staCount().Text().startsWith("All has " + QString::number(bankSize())));
    EXPECT_FALSE(w.isVisible());
}

// The drill window left open behind the contents window (here by "Load
// Incorrect Questions Only") is switched to the chapter chosen next.
TEST_F(Launching, LoadChapterWhileTheDrillWindowIsOpenDrillsTheNewChapter)
{
    exec("UPDATE Questions SET X = 'X', Remember = 'X' WHERE ID = (SELECT MIN(ID) FROM Questions "
         "WHERE Chapter = 'Ventilation')");
    frmContents& w = start();
    choose(w, "Ventilation");
    w.cmdMistakes().Push();
    frmMain* drill = plat::ifOpen<frmMain>();
    ASSERT_NE(drill, nullptr);
    ASSERT_TRUE(w.isVisible());
    ASSERT_EQ(drillField("txtCount"), "1") << "drilling Ventilation's one incorrectly answered question";

    choose(w, "Officer's Duties");
    w.cmdLoadChapter().Push();

    EXPECT_EQ(plat::ifOpen<frmMain>(), drill) << "the same drill window, switched";
    EXPECT_EQ(drill->ctl<plat::PopupMenu>("cmb1").Text(), "Officer's Duties");
    EXPECT_EQ(drillField("txtK"), "Officer's Duties");
    EXPECT_EQ(drillField("txtCount"), QString::number(questionsOf("Officer's Duties")));
    EXPECT_EQ(drillField("txtCorrect"), "0");
    EXPECT_EQ(drillField("txtIncorrect"), "0");
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Launching, LoadChapterMadeAfterTheDrillWindowOpenedAddsItToThePopup)
{
    frmContents& w = start();
    w.cmdReport2().Push();   // the statistics' Print leaves the drill window open
    frmMain* drill = plat::ifOpen<frmMain>();
    ASSERT_NE(drill, nullptr);

    w.cmdNew().Push();
    w.txtNewChapter().setText("Pump Theory");
    w.cmdSave().Push();
    choose(w, "Pump Theory");
    w.cmdLoadChapter().Push();

    auto& popup = drill->ctl<plat::PopupMenu>("cmb1");
    EXPECT_EQ(popup.Text(), "Pump Theory");
    EXPECT_EQ(popup.List(popup.ListCount() - 1), "Pump Theory");
    EXPECT_EQ(drillField("txtK"), "Pump Theory");
}

// An entry button that finds nothing to drill closes the drill window and
// shows the contents window; the launch then keeps it in view.
class EntryFindsNothing : public Launching, public ::testing::WithParamInterface<const char*> {};

TEST_P(EntryFindsNothing, TheContentsWindowStaysInView)
{
    frmContents& w = start();
    const QString launch = QString::fromLatin1(GetParam());
    const QString entry = launch == "PushButton1" ? "cmdUnanswered" : "cmdElephant";
    frmMainWindow().ctl<plat::PushButton>(entry).Action = [&w] {
        w.Show();
        frmMainWindow().Close();
    };
    w.push(launch);
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr);
    EXPECT_TRUE(w.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Launches, EntryFindsNothing, ::testing::Values("PushButton1", "PushButton2"),
                         testenv::CaseName());

// The count of unanswered questions is that of the last refresh; answers
// given since leave the drill with nothing to show.
TEST_F(Launching, UnansweredWithAStaleCountEndsInTheContentsWindow)
{
    frmContents& w = start();
    choose(w, "Ventilation");
    ASSERT_NE(w.txtUn().Text(), "0");
    exec("UPDATE Questions SET Remember = 'X' WHERE Chapter = 'Ventilation'");

    w.PushButton1().Push();
    testenv::processEvents();
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Launching, UnansweredNoticeNamesTheChapterKeyAsItIs)
{
    exec("UPDATE Questions SET Remember = 'X' WHERE Chapter = 'Officer''s Duties'");
    frmContents& w = start();
    choose(w, "Officer's Duties");
    w.PushButton1().Push();
    EXPECT_EQ(fakes.messages->notices, QStringList{"There are no unanswered questions for Officer's Duties ."});
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr);
}

class ChapterNamed : public Launching, public ::testing::WithParamInterface<testenv::NamedText> {};

TEST_P(ChapterNamed, DoubleClickDrillsItsQuestions)
{
    const QString name = QString::fromUtf8(GetParam().text);
    if (chapterRows(name) == 0)
        addChapter(name, 2);
    frmContents& w = start();
    choose(w, name);
    w.List1().DoubleClick();

    ASSERT_NE(plat::ifOpen<frmMain>(), nullptr);
    EXPECT_EQ(drillField("txtK"), name);
    EXPECT_EQ(drillField("txtCount"), QString::number(questionsOf(name)));
    EXPECT_FALSE(w.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Names, ChapterNamed,
                         ::testing::Values(testenv::NamedText{"Apostrophe", "Officer's Duties"},
                                           testenv::NamedText{"AmpersandAndAccent", "Building Construction & Façades"},
                                           testenv::NamedText{"InjectedStatement", "Hose'); DROP TABLE Questions; --"}),
                         testenv::CaseName());

} // namespace
