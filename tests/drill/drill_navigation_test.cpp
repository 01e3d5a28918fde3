// First, Back, Next and Last: the position, the question shown, the session
// mark of the position, the choice cleared and the attachment buttons.
#include "drill_fixture.h"

#include "appearance/PictureResources.h"

namespace {

using drilltest::DrillTest;
using drilltest::kFire;

class Navigation : public DrillTest {
protected:
    // Passes qnum as its decimal text, since the tests compare QNUM with digit strings such as
    // '1', and reads the question from the bank so the expectations follow the sample data rather
    // than literal wording.
    QString questionAt(const QString& chapter, int qnum)
    {
        return value("SELECT Question FROM Questions WHERE Chapter = ? AND QNUM = ?", {chapter, QString::number(qnum)});
    }
};

TEST_F(Navigation, TheFourButtonsMoveTheQuestionAndThePositionTogether)
{
    open(kFire);
    auto& bar = w().ctl<plat::ProgressBar>("ProgressBar1");
    struct Step { const char* button; int position; };
    // Traced from position 1: Next 2, Next 3, Back 2, Last 21 (the fire chapter's count), Back 20,
    // First 1, then Back at the first question stays at 1 without any message.
    for (const Step s : {Step{"cmdNext", 2}, Step{"cmdNext", 3}, Step{"cmdPrevious", 2}, Step{"cmdLast", 21},
                         Step{"cmdPrevious", 20}, Step{"cmdFirst", 1}, Step{"cmdPrevious", 1}}) {
        SCOPED_TRACE(s.button);
        push(s.button);
        EXPECT_EQ(position(), QString::number(s.position));
        EXPECT_EQ(text("txtQNUM"), QString::number(s.position));
        EXPECT_EQ(text("txtQuestion"), questionAt(kFire, s.position));
        // txtKey shows the Mark cursor's key, which must equal the position after every move or a
        // later choice would mark the wrong row.
        EXPECT_EQ(text("txtKey"), QString::number(s.position)) << "the session-mark cursor keeps in step";
        EXPECT_EQ(bar.Value(), s.position);
    }
    // Only Next at the end speaks; the other buttons at their limits move nowhere silently.
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

TEST_F(Navigation, NextAtTheLastQuestionSaysSoAndStays)
{
    // The score box starts hidden in this mode, and the assertion below makes sure of it, so the
    // later check proves that reaching past the end reveals the score and hides Cheat.
    open(kFire, "Don't Tell Me How I'm Doing");
    push("cmdLast");
    ASSERT_FALSE(shown("grp1"));
    push("cmdNext");
    EXPECT_EQ(fakes.messages->notices, QStringList{"This is the last question."});
    EXPECT_EQ(position(), "21");
    EXPECT_EQ(text("txtQNUM"), "21");
    EXPECT_TRUE(shown("grp1"));
    EXPECT_FALSE(shown("cmdCheat"));
}

TEST_F(Navigation, AMarkedPositionShowsItsMarkWhenTheUserComesBack)
{
    open(kFire, "Bypass Answer Button");
    // In Bypass mode a choice is recorded at once, so the mark appears without pushing Answer.
    choose(rightLetter());
    EXPECT_EQ(text("lblX"), "X");
    push("cmdNext");
    EXPECT_EQ(text("lblX"), "");
    push("cmdPrevious");
    EXPECT_EQ(text("lblX"), "X");
    // A second choice at a position already marked in this session counts neither as correct nor
    // as incorrect, and adds no second mark.
    choose(wrongLetter());
    EXPECT_EQ(text("txtIncorrect"), "0") << "answered already in this session";
    EXPECT_EQ(text("txtCount1"), "1");
    EXPECT_EQ(markedCount(), 1);
}

TEST_F(Navigation, EveryMoveClearsTheChoiceOfTheQuestionLeft)
{
    open(kFire, "Bypass Answer Button");
    for (const char* button : {"cmdFirst", "cmdPrevious", "cmdLast", "cmdNext"}) {
        SCOPED_TRACE(button);
        // Each round goes back to question 1 and on to 2, so every button, First and Back
        // included, leaves a question that holds a choice.
        push("cmdFirst");
        push("cmdNext");
        // A mouse-down on the caption chooses option A as a click on it would, which shows the
        // verdict.
        w().ctl<plat::Label>("lblA").mouseDown(1, 1);
        ASSERT_TRUE(shown("txtSA"));
        push(button);
        if (QString(button) == "cmdNext") {
            // Next clears once the handler that moved on has returned.
            auto& later = w().ctl<plat::Timer>("Timer4");
            // Nothing runs the event loop here, so the test checks that Timer4 is armed and fires
            // it by hand.
            EXPECT_EQ(later.Mode(), 1);
            later.fire();
        }
        for (const char* o : {"optA", "optB", "optC", "optD"})
            EXPECT_FALSE(w().ctl<plat::RadioButton>(o).Value()) << o;
        EXPECT_FALSE(shown("txtAnswer"));
        EXPECT_FALSE(shown("txtSA"));
        // The picture radio of option A must be back to its off image, not only the hidden radio
        // button cleared.
        EXPECT_EQ(w().ctl<plat::Canvas>("radA").Backdrop(), x_radOff());
    }
}

TEST_F(Navigation, TurboKeepsTheVerdictBesideTheNextQuestion)
{
    // Turbo moves on after the choice: the next question shows with its options cleared, yet the
    // verdict of the question just answered stays until another move.
    open(kFire, "Turbo-Answer");
    choose(wrongLetter());
    EXPECT_EQ(position(), "2");
    EXPECT_TRUE(shown("txtSA"));
    EXPECT_EQ(text("txtSA"), "Incorrect");
    EXPECT_FALSE(shown("txtAnswer"));
    for (const char* o : {"optA", "optB", "optC", "optD"})
        EXPECT_FALSE(w().ctl<plat::RadioButton>(o).Value()) << o;
    // Any other move hides it.
    push("cmdPrevious");
    EXPECT_FALSE(shown("txtSA"));
}

TEST_F(Navigation, AttachmentButtonsFollowTheQuestion)
{
    // Question 2 has all three attachments; question 3's empty Teach must hide the Teach button
    // just as a missing picture or video hides theirs.
    exec("UPDATE Questions SET Picture = 'p.jpg', Video = 'v.mp4', Teach = 'Remember the tetrahedron.' "
         "WHERE Chapter = ? AND QNUM = '2'", {kFire});
    exec("UPDATE Questions SET Teach = '' WHERE Chapter = ? AND QNUM = '3'", {kFire});
    open(kFire);
    push("cmdNext");
    EXPECT_TRUE(shown("cmdPicture"));
    EXPECT_TRUE(shown("cmdVideo"));
    EXPECT_TRUE(shown("cmdTeach2"));
    // The picture is opened so that the next move can be seen closing it.
    push("cmdPicture");
    EXPECT_TRUE(shown("Canvas4"));
    push("cmdNext");
    EXPECT_FALSE(shown("cmdPicture"));
    EXPECT_FALSE(shown("cmdVideo"));
    EXPECT_FALSE(shown("cmdTeach2"));
    EXPECT_FALSE(shown("Canvas4"));
    EXPECT_FALSE(shown("mov1"));
}

TEST_F(Navigation, MovingAwayFromAVideoLeavesTheFocusOnNext)
{
    exec("UPDATE Questions SET Video = 'v.mp4' WHERE Chapter = ? AND QNUM = '1'", {kFire});
    open(kFire);
    ASSERT_TRUE(shown("cmdVideo"));
    push("cmdNext");
    EXPECT_EQ(w().focusWidget(), w().findControl("cmdNext")->widget());
}

// Last brings the session-mark cursor to the last position for every key,
// the whole bank included, so the last question's mark is its own.
TEST_F(Navigation, LastKeepsTheMarksInStepOnTheWholeBank)
{
    // The whole bank, not one chapter, so the cursor has to walk the full Mark table.
    open("All", "Bypass Answer Button");
    const QString count = text("txtCount");
    push("cmdNext");
    push("cmdNext");
    push("cmdLast");
    // txtCount was read before moving, and the last position equals the count.
    EXPECT_EQ(position(), count);
    EXPECT_EQ(text("txtKey"), count);
    choose(rightLetter());
    EXPECT_EQ(mark(count.toInt()), "X");
    // Positions passed over by Next stay unmarked; only the answered last position has its X.
    EXPECT_EQ(mark(3), "");
    EXPECT_EQ(text("lblX"), "X");
    push("cmdPrevious");
    EXPECT_EQ(text("txtKey"), QString::number(count.toInt() - 1));
}

// After a narrower set replaced the drill set the cursor may stand beyond
// its end; Last still finds the last position's row.
TEST_F(Navigation, LastFindsTheLastPositionFromAnyCursor)
{
    open(kFire);
    // Sixty steps drive the Mark cursor far past the chapter's 21 rows before Last is pushed.
    for (int i = 0; i < 60; ++i)
        w().wq->MoveNext();
    push("cmdLast");
    EXPECT_EQ(text("txtKey"), "21");
    EXPECT_EQ(w().wq->Field("ID"), "21");

    // A Mark table that ends before the count: the walk stops on its last row.
    exec("DELETE FROM Mark WHERE CAST(ID AS INTEGER) > 10");
    w().wq = testenv::openBank()->SQLSelect("select ID, Key, XX from Mark").set();
    push("cmdLast");
    EXPECT_EQ(text("txtKey"), "10");
}

TEST_F(Navigation, ConfirmingTwiceAtOnePositionLeavesOneMark)
{
    open(kFire);
    push("cmdNext");
    push("cmdAnswer2");
    // A second Answer at the same position leaves one mark and keeps the cursor on that position's
    // row.
    push("cmdAnswer2");
    EXPECT_EQ(markedCount(), 1);
    EXPECT_EQ(mark(2), "X");
    EXPECT_EQ(w().wq->Field("ID"), "2");
    EXPECT_EQ(text("txtIDKey"), "2");
}

TEST_F(Navigation, ShowOnlyCorrectAnswerShowsOneOptionAfterEachMove)
{
    open(kFire, "Show Only Correct Answer");
    for (int i = 0; i < 3; ++i) {
        const QString right = rightLetter();
        int visible = 0;
        for (const char* o : {"txtA", "txtB", "txtC", "txtD"})
            visible += shown(o) ? 1 : 0;
        // When D is right and reads "All the above." or "All of the above", all four options stay
        // in view, so the one-option check is skipped for that question.
        if (!(right == "D" && (text("txtD") == "All the above." || text("txtD") == "All of the above"))) {
            EXPECT_EQ(visible, 1);
            EXPECT_TRUE(shown(("txt" + right).toLatin1().constData()));
        }
        push("cmdNext");
    }
}

} // namespace
