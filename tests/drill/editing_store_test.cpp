// New, Save and Update: the numbers a new question takes, the answer check,
// texts stored exactly as typed, and the way back to the edited question.
#include "editing_fixture.h"
#include "support/HostileTexts.h"

namespace {

using namespace editingtest;

class Store : public EditingTest {
protected:
    // New, then every field of the new question typed.
    void typeNewQuestion(const QString& question, const QString& answer)
    {
        push("cmdNew");
        paste("txtQuestion", question);
        paste("txtA", QString::fromUtf8("Façade's \"A\""));
        paste("txtB", "B'); DROP TABLE Questions; --");
        paste("txtC", "C");
        paste("txtD", "D");
        paste("txtNotes", QString::fromUtf8("Notes with ünïcödé"));
        type("txtAnswer", answer);
    }
};

// The chapter's and the bank's highest numbers, read when the question is
// stored: numbers given out meanwhile are not given twice.
TEST_F(Store, ANewQuestionTakesTheHighestNumbersPlusOne)
{
    openOn(kFire);
    unlock();
    typeNewQuestion("What is a flashover?", "c");
    exec("UPDATE Questions SET QNUM = '40' WHERE Chapter = ? AND QNUM = '3'", {kFire});
    exec("UPDATE Questions SET Call = '900' WHERE Chapter = ? AND QNUM = '5'", {kVentilation});
    push("cmdSave");

    const qint64 id = value("SELECT MAX(ID) FROM Questions").toLongLong();
    EXPECT_EQ(columnOf(id, "QNUM"), "41");
    EXPECT_EQ(columnOf(id, "Call"), "901");
    EXPECT_EQ(columnOf(id, "Answer"), "C");
    EXPECT_EQ(columnOf(id, "Chapter"), kFire);
    EXPECT_EQ(columnOf(id, "Remember"), "R");
    EXPECT_EQ(columnOf(id, "FF"), "2");
    EXPECT_EQ(shownId(), id);
    EXPECT_EQ(text("txtQuestion"), "What is a flashover?");
    EXPECT_EQ(position(), "22");
    EXPECT_EQ(text("txtCount"), "22");
    EXPECT_EQ(state(), "Unlocked");
    EXPECT_FALSE(w().AddMode);
    EXPECT_TRUE(enabled("cmdNew"));
    EXPECT_FALSE(shown("cmdSave"));
}

// A highest number past 2,147,483,647 is read whole: the new question is
// numbered after it, never 1 again. With no number left after the highest
// the user is told and nothing is stored.
TEST_F(Store, ANewQuestionIsNumberedAfterTheHighestWhateverItsSize)
{
    struct Case {
        const char* highest;
        const char* next;   // nullptr: no number left
    };
    const Case cases[] = {
        {"3000000000", "3000000001"},
        {"9223372036854775806", "9223372036854775807"},
        {"9223372036854775807", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highest);
        testenv::installSampleBank();
        fakes = plat::testing::installFakes();
        exec("UPDATE Questions SET QNUM = ?1, Call = ?1 WHERE Chapter = ? AND QNUM = '3'",
             {QString::fromLatin1(c.highest), kFire});
        const int before = bankCount();
        openOn(kFire);
        unlock();
        typeNewQuestion("What is a flashover?", "c");
        EXPECT_EQ(text("txtCall"), c.next ? QLatin1String(c.next) : QString()) << "the number proposed";
        push("cmdSave");

        if (c.next) {
            const qint64 id = value("SELECT MAX(ID) FROM Questions").toLongLong();
            EXPECT_EQ(columnOf(id, "QNUM"), c.next);
            EXPECT_EQ(columnOf(id, "Call"), c.next);
        } else {
            ASSERT_EQ(notices().size(), 1);
            EXPECT_EQ(notices().first(), "No number is left for a new question: the highest question number in the "
                                         "chapter is already 9223372036854775807, the largest the bank holds.  "
                                         "Renumber the questions (Edit > Renumber Database or Renumber Question "
                                         "Numbers), then try again.");
            EXPECT_EQ(bankCount(), before);
        }
        plat::closeAllWindows();
        testenv::processEvents();
    }
}

TEST_F(Store, TextsAreStoredExactlyAsTyped)
{
    openOn(kFire);
    unlock();
    QString big;
    while (big.size() < 100 * 1024)
        big += QString::fromUtf8("Größe l'échelle ' OR 1=1; -- ");
    typeNewQuestion(big, "A");
    push("cmdSave");

    const qint64 id = value("SELECT MAX(ID) FROM Questions").toLongLong();
    EXPECT_EQ(columnOf(id, "Question"), big.trimmed());
    EXPECT_EQ(columnOf(id, "A"), QString::fromUtf8("Façade's \"A\""));
    EXPECT_EQ(columnOf(id, "B"), "B'); DROP TABLE Questions; --");
    EXPECT_EQ(columnOf(id, "Memo"), QString::fromUtf8("Notes with ünïcödé"));
    EXPECT_EQ(text("txtQuestion"), big.trimmed());
}

// A question pasted into the question area is stored as the area keeps it:
// NULs dropped, at most a megabyte of text (the user is told of the rest),
// trimmed; a line of a million characters is taken and shown without the
// wait of wrapping it. Nothing but the new question's row is written.
class PastedQuestion : public Store, public ::testing::WithParamInterface<testenv::HostileText> {};

TEST_P(PastedQuestion, IsStoredAsTheAreaKeepsIt)
{
    const QString& pasted = GetParam().text;
    const QString kept = testenv::keptOf(pasted, 1 << 20);
    const int before = bankCount();
    const QString chapters = value("SELECT group_concat(Chapter, '|') FROM Chapters");
    openOn(kFire);
    unlock();
    typeNewQuestion("placeholder", "b");
    testenv::pasteOver(editor("txtQuestion"), pasted);
    push("cmdSave");

    const bool cut = QString(pasted).remove(QChar(0)).size() > (1 << 20);
    EXPECT_EQ(notices().size(), cut ? 1 : 0);
    EXPECT_EQ(bankCount(), before + 1);
    EXPECT_EQ(value("SELECT group_concat(Chapter, '|') FROM Chapters"), chapters);
    const qint64 id = value("SELECT MAX(ID) FROM Questions").toLongLong();
    EXPECT_TRUE(columnOf(id, "Question") == kept) << "stored " << columnOf(id, "Question").size() << " characters";
    EXPECT_EQ(columnOf(id, "Answer"), "B");
    EXPECT_TRUE(text("txtQuestion") == kept) << "shown " << text("txtQuestion").size() << " characters";
}

INSTANTIATE_TEST_SUITE_P(Hostile, PastedQuestion, ::testing::ValuesIn(testenv::hostileTexts()), testenv::hostileName);

struct AnswerCase {
    const char* name;
    const char* typed;
    const char* stored;   // nullptr: refused
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class AnswerCheck : public Store, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerCheck, OnlyALetterFromAToDIsStored)
{
    openOn(kFire);
    unlock();
    const int before = bankCount();
    typeNewQuestion("Which?", QString::fromLatin1(GetParam().typed));
    push("cmdSave");
    if (GetParam().stored) {
        EXPECT_TRUE(notices().isEmpty());
        EXPECT_EQ(bankCount(), before + 1);
        EXPECT_EQ(columnOf(value("SELECT MAX(ID) FROM Questions").toLongLong(), "Answer"), GetParam().stored);
    } else {
        EXPECT_EQ(notices(), QStringList{"Please enter a letter answer in the answer box."});
        EXPECT_EQ(bankCount(), before);
        EXPECT_EQ(state(), "New");
        EXPECT_TRUE(w().AddMode);
    }
}

INSTANTIATE_TEST_SUITE_P(Letters, AnswerCheck,
                         ::testing::Values(AnswerCase{"SmallLetter", "b", "B"}, AnswerCase{"CapitalLetter", "D", "D"},
                                           AnswerCase{"Nothing", "", nullptr}, AnswerCase{"Blank", " ", nullptr},
                                           AnswerCase{"LetterPastD", "E", nullptr}, AnswerCase{"Digit", "1", nullptr},
                                           AnswerCase{"Apostrophe", "'", nullptr}),
                         testenv::CaseName());

// Update writes the fields trimmed and comes back to the same question by
// its row, showing its position in the chapter read afresh.
TEST_F(Store, UpdateFromASubsetReturnsToTheEditedQuestion)
{
    openOn(kFire);
    // Two questions share a number: a seek by number would find the wrong one.
    exec("UPDATE Questions SET QNUM = '3' WHERE Chapter = ? AND QNUM = '7'", {kFire});
    menu("QuestionsDisplayLevel2QuestionsOnly");
    next(2);
    const qint64 id = shownId();
    ASSERT_GT(id, 0);
    unlock();
    paste("txtQuestion", "  Edited l'question  ");
    push("cmdSave2");

    EXPECT_EQ(columnOf(id, "Question"), "Edited l'question");
    EXPECT_EQ(shownId(), id);
    EXPECT_EQ(text("txtQuestion"), "Edited l'question");
    const QStringList ids = cells("SELECT ID FROM Questions WHERE Chapter = ? ORDER BY rowid", {kFire});
    EXPECT_EQ(position(), QString::number(ids.indexOf(QString::number(id)) + 1));
    EXPECT_EQ(text("txtCount"), "21");
    EXPECT_FALSE(enabled("cmdSave2"));
    EXPECT_TRUE(shown("cmdNext"));
    EXPECT_TRUE(enabled("cmdFirst"));
}

// A stored text longer than a text field takes from the user (a chapter
// name another program wrote) is shown whole, and Update keeps it whole:
// the question stays in its chapter.
TEST_F(Store, AStoredTextLongerThanAFieldTakesIsShownAndKeptWhole)
{
    const QString chapter = QStringLiteral("Chapter ") + QString(40000, QLatin1Char('k'));
    exec("UPDATE Questions SET Chapter = ? WHERE Chapter = ?", {chapter, kFire});
    exec("UPDATE Chapters SET Chapter = ? WHERE Chapter = ?", {chapter, kFire});
    open(chapter);
    const qint64 id = shownId();
    ASSERT_GT(id, 0);
    EXPECT_TRUE(text("txtChapter") == chapter) << "shown " << text("txtChapter").size() << " characters";
    unlock();
    paste("txtQuestion", "Edited");
    push("cmdSave2");

    EXPECT_EQ(columnOf(id, "Question"), "Edited");
    EXPECT_TRUE(columnOf(id, "Chapter") == chapter) << "stored " << columnOf(id, "Chapter").size() << " characters";
    EXPECT_EQ(value("SELECT COUNT(*) FROM Questions WHERE Chapter = ?", {chapter}), "21");
}

// While a new question is typed, the question shown before stays as stored.
TEST_F(Store, NothingUpdatesTheShownQuestionWhileANewOneIsTyped)
{
    openOn(kFire);
    next(3);
    const qint64 id = shownId();
    const QString stored = columnOf(id, "Question");
    const QString answer = columnOf(id, "Answer");
    unlock();
    typeNewQuestion("Half typed", "A");
    push("cmdSave2");
    EXPECT_EQ(columnOf(id, "Question"), stored);
    EXPECT_EQ(notices().size(), 1);

    // Unlocking anew drops the new question: the update then stores the
    // question shown before New, not the half-typed one.
    menu("QuestionsUnlockQuestions");
    QTest::keyClick(editor("txtQuestion"), Qt::Key_X);
    push("cmdSave2");
    EXPECT_FALSE(columnOf(id, "Question").contains("Half typed"));
    EXPECT_EQ(columnOf(id, "Answer"), answer);
    EXPECT_EQ(notices().size(), 1);
}

} // namespace
