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
    const char* control;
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
    {"cmdFirst", Ev::Action, Ends},
    {"cmdPrevious", Ev::Action, Ends},
    {"cmdNext", Ev::Action, Ends},
    {"cmdLast", Ev::Action, Ends},
    {"cmdExit", Ev::Action, Ends},
    {"cmb1", Ev::Change, Ends, nullptr, nullptr, &showDrilledChapter},
    {"txtInput", Ev::KeyDown, Ends, nullptr, "\r"},
    {"cmdLoad", Ev::Action, Ends},
    {"cmdCreate", Ev::Action, Ends},
    {"cmdClone", Ev::Action, Ends},
    {"cmdReview1", Ev::Action, Ends},
    // grading the question behind the new one
    {"optA", Ev::Action, Refused, nullptr, nullptr, &unchooseOption},
    {"optB", Ev::Action, Refused, nullptr, nullptr, &unchooseOption},
    {"optC", Ev::Action, Refused, nullptr, nullptr, &unchooseOption},
    {"optD", Ev::Action, Refused, nullptr, nullptr, &unchooseOption},
    {"lblA", Ev::MouseDown, Refused},
    {"lblB1", Ev::KeyDown, Refused},
    {"lblC", Ev::KeyDown, Refused},
    {"lblD", Ev::KeyDown, Refused},
    {"radA", Ev::MouseDown, Refused},
    {"radB", Ev::MouseDown, Refused},
    {"radC", Ev::MouseDown, Refused},
    {"radD", Ev::MouseDown, Refused},
    {"cmdAnswer2", Ev::Action, Refused},
    {"cmdAnswer", Ev::Action, Refused},
    // copying or storing it
    {"cmdAdd", Ev::Action, Refused, kNotCopied},
    {"cmdCopy", Ev::Action, Refused},
    {"cmdSave2", Ev::Action, Refused, kNotSaved},
    {"cmdUpdateDatabase", Ev::Action, Refused, kNotSaved},
    {"cmdUpdate", Ev::Action, Refused, kNotSaved},
    {"cmdDelete", Ev::Action, Refused},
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
        plat::Control& target = control(window, guarded.control);
        const bool bound = guarded.event == Ev::Action      ? bool(target.Action)
                           : guarded.event == Ev::Change    ? bool(target.Change)
                           : guarded.event == Ev::MouseDown ? bool(target.MouseDown)
                                                            : bool(target.KeyDown);
        if (!bound)
            qFatal("%s has no handler to guard", guarded.control);
        switch (guarded.event) {
        case Ev::Action: wrap(target.Action, window, guarded); break;
        case Ev::Change: wrap(target.Change, window, guarded); break;
        case Ev::MouseDown: wrap(target.MouseDown, window, guarded); break;
        case Ev::KeyDown: wrap(target.KeyDown, window, guarded); break;
        default: qFatal("no guard for the event of %s", guarded.control);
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
