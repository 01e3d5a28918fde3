// The chapter review window over Recall: listing, choosing, adding, changing
// and deleting entries by their identity, the window-mode row kept out of
// reach, reading aloud, and leaving back to the contents window. The bank is
// checked through the test's own connection.
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "review/frmReview.h"
#include "support/TestEnv.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTextEdit>

namespace {

const QString kFirstTitle = QStringLiteral("Fire Behavior: the big picture");
const QString kSecondTitle = QStringLiteral("Water Supply: numbers worth knowing");

class ChapterReview : public testenv::ProgramTest {
protected:
    // The window as the contents window's hidden button opens it.
    frmReview& open()
    {
        contents::installMenuBar1();
        home = &plat::instance<frmContents>();
        home->cmdReview().Push();
        frmReview* r = plat::ifOpen<frmReview>();
        EXPECT_NE(r, nullptr);
        return *r;
    }
    void exec(const QString& sql, const data::Params& params = {})
    {
        ASSERT_TRUE(testenv::openBank()->SQLExecute(sql, params)) << sql.toStdString();
    }
    // Every Recall row as "Chapter|Time|Count", in table order.
    QStringList recall()
    {
        QStringList out;
        auto rs = testenv::openBank()->SQLSelect(QStringLiteral("SELECT Chapter, Time, Count FROM Recall ORDER BY rowid"));
        for (; rs && !rs->EOF_(); rs->MoveNext())
            out << rs->cell(0) + QLatin1Char('|') + rs->cell(1) + QLatin1Char('|') + rs->cell(2);
        return out;
    }
    static QStringList listed(const frmReview& r)
    {
        QStringList out;
        for (int i = 0; i < r.List1().ListCount(); ++i)
            out << r.List1().List(i);
        return out;
    }
    // Types at the end of a field, key by key, as the user does.
    static void type(plat::MagicSpellerTA& area, const QString& keys)
    {
        area.edit()->moveCursor(QTextCursor::End);
        QTest::keyClicks(area.edit(), keys);
    }
    // Starts a new entry and stores it.
    static void addEntry(frmReview& r, const QString& title, const QString& text)
    {
        r.cmdNew().Push();
        r.txtTerm().setText(title);
        r.txtDef().setText(text);
        r.cmdSave().Push();
    }
    static bool enabled(const plat::PushButton& b) { return b.Enabled(); }

    frmContents* home = nullptr;
    const QString modeRow = QStringLiteral("||Normal");
};

TEST_F(ChapterReview, OpeningListsTheEntriesButNotTheWindowModeRow)
{
    frmReview& r = open();
    EXPECT_EQ(listed(r), (QStringList{kFirstTitle, kSecondTitle}));
    EXPECT_EQ(r.txtCount().Text(), QStringLiteral("2"));
    EXPECT_EQ(r.txtTerm().Text(), kFirstTitle);
    EXPECT_TRUE(r.txtDef().Text().startsWith(QStringLiteral("Fire needs heat")));
    EXPECT_EQ(r.List1().ListIndex(), -1);
    EXPECT_FALSE(r.txtTerm().ReadOnly());
    EXPECT_EQ(r.cmdUnlock().Caption(), QStringLiteral("Unlock"));
    EXPECT_FALSE(enabled(r.cmdNew()));
    EXPECT_FALSE(enabled(r.cmdSave()));
    EXPECT_FALSE(enabled(r.cmdDelete()));
    EXPECT_EQ(r.txtK().Text(), QStringLiteral("txtK"));
    EXPECT_EQ(r.txtLook().Text(), QStringLiteral("txtLook"));
    EXPECT_FALSE(home->isVisible());
    EXPECT_EQ(&plat::instance<frmReview>(), &r);
}

// "New" ends with its insert: the next Update changes the entry just stored.
TEST_F(ChapterReview, NewThenUpdateStoresOneTrimmedEntryAndEndsNewMode)
{
    frmReview& r = open();
    r.cmdUnlock().Push();
    r.cmdNew().Push();
    EXPECT_EQ(r.txtCount().Text(), QStringLiteral("2"));
    EXPECT_FALSE(enabled(r.cmdDelete()));
    r.txtTerm().setText(QStringLiteral("  Ladders  "));
    r.txtDef().setText(QStringLiteral(" Foot it, then climb. "));
    r.cmdSave().Push();

    EXPECT_EQ(recall(), (QStringList{modeRow, recall().value(1), recall().value(2), "Ladders|Foot it, then climb.|"}));
    EXPECT_EQ(listed(r).value(2), QStringLiteral("Ladders"));
    EXPECT_EQ(r.txtCount().Text(), QStringLiteral("3"));
    EXPECT_NE(r.txtLook().Text(), QStringLiteral("New"));
    EXPECT_TRUE(enabled(r.cmdNew()));
    EXPECT_TRUE(enabled(r.cmdDelete()));

    type(r.txtDef(), QStringLiteral(" Always."));
    EXPECT_TRUE(enabled(r.cmdSave()));
    r.cmdSave().Push();
    EXPECT_EQ(recall().size(), 4);
    EXPECT_EQ(recall().value(3), QStringLiteral("Ladders|Foot it, then climb.  Always.|"));

    // The list row is the stored entry's: choosing it shows it.
    r.List1().setListIndex(2);
    EXPECT_EQ(r.txtTerm().Text(), QStringLiteral("Ladders"));
}

TEST_F(ChapterReview, AListChoiceEndsNewModeAndUpdateChangesTheChosenEntry)
{
    frmReview& r = open();
    r.cmdUnlock().Push();
    r.cmdNew().Push();
    r.List1().setListIndex(1);
    EXPECT_EQ(r.txtK().Text(), kSecondTitle);
    EXPECT_EQ(r.txtTerm().Text(), kSecondTitle);
    EXPECT_NE(r.txtLook().Text(), QStringLiteral("New"));

    r.txtDef().setText(QStringLiteral("Residual pressure is read while water flows."));
    type(r.txtDef(), QStringLiteral(" "));
    r.cmdSave().Push();
    EXPECT_EQ(recall().size(), 3);
    EXPECT_EQ(recall().value(2), kSecondTitle + QStringLiteral("|Residual pressure is read while water flows.|"));
    EXPECT_EQ(r.txtCount().Text(), QStringLiteral("2"));
}

TEST_F(ChapterReview, UpdatingATitleRenamesItsListRow)
{
    frmReview& r = open();
    r.List1().setListIndex(0);
    r.txtTerm().setText(QStringLiteral("Fire Behaviour: basics "));
    type(r.txtDef(), QStringLiteral("."));
    r.cmdSave().Push();
    EXPECT_EQ(listed(r), (QStringList{QStringLiteral("Fire Behaviour: basics"), kSecondTitle}));
    EXPECT_TRUE(recall().value(1).startsWith(QStringLiteral("Fire Behaviour: basics|Fire needs heat")));
}

TEST_F(ChapterReview, NewWithoutStoringLeavesTheCountAtTheTablesCount)
{
    frmReview& r = open();
    r.cmdUnlock().Push();
    r.cmdNew().Push();
    r.cmdNew().Push();
    EXPECT_EQ(r.txtCount().Text(), QStringLiteral("2"));
}

// Two entries share a title: each list row stands for its own, and Delete
// takes the one on show and its own row, whatever the title field says.
TEST_F(ChapterReview, DeleteTakesTheEntryOnShowByItsIdentity)
{
    exec("INSERT INTO Recall (Chapter, Time) VALUES ('Twin', 'first'), ('Twin', 'second')");
    frmReview& r = open();
    EXPECT_EQ(listed(r), (QStringList{kFirstTitle, kSecondTitle, "Twin", "Twin"}));
    r.List1().setListIndex(3);
    EXPECT_EQ(r.txtDef().Text(), QStringLiteral("second"));

    r.txtTerm().setText(kFirstTitle);   // an edited title names nothing
    fakes.messages->answers = {7};
    r.cmdDelete().Push();
    EXPECT_EQ(recall().size(), 5);

    fakes.messages->answers = {6};
    r.cmdDelete().Push();
    EXPECT_EQ(fakes.messages->questions.value(1),
              QStringLiteral("Do you really want to delete definition ") + kFirstTitle + QStringLiteral("? "));
    EXPECT_EQ(recall().mid(1), (QStringList{recall().value(1), recall().value(2), "Twin|first|"}));
    EXPECT_TRUE(recall().value(1).startsWith(kFirstTitle));
    EXPECT_EQ(listed(r), (QStringList{kFirstTitle, kSecondTitle, "Twin"}));
    EXPECT_EQ(r.txtCount().Text(), QStringLiteral("3"));
    EXPECT_EQ(r.txtDef().Text(), QStringLiteral("second"));
    EXPECT_FALSE(enabled(r.cmdDelete()));
    EXPECT_FALSE(enabled(r.cmdSave()));

    // Nothing on show now: a key in the text does not enable Update, and
    // neither button does anything when pushed.
    type(r.txtDef(), QStringLiteral("x"));
    EXPECT_FALSE(enabled(r.cmdSave()));
    const QStringList before = recall();
    r.cmdSave().Push();
    r.cmdDelete().Push();
    EXPECT_EQ(recall(), before);
    EXPECT_EQ(fakes.messages->questions.size(), 2);
}

// The window-mode row is not an entry: with no entries there is nothing on
// show, and nothing the window does reaches that row.
TEST_F(ChapterReview, TheWindowModeRowIsNeverListedChangedOrDeleted)
{
    exec("DELETE FROM Recall WHERE rowid > (SELECT MIN(rowid) FROM Recall)");
    frmReview& r = open();
    EXPECT_TRUE(listed(r).isEmpty());
    EXPECT_EQ(r.txtCount().Text(), QStringLiteral("0"));
    EXPECT_EQ(r.txtTerm().Text(), QString());

    r.cmdUnlock().Push();
    EXPECT_TRUE(enabled(r.cmdNew()));
    EXPECT_FALSE(enabled(r.cmdSave()));
    EXPECT_FALSE(enabled(r.cmdDelete()));
    r.txtTerm().setText(QStringLiteral("Mode"));
    type(r.txtDef(), QStringLiteral("Max"));
    EXPECT_FALSE(enabled(r.cmdSave()));
    r.cmdSave().Push();
    fakes.messages->answers = {6};
    r.cmdDelete().Push();
    EXPECT_EQ(recall(), QStringList{modeRow});

    addEntry(r, QStringLiteral("Only"), QStringLiteral("one"));
    fakes.messages->answers = {6};
    r.cmdDelete().Push();
    EXPECT_EQ(recall(), QStringList{modeRow});
    EXPECT_EQ(r.txtCount().Text(), QStringLiteral("0"));
}

// A table without the window-mode row gets an empty one before its first
// entry, so the entry is an entry like any other and the contents window's
// mode goes to the mode row, not into the entry.
TEST_F(ChapterReview, AnEntryStoredIntoAnEmptyTableIsAnEntryLikeAnyOther)
{
    exec("DELETE FROM Recall");
    frmReview& r = open();
    EXPECT_EQ(r.txtCount().Text(), QStringLiteral("0"));
    r.cmdUnlock().Push();
    r.cmdNew().Push();
    type(r.txtTerm(), QStringLiteral("Pumps"));
    type(r.txtDef(), QStringLiteral("Prime first."));
    r.cmdSave().Push();
    EXPECT_EQ(recall(), (QStringList{"||", "Pumps|Prime first.|"}));
    EXPECT_EQ(listed(r), QStringList{"Pumps"});
    EXPECT_EQ(r.txtCount().Text(), QStringLiteral("1"));
    r.List1().setListIndex(0);
    EXPECT_EQ(r.txtTerm().Text(), QStringLiteral("Pumps"));
    EXPECT_EQ(r.txtDef().Text(), QStringLiteral("Prime first."));
    EXPECT_TRUE(enabled(r.cmdDelete()));

    r.cmdExit().Push();
    testenv::processEvents();
    home->mnuMax().Push();
    EXPECT_EQ(recall(), (QStringList{"||Max", "Pumps|Prime first.|"}));

    frmReview& again = open();
    EXPECT_EQ(listed(again), QStringList{"Pumps"});
    EXPECT_EQ(again.txtCount().Text(), QStringLiteral("1"));
    EXPECT_EQ(again.txtTerm().Text(), QStringLiteral("Pumps"));
    again.List1().setListIndex(0);
    fakes.messages->answers = {6};
    again.cmdDelete().Push();
    EXPECT_EQ(recall(), QStringList{"||Max"});
    EXPECT_TRUE(listed(again).isEmpty());
    EXPECT_EQ(again.txtCount().Text(), QStringLiteral("0"));
}

TEST_F(ChapterReview, QuotesSqlAndAccentsAreStoredAsTyped)
{
    const QString title = QStringLiteral("O'Brien's \"review\"; DROP TABLE Recall; --");
    const QString text = QStringLiteral("Évacuation: señal 'claire'");
    frmReview& r = open();
    r.cmdUnlock().Push();
    addEntry(r, title, text);
    EXPECT_EQ(recall().value(3), title + QLatin1Char('|') + text + QLatin1Char('|'));

    r.cmdExit().Push();
    testenv::processEvents();
    frmReview& again = open();
    again.List1().setListIndex(2);
    EXPECT_EQ(again.txtTerm().Text(), title);
    EXPECT_EQ(again.txtDef().Text(), text);
}

TEST_F(ChapterReview, UnlockAndLockToggleTheFieldsAndTheEditingButtons)
{
    frmReview& r = open();
    r.cmdUnlock().Push();
    EXPECT_EQ(r.cmdUnlock().Caption(), QStringLiteral("Lock"));
    for (const plat::PushButton* b : {&r.cmdNew(), &r.cmdSave(), &r.cmdDelete()})
        EXPECT_TRUE(enabled(*b)) << b->Name().toStdString();
    r.cmdUnlock().Push();
    EXPECT_EQ(r.cmdUnlock().Caption(), QStringLiteral("Unlock"));
    EXPECT_TRUE(r.txtTerm().ReadOnly());
    EXPECT_TRUE(r.txtDef().ReadOnly());
    for (const plat::PushButton* b : {&r.cmdNew(), &r.cmdSave(), &r.cmdDelete()})
        EXPECT_FALSE(enabled(*b)) << b->Name().toStdString();
}

TEST_F(ChapterReview, KeysInTheTextEnableUpdateButPasteAndTheTitleDoNot)
{
    frmReview& r = open();
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    r.PushButton1().Push();
    EXPECT_TRUE(r.txtDef().Text().contains(QStringLiteral("pasted")));
    type(r.txtTerm(), QStringLiteral("t"));
    EXPECT_FALSE(enabled(r.cmdSave()));
    EXPECT_EQ(r.lblTerm().Text(), r.txtTerm().Text());
    type(r.txtDef(), QStringLiteral("k"));
    EXPECT_TRUE(enabled(r.cmdSave()));
    EXPECT_FALSE(enabled(r.cmdNew()));
    EXPECT_EQ(r.lblDef().Text(), r.txtDef().Text());
}

TEST_F(ChapterReview, ReadSaysTheTitleThenTheText)
{
    frmReview& r = open();
    r.cmdRead().Push();
    fakes.speech->finishAll();
    EXPECT_EQ(fakes.speech->spoken(),
              (QStringList{kFirstTitle + QStringLiteral(" !"), r.txtDef().Text() + QStringLiteral(" .")}));
}

// Leaving by Exit or by the close box: speech stops and the contents window,
// hidden while this one was up, comes back.
TEST_F(ChapterReview, ExitAndTheCloseBoxBothReturnToTheContentsWindow)
{
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        frmReview& r = open();
        r.cmdRead().Push();
        fakes.speech->events.clear();
        if (closeBox)
            r.close();
        else
            r.cmdExit().Push();
        EXPECT_EQ(fakes.speech->events, QStringList{QStringLiteral("stop")});
        EXPECT_EQ(plat::ifOpen<frmReview>(), nullptr);
        EXPECT_TRUE(home->isVisible());
        testenv::processEvents();
    }
}

} // namespace
