// Return in a field of the drill window. The question's own fields hand it
// to the window's default button in view (">Next>" while answering, Save or
// Update while editing); the type-face field and the Examforge destination
// do their own work; every other field does nothing, the read-only ones
// (the numbers, the score and memory boxes) among them. The size, number
// and search fields spend Return in their own key handlers before it gets
// here.
#include "drill/DrillSupport.h"
#include "drill/Editor.h"

using namespace drill;

namespace {

// "Ok" applies the face typed, as Return in the size field applies the size.
void applyTypeFace(frmMain& window) { window.cmdOk().Push(); }

struct OwnWork {
    AnyAccessor field;
    void (*work)(frmMain&);
};
const OwnWork kOwnWork[] = {
    {anyControl<&frmMain::txtFont>, &applyTypeFace},
    {anyControl<&frmMain::txtSelectChapter>, &takeTypedDestination},
};

bool reachesDefaultButton(frmMain& window, plat::Control& field)
{
    if (questionFields(window).holds(field))
        return true;
    for (const OwnWork& own : kOwnWork)
        if (&own.field(window) == &field) {
            // Its work is a command of the field, and asks the gate as one.
            if (window.allows(field, plat::Ev::KeyDown))
                own.work(window);
            break;
        }
    return false;
}

} // namespace

void drill::routeReturn(frmMain& window)
{
    window.setReturnRule([&window](plat::Control& field) { return reachesDefaultButton(window, field); });
}
