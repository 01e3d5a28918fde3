// The drill sets of the Questions menu and of the contents window's entry
// buttons: which questions each selects, the empty-set return, the Elephant
// fallback, the chosen-question walk, and the fresh walk every new set gets.
#include "sets_fixture.h"
#include "drill/DrillSupport.h"

#include <functional>

namespace {

using namespace setstest;

// Adds helpers that mark questions wrong or Elephant and clear the note tags, so each set test
// knows which rows it should select.
class DrillSets : public SetsTest {
protected:
    // Incorrectly answered and Elephant questions in two chapters.
    void markSomeQuestions()
    {
        // Calls 2 and 6 are in the Fire chapter and 30 is in another, so the chapter and
        // whole-bank incorrect sets differ. The four Elephant marks give a whole-bank Elephant set
        // of 4.
        exec("UPDATE Questions SET X = 'X' WHERE Call IN ('2', '6', '30')");
        exec("UPDATE Questions SET Elephant = 'x' WHERE Call IN ('3', '4', '7', '31')");
    }
    // The sample bank tags a few questions in their notes; these tests tag their own.
    void stripTags()
    {
        // Removes the NTQ, CodeRQ and SCQ tags. REPLACE is case-sensitive, so only these exact
        // spellings go.
        exec("UPDATE Questions SET Memo = REPLACE(REPLACE(REPLACE(Memo, 'NTQ', ''), 'CodeRQ', ''), 'SCQ', '')");
    }
};

TEST_F(DrillSets, EachMenuSetSelectsItsQuestions)
{
    // Each case pairs a menu item and a chapter key with a reference query that should select the
    // same questions. When keyed is set, the key is bound as the chapter.
    struct Case {
        const char* item;
        const char* key;
        const char* expected;   // the same questions, by our own statement
        bool keyed;             // the statement takes the chapter key
    };
    // "All", "all" and "ALL" each select from the whole bank without a chapter filter.
    const Case cases[] = {
        {"QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase", kFire,
         "SELECT Call FROM Questions WHERE X = 'X'", false},
        {"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter", kFire,
         "SELECT Call FROM Questions WHERE X = 'X' AND Chapter = ?", true},
        {"QuestionsDrillQuestionsSavedInElephantModeCurrentChapter", kFire,
         "SELECT Call FROM Questions WHERE UPPER(Elephant) = 'X' AND Chapter = ?", true},
        {"QuestionsAllElephant", kFire, "SELECT Call FROM Questions WHERE UPPER(Elephant) = 'X'", false},
        {"QuestionsDisplayLevel1QuestionsOnly", kFire, "SELECT Call FROM Questions WHERE FF = '1' AND Chapter = ?",
         true},
        {"QuestionsDisplayLevel2QuestionsOnly", kOfficers,
         "SELECT Call FROM Questions WHERE FF = '2' AND Chapter = ?", true},
        {"QuestionsDisplayLevel1QuestionsOnly", "all", "SELECT Call FROM Questions WHERE FF = '1'", false},
        {"QuestionsResetToDisplayBothLevels", kFacades, "SELECT Call FROM Questions WHERE Chapter = ?", true},
        {"QuestionsResetToDisplayBothLevels", "All", "SELECT Call FROM Questions", false},
        {"QuestionsOrderQuestions", kOfficers, "SELECT Call FROM Questions WHERE Chapter = ?", true},
        {"QuestionsRamdomizeQuestions", kVentilation, "SELECT Call FROM Questions WHERE Chapter = ?", true},
        {"QuestionsRamdomizeQuestions", "ALL", "SELECT Call FROM Questions", false},
    };
    markSomeQuestions();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " / " + c.key);
        openOn(c.key);
        menu(c.item);
        const QString key = QString::fromUtf8(c.key);
        const QStringList expected = bankCalls(QString::fromLatin1(c.expected),
                                               c.keyed ? data::Params{key} : data::Params{});
        // A non-empty reference keeps the comparisons below from passing on two empty sets.
        ASSERT_FALSE(expected.isEmpty());
        // The sets are compared as sets because the random order changes the sequence. The size
        // checks also rule out duplicate rows.
        EXPECT_EQ(asSet(calls()), asSet(expected));
        EXPECT_EQ(calls().size(), expected.size());
        EXPECT_EQ(count(), expected.size());
        // The drill shows the first question of the new set.
        EXPECT_EQ(text("txtCall"), calls().first());
        EXPECT_EQ(text("txtK"), key) << "a set never changes the chapter key";
        EXPECT_FALSE(drillClosed());
        // Each case closes its windows and runs pending events before the next case opens a new
        // drill.
        plat::closeAllWindows();
        testenv::processEvents();
    }
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(DrillSets, StoredOrderFollowsTheBankAndRandomOrderShufflesIt)
{
    openOn("All");
    menu("QuestionsOrderQuestions");
    EXPECT_EQ(calls(), bankCalls("SELECT Call FROM Questions"));
    bool shuffled = false;
    // A shuffle can reproduce the stored order by chance, so up to five shuffles are tried before
    // the test fails.
    for (int attempt = 0; attempt < 5 && !shuffled; ++attempt) {
        menu("QuestionsRamdomizeQuestions");
        shuffled = calls() != bankCalls("SELECT Call FROM Questions");
    }
    EXPECT_TRUE(shuffled);
}

// Fault mended: every new drill set is walked from its start, however it came.
TEST_F(DrillSets, EveryReplacementStartsAFreshWalk)
{
    struct Case {
        const char* name;
        std::function<void()> replace;
        // The counts follow from markSomeQuestions and the NTQ tags. Level 1 has 13, Fire's
        // incorrect calls are 2 and 6, the whole-bank Elephant set has 4, and the NTQ calls are 12
        // and 70.
        int expectedCount;   // -1: the unanswered questions of the chapter, as the bank has them then
    };
    const Case cases[] = {
        {"level 1", [this] { menu("QuestionsDisplayLevel1QuestionsOnly"); }, 13},
        {"incorrect", [this] { menu("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter"); }, 2},
        {"random order", [this] { menu("QuestionsRamdomizeQuestions"); }, 21},
        {"whole bank Elephant", [this] { menu("QuestionsAllElephant"); }, 4},
        {"unanswered entry", [this] { push("cmdUnanswered"); }, -1},
        {"new questions", [this] { w().FindNew(); }, 2},
        {"reload", [this] { w().ReloadChapter(); }, 21},
    };
    markSomeQuestions();
    stripTags();
    // After the sample tags are stripped, only calls 12 and 70 carry NTQ, so the new-questions set
    // is exactly these two.
    exec("UPDATE Questions SET Memo = 'NTQ' WHERE Call IN ('12', '70')");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openOn(kFire);
        choose(rightLetter());
        push("cmdAnswer2");
        // One right answer at position 1, then four steps to position 5 and another right answer,
        // leaves two marks and a correct count of 2.
        next(4);
        choose(rightLetter());
        push("cmdAnswer2");
        ASSERT_EQ(position(), QStringLiteral("5"));
        ASSERT_EQ(markedCount(), 2);

        // The unanswered count is read after the two answers, so it reflects the bank as those
        // answers left it.
        const int expected = c.expectedCount >= 0
            ? c.expectedCount
            : value("SELECT COUNT(*) FROM Questions WHERE Remember = 'R' AND Chapter = ?", {QString::fromLatin1(kFire)})
                  .toInt();
        c.replace();
        EXPECT_EQ(count(), expected);
        EXPECT_EQ(position(), QStringLiteral("1"));
        EXPECT_EQ(markedCount(), 0);
        EXPECT_EQ(text("txtKey"), QStringLiteral("1")) << "the mark cursor stands on the first row";
        EXPECT_EQ(text("lblX"), QString());
        EXPECT_EQ(progress().Maximum(), expected);
        // Replacing the set clears the walk and the marks, but the session's correct count stays
        // at 2.
        EXPECT_EQ(text("txtCorrect"), QStringLiteral("2")) << "the session's counts go on";

        // An answer at position 1 counts again: its mark went with the old set.
        if (expected > 0) {
            choose(rightLetter());
            push("cmdAnswer2");
            EXPECT_EQ(text("txtCorrect"), QStringLiteral("3"));
            // Position 1 lost its mark with the old set, so answering it again raises the correct
            // count from 2 to 3 and marks row 1.
            EXPECT_EQ(mark(1), QStringLiteral("X"));
        }
        plat::closeAllWindows();
        testenv::processEvents();
    }
}

// Fault mended: Next stops at the last question of a set smaller than the
// position the user had reached.
TEST_F(DrillSets, NextNeverWalksPastTheLastRowOfANewSet)
{
    markSomeQuestions();
    openOn(kFire);
    // Nine steps stand on position 10, beyond the two-question set that follows.
    next(9);
    ASSERT_EQ(position(), QStringLiteral("10"));
    menu("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter");
    ASSERT_EQ(calls(), (QStringList{"2", "6"}));
    // Next from the first row reaches call 6 at position 2. The second Next is refused, and the
    // recordset stays on that row.
    push("cmdNext");
    EXPECT_EQ(position(), QStringLiteral("2"));
    EXPECT_EQ(text("txtCall"), QStringLiteral("6"));
    push("cmdNext");
    EXPECT_EQ(notices().last(), QStringLiteral("This is the last question."));
    EXPECT_EQ(position(), QStringLiteral("2"));
    EXPECT_EQ(text("txtCall"), QStringLiteral("6"));
    EXPECT_FALSE(w().rs->EOF_());
}

TEST_F(DrillSets, AnEmptySetReturnsToTheContentsWindow)
{
    struct Case {
        const char* item;
        const char* key;
        const char* notice;
    };
    const Case cases[] = {
        {"QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase", kFire,
         "You have no incorrectly answered questions currently stored."},
        {"QuestionsAllElephant", kFire, "You have no incorrectly answered questions currently stored."},
        {"QuestionsDrillQuestionsSavedInElephantModeCurrentChapter", kVentilation,
         "You have no incorrectly answered questions currently stored."},
        // "This Chapter" compares the chapters with the key, also "All".
        {"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter", "All",
         "You have no incorrectly answered questions currently stored."},
        {"QuestionsDisplayLevel2QuestionsOnly", kVentilation, "THERE ARE NO LEVEL 2 QUESTIONS."},
    };
    // Every Ventilation question is set to level 1, so that chapter has no level-2 question.
    exec("UPDATE Questions SET FF = '1' WHERE Chapter = 'Ventilation'");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Notices are cleared so each case checks only its own.
        fakes.messages->notices.clear();
        frmMain& drill = openOn(c.key);
        // The contents window is hidden first, so seeing it visible again proves the empty set
        // brought it back.
        contentsWindow().Hide();
        drill.menuItem(QLatin1String(c.item)).Push();
        EXPECT_EQ(notices(), QStringList{QString::fromLatin1(c.notice)});
        EXPECT_TRUE(drillClosed());
        EXPECT_TRUE(contentsWindow().isVisible());
        testenv::processEvents();
    }
}

TEST_F(DrillSets, EntryButtonsSelectForTheContentsWindowsKey)
{
    // Every Fire question except 7 and 8 is marked answered, so the unanswered entry selects just
    // those two.
    exec("UPDATE Questions SET Remember = 'X' WHERE Chapter = 'Fire Behaviour' AND Call NOT IN ('7', '8')");
    exec("UPDATE Questions SET X = 'X' WHERE Call IN ('9', '60')");
    openOn(kFire);
    push("cmdUnanswered");
    EXPECT_EQ(calls(), (QStringList{"7", "8"}));
    push("cmdResume3");
    // cmdResume3 selects the X-marked questions: call 9 within Fire, and calls 9 and 60 under All.
    EXPECT_EQ(calls(), (QStringList{"9"}));
    plat::closeAllWindows();

    openOn("All");
    push("cmdResume3");
    EXPECT_EQ(calls(), (QStringList{"9", "60"}));
    push("cmdUnanswered");
    // Nineteen Fire questions are marked answered, so the whole-bank unanswered set is the bank
    // less 19.
    EXPECT_EQ(count(), kBankSize - 19);

    // With every question marked answered, the unanswered entry finds nothing, gives its notice
    // and closes the drill.
    exec("UPDATE Questions SET Remember = 'X'");
    push("cmdUnanswered");
    EXPECT_EQ(notices().last(), QStringLiteral("You have no unanswered questions currently stored."));
    EXPECT_TRUE(drillClosed());
}

TEST_F(DrillSets, TheElephantEntryFallsBackToTheWholeChapter)
{
    // Launched as "Load Questions From Elephant Memory" does it.
    contents(QString::fromLatin1(kVentilation));
    // With no Elephant questions in Ventilation, the entry gives its notice and opens the drill on
    // the whole chapter of 20.
    contentsWindow().PushButton2().Push();
    EXPECT_EQ(notices(), QStringList{QStringLiteral("You have no Elephant Memory questions currently stored.\r\r"
                                                    "Question Database Resetting.")});
    // The drill window was opened by the contents window, so it is looked up again before its set
    // is read.
    drill = plat::ifOpen<frmMain>();
    ASSERT_NE(drill, nullptr);
    EXPECT_EQ(count(), 20);
    EXPECT_EQ(text("txtChapter"), QString::fromLatin1(kVentilation));
    EXPECT_FALSE(contentsWindow().isVisible());
    plat::closeAllWindows();

    exec("UPDATE Questions SET Elephant = 'X' WHERE Call IN ('42', '45')");
    contents(QString::fromLatin1(kVentilation));
    contentsWindow().PushButton2().Push();
    drill = plat::ifOpen<frmMain>();
    ASSERT_NE(drill, nullptr);
    EXPECT_EQ(calls(), (QStringList{"42", "45"}));
    // Calls 42 and 45 are selected with no new notice, so the count stays at the one from the
    // first launch.
    EXPECT_EQ(notices().size(), 1);
}

TEST_F(DrillSets, TheDoubleClickedQuestionIsFoundAndItsPositionShown)
{
    const QString wanted = value("SELECT Question FROM Questions WHERE Call = '6'");
    openOn(kFire);
    contentsWindow().txtQuestion().setText(wanted);
    // The question text is found by walking the set. It stands on position 6, and Next goes on to
    // call 7.
    push("cmdFindFast");
    EXPECT_EQ(text("txtQuestion"), wanted);
    EXPECT_EQ(position(), QStringLiteral("6"));
    EXPECT_EQ(text("txtKey"), QStringLiteral("6"));
    push("cmdNext");
    EXPECT_EQ(text("txtCall"), QStringLiteral("7"));

    // A question the walk cannot reach leaves the first question shown.
    contentsWindow().txtQuestion().setText(QStringLiteral("No such question"));
    // Text that matches no question leaves the walk on position 1.
    push("cmdFindFast");
    EXPECT_EQ(position(), QStringLiteral("1"));
    EXPECT_EQ(text("txtCall"), QStringLiteral("1"));
}

TEST_F(DrillSets, TaggedSetsAndReloadsStayOpenWhenEmpty)
{
    stripTags();
    // Calls 12 and 70 get NTQ and call 100 gets the tag in another letter case.
    exec("UPDATE Questions SET Memo = Memo || ' NTQ' WHERE Call IN ('12', '70')");
    exec("UPDATE Questions SET Memo = 'see codeRQ' WHERE Call = '100'");
    openOn(kFire);
    w().FindNew();
    EXPECT_EQ(calls(), (QStringList{"12", "70"}));
    w().FindChange();
    EXPECT_EQ(calls(), (QStringList{"100"})) << "the tag matches in any letter case";
    // FindScene finds no tagged question. The set is empty and the chapter field blank, but the
    // drill stays open.
    w().FindScene();
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(text("txtChapter"), QString());
    w().ReloadChapter();
    EXPECT_EQ(count(), 21);
    // Under the key "All", ReloadDatabase gives the whole bank, while ReloadChapter gives an empty
    // set.
    setText("txtK", QStringLiteral("All"));
    w().ReloadDatabase();
    EXPECT_EQ(count(), kBankSize);
    w().ReloadChapter();
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(notices(), QStringList{drill::kNothingToDrill}) << "the empty tagged set is told; the reloads are not";
    EXPECT_FALSE(drillClosed());
}

TEST_F(DrillSets, ChapterNamesWithQuotesAndAccentsSelectTheirQuestions)
{
    for (const char* chapter : {kOfficers, kFacades}) {
        SCOPED_TRACE(chapter);
        openOn(chapter);
        menu("QuestionsDisplayLevel1QuestionsOnly");
        // The chapter is bound as a parameter, so its apostrophe or accented letters reach the
        // reference query unchanged.
        const QStringList expected = bankCalls("SELECT Call FROM Questions WHERE FF = '1' AND Chapter = ?",
                                               {QString::fromUtf8(chapter)});
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(calls(), expected);
        plat::closeAllWindows();
    }
}

} // namespace
