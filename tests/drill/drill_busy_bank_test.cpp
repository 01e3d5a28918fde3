// The drill when another program holds the bank or the disk is full: every
// refused step is one notice, the window goes on as it was, nothing of the
// step is stored, counted or shown, and the same step succeeds once the bank
// is free. The bank is read back through the test's own connection.
#include "editing_fixture.h"

namespace {

using testenv::OtherProgram;
using Hold = OtherProgram::Hold;
using drilltest::kFire;

class BusyBankTest : public editingtest::EditingTest {
protected:
    testenv::ShortLockWait shortWait;
    // The memory-box fields of the question shown, and the same columns of its row in the bank.
    QString shownMarkers() const
    {
        return text("txtX") + '|' + text("txtElephant") + '|' + text("txtE") + '|' + text("txtSnoop") + '|'
             + text("txtRemember");
    }
    QString storedMarkers(const QString& call)
    {
        return value("SELECT IFNULL(X, '') || '|' || IFNULL(Elephant, '') || '|' || IFNULL(E, '') || '|' || "
                     "IFNULL(Snoop, '') || '|' || IFNULL(Remember, '') FROM Questions WHERE Call = ?",
                     {call});
    }
    // The one notice of a refused step, naming its cause.
    void expectOneNotice(const char* cause)
    {
        ASSERT_EQ(fakes.messages->shown.size(), 1) << fakes.messages->shown.join('\n').toStdString();
        EXPECT_TRUE(fakes.messages->shown.front().contains(QLatin1String(cause)))
            << fakes.messages->shown.front().toStdString();
        EXPECT_EQ(fakes.quit->quits, 0);
        fakes.messages->shown.clear();
        fakes.messages->notices.clear();
    }
    bool drillOpen() const
    {
        const frmMain* open = plat::ifOpen<frmMain>();
        return open && !open->closed();
    }
    // Runs `step` while the bank refuses it: held by another program, or,
    // with `fullAt`, the disk full at the first write to that table.
    void refused(const char* fullAt, const std::function<void()>& step)
    {
        if (fullAt) {
            testenv::diskFullAt(w().QZ7CD, {QString::fromLatin1(fullAt)});
            step();
            return;
        }
        OtherProgram other(Hold::Exclusive);
        step();
    }
    void freed(const char* fullAt)
    {
        if (fullAt)
            testenv::diskFree(w().QZ7CD);
    }
};

// A refused step's cause: another program holding the bank, or (`fullAt`)
// a full disk at the first write to that table.
struct Refusal {
    const char* name;
    const char* fullAt;
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

// Grading whose commit is refused (another program in the middle of a read
// lets the answer be written but not stored): the same question stays, with
// its stored markers, on screen and after moving away and back; nothing is
// counted, so choosing again grades and counts it.
class RefusedGrade : public BusyBankTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedGrade, KeepsTheQuestionAsStoredAndGradesItAgain)
{
    open(kFire, GetParam());
    const QString call = text("txtCall");
    const QString stored = storedMarkers(call);
    ASSERT_EQ(shownMarkers(), stored);
    fakes.messages->shown.clear();

    const QString wrong = wrongLetter();
    {
        OtherProgram reader(Hold::Reading);
        choose(wrong);
    }
    expectOneNotice("could not be written: another program holds it locked");
    EXPECT_EQ(position(), "1") << "the drill does not move on";
    EXPECT_EQ(text("txtCall"), call);
    EXPECT_EQ(shownMarkers(), stored);
    EXPECT_EQ(storedMarkers(call), stored);
    for (const char* figure : {"txtCorrect", "txtIncorrect", "txtCount1", "lblX"})
        EXPECT_EQ(text(figure), QLatin1String(figure) == QLatin1String("lblX") ? "" : "0") << figure;
    EXPECT_EQ(markedCount(), 0);

    push("cmdNext");
    push("cmdPrevious");
    EXPECT_EQ(text("txtCall"), call);
    EXPECT_EQ(shownMarkers(), stored) << "moving away and back shows the stored markers";
    EXPECT_EQ(text("lblX"), "") << "the position is not marked as answered";

    choose(wrong);
    if (QString(GetParam()) == "Use Answer Button")
        push("cmdAnswer2");
    EXPECT_TRUE(fakes.messages->notices.filter("could not be written").isEmpty());
    EXPECT_EQ(text("txtIncorrect"), "1");
    EXPECT_EQ(text("txtCount1"), "1");
    EXPECT_EQ(storedMarkers(call), QStringLiteral("X|X|X|%1|X").arg(wrong));
    EXPECT_EQ(mark(1), "X");
}

INSTANTIATE_TEST_SUITE_P(Modes, RefusedGrade,
                         ::testing::Values("Use Answer Button", "Bypass Answer Button", "Turbo-Answer",
                                           "Don't Tell Me How I'm Doing", "Show Only Correct Answer"),
                         testenv::CaseName());

// The Answer button pressed after a choice, refused: neither the letter nor
// the verdict shows, nothing is counted or marked.
class RefusedAnswerPress : public BusyBankTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedAnswerPress, ShowsNothingOfTheAnswer)
{
    open(kFire);
    choose(wrongLetter());
    ASSERT_FALSE(shown("txtAnswer"));
    ASSERT_FALSE(shown("txtSA"));
    fakes.messages->shown.clear();

    refused(GetParam().fullAt, [&] { push("cmdAnswer2"); });
    expectOneNotice("could not be written");
    EXPECT_FALSE(shown("txtAnswer"));
    EXPECT_FALSE(shown("txtSA"));
    EXPECT_EQ(text("txtCount1"), "0");
    EXPECT_EQ(text("lblX"), "");
    EXPECT_EQ(markedCount(), 0);

    freed(GetParam().fullAt);
    push("cmdAnswer2");
    EXPECT_TRUE(shown("txtAnswer"));
    EXPECT_TRUE(shown("txtSA"));
    EXPECT_EQ(text("txtCount1"), "1");
    EXPECT_EQ(mark(1), "X");
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedAnswerPress,
                         ::testing::Values(Refusal{"Locked", nullptr}, Refusal{"DiskFull", "Mark"}),
                         testenv::CaseName());

// Update of an edited question, refused: the typed text stays in its field
// and Update can be pressed again, which stores it once the bank is free.
class RefusedUpdate : public BusyBankTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedUpdate, KeepsTheTypedChange)
{
    openOn(kFire);
    const qint64 id = shownId();
    const QString before = columnOf(id, "Question");
    unlock();
    const QString typed = QStringLiteral("A new question text ") + QString(3000, QLatin1Char('x'));
    paste("txtQuestion", typed);
    ASSERT_TRUE(enabled("cmdSave2"));
    fakes.messages->shown.clear();

    refused(GetParam().fullAt, [&] { push("cmdSave2"); });
    expectOneNotice("could not be written");
    EXPECT_EQ(text("txtQuestion"), typed);
    EXPECT_TRUE(enabled("cmdSave2"));
    EXPECT_EQ(columnOf(id, "Question"), before);

    freed(GetParam().fullAt);
    push("cmdSave2");
    EXPECT_TRUE(fakes.messages->shown.isEmpty()) << fakes.messages->shown.join('\n').toStdString();
    EXPECT_EQ(columnOf(id, "Question"), typed);
    EXPECT_EQ(text("txtQuestion"), typed);
    EXPECT_FALSE(enabled("cmdSave2"));
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedUpdate,
                         ::testing::Values(Refusal{"Locked", nullptr}, Refusal{"DiskFull", "Questions"}),
                         testenv::CaseName());

// Leaving the drill, refused: the window stays with its session, nothing of
// the leaving is stored (marks, last session, high score are one step), and
// Exit tried again once the bank is free stores all of it.
class RefusedLeaving : public BusyBankTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedLeaving, KeepsTheWindowAndStoresNothing)
{
    exec("UPDATE Chapters SET Line = '50' WHERE Chapter = ?", {kFire});
    openOn(kFire);
    for (int i = 0; i < 3; ++i) {
        choose(rightLetter());
        push("cmdAnswer2");
        push("cmdNext");
    }
    ASSERT_EQ(text("txtScore"), "100");
    const QString lastSession = value("SELECT Correct || '|' || Count || '|' || Score || '|' || Chapter FROM Settings1");
    fakes.messages->shown.clear();

    refused(GetParam().fullAt, [&] { push("cmdExit"); });
    expectOneNotice("could not be written");
    ASSERT_TRUE(drillOpen());
    EXPECT_EQ(markedCount(), 3);
    EXPECT_EQ(value("SELECT Correct || '|' || Count || '|' || Score || '|' || Chapter FROM Settings1"), lastSession);
    EXPECT_EQ(value("SELECT Line FROM Chapters WHERE Chapter = ?", {kFire}), "50");
    EXPECT_EQ(text("txtCorrect"), "3");

    freed(GetParam().fullAt);
    push("cmdExit");
    EXPECT_TRUE(fakes.messages->shown.isEmpty()) << fakes.messages->shown.join('\n').toStdString();
    EXPECT_FALSE(drillOpen());
    EXPECT_EQ(markedCount(), 0);
    EXPECT_EQ(value("SELECT Correct || '|' || Count || '|' || Score || '|' || Chapter FROM Settings1"),
              QStringLiteral("3|3|100|") + kFire);
    EXPECT_EQ(value("SELECT Line FROM Chapters WHERE Chapter = ?", {kFire}), "100");
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedLeaving,
                         ::testing::Values(Refusal{"Locked", nullptr}, Refusal{"DiskFullAtTheMarks", "Mark"},
                                           Refusal{"DiskFullAtTheLastSession", "Settings1"},
                                           Refusal{"DiskFullAtTheHighScore", "Chapters"}),
                         testenv::CaseName());

// A move over the whole bank to a question not read yet, refused: said, the
// drill stays on the question it showed (which is graded as it is stored),
// and the same move shows the question once the bank is free.
enum class Move { Last, NextPastTheRowsRead };
void PrintTo(Move m, std::ostream* os) { *os << (m == Move::Last ? "Last" : "NextPastTheRowsRead"); }
class RefusedMove : public BusyBankTest, public ::testing::WithParamInterface<Move> {};

TEST_P(RefusedMove, StaysOnTheQuestionShown)
{
    open(QStringLiteral("All"));
    const auto move = [&] {
        if (GetParam() == Move::Last)
            push("cmdLast");
        else
            next(1);
    };
    if (GetParam() == Move::NextPastTheRowsRead)
        next(63);
    const QString from = position();
    const QString call = text("txtCall");
    const QString question = text("txtQuestion");
    fakes.messages->shown.clear();
    {
        OtherProgram other(Hold::Exclusive);
        move();
    }
    testenv::processEvents();   // the user's next step comes later
    expectOneNotice("could not be read: another program holds it locked");
    EXPECT_EQ(position(), from);
    EXPECT_EQ(text("txtCall"), call);
    ASSERT_EQ(text("txtQuestion"), question);

    // The question shown is graded against itself.
    choose(rightLetter());
    push("cmdAnswer2");
    EXPECT_EQ(text("txtSA"), "Correct");
    EXPECT_EQ(column("X", call), "");

    move();
    const QString shownCall = text("txtCall");
    EXPECT_NE(shownCall, call);
    EXPECT_EQ(text("txtQuestion"), value("SELECT Question FROM Questions WHERE Call = ?", {shownCall}));
    EXPECT_EQ(text("txtAnswer"), column("Answer", shownCall));
    choose(rightLetter());
    push("cmdAnswer2");
    EXPECT_EQ(text("txtSA"), "Correct");
    EXPECT_EQ(column("X", shownCall), "");
    EXPECT_EQ(column("Snoop", shownCall), column("Answer", shownCall));
    EXPECT_TRUE(fakes.messages->shown.isEmpty()) << fakes.messages->shown.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Moves, RefusedMove, ::testing::Values(Move::Last, Move::NextPastTheRowsRead),
                         testenv::CaseName());

} // namespace
