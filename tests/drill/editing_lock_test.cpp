// The edit lock: unlocking and locking by the label and the menu, the
// refusals, the editing layout a key starts, and the level check.
#include "editing_fixture.h"

namespace {

using namespace editingtest;

// EditLock adds nothing to EditingTest; it gives these tests their suite name and is the base that
// LeavingNew parameterises.
class EditLock : public EditingTest {};

// Both the lock label and the Unlock menu item show this same refusal, so a test that tries both
// routes expects it twice.
const char* const kAllRefused =
    "You can not unlock the questions when displaying all the questions in the database.  Please select a "
    "single chapter to edit add or delete questions.";

TEST_F(EditLock, TheLabelTogglesFieldsButtonsAndMenu)
{
    openOn(kFire);
    // A chapter opens locked, with its fields read-only.
    EXPECT_EQ(state(), "Locked");
    EXPECT_TRUE(w().ctl<plat::TextArea>("txtQuestion").ReadOnly());

    unlock();
    EXPECT_FALSE(w().ctl<plat::TextArea>("txtQuestion").ReadOnly());
    EXPECT_FALSE(w().ctl<plat::TextField>("txtLevel").ReadOnly());
    for (const char* b : {"cmdTeach", "cmdSpell", "cmdImage", "txtAnswer"})
        EXPECT_TRUE(shown(b)) << b;
    EXPECT_TRUE(enabled("cmdNew"));
    EXPECT_TRUE(enabled("cmdDelete"));
    // Save stays disabled and cmdSave2 hidden until a key in an unlocked field starts the editing
    // layout.
    EXPECT_FALSE(enabled("cmdSave"));
    EXPECT_FALSE(shown("cmdSave2"));
    // The menu shows only the item that would change the state: when unlocked, Unlock is hidden
    // and Lock is shown.
    EXPECT_FALSE(itemShown("QuestionsUnlockQuestions"));
    EXPECT_TRUE(itemShown("QuestionsLockQuestions"));

    clickLock();
    EXPECT_EQ(state(), "Locked");
    EXPECT_TRUE(w().ctl<plat::TextArea>("txtA").ReadOnly());
    EXPECT_FALSE(shown("cmdTeach"));
    EXPECT_FALSE(enabled("cmdNew"));
    EXPECT_TRUE(itemShown("QuestionsUnlockQuestions"));
}

TEST_F(EditLock, AllIsRefusedByLabelAndMenuButLockStillLocks)
{
    // "All" shows every question in the database, so both unlock routes are refused, and the Lock
    // item afterwards only confirms the locked state without a notice.
    openOn("All");
    clickLock();
    menu("QuestionsUnlockQuestions");
    EXPECT_EQ(notices(), QStringList({kAllRefused, kAllRefused}));
    EXPECT_EQ(state(), "Locked");
    menu("QuestionsLockQuestions");
    EXPECT_EQ(state(), "Locked");
}

// Edits while a saved session is drilled would land in the session's copy.
TEST_F(EditLock, ASavedSessionRefusesUnlockDeleteAndRenumber)
{
    openOn(kFire);
    // Clone, then recall the first saved session and load it; the queued Yes (6) answers the
    // prompt that follows, after which the record set reads the Clone table.
    push("cmdClone");
    push("cmdRecall");
    click(list("List2"), 0);
    answer({6});
    push("cmdLoad");
    ASSERT_EQ(w().rs->tableName(), "Clone");
    const int before = bankCount();
    const QStringList numbers = chapterNumbers(kFire);
    // Notices raised while loading are counted first, so that only the four refusals that follow
    // are checked: the label, the Unlock item, Delete and Renumber.
    const int earlier = notices().size();

    clickLock();
    EXPECT_EQ(state(), "Locked");
    menu("QuestionsUnlockQuestions");
    EXPECT_EQ(state(), "Locked");
    // A Yes is queued so that any confirmation Delete asks would go ahead; the unchanged count
    // then shows that the refusal, not a declined prompt, kept the row.
    answer({6});
    push("cmdDelete");
    menu("RenumberQuestions");
    EXPECT_EQ(notices().size(), earlier + 4);
    for (const QString& n : notices().mid(earlier))
        EXPECT_TRUE(n.startsWith("A saved session is being drilled.")) << n.toStdString();
    EXPECT_EQ(bankCount(), before);
    EXPECT_EQ(chapterNumbers(kFire), numbers);
}

TEST_F(EditLock, AKeyInAnUnlockedFieldStartsTheEditingLayout)
{
    openOn(kFire);
    unlock();
    QTest::keyClick(editor("txtB"), Qt::Key_Right);   // no text changes, the layout does
    EXPECT_TRUE(shown("cmdSave2"));
    EXPECT_TRUE(enabled("cmdSave2"));
    EXPECT_FALSE(shown("cmdNext"));
    // While the editing layout is up, none of these commands is enabled, so the change cannot be
    // left behind by navigating, adding, deleting or exiting.
    for (const char* b : {"cmdNew", "cmdDelete", "cmdExit", "cmdFirst", "cmdPrevious", "cmdLast"})
        EXPECT_FALSE(enabled(b)) << b;
    EXPECT_EQ(state(), "Unlocked");

    // Locking asks first; the change discarded, it leaves no dead end:
    // navigation, >Next> and Exit are back.
    answer({6});
    // The queued Yes answers the discard question, and the state goes back to Locked.
    menu("QuestionsLockQuestions");
    EXPECT_EQ(questions(),
              QStringList{"The changes to this question have not been stored yet.  Do you want to discard them?"});
    EXPECT_EQ(state(), "Locked");
    for (const char* b : {"cmdExit", "cmdFirst", "cmdPrevious", "cmdNext", "cmdLast"})
        EXPECT_TRUE(enabled(b) && shown(b)) << b;
}

// One menu item and the state it should leave behind; PrintTo prints the item so a failure names
// it.
struct LeaveNew {
    const char* item;
    const char* state;
};
void PrintTo(const LeaveNew& c, std::ostream* os) { *os << c.item; }

class LeavingNew : public EditLock, public ::testing::WithParamInterface<LeaveNew> {};

// Either menu item drops the question being typed: the stored question comes
// back and then updates and deletes as any other, with nothing refused.
TEST_P(LeavingNew, DropsTheUnsavedQuestion)
{
    openOn(kFire);
    // Moving two questions on makes the question tested a stored one away from the first.
    next(2);
    const qint64 id = shownId();
    const QString stored = columnOf(id, "Question");
    const int before = bankCount();
    unlock();
    push("cmdNew");
    type("txtQuestion", "Half typed");
    menu(GetParam().item);
    EXPECT_EQ(state(), GetParam().state);
    EXPECT_FALSE(w().AddMode);
    EXPECT_EQ(text("txtQuestion"), stored);
    EXPECT_EQ(shownId(), id);
    for (const char* b : {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "cmdExit"})
        EXPECT_TRUE(enabled(b)) << b;

    // Next then Previous returns to the same question, showing that navigation works again after
    // New ends.
    push("cmdNext");
    push("cmdPrevious");
    // The Lock item leaves the editor locked, so the label is clicked to edit again; the Unlock
    // item already left it unlocked.
    if (state() == "Locked")
        clickLock();
    ASSERT_EQ(state(), "Unlocked");
    ASSERT_EQ(shownId(), id);
    type("txtB", "Edited B");
    push("cmdSave2");
    EXPECT_EQ(columnOf(id, "B"), "Edited B");
    EXPECT_EQ(columnOf(id, "Question"), stored);
    EXPECT_EQ(bankCount(), before);
    EXPECT_TRUE(notices().isEmpty()) << notices().join('\n').toStdString();
    EXPECT_TRUE(enabled("cmdExit"));

    // The Yes answers Delete's confirmation, so the same stored question is removed and another is
    // shown in its place.
    answer({6});
    push("cmdDelete");
    EXPECT_EQ(bankCount(), before - 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Questions WHERE ID = ?", {id}), "0");
    EXPECT_NE(shownId(), id);
    EXPECT_EQ(text("txtQuestion"), columnOf(shownId(), "Question"));
}

INSTANTIATE_TEST_SUITE_P(MenuItems, LeavingNew,
                         ::testing::Values(LeaveNew{"QuestionsLockQuestions", "Locked"},
                                           LeaveNew{"QuestionsUnlockQuestions", "Unlocked"}),
                         testenv::CaseName());

TEST_F(EditLock, KeysInALockedFieldChangeNothing)
{
    openOn(kFire);
    const QString question = text("txtQuestion");
    // Keys typed into a locked field change neither its text nor the layout.
    QTest::keyClicks(editor("txtQuestion"), "xyz");
    EXPECT_EQ(text("txtQuestion"), question);
    EXPECT_TRUE(shown("cmdNext"));
    EXPECT_FALSE(shown("cmdSave2"));
}

// The keys typed into the level field, the text they leave there, and the notices expected.
struct LevelCase {
    const char* keys;
    const char* left;
    QStringList notices;
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << "typed " << c.keys; }

class LevelCheck : public EditingTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelCheck, OnlyOneOrTwoStay)
{
    openOn(kFire);
    unlock();
    // The keys replace the level shown, as after selecting it.
    QTest::keyClick(editor("txtLevel"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor("txtLevel"), QString::fromLatin1(GetParam().keys));
    EXPECT_EQ(text("txtLevel"), GetParam().left);
    EXPECT_EQ(notices(), GetParam().notices);
}

// "12" keeps the 1 and refuses the 2 with a notice; "x" is refused with a different wording; "0"
// is refused too, and in every refused case the field ends at "1".
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelCheck,
    ::testing::Values(LevelCase{"1", "1", {}}, LevelCase{"2", "2", {}},
                      LevelCase{"12", "1", {"You must enter a level of either 1 or 2."}},
                      LevelCase{"x", "1", {"You must enter either 1 or 2"}},
                      LevelCase{"0", "1", {"You must enter a level of either 1 or 2."}}),
    testenv::CaseName());

} // namespace
