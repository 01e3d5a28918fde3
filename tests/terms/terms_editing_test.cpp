// Changing the glossary: New and Update insert, Update changes the term on
// show, Delete removes it after the question, and the edit buttons follow.
#include "terms_fixture.h"

#include "review/frmReview.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using termstest::kFirstStored;
using termstest::TermsTest;

class Editing : public TermsTest {
protected:
    int termsNamed(const QString& term) { return value("SELECT COUNT(*) FROM Terms WHERE terms = ?", {term}).toInt(); }
    // New, type both fields, Update: as the user adds a term.
    void add(frmTerms& w, const QString& term, const QString& def)
    {
        w.cmdNew().Push();
        type(w.txtTerm(), term);
        type(w.txtDef(), def);
        w.cmdSave().Push();
    }
    bool buttons(frmTerms& w, bool n, bool s, bool d)
    {
        return w.cmdNew().Enabled() == n && w.cmdSave().Enabled() == s && w.cmdDelete().Enabled() == d;
    }
};

TEST_F(Editing, UnlockAndLockSwitchTheFieldsAndTheButtons)
{
    frmTerms& w = open();
    w.cmdUnlock().Push();
    EXPECT_EQ(w.cmdUnlock().Caption(), "Lock");
    EXPECT_TRUE(buttons(w, true, true, true));
    w.cmdUnlock().Push();
    EXPECT_EQ(w.cmdUnlock().Caption(), "Unlock");
    EXPECT_TRUE(buttons(w, false, false, false));
    EXPECT_TRUE(w.txtTerm().ReadOnly());
    EXPECT_TRUE(w.txtDef().ReadOnly());
    click(w.List1(), "Beam");
    EXPECT_TRUE(buttons(w, false, false, true));
}

TEST_F(Editing, TypingADefinitionRightAfterTheOpenUpdatesTheTermOnShow)
{
    frmTerms& w = open();
    type(w.txtDef(), " more");
    EXPECT_TRUE(buttons(w, false, true, false));
    const QString expected = defOf(kFirstStored) + " more";
    w.cmdSave().Push();
    EXPECT_EQ(defOf(kFirstStored), expected);
    EXPECT_TRUE(buttons(w, true, false, true));
}

// Terms a user may well type: each is stored as typed (less the blanks
// around it), listed, counted, found by search and by the list, changed and
// deleted, and the statements stay whole.
class BadInput : public Editing, public ::testing::WithParamInterface<testenv::NamedText> {};

TEST_P(BadInput, IsStoredFoundChangedAndDeletedExactly)
{
    const QString term = QString::fromUtf8(GetParam().text);
    const QString def = "Def of " + term + " 100% _x_ 'q'";
    const int before = countOf("Terms");
    frmTerms& w = open();
    add(w, "  " + term + " ", def);
    ASSERT_EQ(termsNamed(term), 1);
    EXPECT_EQ(defOf(term), def);
    EXPECT_EQ(countOf("Terms"), before + 1);
    EXPECT_EQ(w.txtCount().Text(), QString::number(before + 1));
    EXPECT_EQ(w.List1().List(w.List1().ListCount() - 1), term);

    type(w.txtSearch(), term);
    EXPECT_EQ(w.txtTerm().Text(), term);
    EXPECT_EQ(w.txtDef().Text(), def);

    click(w.List1(), term);
    EXPECT_EQ(shown(w), (QStringList{term, def, term, def}));
    retype(w.txtDef(), def + " (revised)");
    w.cmdSave().Push();
    EXPECT_EQ(defOf(term), def + " (revised)");
    EXPECT_EQ(countOf("Terms"), before + 1);

    fakes.messages->answers = {6};
    w.cmdDelete().Push();
    EXPECT_EQ(fakes.messages->questions.value(0), "Do you really want to delete definition " + term + "? ");
    EXPECT_EQ(termsNamed(term), 0);
    EXPECT_EQ(countOf("Terms"), before);
    EXPECT_EQ(rowOf(w.List1(), term), -1);
    EXPECT_EQ(w.txtCount().Text(), QString::number(before));
}

INSTANTIATE_TEST_SUITE_P(Terms, BadInput,
                         ::testing::Values(testenv::NamedText{"Quotes", "Officer's \"acting\" rank"},
                                           testenv::NamedText{"Accents", "Ménière's disease"},
                                           testenv::NamedText{"Percent", "100% rule"},
                                           testenv::NamedText{"Underscore", "a_b"},
                                           testenv::NamedText{"InjectedStatement", "'; DROP TABLE Terms; --"},
                                           testenv::NamedText{"QuotedCondition", "x' OR '1'='1"}),
                         testenv::CaseName());

TEST_F(Editing, AnEmptyTermIsRefusedWithANotice)
{
    const QStringList before = dump("Terms");
    frmTerms& w = open();
    add(w, "   ", "a definition without its term");
    ASSERT_EQ(fakes.messages->notices.size(), 1);
    EXPECT_TRUE(fakes.messages->notices[0].contains("term cannot be empty"));
    EXPECT_EQ(dump("Terms"), before);

    click(w.List1(), "Beam");
    retype(w.txtTerm(), "");
    type(w.txtDef(), "!");
    w.cmdSave().Push();
    EXPECT_EQ(fakes.messages->notices.size(), 2);
    EXPECT_EQ(dump("Terms"), before);
}

// Fault: insert mode used to last until the window closed, so a later
// Update inserted again instead of changing the term on show.
TEST_F(Editing, AfterAnInsertUpdateChangesTheNewTermInsteadOfInsertingAgain)
{
    frmTerms& w = open();
    add(w, "Smoke eater", "A firefighter.");
    type(w.txtDef(), " Seasoned.");
    w.cmdSave().Push();
    EXPECT_EQ(termsNamed("Smoke eater"), 1);
    EXPECT_EQ(defOf("Smoke eater"), "A firefighter. Seasoned.");
}

TEST_F(Editing, AChoiceOrASearchEndsInsertModeSoUpdateChangesTheChosenTerm)
{
    const int before = countOf("Terms");
    frmTerms& w = open();
    w.cmdNew().Push();
    EXPECT_EQ(w.txtCount().Text(), QString::number(before + 1));
    click(w.List1(), "Beam");
    EXPECT_EQ(w.txtCount().Text(), QString::number(before)) << "the unsaved new term is no longer counted";
    retype(w.txtDef(), "A ladder rail.");
    w.cmdSave().Push();
    EXPECT_EQ(countOf("Terms"), before);
    EXPECT_EQ(defOf("Beam"), "A ladder rail.");

    w.cmdNew().Push();
    type(w.txtSearch(), "lintel");
    retype(w.txtDef(), "Over a window.");
    w.cmdSave().Push();
    EXPECT_EQ(countOf("Terms"), before);
    EXPECT_EQ(defOf("Lintel"), "Over a window.");
}

// Fault: the list kept the typed (untrimmed) text of a new term and the old
// text of a renamed one, and the count was not recounted.
TEST_F(Editing, ListRowsCarryTheStoredTextAndTheCountIsRecounted)
{
    const int before = countOf("Terms");
    frmTerms& w = open();
    add(w, "Smoke eater  ", "A firefighter.");
    EXPECT_EQ(w.List1().List(w.List1().ListCount() - 1), "Smoke eater");
    EXPECT_EQ(w.txtCount().Text(), QString::number(before + 1));

    click(w.List1(), "Smoke eater");
    EXPECT_EQ(w.txtTerm().Text(), "Smoke eater");
    retype(w.txtTerm(), " Smoke-eater ");
    type(w.txtDef(), "!");
    w.cmdSave().Push();
    EXPECT_EQ(rowOf(w.List1(), "Smoke-eater"), w.List1().ListIndex());
    EXPECT_EQ(rowOf(w.List1(), "Smoke eater"), -1);
    click(w.List1(), "Beam");
    click(w.List1(), "Smoke-eater");
    EXPECT_EQ(w.txtDef().Text(), "A firefighter.!");

    w.cmdNew().Push();
    w.cmdNew().Push();
    EXPECT_EQ(w.txtCount().Text(), QString::number(before + 3)) << "New counts the term being written";
    type(w.txtTerm(), "Hose");
    w.cmdSave().Push();
    EXPECT_EQ(w.txtCount().Text(), QString::number(before + 2));
    EXPECT_EQ(countOf("Terms"), before + 2);
}

// Fault: Delete removed the stored term named in the field and, separately,
// whatever list row was selected, so after a search the list lost another term.
TEST_F(Editing, DeleteRemovesTheTermOnShowAndItsOwnListRow)
{
    const int before = countOf("Terms");
    frmTerms& w = open();
    click(w.List1(), "Beam");
    type(w.txtSearch(), "bowline");
    fakes.messages->answers = {6};
    w.cmdDelete().Push();
    EXPECT_EQ(termsNamed("Bowline"), 0);
    EXPECT_EQ(termsNamed("Beam"), 1);
    EXPECT_EQ(rowOf(w.List1(), "Bowline"), -1);
    EXPECT_NE(rowOf(w.List1(), "Beam"), -1);
    EXPECT_EQ(w.List1().Text(), "Beam");
    EXPECT_EQ(w.List1().ListCount(), before - 1);
    EXPECT_EQ(w.txtCount().Text(), QString::number(before - 1));
}

TEST_F(Editing, DeleteGoesByIdentityNotByTheEditedField)
{
    frmTerms& w = open();
    click(w.List1(), "Beam");
    retype(w.txtTerm(), "Bowline");
    fakes.messages->answers = {6};
    w.cmdDelete().Push();
    EXPECT_EQ(fakes.messages->questions.value(0), "Do you really want to delete definition Beam? ");
    EXPECT_EQ(termsNamed("Beam"), 0);
    EXPECT_EQ(termsNamed("Bowline"), 1);
    EXPECT_EQ(rowOf(w.List1(), "Beam"), -1);
}

TEST_F(Editing, OfTwoEqualTermsDeleteRemovesOneRowAndOneListRow)
{
    exec("INSERT INTO Terms (terms, def) VALUES ('Beam', 'A second beam.')");
    frmTerms& w = open();
    click(w.List1(), "Beam");
    fakes.messages->answers = {6};
    w.cmdDelete().Push();
    EXPECT_EQ(termsNamed("Beam"), 1);
    EXPECT_EQ(rows(w.List1()).count("Beam"), 1);
}

TEST_F(Editing, DeleteAnsweredNoChangesNothing)
{
    const QStringList before = dump("Terms");
    frmTerms& w = open();
    click(w.List1(), "Beam");
    const QStringList list = rows(w.List1());
    fakes.messages->answers = {7};
    w.cmdDelete().Push();
    EXPECT_EQ(dump("Terms"), before);
    EXPECT_EQ(rows(w.List1()), list);
    EXPECT_EQ(w.txtTerm().Text(), "Beam");
    EXPECT_TRUE(w.cmdDelete().Enabled());
}

TEST_F(Editing, WithNothingOnShowDeleteAndUpdateDoNothing)
{
    const QStringList before = dump("Terms");
    frmTerms& w = open();
    click(w.List1(), "Beam");
    type(w.txtSearch(), "no such term");
    ASSERT_TRUE(w.cmdDelete().Enabled());
    w.cmdDelete().Push();
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
    type(w.txtDef(), "orphan");
    EXPECT_FALSE(w.cmdSave().Enabled());
    w.cmdUnlock().Push();
    retype(w.txtTerm(), "Orphan");
    w.cmdSave().Push();
    EXPECT_EQ(dump("Terms"), before);
}

// Fault: after a delete the fields still held the deleted term while the
// record set stood on the first stored term, and Update wrote one over the other.
TEST_F(Editing, AfterADeleteUpdateWaitsUntilATermIsChosen)
{
    frmTerms& w = open();
    w.cmdUnlock().Push();
    click(w.List1(), "Beam");
    fakes.messages->answers = {6};
    w.cmdDelete().Push();
    const QStringList after = dump("Terms");
    EXPECT_FALSE(w.cmdSave().Enabled());
    EXPECT_FALSE(w.cmdDelete().Enabled());
    type(w.txtDef(), " again");
    EXPECT_FALSE(w.cmdSave().Enabled());
    w.cmdSave().Push();
    EXPECT_EQ(dump("Terms"), after);

    click(w.List1(), "Cribbing");
    type(w.txtDef(), "+");
    EXPECT_TRUE(w.cmdSave().Enabled());
}

TEST_F(Editing, NewClearsTheFieldsAndExitSavesNothing)
{
    const QStringList before = dump("Terms");
    frmTerms& w = open();
    w.cmdNew().Push();
    EXPECT_EQ(shown(w), (QStringList{"", "", "", ""}));
    EXPECT_EQ(w.txtLook().Text(), "New");
    EXPECT_TRUE(buttons(w, false, true, false));
    type(w.txtTerm(), "Unsaved");
    w.cmdExit().Push();
    testenv::processEvents();
    EXPECT_EQ(dump("Terms"), before);
    EXPECT_EQ(open().txtCount().Text(), QString::number(before.size()));
}

// The term is typed on one line: Return in its middle breaks nothing, and a
// text of several lines pasted into it comes in with blanks for its breaks.
// The definition keeps its lines.
TEST_F(Editing, ATermIsStoredOnOneLineWhateverIsTypedOrPasted)
{
    frmTerms& w = open();
    w.cmdUnlock().Push();
    w.cmdNew().Push();
    type(w.txtTerm(), "Flash");
    for (const Qt::KeyboardModifiers with : {Qt::NoModifier, Qt::ShiftModifier, Qt::KeypadModifier}) {
        QTest::keyClick(w.txtTerm().edit(), Qt::Key_Return, with);
        QTest::keyClick(w.txtTerm().edit(), Qt::Key_Enter, with);
    }
    type(w.txtTerm(), "over ");
    QGuiApplication::clipboard()->setText("point\nof\r\nno return");
    QTest::keyClick(w.txtTerm().edit(), Qt::Key_V, Qt::ControlModifier);
    type(w.txtDef(), "line one");
    QTest::keyClick(w.txtDef().edit(), Qt::Key_Return);
    type(w.txtDef(), "line two");
    w.cmdSave().Push();

    EXPECT_EQ(termsNamed("Flashover point of no return"), 1);
    EXPECT_EQ(defOf("Flashover point of no return"), "line one\nline two");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Terms WHERE instr(terms, char(10)) OR instr(terms, char(13))"), "0");
}

// Every text area drawn as a single line, in every window, takes typed and
// pasted text the same way; a stored text is shown as it is.
TEST_F(Editing, EverySingleLineAreaTakesNoLineBreak)
{
    frmTerms& terms = open();
    frmReview& review = plat::instance<frmReview>();
    const struct {
        const char* where;
        plat::TextArea* area;
    } areas[] = {
        {"frmTerms.txtTerm", &terms.txtTerm()},
        {"frmReview.txtTerm", &review.txtTerm()},
        {"frmReview.txtDef", &review.txtDef()},
    };
    for (const auto& a : areas) {
        SCOPED_TRACE(a.where);
        a.area->setReadOnly(false);
        a.area->setText("stored\ntext");
        EXPECT_EQ(a.area->Text(), "stored\ntext");
        retype(*a.area, "one");
        QTest::keyClick(a.area->edit(), Qt::Key_Return);
        QTest::keyClick(a.area->edit(), Qt::Key_Enter, Qt::KeypadModifier);
        type(*a.area, " ");
        QGuiApplication::clipboard()->setText("two\nthree\u2028four");
        a.area->Paste();
        EXPECT_EQ(a.area->Text(), "one two three four");
        EXPECT_EQ(a.area->edit()->document()->blockCount(), 1);
    }
    // The hidden Paste button of the chapter review window pastes into its text.
    QGuiApplication::clipboard()->setText("\nfive\nsix");
    review.PushButton1().Push();
    EXPECT_EQ(review.txtDef().Text(), "one two three four five six");
}

} // namespace
