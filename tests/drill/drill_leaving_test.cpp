// Leaving the drill window through Exit or File > Exit: the last session in
// Settings1, the session marks, the chapter's high score and the way back to
// the contents window.
#include "drill_fixture.h"

#include <QFile>
#include <QPointer>
#include <functional>
#include <memory>

namespace {

using drilltest::DrillTest;
using drilltest::kFire;
using drilltest::kVentilation;

class Leaving : public DrillTest {
protected:
    void answerSome(int right, int wrong)
    {
        for (int i = 0; i < right + wrong; ++i)
            choose(i < right ? rightLetter() : wrongLetter());
    }
    QString highScore(const QString& chapter)
    {
        return value("SELECT Line FROM Chapters WHERE Chapter = ?", {chapter});
    }
};

TEST_F(Leaving, ExitStoresTheSessionAndReturnsToTheContents)
{
    frmContents& c = contents(kFire, "Turbo-Answer");
    c.Hide();
    drill = &frmMainWindow();
    answerSome(3, 1);
    fakes.clock->advance(83'000'000);
    w().ctl<plat::Timer>("Timer1").fire();
    const QString date = text("lblDate");
    const QString time = text("lblTime");
    const QString number = text("txtQNUM");
    QPointer<frmMain> was = drill;
    push("cmdExit");

    EXPECT_EQ(setting("Correct"), "3");
    EXPECT_EQ(setting("Incorrect"), "1");
    EXPECT_EQ(setting("Score"), "75");
    EXPECT_EQ(setting("Count"), "4");
    EXPECT_EQ(setting("balloon"), "01:23");
    EXPECT_EQ(setting("Date1"), date);
    EXPECT_EQ(setting("Time1"), time);
    EXPECT_EQ(setting("Total"), number);
    EXPECT_EQ(number, "5");
    EXPECT_EQ(setting("Chapter"), kFire);
    EXPECT_EQ(markedCount(), 0);
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr);
    EXPECT_TRUE(c.isVisible());
    // The contents window shows what was stored, for that chapter.
    EXPECT_EQ(c.txtK().Text(), kFire);
    EXPECT_EQ(c.txtScore().Text(), "75");
    EXPECT_TRUE(c.staCount().Text().startsWith(QStringLiteral("%1 has 21 questions.").arg(kFire)));
    testenv::processEvents();
    EXPECT_TRUE(was.isNull());
}

// A window left without an answer has no session to store: the last
// session stays as it was, by either way out.
TEST_F(Leaving, LeavingWithoutAnAnswerKeepsTheLastSession)
{
    exec("UPDATE Chapters SET Line = '' WHERE Chapter = ?", {kFire});
    for (const char* way : {"cmdExit", "FileExit"}) {
        SCOPED_TRACE(way);
        exec("UPDATE Settings1 SET Correct = '30', Incorrect = '10', Score = '75', Count = '40', Total = '12', "
             "balloon = '04:05', Chapter = ?",
             {kVentilation});
        open(kFire);
        push("cmdNext");
        if (std::string(way) == "cmdExit")
            push("cmdExit");
        else
            menu("FileExit");
        const std::pair<const char*, QString> kept[] = {{"Correct", "30"}, {"Incorrect", "10"}, {"Score", "75"},
                                                        {"Count", "40"},   {"Total", "12"},     {"balloon", "04:05"},
                                                        {"Chapter", kVentilation}};
        for (const auto& [column, stored] : kept)
            EXPECT_EQ(setting(column), stored) << column;
        EXPECT_EQ(markedCount(), 0);
        EXPECT_EQ(highScore(kFire), "") << "0 is no better than no high score";
        testenv::processEvents();
    }
}

TEST_F(Leaving, OnTheWholeBankTheQuestionIsNumberedInTheBank)
{
    for (const char* key : {"All", "ALL"}) {
        SCOPED_TRACE(key);
        open(key, "Bypass Answer Button");
        push("cmdNext");
        push("cmdNext");
        const QString call = text("txtCall");
        choose(rightLetter());
        push("cmdExit");
        EXPECT_EQ(setting("Total"), call);
        EXPECT_EQ(setting("Chapter"), key);
        EXPECT_EQ(setting("Score"), "100");
        EXPECT_EQ(value("SELECT COUNT(*) FROM Chapters WHERE Line = '100'"), "0") << "the bank has no high score";
        testenv::processEvents();
    }
}

struct HighScoreCase {
    const char* before;    // the chapter's high score
    int right, wrong;      // the session: its score is right / (right + wrong)
    bool viaMenu;          // File > Exit instead of the Exit button
    const char* after;
};
void PrintTo(const HighScoreCase& c, std::ostream* os)
{
    *os << "stored " << (*c.before ? c.before : "none") << " then " << c.right << " right " << c.wrong << " wrong"
        << (c.viaMenu ? " by the menu" : "");
}

class HighScore : public Leaving, public ::testing::WithParamInterface<HighScoreCase> {};

TEST_P(HighScore, OnlyABetterScoreThroughExitIsKept)
{
    const HighScoreCase c = GetParam();
    exec("UPDATE Chapters SET Line = ? WHERE Chapter = ?", {c.before, kFire});
    frmContents& contentsWindow = contents(kFire, "Turbo-Answer");
    drill = &frmMainWindow();
    answerSome(c.right, c.wrong);
    if (c.viaMenu)
        menu("FileExit");
    else
        push("cmdExit");
    EXPECT_EQ(highScore(kFire), c.after);
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr);
    if (QString(c.after) != c.before) {
        EXPECT_EQ(contentsWindow.lblScore().Text(), "New High Score --> ");
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, HighScore,
                         ::testing::Values(HighScoreCase{"75", 3, 1, false, "75"},   // equal: not better
                                           HighScoreCase{"74", 3, 1, false, "75"},
                                           HighScoreCase{"", 1, 1, false, "50"},
                                           HighScoreCase{"80", 1, 3, false, "80"},
                                           HighScoreCase{"50", 2, 0, true, "50"}),
                         testenv::CaseName());

// The score belongs to the chapter the session drilled: after the chapter
// popup has switched to another chapter, that chapter's high score is
// compared and kept, and the first one stays as it was.
TEST_F(Leaving, TheHighScoreGoesToTheChapterDrilled)
{
    exec("UPDATE Chapters SET Line = '90' WHERE Chapter = ?", {kFire});
    exec("UPDATE Chapters SET Line = '40' WHERE Chapter = ?", {kVentilation});
    open(kFire, "Turbo-Answer");
    auto& popup = w().ctl<plat::PopupMenu>("cmb1");
    for (int row = 0; row < popup.ListCount(); ++row)
        if (popup.List(row) == kVentilation)
            popup.setListIndex(row);
    ASSERT_EQ(text("txtK"), kVentilation);
    answerSome(1, 1);
    push("cmdExit");
    EXPECT_EQ(highScore(kVentilation), "50");
    EXPECT_EQ(highScore(kFire), "90");
    EXPECT_EQ(setting("Chapter"), kVentilation);
}

TEST_F(Leaving, FileExitStoresTheSessionToo)
{
    open(kFire, "Bypass Answer Button");
    choose(wrongLetter());
    fakes.speech->events.clear();
    push("cmdRead");
    EXPECT_FALSE(w().FileExit_Action());
    EXPECT_EQ(setting("Incorrect"), "1");
    EXPECT_EQ(setting("Score"), "0");
    EXPECT_EQ(markedCount(), 0);
    EXPECT_EQ(fakes.speech->events.last(), "stop") << "leaving silences speech";
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr);
}

TEST_F(Leaving, TrimmedTextsAreStored)
{
    open(kFire);
    setText("txtCorrect", " 4 ");
    setText("txtScore", " 80 ");
    exec("UPDATE Chapters SET Line = '70' WHERE Chapter = ?", {kFire});
    push("cmdExit");
    EXPECT_EQ(setting("Correct"), "4");
    EXPECT_EQ(setting("Score"), "80");
    EXPECT_EQ(highScore(kFire), "80");
}

// A bank whose Settings1 table has lost its row keeps the answers but no
// session, as the start says: every way out of the drill leaves it, with the
// answers stored, the marks cleared and nothing written in the row's place,
// without a further word, and the program starts again on the same bank.
enum class WayOut { Exit, FileExit, QuitFromTheContents };
void PrintTo(WayOut way, std::ostream* os)
{
    *os << (way == WayOut::Exit ? "Exit" : way == WayOut::FileExit ? "FileExit" : "QuitFromTheContents");
}
class LeavingWithoutTheSettingsRow : public Leaving, public ::testing::WithParamInterface<WayOut> {
protected:
    // The contents window as the start opens it, a chapter loaded from it
    // and one question answered wrongly; the bank-wide number of that question.
    QString drillOneAnswer()
    {
        frmContents& c = contents(kFire);
        c.Show();
        EXPECT_EQ(fakes.messages->shown.size(), 1) << "the start says the session cannot be kept";
        fakes.messages->shown.clear();
        c.cmdLoadChapter().Push();
        drill = plat::ifOpen<frmMain>();
        EXPECT_NE(drill, nullptr);
        if (!drill)
            return {};
        const QString call = text("txtCall");
        choose(wrongLetter());
        push("cmdAnswer2");
        EXPECT_EQ(text("txtCount1"), "1");
        return call;
    }
};

TEST_P(LeavingWithoutTheSettingsRow, StoresTheAnswersAndShowsTheContentsWindow)
{
    exec("DELETE FROM Settings1");
    const QString call = drillOneAnswer();
    ASSERT_FALSE(call.isEmpty());
    const QString snoop = column("Snoop", call);
    ASSERT_FALSE(snoop.isEmpty());
    frmContents& c = plat::instance<frmContents>();
    switch (GetParam()) {
    case WayOut::Exit: push("cmdExit"); break;
    case WayOut::FileExit: menu("FileExit"); break;
    case WayOut::QuitFromTheContents: c.menuItem(QStringLiteral("FileQuit")).Push(); break;
    }
    testenv::processEvents();
    EXPECT_TRUE(fakes.messages->shown.isEmpty()) << fakes.messages->shown.join('\n').toStdString();
    const frmMain* open = plat::ifOpen<frmMain>();
    EXPECT_TRUE(!open || open->closed()) << "the drill window is left";
    if (GetParam() == WayOut::QuitFromTheContents)
        EXPECT_EQ(fakes.quit->quits, 1);
    else
        EXPECT_TRUE(c.isVisible());
    EXPECT_EQ(markedCount(), 0);
    EXPECT_EQ(column("X", call), "X") << "the answer is stored";
    EXPECT_EQ(column("Snoop", call), snoop);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Settings1"), "0") << "nothing is written in the row's place";

    // The program starts again on the same bank, and its drill is left again.
    plat::closeAllWindows();
    testenv::processEvents();
    plat::resetQuitRequest();
    fakes.messages->shown.clear();
    const QString again = drillOneAnswer();
    ASSERT_FALSE(again.isEmpty());
    push("cmdExit");
    EXPECT_TRUE(fakes.messages->shown.isEmpty()) << fakes.messages->shown.join('\n').toStdString();
    EXPECT_TRUE(plat::ifOpen<frmMain>() == nullptr || plat::ifOpen<frmMain>()->closed());
    EXPECT_TRUE(plat::instance<frmContents>().isVisible());
    EXPECT_EQ(column("X", again), "X");
}

INSTANTIATE_TEST_SUITE_P(WaysOut, LeavingWithoutTheSettingsRow,
                         ::testing::Values(WayOut::Exit, WayOut::FileExit, WayOut::QuitFromTheContents),
                         testenv::CaseName());

// A bank that begins to refuse writes part way through a session, for each
// cause the program names and for some it does not: the next answer's write
// is refused and told once, naming the cause (in SQLite's own words where
// the program has none), and nothing of it is counted. "Please try again"
// is said only where trying again can mend the refusal: another program's
// lock, a full disk; there every way out tells so once and keeps the drill
// window with its session. Where it cannot, the way out tells once that the
// session could not be kept and why, then leaves as ever: the drill window
// gives way (and a quit quits). A table or column the program writes, gone,
// is a damaged bank: told once, and the program ends.
struct Cause {
    const char* name;
    // Makes the bank refuse; what it returns keeps it so while it lives.
    std::function<std::shared_ptr<void>()> begin;
    const char* named;   // in the notice; nullptr: a damaged bank
    bool tryAgain;
};

// A bank moved away, or replaced by a copy (as a sync tool does), under the
// program's connections; the file moved away goes when the test is done.
std::shared_ptr<void> bankMovedAway(bool copyLeftInItsPlace)
{
    const QString moved = data::bankPath() + QStringLiteral(".moved");
    EXPECT_TRUE(QFile::rename(data::bankPath(), moved));
    if (copyLeftInItsPlace) {
        EXPECT_TRUE(QFile::copy(moved, data::bankPath()));
    }
    return std::shared_ptr<void>(nullptr, [moved](void*) { QFile::remove(moved); });
}

std::shared_ptr<void> bankChangedBy(const char* sql)
{
    testenv::rawExec(data::bankPath(), QString::fromLatin1(sql));
    return nullptr;
}

template <class Holder, class... Args>
std::function<std::shared_ptr<void>()> holding(Args... args)
{
    return [=] { return std::make_shared<Holder>(args...); };
}

using Disk = testenv::BankDisk::Trouble;
const Cause kCauses[] = {
    {"AnotherProgramsLock", holding<testenv::OtherProgram>(testenv::OtherProgram::Hold::Exclusive),
     "another program holds it locked", true},
    {"AFullDisk", holding<testenv::BankDisk>(Disk::Full), "the disk is full", true},
    {"AFailingDisk", holding<testenv::BankDisk>(Disk::Failing), "the disk could not be written", false},
    {"AFolderClosedToTheUser", holding<testenv::BankDisk>(Disk::FolderClosed),
     "this user has no permission to write it or its folder", false},
    {"Renamed", [] { return bankMovedAway(false); },
     "it was moved, renamed, deleted or replaced since it was opened", false},
    {"ReplacedByACopy", [] { return bankMovedAway(true); },
     "it was moved, renamed, deleted or replaced since it was opened", false},
    // A rule another program gave the bank: a cause the program has no words for.
    {"ARuleOfAnotherProgram",
     [] {
         QString rules;
         for (const char* table : {"Questions", "Mark", "Settings1", "Chapters"})
             rules += QStringLiteral("CREATE TRIGGER Refuse%1 BEFORE UPDATE ON %1 "
                                     "BEGIN SELECT RAISE(ABORT, 'changes are closed for the night'); END;")
                          .arg(QLatin1String(table));
         testenv::rawExec(data::bankPath(), rules);
         return std::shared_ptr<void>();
     },
     "could not be written (changes are closed for the night)", false},
    {"MarkTableDropped", [] { return bankChangedBy("DROP TABLE Mark"); }, nullptr, false},
    {"SnoopColumnDropped", [] { return bankChangedBy("ALTER TABLE Questions DROP COLUMN Snoop"); }, nullptr, false},
};

struct RefusalCase {
    const Cause* cause;
    WayOut way;
};
void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.cause->name << '_';
    PrintTo(c.way, os);
}

class RefusalTest : public Leaving {
protected:
    testenv::ShortLockWait shortWait;
    bool drillOpen() const
    {
        const frmMain* open = plat::ifOpen<frmMain>();
        return open && !open->closed();
    }
    std::string notices() const { return fakes.messages->notices.join('\n').toStdString(); }
    // The contents window shown, the fire chapter loaded from it, and a
    // choice graded, counted and marked in one step; the notices cleared.
    frmContents& oneAnswerStored()
    {
        frmContents& c = contents(kFire, "Bypass Answer Button");
        c.Show();
        c.cmdLoadChapter().Push();
        drill = plat::ifOpen<frmMain>();
        EXPECT_NE(drill, nullptr);
        if (!drill)
            return c;
        choose(wrongLetter());
        push("cmdNext");
        EXPECT_EQ(text("txtCount1"), "1");
        fakes.messages->shown.clear();
        fakes.messages->notices.clear();
        return c;
    }
    void leave(WayOut way, frmContents& c)
    {
        switch (way) {
        case WayOut::Exit: push("cmdExit"); break;
        case WayOut::FileExit: menu("FileExit"); break;
        case WayOut::QuitFromTheContents: c.menuItem(QStringLiteral("FileQuit")).Push(); break;
        }
        testenv::processEvents();
    }
};

class ARefusingBank : public RefusalTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ARefusingBank, IsToldOnceAndHoldsTheDrillOnlyWhereTryingAgainCanMendIt)
{
    const Cause& cause = *GetParam().cause;
    frmContents& c = oneAnswerStored();
    ASSERT_NE(drill, nullptr);

    const std::shared_ptr<void> refusing = cause.begin();
    choose(wrongLetter());
    testenv::processEvents();
    ASSERT_EQ(fakes.messages->notices.size(), 1) << notices();
    const QString told = fakes.messages->notices.front();
    if (cause.named) {
        EXPECT_TRUE(told.contains(QLatin1String(cause.named))) << told.toStdString();
        EXPECT_EQ(told.contains(QLatin1String("please try again")), cause.tryAgain) << told.toStdString();
        EXPECT_EQ(fakes.quit->quits, 0);
    } else {
        EXPECT_TRUE(told.contains(QLatin1String("is damaged"))) << told.toStdString();
        EXPECT_GE(fakes.quit->quits, 1);
    }
    EXPECT_EQ(text("txtCount1"), "1") << "the refused answer is not counted";
    fakes.messages->notices.clear();
    const int quitsBefore = fakes.quit->quits;

    leave(GetParam().way, c);

    if (cause.tryAgain) {
        ASSERT_EQ(fakes.messages->notices.size(), 1) << notices();
        EXPECT_TRUE(fakes.messages->notices.front().contains(QLatin1String("please try again"))) << notices();
        EXPECT_TRUE(drillOpen()) << "the session is kept for the way out to be tried again";
        EXPECT_EQ(fakes.quit->quits, 0);
        return;
    }
    if (cause.named) {
        ASSERT_EQ(fakes.messages->notices.size(), 1) << notices();
        const QString lost = fakes.messages->notices.front();
        EXPECT_TRUE(lost.contains(QLatin1String(cause.named))) << lost.toStdString();
        EXPECT_TRUE(lost.endsWith(QLatin1String("This session could not be kept."))) << lost.toStdString();
    } else {
        EXPECT_TRUE(fakes.messages->notices.isEmpty()) << "the damaged bank was told once: " << notices();
    }
    EXPECT_FALSE(drillOpen()) << "the drill window gives way";
    if (GetParam().way == WayOut::QuitFromTheContents) {
        EXPECT_EQ(fakes.quit->quits, quitsBefore + 1);
    } else {
        EXPECT_TRUE(c.isVisible());
        EXPECT_EQ(c.txtK().Text(), kFire) << "the contents window comes back on the chapter drilled";
    }
}

std::vector<RefusalCase> refusalCases()
{
    std::vector<RefusalCase> out;
    for (const Cause& cause : kCauses)
        for (const WayOut way : {WayOut::Exit, WayOut::FileExit, WayOut::QuitFromTheContents})
            out.push_back({&cause, way});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Causes, ARefusingBank, ::testing::ValuesIn(refusalCases()), testenv::CaseName());

// Another program takes away a table or column the session writes after
// the last answer was stored: the way out is the first to meet it, in a
// statement this connection prepared against the bank as it read it before.
// It is a damaged bank all the same: told once, and the program ends; the
// drill window gives way, and nothing asks to try again.
struct GoneAtTheWayOut {
    const char* name;
    const char* change;
    WayOut way;
};
void PrintTo(const GoneAtTheWayOut& c, std::ostream* os)
{
    *os << c.name << '_';
    PrintTo(c.way, os);
}

class ATableGoneAfterTheAnswer : public RefusalTest, public ::testing::WithParamInterface<GoneAtTheWayOut> {};

TEST_P(ATableGoneAfterTheAnswer, IsADamagedBankToldOnceAtTheWayOut)
{
    frmContents& c = oneAnswerStored();
    ASSERT_NE(drill, nullptr);
    testenv::rawExec(data::bankPath(), QString::fromLatin1(GetParam().change));
    leave(GetParam().way, c);

    ASSERT_EQ(fakes.messages->notices.size(), 1) << notices();
    const QString told = fakes.messages->notices.front();
    EXPECT_TRUE(told.contains(QLatin1String("is damaged and cannot be read (no such "))) << told.toStdString();
    EXPECT_GE(fakes.quit->quits, 1);
    EXPECT_EQ(fakes.quit->lastStatus, 1) << "the program ends on a failure";
    EXPECT_FALSE(drillOpen()) << "the drill window gives way";
}

const GoneAtTheWayOut kGoneAtTheWayOut[] = {
    {"MarkTableDropped", "DROP TABLE Mark", WayOut::Exit},
    {"MarkTableDropped", "DROP TABLE Mark", WayOut::FileExit},
    {"MarkTableDropped", "DROP TABLE Mark", WayOut::QuitFromTheContents},
    {"MarkColumnRenamed", "ALTER TABLE Mark RENAME COLUMN XX TO YY", WayOut::Exit},
    {"MarkColumnRenamed", "ALTER TABLE Mark RENAME COLUMN XX TO YY", WayOut::FileExit},
    {"MarkColumnRenamed", "ALTER TABLE Mark RENAME COLUMN XX TO YY", WayOut::QuitFromTheContents},
};

INSTANTIATE_TEST_SUITE_P(Gone, ATableGoneAfterTheAnswer, ::testing::ValuesIn(kGoneAtTheWayOut), testenv::CaseName());

} // namespace
