// The answer modes: the window each leaves on opening and on choosing it in
// the Options menu, the mode stored for the next opening, the options shown
// in "Show Only Correct Answer", and Cheat.
#include "drill_fixture.h"

namespace {

using drilltest::DrillTest;
using drilltest::kFire;

struct ModeState {
    const char* mode;
    const char* item;     // its Options item
    bool use, bypass, turbo, dontTell;
    bool answer, scoreBox, cheat;
};

const ModeState kStates[] = {
    {"Use Answer Button", "mnuUserAnswerButton", false, true, true, true, true, true, false},
    {"Bypass Answer Button", "mnuBipassAnswerButton", true, false, true, true, false, true, false},
    {"Turbo-Answer", "OptionsTurboAnswer", true, true, false, true, false, true, false},
    {"Don't Tell Me How I'm Doing", "OptionsDontTell", true, true, true, false, false, false, true},
    {"Show Only Correct Answer", "OptionShowCorrect", true, true, true, true, false, true, false},
};

class AnswerModes : public DrillTest {
protected:
    void expectState(const ModeState& s)
    {
        EXPECT_EQ(text("txtOption"), s.mode);
        EXPECT_EQ(itemShown("mnuUserAnswerButton"), s.use);
        EXPECT_EQ(itemShown("mnuBipassAnswerButton"), s.bypass);
        EXPECT_EQ(itemShown("OptionsTurboAnswer"), s.turbo);
        EXPECT_EQ(itemShown("OptionsDontTell"), s.dontTell);
        EXPECT_TRUE(itemShown("OptionShowCorrect"));
        EXPECT_EQ(shown("cmdAnswer2"), s.answer);
        EXPECT_EQ(shown("grp1"), s.scoreBox);
        EXPECT_EQ(shown("cmdCheat"), s.cheat);
    }
};

TEST_F(AnswerModes, TheStoredModeSetsTheWindowOnOpening)
{
    for (const ModeState& s : kStates) {
        SCOPED_TRACE(s.mode);
        open(kFire, s.mode);
        expectState(s);
        w().Close();
        testenv::processEvents();
    }
}

// What Settings1.state may hold: a mode's text in any letter case is that
// mode; anything else (NULL, empty, blank, a word of no mode) is the fresh
// bank's mode, "Use Answer Button", so that an answer always has its verdict
// somewhere. The stored value is left as it was.
struct StoredMode {
    const char* name;
    const char* literal;   // as SQL writes it
    int mode;              // its row of kStates
};
void PrintTo(const StoredMode& c, std::ostream* os) { *os << c.name; }

class StoredModes : public AnswerModes, public ::testing::WithParamInterface<StoredMode> {};

TEST_P(StoredModes, DrillInTheirModeOrTheFreshBanks)
{
    const StoredMode& c = GetParam();
    const ModeState& s = kStates[c.mode];
    contents(kFire);
    exec(QStringLiteral("UPDATE Settings1 SET state = %1").arg(QLatin1String(c.literal)));
    const QString stored = value("SELECT quote(state) FROM Settings1");
    drill = &frmMainWindow();
    expectState(s);

    const QString right = rightLetter();
    choose(right);
    const bool waitsForAnswer = c.mode == 0;
    EXPECT_EQ(text("txtCount1"), waitsForAnswer ? "0" : "1");
    EXPECT_EQ(mark(1), waitsForAnswer ? "" : "X");
    if (waitsForAnswer)
        push("cmdAnswer2");
    EXPECT_EQ(text("txtCount1"), "1");
    EXPECT_EQ(text("txtCorrect"), "1");
    EXPECT_EQ(text("txtSA"), "Correct");
    const bool verdictShown = c.mode <= 2;   // Use and Bypass Answer Button, Turbo-Answer
    EXPECT_EQ(shown("txtSA"), verdictShown);
    const bool movesOn = c.mode == 2 || c.mode == 3;   // Turbo-Answer, Don't Tell Me
    EXPECT_EQ(position(), movesOn ? "2" : "1");
    EXPECT_EQ(mark(1), "X");
    EXPECT_EQ(value("SELECT Snoop FROM Questions WHERE Chapter = ? AND QNUM = '1'", {kFire}), right);
    EXPECT_EQ(value("SELECT quote(state) FROM Settings1"), stored) << "opening writes no mode";
}

INSTANTIATE_TEST_SUITE_P(
    AsStored, StoredModes,
    ::testing::Values(StoredMode{"Null", "NULL", 0}, StoredMode{"Empty", "''", 0}, StoredMode{"Blank", "'   '", 0},
                      StoredMode{"UnknownWord", "'Answer By Telepathy'", 0},
                      StoredMode{"UseAnswerButtonInSmallLetters", "'use answer button'", 0},
                      StoredMode{"BypassAnswerButtonInCapitals", "'BYPASS ANSWER BUTTON'", 1},
                      StoredMode{"TurboAnswerInSmallLetters", "'turbo-answer'", 2},
                      StoredMode{"DontTellInCapitals", "'DON''T TELL ME HOW I''M DOING'", 3},
                      StoredMode{"ShowOnlyCorrectAnswerInSmallLetters", "'show only correct answer'", 4}),
    testenv::CaseName{});

// A bank whose Settings1 table lost its row drills as a fresh bank does, in
// "Use Answer Button": the choice waits for Answer, which shows the letter
// and the verdict. A mode chosen holds for the window, though it cannot be
// kept, and no settings row is written.
TEST_F(AnswerModes, ABankWithoutItsSettingsRowDrillsInTheFreshBanksMode)
{
    exec("DELETE FROM Settings1");
    open(kFire, "Turbo-Answer");
    expectState(kStates[0]);

    choose(rightLetter());
    EXPECT_EQ(text("txtCount1"), "0") << "the choice waits for Answer";
    push("cmdAnswer2");
    EXPECT_EQ(text("txtCount1"), "1");
    EXPECT_TRUE(shown("txtAnswer"));
    EXPECT_TRUE(shown("txtSA"));
    EXPECT_EQ(text("txtSA"), "Correct");

    menu("OptionsTurboAnswer");
    expectState(kStates[2]);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Settings1"), "0");
}

TEST_F(AnswerModes, ChoosingAModeStoresItAndSetsTheWindow)
{
    open(kFire);
    for (const ModeState& s : kStates) {
        SCOPED_TRACE(s.mode);
        menu(s.item);
        expectState(s);
        EXPECT_EQ(setting("state"), s.mode);
    }
    EXPECT_FALSE(w().OptionsTurboAnswer_Action());
    // The next opening starts in the mode chosen last.
    w().Close();
    testenv::processEvents();
    drill = &frmMainWindow();
    expectState(kStates[2]);
}

TEST_F(AnswerModes, LeavingShowOnlyCorrectAnswerShowsAllOptionsAgain)
{
    open(kFire, "Show Only Correct Answer");
    int visible = 0;
    for (const char* o : {"txtA", "txtB", "txtC", "txtD"})
        visible += shown(o);
    EXPECT_LT(visible, 4);
    menu("mnuBipassAnswerButton");
    for (const char* o : {"txtA", "txtB", "txtC", "txtD"})
        EXPECT_TRUE(shown(o)) << o;
}

TEST_F(AnswerModes, ShowOnlyCorrectAnswerLeavesTheCorrectOptionInView)
{
    struct Case { const char* answer; const char* d; const char* visible; };
    for (const Case c : {Case{"A", "Carbon dioxide", "A"}, Case{"b", "Carbon dioxide", "B"},
                         Case{"C", "Carbon dioxide", "C"}, Case{"D", "Carbon dioxide", "D"},
                         Case{"D", "All the above.", "ABCD"}, Case{"D", "All of the above", "ABCD"},
                         Case{"D", "All of the above.", "D"}, Case{"D", "All the above", "D"}}) {
        SCOPED_TRACE(std::string(c.answer) + " / " + c.d);
        exec("UPDATE Questions SET Answer = ?, D = ? WHERE Chapter = ? AND QNUM = '1'", {c.answer, c.d, kFire});
        open(kFire);
        menu("OptionShowCorrect");
        QString visible;
        for (const char* letter : {"A", "B", "C", "D"})
            if (shown(("txt" + QString(letter)).toLatin1().constData()))
                visible += letter;
        EXPECT_EQ(visible, c.visible);
        w().Close();
        testenv::processEvents();
    }
}

TEST_F(AnswerModes, WithNoCorrectLetterTheOptionsKeepTheirVisibility)
{
    exec("UPDATE Questions SET Answer = '' WHERE Chapter = ? AND QNUM = '1'", {kFire});
    open(kFire);
    menu("OptionShowCorrect");
    for (const char* o : {"txtA", "txtB", "txtC", "txtD"})
        EXPECT_TRUE(shown(o)) << o;
}

TEST_F(AnswerModes, CheatAsksBeforeShowingTheScore)
{
    open(kFire, "Don't Tell Me How I'm Doing");
    fakes.messages->answers = {7};
    push("cmdCheat");
    EXPECT_EQ(fakes.messages->questions,
              QStringList{"Its builds character to face the unknown. Do you really want to see how you are doing on this "
                          "test? "});
    EXPECT_EQ(fakes.messages->notices, QStringList{"You are truly bold?"});
    EXPECT_FALSE(shown("grp1"));
    EXPECT_EQ(text("cmdCheat"), "Cheat");

    fakes.messages->answers = {6};
    push("cmdCheat");
    EXPECT_EQ(fakes.messages->notices.last(), "I am disappointed");
    EXPECT_TRUE(shown("grp1"));
    EXPECT_EQ(text("cmdCheat"), "Hide score?");

    push("cmdCheat");
    EXPECT_FALSE(shown("grp1"));
    EXPECT_EQ(text("cmdCheat"), "Cheat");
    EXPECT_EQ(fakes.messages->questions.size(), 2) << "hiding asks nothing";
}

TEST_F(AnswerModes, ACheatersCaptionSurvivesAChangeOfMode)
{
    open(kFire, "Don't Tell Me How I'm Doing");
    fakes.messages->answers = {6};
    push("cmdCheat");
    menu("OptionsTurboAnswer");
    EXPECT_TRUE(shown("grp1"));
    EXPECT_FALSE(shown("cmdCheat"));
    menu("OptionsDontTell");
    EXPECT_FALSE(shown("grp1"));
    EXPECT_EQ(text("cmdCheat"), "Hide score?");
    push("cmdCheat");
    EXPECT_FALSE(shown("grp1"));
    EXPECT_EQ(text("cmdCheat"), "Cheat");
}

} // namespace
