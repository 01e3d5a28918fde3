// The editor's tools: the spell check over six fields, the red marking, the
// notes panel and its Copy, and the Examforge panel's copy of a question.
#include "editing_fixture.h"

#include "platform/SpellCheckDialog.h"
#include "platform/SpellKit.h"
#include "platform/SpellTextArea.h"
#include "platform/Menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QClipboard>
#include <QTextBlock>
#include <QTextLayout>

namespace {

using namespace editingtest;

class Tools : public EditingTest {
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        plat::spellKit().prepare(QStringLiteral("/usr/share/hunspell/en_US"), 5);
    }
    void TearDown() override
    {
        plat::spellKit().unprepare();
        EditingTest::TearDown();
    }
    // The colour the field shows a character in (the marking is drawn, not stored).
    QColor colourAt(const char* name, int pos) const
    {
        const QTextBlock block = w().ctl<plat::TextArea>(QLatin1String(name)).edit()->document()->findBlock(pos);
        for (const auto& range : block.layout()->formats())
            if (range.start <= pos - block.position() && pos - block.position() < range.start + range.length)
                return range.format.foreground().color();
        return {};
    }
};

// The dialog walks the question, the options and the notes, in order, with
// at most five suggestions; a change is written into its field.
TEST_F(Tools, TheSpellCheckWalksSixFieldsAndWritesChanges)
{
    openOn(kFire);
    const char* fields[] = {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtNotes"};
    for (const char* f : fields)
        w().ctl<plat::TextArea>(QLatin1String(f)).setText(QStringLiteral("Teh water"));
    QStringList seen;
    int most = 0;
    fakes.spelling->drive = [&](plat::SpellCheckDialog& d) {
        if (!d.start())
            return;
        while (!d.atEnd()) {
            seen << d.field()->objectName() + QLatin1Char(':') + d.word();
            most = std::max(most, int(d.suggestions().size()));
            d.changeTo(QStringLiteral("The"));
        }
    };
    menu("SpellCheck");
    EXPECT_EQ(seen.size(), 6) << seen.join(' ').toStdString();
    EXPECT_LE(most, 5);
    EXPECT_GT(most, 0);
    for (const char* f : fields)
        EXPECT_EQ(text(f), "The water") << f;
    EXPECT_EQ(state(), "Locked") << "the check runs while locked and stores nothing";
    EXPECT_NE(column("Question"), "The water");
}

TEST_F(Tools, FocusMarksMisspeltWordsRed)
{
    openOn(kFire);
    w().ctl<plat::TextArea>("txtA").setText(QStringLiteral("good wrdz"));
    w().ctl<plat::TextArea>("txtC").setText(QStringLiteral("good wrdz"));
    w().txtA_GotFocus();
    EXPECT_EQ(colourAt("txtA", 6), QColor(255, 0, 0));
    EXPECT_EQ(colourAt("txtA", 1), QColor(0, 0, 0));
    EXPECT_NE(colourAt("txtC", 6), QColor(255, 0, 0)) << "C has no marking";
}

TEST_F(Tools, NotesOpenWithTheMemoryBoxAndOfferCopyOnlyWhileUnlocked)
{
    openOn(kFire);
    push("cmdNotes");
    EXPECT_TRUE(shown("grpNotes"));
    EXPECT_TRUE(shown("grp2"));
    EXPECT_FALSE(shown("cmdCopy"));
    unlock();
    EXPECT_TRUE(shown("cmdCopy"));
    clickLock();
    EXPECT_FALSE(shown("cmdCopy"));
    push("cmdNotes");
    EXPECT_FALSE(shown("grpNotes"));
    EXPECT_FALSE(shown("grp2"));
}

// The clipboard may hold anything: with no selection nothing is copied.
TEST_F(Tools, CopyTakesTheSelectedNotesOnly)
{
    openOn(kFire);
    const qint64 id = shownId();
    push("cmdNotes");
    unlock();
    QGuiApplication::clipboard()->setText(QStringLiteral("stale clipboard"));
    const QString teach = columnOf(id, "Teach");
    push("cmdCopy");
    EXPECT_EQ(columnOf(id, "Teach"), teach);
    EXPECT_NE(text("txtTeach"), "stale clipboard");

    auto& notes = w().ctl<plat::TextArea>("txtNotes");
    notes.setText(QString::fromUtf8("Keep l'échelle close. Other words."));
    notes.setSelection(0, 21);
    QTest::keyClick(notes.edit(), Qt::Key_Shift);   // a key in the notes starts the edit
    push("cmdCopy");
    EXPECT_EQ(columnOf(id, "Teach"), QString::fromUtf8("Keep l'échelle close."));
    EXPECT_EQ(columnOf(id, "Memo"), QString::fromUtf8("Keep l'échelle close. Other words."));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Keep l'échelle close."));
    EXPECT_TRUE(shown("cmdTeach2"));
    EXPECT_EQ(shownId(), id);
}

// The notes' contextual menu ends with the Edit menu's own copy, paste and cut.
TEST_F(Tools, TheNotesMenuEndsWithTheEditCommands)
{
    openOn(kFire);
    push("cmdNotes");
    auto& notes = w().ctl<plat::MagicSpellerTA>("txtNotes");
    auto menu = notes.speller()->contextMenuAt(QPoint(2, 2));
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_GE(actions.size(), 3);
    EXPECT_EQ(actions.mid(actions.size() - 3),
              (QList<QAction*>{w().menuItem("EditCopy").action(), w().menuItem("EditPaste").action(),
                               w().menuItem("EditCut").action()}));
}

class Examforge : public EditingTest {};

TEST_F(Examforge, AddCopiesTheQuestionCountedAtTheInsert)
{
    openOn(kFire);
    next(1);
    const qint64 source = shownId();
    chooseDestination(QString::fromUtf8(kOfficers));
    EXPECT_EQ(text("txtMessage"), "Ready");
    EXPECT_EQ(text("txtQuestionCount"), "20");
    EXPECT_TRUE(enabled("cmdAdd"));
    // Someone else adds to the chapter meanwhile.
    exec("INSERT INTO Questions (Chapter, QNUM, Call) VALUES (?, '21', '500')", {kOfficers});

    push("cmdAdd");
    EXPECT_EQ(text("txtMessage"), "Working");
    const qint64 copy = value("SELECT MAX(ID) FROM Questions").toLongLong();
    EXPECT_EQ(columnOf(copy, "Chapter"), kOfficers);
    EXPECT_EQ(columnOf(copy, "QNUM"), "22");
    EXPECT_EQ(columnOf(copy, "Call"), "501");
    EXPECT_EQ(columnOf(copy, "Question"), columnOf(source, "Question"));
    EXPECT_EQ(columnOf(copy, "Remember"), "R");
    EXPECT_EQ(columnOf(copy, "Picture"), "");
    EXPECT_EQ(text("txtQuestionCount"), "22");
    EXPECT_EQ(shownId(), source);
    w().ctl<plat::Timer>("Timer2").fire();
    EXPECT_EQ(text("txtMessage"), "Ready");
}

TEST_F(Examforge, AnEmptyDestinationIsRefused)
{
    openOn(kFire);
    chooseDestination(QString::fromUtf8(kVentilation));
    setText("txtSelectChapter", "   ");
    const int before = bankCount();
    push("cmdAdd");
    EXPECT_EQ(bankCount(), before);
    EXPECT_EQ(notices(), QStringList{"Please choose the chapter to copy the question into."});
}

// "All" is the whole bank's key: no question is copied into a chapter of that name.
TEST_F(Examforge, TheWholeBanksNameIsRefusedAsADestination)
{
    openOn(kFire);
    chooseDestination(QString::fromUtf8(kVentilation));
    const int before = bankCount();
    for (const char* typed : {"All", " aLL "}) {
        fakes.messages->notices.clear();
        setText("txtSelectChapter", typed);
        push("cmdAdd");
        EXPECT_EQ(bankCount(), before);
        EXPECT_EQ(notices(), QStringList{QStringLiteral("A chapter cannot be named ") + QString(typed).trimmed()
                                         + ": that name stands for all chapters together.  Please choose another name."});
    }
}

// A name no chapter bears is made a chapter only with the user's word, in
// the step that copies the question, and is then listed wherever chapters
// are; a listed chapter typed in other letters is written as it is listed.
TEST_F(Examforge, AddIntoANameNoChapterBearsMakesItWithTheUsersWord)
{
    openOn(kFire);
    push("cmdTransfer");
    const int before = bankCount();
    const QString offer = QStringLiteral("You have no chapter named Nowhere.") + QChar(13)
                        + QStringLiteral("Would you like me to create it for you?");
    setText("txtSelectChapter", " Nowhere ");
    answer({7});
    push("cmdAdd");
    EXPECT_EQ(questions(), QStringList{offer});
    EXPECT_EQ(bankCount(), before);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Chapters WHERE Chapter = 'Nowhere'"), "0");

    auto& popup = w().cmb1();
    const int shownRow = popup.ListIndex();
    answer({6});
    push("cmdAdd");
    EXPECT_EQ(bankCount(), before + 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Chapters WHERE Chapter = 'Nowhere'"), "1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Nowhere'"), "1");
    EXPECT_EQ(text("txtQuestionCount"), "1");
    EXPECT_TRUE(rows(list("List1")).contains("Nowhere"));
    EXPECT_TRUE(rows(contentsWindow().List1()).contains("Nowhere"));
    EXPECT_EQ(popup.List(popup.ListCount() - 1), "Nowhere");
    EXPECT_EQ(popup.ListIndex(), shownRow) << "listing it chooses no chapter";

    fakes.messages->questions.clear();
    setText("txtSelectChapter", "officer's DUTIES");
    push("cmdAdd");
    EXPECT_TRUE(questions().isEmpty());
    EXPECT_EQ(text("txtSelectChapter"), QString::fromUtf8(kOfficers));
    EXPECT_EQ(value("SELECT COUNT(*) FROM Questions WHERE Chapter NOT IN (SELECT Chapter FROM Chapters)"), "0");
}

// The answer given through the panel grades the question shown, also when
// the whole bank is drilled.
TEST_F(Examforge, AnswerOnTheWholeBankKeepsTheDrill)
{
    openOn("All");
    next(30);
    const qint64 id = shownId();
    ASSERT_GT(id, 0);
    choose(rightLetter());
    push("cmdAnswer");
    EXPECT_EQ(columnOf(id, "Remember"), "X");
    EXPECT_EQ(text("txtCount"), QString::number(setstest::kBankSize));
    EXPECT_NE(text("txtCorrect"), "0");
    EXPECT_EQ(position(), "31") << "the position is the answered question's";
}

} // namespace
