#include "drill/frmMainTables.h"
#include "drill/Editor.h"

#include "appearance/PictureResources.h"

// Construction runs in the designed order: Layout (backdrop, menu bar, window
// properties), the controls with their events, the menu handlers; then the
// watch on the question's fields that makes any change of them an edit, the
// gate that holds back what editing a question does not need, and the rule
// of the Return key. The open
// step (controls' Open events, Event_Open, the first proportional pass, show)
// follows when frmMainWindow() registers the new window.
frmMain::frmMain() : plat::Window(kClassName, kDesignWidth, kDesignHeight)
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    drill::watchQuestionFields(*this);
    drill::guardEditing(*this);
    drill::routeReturn(*this);
}

// The record sets go before the connection they were read through.
frmMain::~frmMain()
{
    rs.reset();
    cs.reset();
    rs2.reset();
    xc.reset();
    QZ7CD.reset();
    cl.reset();
    wq.reset();
}

void frmMain::Layout()
{
    setBackdrop(x_QuillmoorNite());
    const auto bar = MenuBar2();
    setMenuBar(QStringLiteral("MenuBar2"), bar.data(), static_cast<int>(bar.size()));

    // The designed content size; the user may drag it from 64 x 64 up to
    // 32000 x 32000. The window is titled, resizable, with maximise and
    // minimise buttons and no close button: the program alone closes it.
    setSize(kDesignWidth, kDesignHeight);
    surface()->setMinimumSize(64, 64);
    surface()->setMaximumSize(32000, 32000);
    setTitle(QStringLiteral("Tarvenor Version 4.0  - Apple Version"));
    setCloseBox(false);
}

void frmMain::CreateControls()
{
    CreateControls0();
    CreateControls1();
    CreateControls2();
    CreateControls3();
    CreateControls4();
    CreateControls5();
    CreateControls6();
    CreateControls7();
    const auto all = frmMainControls();
    plat::applyTabOrder(*this, all.data(), static_cast<int>(all.size()));
    for (const auto& binding : frmMainBindings())
        plat::bindOne(*this, binding);
    // The stopwatch changes every second while the window is at rest.
    txtTimer2().keepBackdrop();
}

namespace {

void createStep(frmMain& window, int step)
{
    const CreationStep range = frmMainCreationSteps()[step];
    const auto all = frmMainControls();
    plat::createControls(window, all.data() + range.first - 1, range.last - range.first + 1);
}

} // namespace

void frmMain::CreateControls0() { createStep(*this, 0); }
void frmMain::CreateControls1() { createStep(*this, 1); }
void frmMain::CreateControls2() { createStep(*this, 2); }
void frmMain::CreateControls3() { createStep(*this, 3); }
void frmMain::CreateControls4() { createStep(*this, 4); }
void frmMain::CreateControls5() { createStep(*this, 5); }
void frmMain::CreateControls6() { createStep(*this, 6); }
void frmMain::CreateControls7() { createStep(*this, 7); }

frmMain& frmMainWindow()
{
    return plat::instance<frmMain>();
}
