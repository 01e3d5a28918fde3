// Deleting the question shown and the two renumbering commands: the numbers
// afterwards, the question shown, and the emptied chapter.
#include "editing_fixture.h"

namespace {

using namespace editingtest;

// The tests delete with Yes (6) or keep with No (7), then check the numbers against the bank as
// read back.
class Delete : public EditingTest {
protected:
    // Call runs 1 to N over the bank in stored order.
    void expectBankNumbered()
    {
        // Ordering by rowid gives stored order. For example, a bank of 3 rows must read "1", "2",
        // "3".
        EXPECT_EQ(cells("SELECT Call FROM Questions ORDER BY rowid"), oneTo(bankCount()));
    }
};

TEST_F(Delete, TheChapterAndTheBankAreNumberedWithoutGaps)
{
    openOn(kFire);
    next(4);
    const qint64 deleted = shownId();
    // Stepping forward finds the id of the question after the shown one, or -1 when none follows.
    // MovePrevious then steps back so the fifth question is shown again when Delete is pushed.
    const qint64 following = w().rs->position() + 1 < w().rs->RecordCount()
                                 ? (w().rs->MoveNext(), w().rs->Field("ID").toLongLong())
                                 : -1;
    w().rs->MovePrevious();
    unlock();
    answer({6});
    push("cmdDelete");

    EXPECT_EQ(questions(), QStringList{"Do you really want to delete this question? "});
    EXPECT_EQ(value("SELECT COUNT(*) FROM Questions WHERE ID = ?", {deleted}), "0");
    // The chapter had 21 questions, so 20 remain, numbered 1 to 20.
    EXPECT_EQ(chapterNumbers(kFire), oneTo(20));
    expectBankNumbered();
    // The following question takes the deleted one's place at position 5.
    EXPECT_EQ(shownId(), following);
    EXPECT_EQ(position(), "5");
    EXPECT_EQ(text("txtCount"), "20");
    EXPECT_EQ(text("txtSqlCall"), QString::number(setstest::kBankSize - 1));
}

TEST_F(Delete, NoLeavesEverythingAsItWas)
{
    openOn(kFire);
    next(2);
    const qint64 id = shownId();
    unlock();
    answer({7});
    push("cmdDelete");
    EXPECT_EQ(bankCount(), setstest::kBankSize);
    EXPECT_EQ(shownId(), id);
    EXPECT_EQ(position(), "3");
}

TEST_F(Delete, TheLastQuestionOfTheSetLeavesTheNewLastShown)
{
    openOn(kFire);
    push("cmdLast");
    unlock();
    answer({6});
    push("cmdDelete");
    // Deleting question 21 shows question 20, now the last.
    EXPECT_EQ(position(), "20");
    EXPECT_EQ(text("txtQNUM"), "20");
}

TEST_F(Delete, AnEmptiedChapterOffersNewQuestionsOrCloses)
{
    // Only question 1 is left, so a single delete empties the chapter.
    exec("DELETE FROM Questions WHERE Chapter = ? AND QNUM <> '1'", {kOfficers});
    openOn(kOfficers);
    unlock();
    // The first Yes confirms the delete, the second accepts adding questions.
    answer({6, 6});
    push("cmdDelete");
    EXPECT_EQ(questions().last(), QStringLiteral("There are no questions in Chapter ") + kOfficers +
                                      ", would you like to add some?");
    EXPECT_EQ(state(), "New");
    EXPECT_EQ(text("txtChapter"), kOfficers);
    EXPECT_EQ(text("txtQNUM"), "1");

    // Saved, then deleted again, and this time No.
    paste("txtQuestion", "Only one");
    type("txtAnswer", "a");
    push("cmdSave");
    ASSERT_EQ(chapterNumbers(kOfficers), QStringList{"1"});
    // Yes deletes, then No to adding closes the drill window and shows the contents window.
    answer({6, 7});
    push("cmdDelete");
    testenv::processEvents();
    EXPECT_TRUE(drillClosed());
    EXPECT_TRUE(contentsWindow().isVisible());
}

// Whatever part of the chapter is drilled, the whole chapter is numbered.
TEST_F(Delete, RenumberQuestionsNumbersTheWholeChapterInStoredOrder)
{
    // The numbers are reversed: QNUM n becomes 40 - n, so 1..21 turn into 39..19.
    exec("UPDATE Questions SET QNUM = CAST(40 - CAST(QNUM AS INTEGER) AS TEXT) WHERE Chapter = ?", {kFire});
    const QStringList others = chapterNumbers(kVentilation);
    openOn(kFire);
    // The display shows only part of the chapter, yet txtCount then reports all 21.
    menu("QuestionsDisplayLevel1QuestionsOnly");
    menu("RenumberQuestions");
    EXPECT_EQ(chapterNumbers(kFire), oneTo(21));
    EXPECT_EQ(chapterNumbers(kVentilation), others);
    EXPECT_EQ(text("txtCount"), "21");
    EXPECT_EQ(text("txtQNUM"), "1");
}

TEST_F(Delete, RenumberDatabaseNumbersTheWholeBank)
{
    // Every Call is set to the same value, so renumbering must replace duplicates.
    exec("UPDATE Questions SET Call = '7'");
    openOn("All");
    menu("QuestionsDisplayLevel2QuestionsOnly");
    menu("RenumberDatabase");
    expectBankNumbered();
    EXPECT_EQ(text("txtCount"), QString::number(setstest::kBankSize));
}

// A chapter named with a quote is deleted from and renumbered like any other.
TEST_F(Delete, AChapterWithAQuote)
{
    openOn(kOfficers);
    next(1);
    unlock();
    answer({6});
    push("cmdDelete");
    EXPECT_EQ(chapterNumbers(kOfficers), oneTo(19));
    // The question after the deleted second one is now at position 2.
    EXPECT_EQ(position(), "2");
    EXPECT_EQ(text("txtChapter"), kOfficers);
}

} // namespace
