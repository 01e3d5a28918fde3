/*
 * Describes the drill window's menu bar as data and binds its items to frmMain methods. kMenuBar2
 * lists every entry from top to bottom, and each entry names its parent menu by item name.
 * kMenuHandlers pairs item names with the member functions that run them. The accessors below hand
 * both tables out as spans and counts, and AddMenuHandlers registers the handler table on the
 * window. guardNewQuestion later walks the same handler table to wrap the items that move away
 * from a new question. The item name is the only link between these two tables and that guard's
 * list, so a rename must be made in all three.
 */
#include "drill/frmMainTables.h"

namespace {

// MenuBar2, the drill window's menu bar: File, Edit, Options, Questions and
// Help. An entry is a menu when later entries name it as their parent; "-"
// is a separator; "&" marks the mnemonic. Shortcuts are written with Ctrl,
// which is Cmd on the Mac. Texts are kept exactly as designed, blanks and
// misspellings included ("Ramdomize", the two blanks before "Answered").
// Every item starts visible and enabled.
const plat::MenuSpec kMenuBar2[] = {
    // File
    {"FileMenu", "", "&File"},
    {"FileExit", "FileMenu", "Exit"},
    // Edit
    {"EditMenu", "", "&Edit"},
    {"EditUndo", "EditMenu", "&Undo", "Ctrl+Z"},
    {"UntitledMenu1", "EditMenu", "-"},
    {"EditCut", "EditMenu", "Cu&t", "Ctrl+X"},
    {"EditCopy", "EditMenu", "&Copy", "Ctrl+C"},
    {"EditPaste", "EditMenu", "&Paste", "Ctrl+V"},
    {"EditClear", "EditMenu", "&Delete"},
    {"UntitledMenu0", "EditMenu", "-"},
    {"EditSelectAll", "EditMenu", "Select &All", "Ctrl+A"},
    {"UntitledSeparator10", "EditMenu", "-"},
    {"SpellCheck", "EditMenu", "Spell Check", "Ctrl+K"},
    {"UntitledSeparator11", "EditMenu", "-"},
    {"RenumberDatabase", "EditMenu", "Renumber Database"},
    {"RenumberQuestions", "EditMenu", "Renumber Question Numbers"},
    // Options
    {"mnuOptions", "", "Options"},
    {"mnuUserAnswerButton", "mnuOptions", "Use Answer Button"},
    {"mnuBipassAnswerButton", "mnuOptions", "Bypass Answer Button"},
    {"OptionsTurboAnswer", "mnuOptions", "Turbo-Answer"},
    {"OptionsDontTell", "mnuOptions", "Don't Tell Me How I'm Doing"},
    {"OptionShowCorrect", "mnuOptions", "Show Only Correct Answers"},
    {"bar3", "mnuOptions", "-"},
    {"OptionsReviewMode", "mnuOptions", "Review Chapter"},
    {"UntitledSeparator3", "mnuOptions", "-"},
    {"ChangeType", "mnuOptions", "Change Type Face"},
    {"UntitledSeparator12", "mnuOptions", "-"},
    {"OptionsStartStopwatch", "mnuOptions", "Start Stopwatch"},
    {"OptionsStopStopwatch", "mnuOptions", "Stop Stopwatch"},
    {"OptionsResetStopwatch", "mnuOptions", "Reset Stopwatch"},
    // Questions
    {"mnuQuestions", "", "Questions"},
    {"QuestionsLockQuestions", "mnuQuestions", "Lock Questions", "Ctrl+L"},
    {"QuestionsUnlockQuestions", "mnuQuestions", "Unlock Questions", "Ctrl+U"},
    {"UntitledSeparator", "mnuQuestions", "-"},
    {"QuestionsDisplayLevel1QuestionsOnly", "mnuQuestions", "Display Level 1 Questions Only"},
    {"QuestionsDisplayLevel2QuestionsOnly", "mnuQuestions", "Display Level 2 Questions Only"},
    {"QuestionsResetToDisplayBothLevels", "mnuQuestions", "Reset To Display Both Levels"},
    {"UntitledSeparator0", "mnuQuestions", "-"},
    {"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter", "mnuQuestions", "Display Incorrectly Answered Questions - This Chapter", "Ctrl+I"},
    {"QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase", "mnuQuestions", "Display All Incorrectly Answered Questions"},
    {"UntitledSeparator1", "mnuQuestions", "-"},
    {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter", "mnuQuestions", "Clear Memory Of All Incorrectly Answered Questions - This Chapter"},
    {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase", "mnuQuestions", "Clear Memory Of All Incorrectly  Answered Questions"},
    {"UntitledSeparator2", "mnuQuestions", "-"},
    {"QuestionsDrillQuestionsSavedInElephantModeCurrentChapter", "mnuQuestions", "Drill Questions Saved In Elephant Mode - Current Chapter"},
    {"QuestionsAllElephant", "mnuQuestions", "Drill All Questions Saved In Elephant Mode", "Ctrl+E"},
    {"UntitledSeparator4", "mnuQuestions", "-"},
    {"ClearElephantChapter", "mnuQuestions", "Clear Elephant Memory - This Chapter"},
    {"ClearAllElephantMemory", "mnuQuestions", "Clear All Elephant Memory"},
    {"UntitledSeparator5", "mnuQuestions", "-"},
    {"RandomFromCurrent", "mnuQuestions", "Create Random Test - Current Chapter", "Ctrl+R"},
    {"RandomMultiple", "mnuQuestions", "Create Random Test - Multiple Chapters", "Ctrl+M"},
    // Designed with Cmd+A too, but one key cannot run two items: Ctrl+A stays
    // with Edit > Select All (and the text fields' own select-all).
    {"RandomAll", "mnuQuestions", "Create Random Test - Entire Test Bank"},
    {"UntitledSeparator6", "mnuQuestions", "-"},
    {"QuestionsOrderQuestions", "mnuQuestions", "Order Questions"},
    {"QuestionsRamdomizeQuestions", "mnuQuestions", "Ramdomize Questions"},
    {"UntitledSeparator9", "mnuQuestions", "-"},
    {"ClearMarkers", "mnuQuestions", "Clear Question Markers"},
    // Help
    {"mnuHelp", "", "Help"},
    {"HelpQuillmoorWebsite", "mnuHelp", "Access Quillmoor Website"},
    {"HelpDownloadQuillmoorUserGuide", "mnuHelp", "Download Quillmoor User Guide"},
    {"Help_Videos", "mnuHelp", "Access Instruction Videos"},
    {"UntitledSeparator7", "mnuHelp", "-"},
    {"HelpAboutPellwick102", "mnuHelp", "About Tarvenor 4.0"},
};

// The drill window's menu handlers by item name, in registration order. The
// menus, the separators and Undo, Cut, Copy, Paste and Delete of the Edit
// menu have none.
const plat::MenuHandler<frmMain> kMenuHandlers[] = {
    {"mnuBipassAnswerButton", &frmMain::mnuBipassAnswerButton_Action},
    {"OptionsStartStopwatch", &frmMain::OptionsStartStopwatch_Action},
    {"mnuUserAnswerButton", &frmMain::mnuUserAnswerButton_Action},
    {"OptionsStopStopwatch", &frmMain::OptionsStopStopwatch_Action},
    {"OptionsResetStopwatch", &frmMain::OptionsResetStopwatch_Action},
    {"OptionsTurboAnswer", &frmMain::OptionsTurboAnswer_Action},
    {"OptionsDontTell", &frmMain::OptionsDontTell_Action},
    {"QuestionsUnlockQuestions", &frmMain::QuestionsUnlockQuestions_Action},
    {"QuestionsLockQuestions", &frmMain::QuestionsLockQuestions_Action},
    {"QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase", &frmMain::QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action},
    {"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter", &frmMain::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action},
    {"QuestionsDrillQuestionsSavedInElephantModeCurrentChapter", &frmMain::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action},
    {"QuestionsAllElephant", &frmMain::QuestionsAllElephant_Action},
    {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter", &frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action},
    {"QuestionsDisplayLevel1QuestionsOnly", &frmMain::QuestionsDisplayLevel1QuestionsOnly_Action},
    {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase", &frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action},
    {"ClearElephantChapter", &frmMain::ClearElephantChapter_Action},
    {"ClearAllElephantMemory", &frmMain::ClearAllElephantMemory_Action},
    {"RandomMultiple", &frmMain::RandomMultiple_Action},
    {"RandomFromCurrent", &frmMain::RandomFromCurrent_Action},
    {"RandomAll", &frmMain::RandomAll_Action},
    {"QuestionsRamdomizeQuestions", &frmMain::QuestionsRamdomizeQuestions_Action},
    {"QuestionsOrderQuestions", &frmMain::QuestionsOrderQuestions_Action},
    {"QuestionsDisplayLevel2QuestionsOnly", &frmMain::QuestionsDisplayLevel2QuestionsOnly_Action},
    {"QuestionsResetToDisplayBothLevels", &frmMain::QuestionsResetToDisplayBothLevels_Action},
    {"ClearMarkers", &frmMain::ClearMarkers_Action},
    {"RenumberQuestions", &frmMain::RenumberQuestions_Action},
    {"RenumberDatabase", &frmMain::RenumberDatabase_Action},
    {"SpellCheck", &frmMain::SpellCheck_Action},
    {"ChangeType", &frmMain::ChangeType_Action},
    {"HelpAboutPellwick102", &frmMain::HelpAboutPellwick102_Action},
    {"HelpQuillmoorWebsite", &frmMain::HelpQuillmoorWebsite_Action},
    {"FileExit", &frmMain::FileExit_Action},
    {"OptionShowCorrect", &frmMain::OptionShowCorrect_Action},
    {"OptionsReviewMode", &frmMain::OptionsReviewMode_Action},
    {"Help_Videos", &frmMain::Help_Videos_Action},
    {"HelpDownloadQuillmoorUserGuide", &frmMain::HelpDownloadQuillmoorUserGuide_Action},
    {"EditSelectAll", &frmMain::EditSelectAll_Action},
};

} // namespace

// Returns a view of the static table, so the span stays valid for the whole run and nothing is
// copied. Entries come out in the order written, with each menu ahead of the items that name it as
// parent.
std::span<const plat::MenuSpec> MenuBar2() { return kMenuBar2; }
// Counts every entry, menus and separators included, not just the items a user can choose. Adding
// a separator therefore raises it by one. std::size yields a size_t, which is narrowed to int here
// for callers that count in int.
int MenuBar2ItemCount() { return static_cast<int>(std::size(kMenuBar2)); }
// guardNewQuestion walks this span and registers a wrapped handler for each item its own list
// names. An item it guards must keep an entry here, or that function stops the program with a
// fatal message.
std::span<const plat::MenuHandler<frmMain>> frmMainMenuHandlers() { return kMenuHandlers; }
// Smaller than MenuBar2ItemCount by every entry that has no handler. guardNewQuestion's tally of
// matches must equal the length of its own list, so a guarded item listed twice here would also
// end in its fatal message.
int frmMainMenuHandlerCount() { return static_cast<int>(std::size(kMenuHandlers)); }

// Ties each handler entry to its menu item by name through the platform. Items with no entry stay
// in the menu but get no frmMain method.
void frmMain::AddMenuHandlers()
{
    // The array goes in whole and in its own order, which is not the menu bar's order. Item names,
    // not positions, match each method to its menu entry.
    plat::addMenuHandlers(*this, kMenuHandlers);
}

// Select All leaves the focused field's own selecting to the platform and
// reports the command handled.
bool frmMain::EditSelectAll_Action()
{
    // The item carries Ctrl+A, so that key reaches this handler as well. EditSelectAll is absent
    // from the new-question guard's list, so it runs even while a new question is being typed.
    return true;
}
