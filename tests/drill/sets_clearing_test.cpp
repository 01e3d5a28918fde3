// Clearing the memories and markers from the memory box and the Questions
// menu: the confirmations, what is written, and what the drill window shows.
#include "sets_fixture.h"

namespace {

using namespace setstest;

// Appended to a confirmation after two carriage returns; the whole question is compared to the
// letter, so this text must match the window's own, character for character.
const QString kQuestionWhy = QStringLiteral(
    "\r\rThe Question Memory remembers all the questions you incorrectly answered and displays the statitics on "
    "the Table Of Content Window.  Deleting it will reset your questions statistics to 0.");
const QString kElephantWhy = QStringLiteral("\r\rThe Elephant Memory remembers all the questions you incorrectly "
                                            "answered no matter if you reset the Standard Question Memory.");
// The one notice each clear that goes ahead shows.
const QString kDone = QStringLiteral("Please exit out of chapter for changes to take effect.");

class ClearingMemories : public SetsTest {
protected:
    // Every memory set in two chapters, high scores stored.
    void fillMemories()
    {
        // 41 questions in two chapters carry every marker, and every chapter gets a stored score,
        // which the cases count as 8.
        exec("UPDATE Questions SET X = 'X', Elephant = 'X', Snoop = 'B', Remember = 'X', E = 'X' "
             "WHERE Chapter IN ('Fire Behaviour', 'Ventilation')");
        exec("UPDATE Chapters SET Line = '80'");
    }
    int countWhere(const char* condition, const char* chapter = nullptr)
    {
        // For example countWhere("X = 'X'", kFire) runs SELECT COUNT(*) FROM Questions WHERE X =
        // 'X' AND Chapter = ? with the chapter bound as a parameter; without a chapter no
        // parameter is passed.
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM Questions WHERE ") + QLatin1String(condition) +
                            (chapter ? QStringLiteral(" AND Chapter = ?") : QString());
        return value(sql, chapter ? data::Params{QString::fromLatin1(chapter)} : data::Params{}).toInt();
    }
    // The memory box's buttons are pushed as the user clicks them once the
    // box is shown.
    void clickClear(const char* button)
    {
        w().findControl(QStringLiteral("grp2"))->setVisible(true);
        push(button);
    }
};

TEST_F(ClearingMemories, EachEntryAsksAndClearsItsMemory)
{
    struct Case {
        const char* entry;   // a memory-box button or a Questions menu item
        bool button;
        const char* question;
        const QString* why;
        // Remember = 'R' counts questions back to unanswered; scores counts chapters whose Line is
        // not empty.
        int x, elephant, snoop, unanswered, scores;   // left in the bank afterwards
    };
    // Worked through: fillMemories leaves 41 marked; clearing the whole Question Memory leaves x
    // at 0 and every question at R, and the memory-box button also empties all 8 scores while the
    // menu item keeps them; the chapter items touch only the 21 questions of the opened chapter,
    // so 20 stay marked in the other.
    const Case cases[] = {
        {"cmdClearMemory", true, "Are you sure you want to delete the Question Memory For The Entire Database? ",
         &kQuestionWhy, 0, 41, 41, kBankSize, 0},
        {"cmdClearElephant", true, "Are you sure you want to delete the Elephant Memory For The Entire Database? ",
         &kElephantWhy, 41, 0, 41, kBankSize - 41, 8},
        {"cmdClearSnoop", true, "Are you sure you want to reset the Snoop Memory? ", nullptr, 41, 41, 0,
         kBankSize - 41, 8},
        {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase", false,
         "Are you sure you want to delete the Question Memory For The Entire Database? ", &kQuestionWhy, 0, 41, 41,
         kBankSize, 8},
        {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter", false,
         "Are you sure you want to delete the Question Memory For This Chapter? ", &kQuestionWhy, 20, 41, 41,
         kBankSize - 20, 8},
        {"ClearAllElephantMemory", false, "Are you sure you want to delete the Elephant Memory For The Entire Database? ",
         &kElephantWhy, 41, 0, 41, kBankSize - 41, 8},
        {"ClearElephantChapter", false, "Are you sure you want to delete the Elephant Memory For This Chapter? ",
         &kElephantWhy, 41, 20, 41, kBankSize - 41, 8},
    };
    // The snoop button's question ends with this, since its case has no shared explanation.
    const QString snoopWhy = QStringLiteral("\r\rThe Snoop Memory keeps track of your answer choices for each question.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // A fresh bank for each case, so every one starts from the same 41 marks and 8 scores.
        testenv::installSampleBank();
        fillMemories();
        // Cleared so the two questions and one notice counted below are this case's alone.
        fakes.messages->questions.clear();
        fakes.messages->notices.clear();
        openOn(kFire);

        // No leaves everything as it was.
        answer({7});
        c.button ? clickClear(c.entry) : menu(c.entry);
        EXPECT_EQ(countWhere("X = 'X'"), 41);
        EXPECT_EQ(countWhere("Elephant = 'X'"), 41);
        EXPECT_EQ(countWhere("Snoop <> ''"), 41);
        EXPECT_TRUE(notices().isEmpty());

        // Answer 6 lets the same entry go ahead.
        answer({6});
        c.button ? clickClear(c.entry) : menu(c.entry);
        // One question per attempt: the refused one and this one.
        ASSERT_EQ(questions().size(), 2);
        EXPECT_EQ(questions().last(), QString::fromLatin1(c.question) + (c.why ? *c.why : snoopWhy));
        EXPECT_EQ(notices(), QStringList{kDone});
        EXPECT_EQ(countWhere("X = 'X'"), c.x);
        EXPECT_EQ(countWhere("Elephant = 'X'"), c.elephant);
        EXPECT_EQ(countWhere("Snoop <> ''"), c.snoop);
        EXPECT_EQ(countWhere("Remember = 'R'"), c.unanswered);
        EXPECT_EQ(value("SELECT COUNT(*) FROM Chapters WHERE Line <> ''").toInt(), c.scores);
        EXPECT_EQ(countWhere("E = 'X'"), 41) << "E is never cleared";
        // Closed so the next case opens its window on the reinstalled bank.
        plat::closeAllWindows();
        testenv::processEvents();
    }
}

TEST_F(ClearingMemories, ABulkClearLeavesTheDrillSetAndTheShownFlags)
{
    fillMemories();
    openOn(kFire);
    menu("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter");
    next(2);
    answer({6});
    clickClear("cmdClearMemory");
    // The drill set and fields stay as they were: still the third incorrectly answered question,
    // with its X shown though the bank no longer holds it.
    EXPECT_EQ(position(), QStringLiteral("3"));
    EXPECT_EQ(text("txtCall"), QStringLiteral("3"));
    EXPECT_EQ(text("txtX"), QStringLiteral("X")) << "shown as it was before the clear";
}

TEST_F(ClearingMemories, AChapterClearShowsTheWholeChapterFromItsStart)
{
    fillMemories();
    // Only calls 1 to 5 of the chapter keep their X, so the incorrectly answered view holds 5.
    exec("UPDATE Questions SET X = '' WHERE CAST(Call AS INTEGER) > 5 AND Chapter = 'Fire Behaviour'");
    openOn(kFire);
    menu("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter");
    ASSERT_EQ(count(), 5);
    answer({6});
    menu("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter");
    // Unlike the bulk clear, the chapter clear reloads: the whole 21-question chapter from its
    // first question, no longer marked X and back at R.
    EXPECT_EQ(count(), 21);
    EXPECT_EQ(position(), QStringLiteral("1"));
    EXPECT_EQ(text("txtCall"), QStringLiteral("1"));
    EXPECT_EQ(text("txtX"), QString());
    EXPECT_EQ(text("txtRemember"), QStringLiteral("R"));
    // Only the opened chapter was cleared; the other chapter's 20 marks remain.
    EXPECT_EQ(countWhere("X = 'X'", kFire), 0);
    EXPECT_EQ(countWhere("X = 'X'", kVentilation), 20);
}

// Fault mended: with the chapter key "All" the chapter items clear the whole
// bank, and the drill window keeps questions to show.
TEST_F(ClearingMemories, ChapterClearsWithAllActOnTheWholeBank)
{
    struct Case {
        const char* item;
        const char* cleared;
    };
    const Case cases[] = {
        {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter", "X = 'X'"},
        {"ClearElephantChapter", "Elephant = 'X'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        testenv::installSampleBank();
        fillMemories();
        fakes.messages->notices.clear();
        openOn("All");
        answer({6});
        menu(c.item);
        // With All as the key, the cleared column is empty across the whole bank and the drill
        // reloads all kBankSize questions from the first.
        EXPECT_EQ(countWhere(c.cleared), 0);
        EXPECT_EQ(count(), kBankSize);
        EXPECT_FALSE(text("txtQuestion").isEmpty());
        EXPECT_EQ(position(), QStringLiteral("1"));
        EXPECT_EQ(notices(), QStringList{kDone});
        plat::closeAllWindows();
        testenv::processEvents();
    }
}

TEST_F(ClearingMemories, AChapterWithoutQuestionsKeepsTheDrillSet)
{
    exec("INSERT INTO Chapters (Chapter, Line) VALUES ('Empty Shelf', '')");
    openOn(kFire);
    next(3);
    // The key now names a chapter with no questions while the drill still shows the fourth of the
    // opened chapter's 21.
    setText("txtK", QStringLiteral("Empty Shelf"));
    answer({6});
    menu("ClearElephantChapter");
    // Nothing is reloaded: the drill set and shown question stay, and the notice is still given.
    EXPECT_EQ(count(), 21);
    EXPECT_EQ(text("txtCall"), QStringLiteral("4"));
    EXPECT_EQ(notices(), QStringList{kDone});
}

TEST_F(ClearingMemories, QuestionMarkersAreResetWithoutAsking)
{
    fillMemories();
    openOn(kVentilation);
    menu("ClearMarkers");
    // No confirmation is asked; every question goes back to R, the X marks stay, and the drill
    // reloads the whole bank from its first question though it opened on one chapter.
    EXPECT_TRUE(questions().isEmpty());
    EXPECT_EQ(notices(), QStringList{kDone});
    EXPECT_EQ(countWhere("Remember = 'R'"), kBankSize);
    EXPECT_EQ(countWhere("X = 'X'"), 41);
    EXPECT_EQ(count(), kBankSize);
    EXPECT_EQ(position(), QStringLiteral("1"));
    EXPECT_EQ(text("txtCall"), QStringLiteral("1"));
}

} // namespace
