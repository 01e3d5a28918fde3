// The session score: the share of right answers among the graded ones, as a
// whole number, recomputed when an unmarked position is confirmed.
#include "drill_fixture.h"

namespace {

using drilltest::DrillTest;
using drilltest::kFire;

struct ScoreCase {
    const char* correct;   // the figures the session has reached
    const char* incorrect;
    const char* score;     // after one more confirmation
};
void PrintTo(const ScoreCase& c, std::ostream* os)
{
    *os << "right " << (*c.correct ? c.correct : "blank") << " wrong " << (*c.incorrect ? c.incorrect : "blank");
}

class Score : public DrillTest, public ::testing::WithParamInterface<ScoreCase> {};

// The figures stand as a session left them; Answer is pressed with nothing
// chosen, which confirms the position without grading it.
TEST_P(Score, IsTheShareOfRightAnswers)
{
    const ScoreCase c = GetParam();
    open(kFire);
    setText("txtCorrect", c.correct);
    setText("txtIncorrect", c.incorrect);
    push("cmdAnswer2");
    EXPECT_EQ(text("txtScore"), c.score);
    EXPECT_EQ(text("txtCount1"), "1");
    EXPECT_EQ(text("txtCorrect"), c.correct);
    EXPECT_EQ(text("txtIncorrect"), c.incorrect);
}

INSTANTIATE_TEST_SUITE_P(Figures, Score,
                         ::testing::Values(ScoreCase{"3", "1", "75"}, ScoreCase{"1", "0", "100"},
                                           ScoreCase{"0", "2", "0"}, ScoreCase{"2", "1", "67"},
                                           ScoreCase{"1", "2", "33"},
                                           // 100 / 97 * 97 is a hair under 100: the nearest whole number.
                                           ScoreCase{"97", "0", "100"}, ScoreCase{"", "4", "0"},
                                           ScoreCase{"5", "", "100"}),
                         testenv::CaseName());

class ScoreBox : public DrillTest {};

// Answer pressed before anything was graded: nothing to share out, so the
// score keeps its "0" rather than a value of a division by zero.
TEST_F(ScoreBox, WithNoGradedAnswerTheScoreStaysAsItIs)
{
    open(kFire);
    push("cmdAnswer2");
    EXPECT_EQ(text("txtScore"), "0");
    EXPECT_EQ(text("txtCount1"), "1");
    EXPECT_EQ(mark(1), "X");
    EXPECT_TRUE(shown("txtAnswer"));

    // The position is now marked: a choice there is graded but not counted.
    choose(rightLetter());
    EXPECT_EQ(text("txtCorrect"), "0");
    EXPECT_EQ(text("txtSA"), "Correct");

    push("cmdExit");
    EXPECT_EQ(setting("Score"), "0");
}

TEST_F(ScoreBox, ASecondConfirmationAtOnePositionChangesNoFigure)
{
    open(kFire);
    choose(wrongLetter());
    push("cmdAnswer2");
    push("cmdAnswer2");
    EXPECT_EQ(text("txtCount1"), "1");
    EXPECT_EQ(text("txtIncorrect"), "1");
    EXPECT_EQ(text("txtScore"), "0");
    EXPECT_EQ(markedCount(), 1);
}

TEST_F(ScoreBox, ASessionOfSeveralAnswers)
{
    open(kFire, "Turbo-Answer");
    for (int i = 0; i < 4; ++i)
        choose(i == 2 ? wrongLetter() : rightLetter());
    EXPECT_EQ(position(), "5");
    EXPECT_EQ(text("txtCorrect"), "3");
    EXPECT_EQ(text("txtIncorrect"), "1");
    EXPECT_EQ(text("txtCount1"), "4");
    EXPECT_EQ(text("txtScore"), "75");
    EXPECT_EQ(markedCount(), 4);
}

} // namespace
