// The drill window's chapter popup: a chosen chapter is a fresh drill of it.
#include "sets_fixture.h"
#include "drill/DrillSupport.h"

#include <QColor>

namespace {

using namespace setstest;

class ChapterSwitch : public SetsTest {
protected:
    // A session under way: two answers counted, the fifth question shown.
    void answerSome()
    {
        // Graded right, then four steps on to the fifth question and graded wrong, so txtCorrect
        // reads 1 and two questions carry marks; TheDesignEntryChangesNothing checks for exactly
        // these values.
        choose(rightLetter());
        push("cmdAnswer2");
        next(4);
        choose(wrongLetter());
        push("cmdAnswer2");
        // Asserted rather than expected, so no switch is tested from a session whose marks did not
        // register, and a later zero can only come from a reset.
        ASSERT_EQ(markedCount(), 2);
    }
};

TEST_F(ChapterSwitch, ChoosingAChapterStartsAFreshDrillOfIt)
{
    openOn(kFire);
    answerSome();
    chooseChapter(QString::fromLatin1(kOfficers));
    // The chosen chapter becomes the key and the whole drill: its 20 questions, shown from the
    // first, with every counter and mark back at zero.
    EXPECT_EQ(text("txtK"), QString::fromLatin1(kOfficers));
    EXPECT_EQ(count(), 20);
    EXPECT_EQ(text("txtChapter"), QString::fromLatin1(kOfficers));
    EXPECT_EQ(text("txtQNUM"), QStringLiteral("1"));
    EXPECT_EQ(position(), QStringLiteral("1"));
    for (const char* counter : {"txtCount1", "txtCorrect", "txtIncorrect", "txtScore"})
        EXPECT_EQ(text(counter), QStringLiteral("0")) << counter;
    EXPECT_EQ(markedCount(), 0);
    EXPECT_EQ(text("txtKey"), QStringLiteral("1"));
    EXPECT_EQ(text("txtSqlCall"), QString::number(kBankSize));
    EXPECT_EQ(progress().Maximum(), 20);
    EXPECT_FALSE(shown("txtAnswer"));
    EXPECT_FALSE(shown("txtSA"));
    EXPECT_FALSE(shown("cmdSave2"));
    // The window comes back locked, and with one chapter drilled the renumber entry offered is the
    // one for questions, not the database; AllInAnyLetterCaseIsTheWholeBank checks the reverse.
    EXPECT_FALSE(itemShown("QuestionsLockQuestions"));
    EXPECT_TRUE(itemShown("RenumberQuestions"));
    EXPECT_TRUE(w().menuItem(QStringLiteral("RenumberQuestions")).Enabled());
    EXPECT_FALSE(itemShown("RenumberDatabase"));
    EXPECT_FALSE(w().menuItem(QStringLiteral("RenumberDatabase")).Enabled());

    // A question answered before the switch counts again.
    choose(rightLetter());
    push("cmdAnswer2");
    // One, not two: the right answer given before the switch is not carried over.
    EXPECT_EQ(text("txtCorrect"), QStringLiteral("1"));
}

TEST_F(ChapterSwitch, TheSameChapterAgainStartsOver)
{
    openOn(kFire);
    answerSome();
    // Choosing the chapter already drilled is not ignored: it resets position, shown question and
    // counts just as another chapter does.
    chooseChapter(QString::fromLatin1(kFire));
    EXPECT_EQ(position(), QStringLiteral("1"));
    EXPECT_EQ(text("txtCall"), QStringLiteral("1"));
    EXPECT_EQ(text("txtCorrect"), QStringLiteral("0"));
    EXPECT_EQ(markedCount(), 0);
}

TEST_F(ChapterSwitch, TheDesignEntryChangesNothing)
{
    openOn(kFire);
    answerSome();
    auto& popup = w().cmb1();
    // The row is picked by setting the list index directly rather than through chooseChapter, and
    // everything answerSome left stays: the key, the fifth position, one correct, two marks.
    popup.AddRow(QStringLiteral("List Of Chapters"));
    popup.setListIndex(popup.ListCount() - 1);
    EXPECT_EQ(text("txtK"), QString::fromLatin1(kFire));
    EXPECT_EQ(position(), QStringLiteral("5"));
    EXPECT_EQ(text("txtCorrect"), QStringLiteral("1"));
    EXPECT_EQ(markedCount(), 2);
}

TEST_F(ChapterSwitch, AllInAnyLetterCaseIsTheWholeBank)
{
    openOn(kFire);
    auto& popup = w().cmb1();
    // Added in upper case; the switch still takes it as the whole bank, and the renumber entries
    // swap to the database one.
    popup.AddRow(QStringLiteral("ALL"));
    chooseChapter(QStringLiteral("ALL"));
    EXPECT_EQ(count(), kBankSize);
    EXPECT_EQ(progress().Maximum(), kBankSize);
    EXPECT_TRUE(itemShown("RenumberDatabase"));
    EXPECT_FALSE(itemShown("RenumberQuestions"));
}

TEST_F(ChapterSwitch, QuotedAndAccentedNamesAndEmptyChapters)
{
    exec("INSERT INTO Chapters (Chapter, Line) VALUES ('Empty Shelf', '')");
    // Windows are closed after the insert, so the window opened next is built from a table that
    // holds the empty chapter.
    plat::closeAllWindows();
    openOn(kFire);
    chooseChapter(QString::fromUtf8(kFacades));
    EXPECT_EQ(count(), 20);
    chooseChapter(QString::fromLatin1(kOfficers));
    EXPECT_EQ(count(), 20);
    chooseChapter(QStringLiteral("Empty Shelf"));
    // An empty chapter leaves an empty drill: no questions, a zero progress maximum and a blank
    // question field, with one notice, the window still open and nothing asked.
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(progress().Maximum(), 0);
    EXPECT_EQ(text("txtQuestion"), QString());
    EXPECT_EQ(notices(), QStringList{drill::kNothingToDrill}) << "an empty chapter is told, the window stays";
    EXPECT_FALSE(drillClosed());
    EXPECT_TRUE(questions().isEmpty()) << "the switch does not offer to add questions";
}

TEST_F(ChapterSwitch, TheAppearancePanelsTextSettingsAreAppliedAgain)
{
    openOn(kFire);
    setText("txtFont", QStringLiteral("Courier"));
    setText("txtFontSize", QStringLiteral("17"));
    w().recTextColor().setFillColor(QColor(0x12, 0x34, 0x56));
    push("cmdOk");   // the appearance panel keeps them
    for (const char* name : {"txtQuestion", "txtA", "txtD", "txtNotes"}) {
        // Each area is changed after the panel stored its settings, so the checks below pass only
        // if the switch applies the stored size and colour again.
        w().ctl<plat::TextArea>(QLatin1String(name)).setTextSize(9);
        w().ctl<plat::TextArea>(QLatin1String(name)).setTextColor(Qt::red);
    }
    chooseChapter(QString::fromLatin1(kVentilation));
    for (const char* name : {"txtQuestion", "txtA", "txtD", "txtNotes"}) {
        SCOPED_TRACE(name);
        auto& a = w().ctl<plat::TextArea>(QLatin1String(name));
        EXPECT_EQ(a.TextSize(), 17);
        EXPECT_EQ(a.TextColor(), QColor(0x12, 0x34, 0x56));
    }
}

} // namespace
