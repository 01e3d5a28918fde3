// What Return does in the drill window, whatever holds the keyboard focus.
// A focused button presses itself, as a click does, when it is one of the
// window's default buttons (">Next>", Save, Teach...); any other does
// nothing, as everywhere in the program. The question's own fields
// store what is typed through the editor's own button (Save for a new
// question, Update for a stored one changed), and while nothing is edited
// move on (">Next>"); a text area being edited takes a new line instead. The
// option buttons, answering, move on as from the question. The type-face
// field applies the face ("Ok") and the Examforge destination takes the name
// typed. Anything else (the other fields, the lists, the popups, the check
// box) does its own work or nothing: the size, number and search fields spend
// Return in their own key handlers before it gets here.
#include "drill/DrillSupport.h"
#include "drill/Editor.h"

using namespace drill;

namespace {

// Where the question shown goes from its own fields.
plat::PushButton& questionsButton(frmMain& window)
{
    if (window.AddMode)
        return window.cmdSave();
    if (window.editPending)
        return window.cmdSave2();
    return window.cmdNext();
}

const AnyAccessor kOptions[] = {
    anyControl<&frmMain::optA>,
    anyControl<&frmMain::optB>,
    anyControl<&frmMain::optC>,
    anyControl<&frmMain::optD>,
};

struct OwnWork {
    AnyAccessor field;
    plat::PushButton* (*work)(frmMain&);
};
const OwnWork kOwnWork[] = {
    // "Ok" applies the face typed, as Return in the size field applies the size.
    {anyControl<&frmMain::txtFont>, [](frmMain& window) { return &window.cmdOk(); }},
    {anyControl<&frmMain::txtSelectChapter>,
     [](frmMain& window) -> plat::PushButton* {
         // Its work is a command of the field, and asks the gate as one.
         if (window.allows(window.txtSelectChapter(), plat::Ev::KeyDown))
             takeTypedDestination(window);
         return nullptr;
     }},
};

plat::PushButton* returnFrom(frmMain& window, plat::Control* focused)
{
    if (!focused)
        return nullptr;
    if (focused->kind() == plat::Kind::PushButton)
        return window.standardReturn(focused);
    if (questionFields(window).holds(*focused))
        return &questionsButton(window);
    for (const AnyAccessor option : kOptions)
        if (&option(window) == focused)
            return editingQuestion(window) ? nullptr : &window.cmdNext();
    for (const OwnWork& own : kOwnWork)
        if (&own.field(window) == focused)
            return own.work(window);
    return nullptr;
}

} // namespace

void drill::routeReturn(frmMain& window)
{
    window.setReturnRule([&window](plat::Control* focused) { return returnFrom(window, focused); });
}
