// While a question is edited -- a new one typed, or the stored one shown
// changed and not yet updated -- the drill window's gate lets through only
// what editing it needs: its fields, Save or Update, Spell, Teach, the
// picture and video of the question, the notes and the lock label, and the
// Edit menu's text commands; and what changes neither the question nor which
// question is shown (the window's look, the Examforge destination, the
// voice, the stopwatch). Every other command of the window, listed
// nowhere, first ends the edit (leaveEditedQuestion: stored or discarded
// only with the user's word), or, where it would grade, copy or store the
// question behind the new one, is refused. The launches from other windows,
// quitting and review mode's walk ask leaveEditedQuestion themselves.
#include "drill/DrillSupport.h"
#include "drill/Editor.h"
#include "drill/frmMainTables.h"
#include "platform/Services.h"

#include <algorithm>
#include <span>

using namespace drill;

namespace {

using plat::Ev;
using MenuAccessor = plat::MenuItem& (frmMain::*)() const;

// What editing a question needs beside the question's own fields.
const AnyAccessor kEditingControls[] = {
    anyControl<&frmMain::cmdNotes>, anyControl<&frmMain::cmdSave>,    anyControl<&frmMain::cmdSpell>,
    anyControl<&frmMain::cmdTeach>, anyControl<&frmMain::cmdImage>,   anyControl<&frmMain::cmdPicture>,
    anyControl<&frmMain::cmdVideo>, anyControl<&frmMain::Canvas4>,    anyControl<&frmMain::lblState>,
};
const MenuAccessor kEditingItems[] = {
    &frmMain::EditUndo,  &frmMain::EditCut,       &frmMain::EditCopy,   &frmMain::EditPaste,
    &frmMain::EditClear, &frmMain::EditSelectAll, &frmMain::SpellCheck,
};

// What changes neither the question nor which question is shown, and so
// passes without a word: the appearance panel and its openers (the hidden
// Update in it stores the question, and is no part of it here), the Examforge
// panel shown or hidden and its destination chosen, the voice, the stopwatch
// and the Cheat button.
const AnyAccessor kBesideTheQuestion[] = {
    anyControl<&frmMain::lblFont>,      anyControl<&frmMain::txtFont>,     anyControl<&frmMain::txtFontSize>,
    anyControl<&frmMain::cmb2>,         anyControl<&frmMain::recTextColor>, anyControl<&frmMain::cmdColor>,
    anyControl<&frmMain::cmdOk>,        anyControl<&frmMain::cmdDefaults>, anyControl<&frmMain::cmdTransfer>,
    anyControl<&frmMain::cmdCancel>,    anyControl<&frmMain::List1>,       anyControl<&frmMain::txtSelectChapter>,
    anyControl<&frmMain::cmdRead>,      anyControl<&frmMain::cmdStop>,     anyControl<&frmMain::lblSpeak>,
    anyControl<&frmMain::cmdTeach2>,    anyControl<&frmMain::PopupArrow1>, anyControl<&frmMain::PopupArrow2>,
    anyControl<&frmMain::GroupBox1>,    anyControl<&frmMain::cmdCheat>,
};
const MenuAccessor kBesideTheQuestionItems[] = {
    &frmMain::ChangeType,           &frmMain::OptionsStartStopwatch,          &frmMain::OptionsStopStopwatch,
    &frmMain::OptionsResetStopwatch, &frmMain::HelpQuillmoorWebsite,          &frmMain::HelpDownloadQuillmoorUserGuide,
    &frmMain::Help_Videos,          &frmMain::HelpAboutPellwick102,
};

const char* const kNotSaved = "The new question has not been saved yet.  Press Save to store it first.";
const char* const kNotCopied = "The new question has not been saved yet.  Please save it before copying it.";

// A command refused rather than ended into: one that would grade the
// question shown (whose fields are being edited), or copy, store or delete
// the question behind a new one.
struct Refusal {
    AnyAccessor control;
    bool whileNewOnly;
    const char* notice = nullptr;               // what the refusal says, if anything
    void (*takeBack)(frmMain&) = nullptr;       // undoes the choice that raised it
};

// A chosen option that grades nothing is chosen no more; the answer box of
// the question edited stays in view.
void unchooseOption(frmMain& window)
{
    clearChoice(window, true);
    window.txtAnswer().setVisible(true);
}

const Refusal kRefusals[] = {
    {anyControl<&frmMain::optA>, false, nullptr, &unchooseOption},
    {anyControl<&frmMain::optB>, false, nullptr, &unchooseOption},
    {anyControl<&frmMain::optC>, false, nullptr, &unchooseOption},
    {anyControl<&frmMain::optD>, false, nullptr, &unchooseOption},
    {anyControl<&frmMain::lblA>, false},
    {anyControl<&frmMain::lblB1>, false},
    {anyControl<&frmMain::lblC>, false},
    {anyControl<&frmMain::lblD>, false},
    {anyControl<&frmMain::radA>, false},
    {anyControl<&frmMain::radB>, false},
    {anyControl<&frmMain::radC>, false},
    {anyControl<&frmMain::radD>, false},
    {anyControl<&frmMain::cmdAnswer2>, false},
    {anyControl<&frmMain::cmdAnswer>, false},
    {anyControl<&frmMain::cmdAdd>, true, kNotCopied},
    {anyControl<&frmMain::cmdCopy>, true},
    {anyControl<&frmMain::cmdSave2>, true, kNotSaved},
    {anyControl<&frmMain::cmdUpdateDatabase>, true, kNotSaved},
    {anyControl<&frmMain::cmdUpdate>, true, kNotSaved},
    {anyControl<&frmMain::cmdDelete>, true},
};

// The popup goes back to the chapter still drilled.
void showDrilledChapter(frmMain& window) { showInPopup(window, window.txtK().Text()); }

// Pointing, focus and the window's own timers command nothing.
bool isCommand(const plat::Control& control, Ev event)
{
    if (control.kind() == plat::Kind::Timer)
        return false;
    switch (event) {
    case Ev::Action:
    case Ev::Change:
    case Ev::MouseDown:
    case Ev::DoubleClick:
    case Ev::DropObject:
    case Ev::KeyDown:
    case Ev::ContextualMenu: return true;
    default: return false;
    }
}

bool listed(std::span<const AnyAccessor> controls, const frmMain& window, const plat::Control& control)
{
    return std::ranges::any_of(controls, [&](const AnyAccessor entry) { return &entry(window) == &control; });
}

bool listed(std::span<const MenuAccessor> items, const frmMain& window, const QString& item)
{
    return std::ranges::any_of(items, [&](const MenuAccessor entry) { return (window.*entry)().Name() == item; });
}

bool editingNeeds(const frmMain& window, const plat::Control& control)
{
    if (questionFields(window).holds(control) || listed(kEditingControls, window, control))
        return true;
    // A stored question's edit is stored by its Update, or by the notes'
    // Copy, which hands the selected notes to its teach text and updates.
    return !window.AddMode && (&control == &window.cmdSave2() || &control == &window.cmdCopy());
}

const Refusal* refusalOf(const frmMain& window, const plat::Control& control)
{
    for (const Refusal& refusal : kRefusals)
        if (&refusal.control(window) == &control && (window.AddMode || !refusal.whileNewOnly))
            return &refusal;
    return nullptr;
}

// The window's own opening (which may start a new question for an empty
// chapter) pushes what it needs: no user is commanding yet.
bool passes(frmMain& window, plat::Control& control, Ev event)
{
    if (!window.opened() || !editingQuestion(window) || !isCommand(control, event) ||
        editingNeeds(window, control))
        return true;
    if (const Refusal* refusal = refusalOf(window, control)) {
        if (refusal->notice)
            plat::MsgBox(QString::fromLatin1(refusal->notice));
        if (refusal->takeBack)
            refusal->takeBack(window);
        return false;
    }
    if (listed(kBesideTheQuestion, window, control) || leaveEditedQuestion(window))
        return true;
    if (&control == &window.cmb1())
        showDrilledChapter(window);
    return false;
}

bool passesMenu(frmMain& window, const QString& item)
{
    if (!editingQuestion(window))
        return true;
    return listed(kEditingItems, window, item) || listed(kBesideTheQuestionItems, window, item) ||
           leaveEditedQuestion(window);
}

} // namespace

void drill::guardEditing(frmMain& window)
{
    window.setEventGate([&window](plat::Control& control, Ev event) { return passes(window, control, event); },
                        [&window](const QString& item) { return passesMenu(window, item); });
}
