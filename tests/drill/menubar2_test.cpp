// MenuBar2, the drill window's menu bar: its menus, items, texts, shortcuts and
// states as built, its item lookup and its 38 menu handlers.
#include "app/App.h"
#include "drill/frmMain.h"
#include "drill/frmMainTables.h"
#include "platform/Controls.h"
#include "platform/Menu.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <gtest/gtest.h>
#include <set>

namespace {

// Fixture for every test here; it adds nothing to testenv::ProgramTest, so each test builds either
// a bare bar or a drill window itself.
class DrillMenuBar : public testenv::ProgramTest {};

// One row of the designed bar: the menu's object name, the item's object name, its caption, and
// its shortcut as text, where an empty string means the item has no key.
struct Item {
    const char* menu;
    const char* name;
    // A row whose text is "-" is expected to be a separator action, and its caption is then never
    // compared.
    const char* text;       // "-" a separator
    const char* shortcut;
};

// The bar as designed, menu by menu, top to bottom.
const Item kDesigned[] = {
    {"FileMenu", "FileExit", "Exit", ""},
    {"EditMenu", "EditUndo", "&Undo", "Ctrl+Z"},
    {"EditMenu", "UntitledMenu1", "-", ""},
    {"EditMenu", "EditCut", "Cu&t", "Ctrl+X"},
    {"EditMenu", "EditCopy", "&Copy", "Ctrl+C"},
    {"EditMenu", "EditPaste", "&Paste", "Ctrl+V"},
    {"EditMenu", "EditClear", "&Delete", ""},
    {"EditMenu", "UntitledMenu0", "-", ""},
    {"EditMenu", "EditSelectAll", "Select &All", "Ctrl+A"},
    {"EditMenu", "UntitledSeparator10", "-", ""},
    {"EditMenu", "SpellCheck", "Spell Check", "Ctrl+K"},
    {"EditMenu", "UntitledSeparator11", "-", ""},
    {"EditMenu", "RenumberDatabase", "Renumber Database", ""},
    {"EditMenu", "RenumberQuestions", "Renumber Question Numbers", ""},
    {"mnuOptions", "mnuUserAnswerButton", "Use Answer Button", ""},
    {"mnuOptions", "mnuBipassAnswerButton", "Bypass Answer Button", ""},
    {"mnuOptions", "OptionsTurboAnswer", "Turbo-Answer", ""},
    {"mnuOptions", "OptionsDontTell", "Don't Tell Me How I'm Doing", ""},
    {"mnuOptions", "OptionShowCorrect", "Show Only Correct Answers", ""},
    {"mnuOptions", "bar3", "-", ""},
    {"mnuOptions", "OptionsReviewMode", "Review Chapter", ""},
    {"mnuOptions", "UntitledSeparator3", "-", ""},
    {"mnuOptions", "ChangeType", "Change Type Face", ""},
    {"mnuOptions", "UntitledSeparator12", "-", ""},
    {"mnuOptions", "OptionsStartStopwatch", "Start Stopwatch", ""},
    {"mnuOptions", "OptionsStopStopwatch", "Stop Stopwatch", ""},
    {"mnuOptions", "OptionsResetStopwatch", "Reset Stopwatch", ""},
    {"mnuQuestions", "QuestionsLockQuestions", "Lock Questions", "Ctrl+L"},
    {"mnuQuestions", "QuestionsUnlockQuestions", "Unlock Questions", "Ctrl+U"},
    {"mnuQuestions", "UntitledSeparator", "-", ""},
    {"mnuQuestions", "QuestionsDisplayLevel1QuestionsOnly", "Display Level 1 Questions Only", ""},
    {"mnuQuestions", "QuestionsDisplayLevel2QuestionsOnly", "Display Level 2 Questions Only", ""},
    {"mnuQuestions", "QuestionsResetToDisplayBothLevels", "Reset To Display Both Levels", ""},
    {"mnuQuestions", "UntitledSeparator0", "-", ""},
    {"mnuQuestions", "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
     "Display Incorrectly Answered Questions - This Chapter", "Ctrl+I"},
    {"mnuQuestions", "QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase",
     "Display All Incorrectly Answered Questions", ""},
    {"mnuQuestions", "UntitledSeparator1", "-", ""},
    {"mnuQuestions", "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
     "Clear Memory Of All Incorrectly Answered Questions - This Chapter", ""},
    {"mnuQuestions", "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
     "Clear Memory Of All Incorrectly  Answered Questions", ""},
    {"mnuQuestions", "UntitledSeparator2", "-", ""},
    {"mnuQuestions", "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter",
     "Drill Questions Saved In Elephant Mode - Current Chapter", ""},
    {"mnuQuestions", "QuestionsAllElephant", "Drill All Questions Saved In Elephant Mode", "Ctrl+E"},
    {"mnuQuestions", "UntitledSeparator4", "-", ""},
    {"mnuQuestions", "ClearElephantChapter", "Clear Elephant Memory - This Chapter", ""},
    {"mnuQuestions", "ClearAllElephantMemory", "Clear All Elephant Memory", ""},
    {"mnuQuestions", "UntitledSeparator5", "-", ""},
    {"mnuQuestions", "RandomFromCurrent", "Create Random Test - Current Chapter", "Ctrl+R"},
    {"mnuQuestions", "RandomMultiple", "Create Random Test - Multiple Chapters", "Ctrl+M"},
    // Designed with Cmd+A as well; the key stays with Select All.
    {"mnuQuestions", "RandomAll", "Create Random Test - Entire Test Bank", ""},
    {"mnuQuestions", "UntitledSeparator6", "-", ""},
    {"mnuQuestions", "QuestionsOrderQuestions", "Order Questions", ""},
    {"mnuQuestions", "QuestionsRamdomizeQuestions", "Ramdomize Questions", ""},
    {"mnuQuestions", "UntitledSeparator9", "-", ""},
    {"mnuQuestions", "ClearMarkers", "Clear Question Markers", ""},
    {"mnuHelp", "HelpQuillmoorWebsite", "Access Quillmoor Website", ""},
    {"mnuHelp", "HelpDownloadQuillmoorUserGuide", "Download Quillmoor User Guide", ""},
    {"mnuHelp", "Help_Videos", "Access Instruction Videos", ""},
    {"mnuHelp", "UntitledSeparator7", "-", ""},
    {"mnuHelp", "HelpAboutPellwick102", "About Tarvenor 4.0", ""},
};

// Object name and caption of each top-level menu in bar order; the tests below index it from 0 to
// 4 against the bar's actions, and the rows of kDesigned are grouped in the same order.
const char* const kMenus[][2] = {
    {"FileMenu", "&File"}, {"EditMenu", "&Edit"}, {"mnuOptions", "Options"},
    {"mnuQuestions", "Questions"}, {"mnuHelp", "Help"},
};

// Builds the bar on a bare widget, as a new drill window builds it.
struct BuiltBar {
    // owner is declared before bar because members are built in declaration order and bar takes
    // &owner as its parent.
    QWidget owner;
    QStringList dispatched;
    // The callback records every pushed item's name in dispatched and returns false, so the bar is
    // always told the item was not handled.
    plat::MenuBar bar{QStringLiteral("MenuBar2"), MenuBar2().data(), MenuBar2ItemCount(), &owner,
                      [this](const QString& item) { dispatched << item; return false; }};
};

TEST_F(DrillMenuBar, MenusAndItemsAsBuilt)
{
    // 64 is the 59 rows of kDesigned plus the 5 menus, so the table counts the menus themselves as
    // items.
    EXPECT_EQ(MenuBar2ItemCount(), 64);
    BuiltBar built;
    EXPECT_EQ(built.bar.itemCount(), 64);

    // The bar's own actions are the five menus; each must carry a QMenu holding its items.
    const QList<QAction*> menus = built.bar.bar()->actions();
    ASSERT_EQ(menus.size(), 5);
    int commands = 0, separators = 0;
    for (int m = 0; m < 5; ++m) {
        SCOPED_TRACE(kMenus[m][0]);
        EXPECT_EQ(menus[m]->objectName(), QString::fromLatin1(kMenus[m][0]));
        EXPECT_EQ(menus[m]->text(), QString::fromLatin1(kMenus[m][1]));
        QMenu* menu = menus[m]->menu();
        ASSERT_NE(menu, nullptr);
        // expected keeps kDesigned's order and includes separators by name, so the comparison
        // below checks the order of items as well as the set.
        QStringList expected;
        for (const Item& i : kDesigned)
            if (QLatin1String(i.menu) == QLatin1String(kMenus[m][0]))
                expected << QString::fromLatin1(i.name);
        QStringList actual;
        for (QAction* a : menu->actions())
            actual << a->objectName();
        EXPECT_EQ(actual, expected);
    }
    for (const Item& i : kDesigned) {
        SCOPED_TRACE(i.name);
        plat::MenuItem* item = built.bar.item(QString::fromLatin1(i.name));
        ASSERT_NE(item, nullptr);
        // A separator's caption is not compared; only its action's separator flag is checked.
        const bool separator = QLatin1String(i.text) == QLatin1String("-");
        EXPECT_EQ(item->action()->isSeparator(), separator);
        if (!separator) {
            EXPECT_EQ(item->Text(), QString::fromUtf8(i.text));
        }
        // Compared as text, so an item without a key must report an empty string.
        EXPECT_EQ(item->KeyboardShortcut(), QString::fromLatin1(i.shortcut));
        EXPECT_TRUE(item->Visible());
        EXPECT_TRUE(item->Enabled());
        (separator ? separators : commands)++;
    }
    // 43 commands plus 16 separators make up the 59 rows of kDesigned.
    EXPECT_EQ(commands, 43);
    EXPECT_EQ(separators, 16);
}

TEST_F(DrillMenuBar, NoTwoItemsShareAKey)
{
    BuiltBar built;
    // insert(...).second is false on a repeated key; empty shortcuts are skipped because many
    // items share "no key".
    std::set<QString> keys;
    for (const auto& item : built.bar.items()) {
        const QString key = item->KeyboardShortcut();
        if (!key.isEmpty()) {
            EXPECT_TRUE(keys.insert(key).second) << key.toStdString();
        }
    }
    // Ctrl+A belongs to Select All and RandomAll has no key, as the note in kDesigned says.
    EXPECT_EQ(built.bar.item(QStringLiteral("EditSelectAll"))->KeyboardShortcut(), QStringLiteral("Ctrl+A"));
    EXPECT_TRUE(built.bar.item(QStringLiteral("RandomAll"))->KeyboardShortcut().isEmpty());
}

TEST_F(DrillMenuBar, ChoosingAnItemDispatchesItsName)
{
    BuiltBar built;
    // The names must come back in push order, so each Push reaches the callback before the next
    // one.
    built.bar.item(QStringLiteral("RandomMultiple"))->Push();
    built.bar.item(QStringLiteral("FileExit"))->Push();
    EXPECT_EQ(built.dispatched, (QStringList{"RandomMultiple", "FileExit"}));
}

TEST_F(DrillMenuBar, TheWindowReachesEveryItemByName)
{
    // A window built here rather than the shared frmMainWindow().
    frmMain w;
    ASSERT_NE(w.menuBarObject(), nullptr);
    for (const Item& i : kDesigned)
        EXPECT_EQ(w.menuItem(QString::fromLatin1(i.name)).Name(), QString::fromLatin1(i.name));
    // The menus are also reachable through menuItem by object name, and their Text is the menu
    // caption.
    for (const auto& menu : kMenus)
        EXPECT_EQ(w.menuItem(QString::fromLatin1(menu[0])).Text(), QString::fromLatin1(menu[1]));
    // Two lookups of one name give the same object, so menuItem returns the bar's item and builds
    // no new one.
    EXPECT_EQ(&w.menuItem(QStringLiteral("ClearMarkers")), &w.menuItem(QStringLiteral("ClearMarkers")));
}

// The typed item accessors come from one list; it must be the menu table,
// line by line, so that every accessor reaches its own item.
TEST_F(DrillMenuBar, EveryTypedAccessorIsTheTablesItem)
{
    // Pairs an accessor's name with a function that calls it; the lambdas capture nothing, so they
    // convert to plain function pointers.
    struct Entry { const char* name; plat::MenuItem& (*reach)(frmMain&); };
// TARVENOR_MENUBAR2_ITEMS applies this macro to each name; #name gives the string compared below,
// and the trailing comma lets the entries stand as array elements.
#define TARVENOR_ENTRY(name) Entry{#name, [](frmMain& w) -> plat::MenuItem& { return w.name(); }},
    const Entry entries[] = {TARVENOR_MENUBAR2_ITEMS(TARVENOR_ENTRY)};
#undef TARVENOR_ENTRY
    const auto table = MenuBar2();
    // With equal counts, the loop checks position by position, so a missing, extra or swapped line
    // in either list fails.
    ASSERT_EQ(std::size(entries), table.size());
    frmMain w;
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_STREQ(entries[i].name, table[i].name);
        // The accessor at position i must return the very object held at position i of the bar's
        // items.
        EXPECT_EQ(&entries[i].reach(w), w.menuBarObject()->items()[i].get()) << entries[i].name;
    }
}

TEST_F(DrillMenuBar, ThirtyEightHandlersRegisteredByItemName)
{
    // 38 is the 64 items minus the 26 without a handler counted below.
    EXPECT_EQ(frmMainMenuHandlerCount(), 38);
    frmMain w;
    EXPECT_EQ(w.menuHandlerCount(), 38);
    std::set<QString> handled;
    for (const auto& h : frmMainMenuHandlers()) {
        const QString item = QString::fromLatin1(h.item);
        // insert(...).second catches a name registered twice.
        EXPECT_TRUE(handled.insert(item).second) << h.item;
        EXPECT_TRUE(w.hasMenuHandler(item)) << h.item;
        // Every registered name is an item of the bar.
        EXPECT_NE(w.menuBarObject()->item(item), nullptr) << h.item;
    }
    // The menus, the separators and five Edit commands have none.
    QStringList without;
    for (const auto& item : w.menuBarObject()->items())
        if (!w.hasMenuHandler(item->Name()))
            without << item->Name();
    // 26 = 5 menus + 16 separators + EditUndo, EditCut, EditCopy, EditPaste and EditClear; the
    // list below checks a sample of them.
    EXPECT_EQ(without.size(), 26);
    for (const char* name : {"FileMenu", "EditMenu", "mnuOptions", "mnuQuestions", "mnuHelp", "EditUndo", "EditCut",
                             "EditCopy", "EditPaste", "EditClear", "bar3", "UntitledSeparator7"})
        EXPECT_TRUE(without.contains(QString::fromLatin1(name))) << name;
}

TEST_F(DrillMenuBar, OnlySelectAllReportsTheCommandHandled)
{
    frmMain& w = frmMainWindow();
    // dispatchMenu returns the handler's result, and EditSelectAll_Action returns true whether
    // reached by name or called directly.
    EXPECT_TRUE(w.dispatchMenu(QStringLiteral("EditSelectAll")));
    EXPECT_TRUE(w.EditSelectAll_Action());
    // The other handlers report false, whatever they do.
    EXPECT_FALSE(w.dispatchMenu(QStringLiteral("OptionsStopStopwatch")));
    // ChangeType reports false like the stopwatch item, even though it has a handler.
    EXPECT_FALSE(w.dispatchMenu(QStringLiteral("ChangeType")));
}

TEST_F(DrillMenuBar, EditCommandsWithoutHandlersEditTheFocusedField)
{
    frmMain& w = frmMainWindow();
    auto& question = w.txtQuestion();
    question.setReadOnly(false);   // as unlocking the questions leaves it
    question.setText(QStringLiteral("Which stage ends with flashover?"));
    // The whole text is selected and the field focused so that the Edit commands act on all of it;
    // the clipboard is cleared so the check after Cut cannot pass on a stale value.
    question.SelectAll();
    question.SetFocus();
    QGuiApplication::clipboard()->clear();

    // EditCut has no registered handler, yet the focused field is cut, so these commands reach the
    // focused field through the bar itself.
    w.menuItem(QStringLiteral("EditCut")).Push();
    EXPECT_EQ(question.Text(), QString());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Which stage ends with flashover?"));
    // After Cut the field is empty, so two Pastes leave the clipboard text twice, end to end.
    w.menuItem(QStringLiteral("EditPaste")).Push();
    w.menuItem(QStringLiteral("EditPaste")).Push();
    EXPECT_EQ(question.Text(), QStringLiteral("Which stage ends with flashover?Which stage ends with flashover?"));

    // A read-only field gives its text to Copy and takes nothing from Paste.
    auto& chapter = w.txtChapter();
    // setText still changes a read-only field, since only user edits are refused.
    chapter.setText(QStringLiteral("Officer's Duties"));
    chapter.SelectAll();
    chapter.SetFocus();
    w.menuItem(QStringLiteral("EditCopy")).Push();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Officer's Duties"));
    // Neither Paste nor Delete changes the read-only field, as the check below shows.
    w.menuItem(QStringLiteral("EditPaste")).Push();
    w.menuItem(QStringLiteral("EditClear")).Push();
    EXPECT_EQ(chapter.Text(), QStringLiteral("Officer's Duties"));
}

TEST_F(DrillMenuBar, TheApplicationObjectHandlesNoItem)
{
    // App answers false for every name in MenuBar2() and has no menu bar, so the items are handled
    // only by the drill window.
    App app;
    for (const plat::MenuSpec& spec : MenuBar2())
        EXPECT_FALSE(app.handleMenu(QString::fromLatin1(spec.name))) << spec.name;
    EXPECT_EQ(app.menuBar(), nullptr);
}

} // namespace
