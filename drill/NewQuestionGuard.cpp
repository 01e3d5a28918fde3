// While a new question is typed, the drill window's commands that would
// show, grade, copy or store another question than the one typed: those that
// move elsewhere end the new question first (leaveNewQuestion: typed text
// goes only with the user's word), those that would grade, copy or store the
// question behind it do nothing. These tables are the whole list; the
// launches from other windows and quitting ask leaveNewQuestion themselves.
#include "drill/DrillSupport.h"
#include "drill/Editor.h"
#include "drill/frmMainTables.h"
#include "platform/Services.h"

#include <cstring>

using namespace drill;

namespace {

enum class WhileNew { EndsIt, Refused };

struct GuardedEvent {
    AnyAccessor control;
    plat::Ev event;
    WhileNew rule;
    const char* notice = nullptr;              // what a refusal says, if anything
    const char* key = nullptr;                 // a key event: only this key is guarded
    void (*takeBack)(frmMain&) = nullptr;      // undoes the choice that raised a command that does not run
};

const char* const kNotSaved = "The new question has not been saved yet.  Press Save to store it first.";
const char* const kNotCopied = "The new question has not been saved yet.  Please save it before copying it.";

// A chosen option that grades nothing is chosen no more; the answer box of
// the new question stays in view.
void unchooseOption(frmMain& window)
{
    clearChoice(window, true);
    window.txtAnswer().setVisible(true);
}

// The popup goes back to the chapter still drilled.
void showDrilledChapter(frmMain& window) { showInPopup(window, window.txtK().Text()); }

using plat::Ev;
constexpr WhileNew Ends = WhileNew::EndsIt;
constexpr WhileNew Refused = WhileNew::Refused;

const GuardedEvent kControls[] = {
    // moving elsewhere
    {anyControl<&frmMain::cmdFirst>, Ev::Action, Ends},
    {anyControl<&frmMain::cmdPrevious>, Ev::Action, Ends},
    {anyControl<&frmMain::cmdNext>, Ev::Action, Ends},
    {anyControl<&frmMain::cmdLast>, Ev::Action, Ends},
    {anyControl<&frmMain::cmdExit>, Ev::Action, Ends},
    {anyControl<&frmMain::cmb1>, Ev::Change, Ends, nullptr, nullptr, &showDrilledChapter},
    {anyControl<&frmMain::txtInput>, Ev::KeyDown, Ends, nullptr, "\r"},
    {anyControl<&frmMain::cmdLoad>, Ev::Action, Ends},
    {anyControl<&frmMain::cmdCreate>, Ev::Action, Ends},
    {anyControl<&frmMain::cmdClone>, Ev::Action, Ends},
    {anyControl<&frmMain::cmdReview1>, Ev::Action, Ends},
    // grading the question behind the new one
    {anyControl<&frmMain::optA>, Ev::Action, Refused, nullptr, nullptr, &unchooseOption},
    {anyControl<&frmMain::optB>, Ev::Action, Refused, nullptr, nullptr, &unchooseOption},
    {anyControl<&frmMain::optC>, Ev::Action, Refused, nullptr, nullptr, &unchooseOption},
    {anyControl<&frmMain::optD>, Ev::Action, Refused, nullptr, nullptr, &unchooseOption},
    {anyControl<&frmMain::lblA>, Ev::MouseDown, Refused},
    {anyControl<&frmMain::lblB1>, Ev::KeyDown, Refused},
    {anyControl<&frmMain::lblC>, Ev::KeyDown, Refused},
    {anyControl<&frmMain::lblD>, Ev::KeyDown, Refused},
    {anyControl<&frmMain::radA>, Ev::MouseDown, Refused},
    {anyControl<&frmMain::radB>, Ev::MouseDown, Refused},
    {anyControl<&frmMain::radC>, Ev::MouseDown, Refused},
    {anyControl<&frmMain::radD>, Ev::MouseDown, Refused},
    {anyControl<&frmMain::cmdAnswer2>, Ev::Action, Refused},
    {anyControl<&frmMain::cmdAnswer>, Ev::Action, Refused},
    // copying or storing it
    {anyControl<&frmMain::cmdAdd>, Ev::Action, Refused, kNotCopied},
    {anyControl<&frmMain::cmdCopy>, Ev::Action, Refused},
    {anyControl<&frmMain::cmdSave2>, Ev::Action, Refused, kNotSaved},
    {anyControl<&frmMain::cmdUpdateDatabase>, Ev::Action, Refused, kNotSaved},
    {anyControl<&frmMain::cmdUpdate>, Ev::Action, Refused, kNotSaved},
    {anyControl<&frmMain::cmdDelete>, Ev::Action, Refused},
};

// Every one of these shows another set or question, or leaves the window.
const char* const kMenuItems[] = {
    "QuestionsLockQuestions",
    "QuestionsUnlockQuestions",
    "QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase",
    "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
    "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter",
    "QuestionsAllElephant",
    "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
    "QuestionsDisplayLevel1QuestionsOnly",
    "QuestionsDisplayLevel2QuestionsOnly",
    "QuestionsResetToDisplayBothLevels",
    "QuestionsRamdomizeQuestions",
    "QuestionsOrderQuestions",
    "ClearElephantChapter",
    "ClearMarkers",
    "RandomFromCurrent",
    "RandomMultiple",
    "RandomAll",
    "RenumberQuestions",
    "RenumberDatabase",
    "OptionsReviewMode",
    "FileExit",
};

bool mayRun(frmMain& window, const GuardedEvent& guarded)
{
    bool runs = true;
    if (guarded.rule == WhileNew::EndsIt) {
        runs = leaveNewQuestion(window);
    } else if (window.AddMode) {
        runs = false;
        if (guarded.notice)
            plat::MsgBox(QString::fromLatin1(guarded.notice));
    }
    if (!runs && guarded.takeBack)
        guarded.takeBack(window);
    return runs;
}

// A command that does not run takes its click or key: nothing else acts on it.
void wrap(std::function<void()>& handler, frmMain& window, const GuardedEvent& guarded)
{
    handler = [inner = std::move(handler), &window, &guarded] {
        if (mayRun(window, guarded))
            inner();
    };
}

void wrap(std::function<bool(int, int)>& handler, frmMain& window, const GuardedEvent& guarded)
{
    handler = [inner = std::move(handler), &window, &guarded](int x, int y) {
        return mayRun(window, guarded) ? inner(x, y) : true;
    };
}

void wrap(std::function<bool(const QString&)>& handler, frmMain& window, const GuardedEvent& guarded)
{
    handler = [inner = std::move(handler), &window, &guarded](const QString& key) {
        if (guarded.key && key != QLatin1String(guarded.key))
            return inner(key);
        return mayRun(window, guarded) ? inner(key) : true;
    };
}

bool guardedItem(const char* item)
{
    for (const char* name : kMenuItems)
        if (std::strcmp(name, item) == 0)
            return true;
    return false;
}

} // namespace

void drill::guardNewQuestion(frmMain& window)
{
    for (const GuardedEvent& guarded : kControls) {
        plat::Control& target = guarded.control(window);
        const bool bound = guarded.event == Ev::Action      ? bool(target.Action)
                           : guarded.event == Ev::Change    ? bool(target.Change)
                           : guarded.event == Ev::MouseDown ? bool(target.MouseDown)
                                                            : bool(target.KeyDown);
        if (!bound)
            qFatal("%s has no handler to guard", qPrintable(target.Name()));
        switch (guarded.event) {
        case Ev::Action: wrap(target.Action, window, guarded); break;
        case Ev::Change: wrap(target.Change, window, guarded); break;
        case Ev::MouseDown: wrap(target.MouseDown, window, guarded); break;
        case Ev::KeyDown: wrap(target.KeyDown, window, guarded); break;
        default: qFatal("no guard for the event of %s", qPrintable(target.Name()));
        }
    }
    int items = 0;
    for (const auto& entry : frmMainMenuHandlers()) {
        if (!guardedItem(entry.item))
            continue;
        ++items;
        window.addMenuHandler(QString::fromLatin1(entry.item), [&window, method = entry.handler] {
            return leaveNewQuestion(window) ? (window.*method)() : true;
        });
    }
    if (items != static_cast<int>(std::size(kMenuItems)))
        qFatal("a guarded menu item has no handler");
}
