// Choosing an option: the verdict, the session figures, the question's
// memory flags and chosen letter in the bank, and the confirmation that
// follows in each answer mode.
#include "drill_fixture.h"

#include "appearance/PictureResources.h"

namespace {

using drilltest::DrillTest;
using drilltest::kFire;

// Each Case is one row of the table below. The figure fields give how much each figure rises, and
// the rest give what is shown afterwards.
struct Case {
    const char* mode;
    bool right;
    bool marked;        // the position was confirmed earlier in the session
    int correct, incorrect, count;   // how much each figure rises
    // The text expected in txtScore after the choice.
    const char* score;
    int position;       // where the drill stands afterwards
    // Whether txtAnswer and txtSA are visible after the choice.
    bool letterShown, verdictShown;
};

// Lets gtest print a failing case as its mode, right or wrong, and marked.
std::ostream& operator<<(std::ostream& os, const Case& c)
{
    return os << c.mode << (c.right ? " right" : " wrong") << (c.marked ? " marked" : "");
}

class Grading : public DrillTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Grading, FiguresFlagsAndConfirmation)
{
    // The table gives the expected rises, so the test reads baselines rather than fixed totals.
    const Case c = GetParam();
    // The question's memories already hold a wrong answer from long ago.
    exec("UPDATE Questions SET X = 'X', Elephant = 'X', E = 'X' WHERE Chapter = ? AND QNUM = '1'", {kFire});
    open(kFire, c.mode);
    const QString call = text("txtCall");
    const QString letter = c.right ? rightLetter() : wrongLetter();
    // For a marked case, the right letter is chosen and confirmed first. In Use Answer Button mode
    // that takes cmdAnswer2, while the other modes confirm on choosing. cmdFirst then returns to
    // question 1, since Turbo-Answer and the Don't-Tell mode move on to 2.
    if (c.marked) {
        choose(rightLetter());
        if (QString(c.mode) == "Use Answer Button")
            push("cmdAnswer2");
        push("cmdFirst");
        testenv::processEvents();
        // This checks that position 1 already holds its mark before the choice under test.
        ASSERT_EQ(mark(1), "X");
    }
    // The baselines are read after the earlier answer, so the rises below are those of this choice
    // alone.
    const int correct = text("txtCorrect").toInt();
    const int incorrect = text("txtIncorrect").toInt();
    const int count = text("txtCount1").toInt();

    choose(letter);

    // A position confirmed earlier adds nothing again, so every marked case expects 0, 0, 0. In
    // Use Answer Button mode the count stays flat, because it rises only on confirmation.
    EXPECT_EQ(text("txtCorrect").toInt() - correct, c.correct);
    EXPECT_EQ(text("txtIncorrect").toInt() - incorrect, c.incorrect);
    EXPECT_EQ(text("txtCount1").toInt() - count, c.count);
    // The score changes only with a confirmation. In Use Answer Button mode an unmarked choice
    // leaves it at "0". In a marked case it stays at the "100" of the right answer confirmed
    // first.
    EXPECT_EQ(text("txtScore"), c.score);
    EXPECT_EQ(text("txtSA"), c.right ? "Correct" : "Incorrect");
    // Turbo-Answer and the Don't-Tell mode move to position 2. The other modes stay on 1.
    EXPECT_EQ(position(), QString::number(c.position));
    EXPECT_EQ(shown("txtAnswer"), c.letterShown);
    EXPECT_EQ(shown("txtSA"), c.verdictShown);
    // Every mode but Use Answer Button confirms on choosing. So Mark row 1 holds X if it was
    // confirmed now or marked earlier.
    const bool confirmed = QString(c.mode) != "Use Answer Button";
    EXPECT_EQ(mark(1), confirmed || c.marked ? "X" : "");

    // Written to the question's row and committed: a fresh connection sees it.
    EXPECT_EQ(column("X", call), c.right ? "" : "X");
    EXPECT_EQ(column("Elephant", call), "X") << "a right answer leaves the Elephant memory";
    EXPECT_EQ(column("E", call), "X");
    EXPECT_EQ(column("Snoop", call), letter);
    EXPECT_EQ(column("Remember", call), "X");
    // The question's fields are checked only while the drill still stands on question 1. At 2 they
    // show the next question.
    if (c.position == 1) {
        EXPECT_EQ(text("txtX"), c.right ? "" : "X");
        EXPECT_EQ(text("txtSnoop"), letter);
        EXPECT_EQ(text("txtRemember"), "X");
    }
}

// These are the stored answer-mode strings, passed to open() and written to Settings1.
const char* const kUse = "Use Answer Button";
const char* const kBypass = "Bypass Answer Button";
const char* const kTurbo = "Turbo-Answer";
const char* const kDontTell = "Don't Tell Me How I'm Doing";
const char* const kShowOnly = "Show Only Correct Answer";

// There are twenty cases: five modes, each right or wrong, each marked or not.
INSTANTIATE_TEST_SUITE_P(
    ModesAnswersMarks, Grading,
    ::testing::Values(
        // mode, right, marked:   +correct +incorrect +count  score  position  letter verdict shown
        Case{kUse, true, false, 1, 0, 0, "0", 1, false, false},
        Case{kUse, false, false, 0, 1, 0, "0", 1, false, false},
        Case{kUse, true, true, 0, 0, 0, "100", 1, false, false},
        Case{kUse, false, true, 0, 0, 0, "100", 1, false, false},
        Case{kBypass, true, false, 1, 0, 1, "100", 1, true, true},
        Case{kBypass, false, false, 0, 1, 1, "0", 1, true, true},
        Case{kBypass, true, true, 0, 0, 0, "100", 1, true, true},
        Case{kBypass, false, true, 0, 0, 0, "100", 1, true, true},
        Case{kTurbo, true, false, 1, 0, 1, "100", 2, false, true},
        Case{kTurbo, false, false, 0, 1, 1, "0", 2, false, true},
        Case{kTurbo, true, true, 0, 0, 0, "100", 2, false, true},
        Case{kTurbo, false, true, 0, 0, 0, "100", 2, false, true},
        Case{kDontTell, true, false, 1, 0, 1, "100", 2, false, false},
        Case{kDontTell, false, false, 0, 1, 1, "0", 2, false, false},
        Case{kDontTell, true, true, 0, 0, 0, "100", 2, false, false},
        Case{kDontTell, false, true, 0, 0, 0, "100", 2, false, false},
        Case{kShowOnly, true, false, 1, 0, 1, "100", 1, false, false},
        Case{kShowOnly, false, false, 0, 1, 1, "0", 1, false, false},
        Case{kShowOnly, true, true, 0, 0, 0, "100", 1, false, false},
        Case{kShowOnly, false, true, 0, 0, 0, "100", 1, false, false}),
    [](const auto& info) {
        std::string name = std::string(info.param.mode) + (info.param.right ? "_right" : "_wrong")
                         + (info.param.marked ? "_marked" : "");
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

class Choosing : public DrillTest {};

// Each choice is graded when it is made, so the wrong then the right choice give +1 incorrect and
// +1 correct. The single cmdAnswer2 gives count 1 and score 50, which is 1 right of 2 graded. The
// wrong choice writes Elephant and the right one leaves it, while X is cleared and Snoop holds the
// last letter.
TEST_F(Choosing, ChangingTheChoiceBeforeAnswerCountsBoth)
{
    open(kFire, kUse);
    const QString right = rightLetter();
    choose(wrongLetter());
    choose(right);
    push("cmdAnswer2");
    EXPECT_EQ(text("txtIncorrect"), "1");
    EXPECT_EQ(text("txtCorrect"), "1");
    EXPECT_EQ(text("txtCount1"), "1");
    EXPECT_EQ(text("txtScore"), "50");
    EXPECT_EQ(column("X"), "");
    EXPECT_EQ(column("Elephant"), "X");
    EXPECT_EQ(column("Snoop"), right);
    EXPECT_EQ(text("txtSA"), "Correct");
    EXPECT_TRUE(shown("txtAnswer"));
    EXPECT_TRUE(shown("txtSA"));
}

TEST_F(Choosing, TheCorrectLetterIsReadWithoutRegardToCase)
{
    // A lowercase letter is stored, and choosing "B" must still grade Correct.
    exec("UPDATE Questions SET Answer = 'b' WHERE Chapter = ? AND QNUM = '1'", {kFire});
    open(kFire, kBypass);
    choose("B");
    EXPECT_EQ(text("txtSA"), "Correct");
    EXPECT_EQ(text("txtCorrect"), "1");
}

TEST_F(Choosing, AnUnknownCorrectLetterGradesEveryOptionWrong)
{
    // With no letter stored, no option matches. A is graded Incorrect and writes Elephant as any
    // wrong answer does.
    exec("UPDATE Questions SET Answer = '' WHERE Chapter = ? AND QNUM = '1'", {kFire});
    open(kFire, kBypass);
    choose("A");
    EXPECT_EQ(text("txtSA"), "Incorrect");
    EXPECT_EQ(column("Elephant"), "X");
}

TEST_F(Choosing, TheLetterAChoosesItsRowAndLightsItsPicture)
{
    open(kFire, kBypass);
    // The click returns false. It sets optA, draws radA lit and the other three dark, and stores A
    // as the chosen letter.
    EXPECT_FALSE(w().ctl<plat::Label>("lblA").mouseDown(3, 3));
    EXPECT_TRUE(w().ctl<plat::RadioButton>("optA").Value());
    EXPECT_EQ(w().ctl<plat::Canvas>("radA").Backdrop(), x_radOn());
    for (const char* dark : {"radB", "radC", "radD"})
        EXPECT_EQ(w().ctl<plat::Canvas>(dark).Backdrop(), x_radOff()) << dark;
    EXPECT_EQ(column("Snoop"), "A");

    // Again on the chosen row: the pictures are drawn, nothing is graded.
    const QString count = text("txtCount1");
    w().ctl<plat::Label>("lblA").mouseDown(3, 3);
    EXPECT_EQ(text("txtCount1"), count);
}

TEST_F(Choosing, APictureButtonChoosesItsRowAMomentLater)
{
    open(kFire, kBypass);
    // The click lights radC at once, but optC is set only when Timer3 fires. The test checks the
    // timer's mode and fires it by hand.
    EXPECT_FALSE(w().ctl<plat::Canvas>("radC").mouseDown(2, 2));
    EXPECT_EQ(w().ctl<plat::Canvas>("radC").Backdrop(), x_radOn());
    EXPECT_FALSE(w().ctl<plat::RadioButton>("optC").Value()) << "graded by the timer, not the click";
    auto& later = w().ctl<plat::Timer>("Timer3");
    ASSERT_EQ(later.Mode(), 1);
    later.fire();
    EXPECT_TRUE(w().ctl<plat::RadioButton>("optC").Value());
    EXPECT_EQ(column("Snoop"), "C");
    EXPECT_EQ(text("txtCount1"), "1");
}

// No question shown (a chapter without questions): choosing, confirming and
// marking leave every figure and every row alone.
TEST_F(Choosing, NothingIsGradedConfirmedOrMarkedWithoutAQuestion)
{
    // A chapter row with no questions and no high score.
    exec("INSERT INTO Chapters (Chapter, Line) VALUES ('Rope Rescue', '')");
    open("Rope Rescue", kUse);
    // A reply is queued on the fake message box before Timer8 is fired by hand.
    fakes.messages->answers = {6};
    w().ctl<plat::Timer>("Timer8").fire();
    // A snapshot of four memory columns over every question, compared again after all the choices.
    const QString before = value("SELECT group_concat(X || Elephant || Snoop || Remember, '') FROM Questions");
    for (const char* letter : {"A", "B", "C", "D"}) {
        choose(letter);
        push("cmdAnswer2");
    }
    for (const char* f : {"txtCorrect", "txtIncorrect", "txtCount1", "txtScore"})
        EXPECT_EQ(text(f), "0") << f;
    EXPECT_EQ(text("txtSA"), "");
    EXPECT_EQ(text("lblX"), "");
    EXPECT_EQ(markedCount(), 0);
    EXPECT_EQ(value("SELECT group_concat(X || Elephant || Snoop || Remember, '') FROM Questions"), before);

    // A session-mark cursor past its last row marks nothing either.
    w().wq->MoveLast();
    w().wq->MoveNext();
    w().UpDateMark();
    EXPECT_EQ(text("lblX"), "");
    EXPECT_EQ(markedCount(), 0);
}

} // namespace
