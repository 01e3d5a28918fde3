// The drill window's event bindings: every designed event reaches a handler,
// no other control has one, and hidden buttons are pushed as other windows
// push them.
#include "drill/frmMain.h"
#include "drill/frmMainTables.h"
#include "platform/Controls.h"
#include "platform/SpellTextArea.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using plat::Ev;

// Empty fixture: each test below runs with whatever setup and teardown testenv::ProgramTest
// provides.
class DrillWindowEvents : public testenv::ProgramTest {};

// Whether the control has a handler for the event.
bool bound(plat::Control& c, Ev ev)
{
    // Maps the event to the matching handler member of the control and converts it to bool, so an
    // unset handler yields false.
    switch (ev) {
    case Ev::Action: return bool(c.Action);
    case Ev::Change: return bool(c.Change);
    case Ev::Open: return bool(c.Open);
    case Ev::MouseDown: return bool(c.MouseDown);
    case Ev::MouseEnter: return bool(c.MouseEnter);
    case Ev::DoubleClick: return bool(c.DoubleClick);
    case Ev::DropObject: return bool(c.DropObject);
    case Ev::KeyDown: return bool(c.KeyDown);
    case Ev::KeyUp: return bool(c.KeyUp);
    case Ev::LostFocus: return bool(c.LostFocus);
    case Ev::GotFocus: return bool(c.GotFocus);
    case Ev::Paint: return bool(c.Paint);
    case Ev::MouseUp: return bool(c.MouseUp);
    case Ev::MouseDrag: return bool(c.MouseDrag);
    // ContextualMenu has no member on Control; only a MagicSpellerTA can carry it, through its
    // speller's contextMenuHook, so any other kind of control reports false here.
    case Ev::ContextualMenu: {
        auto* area = dynamic_cast<plat::MagicSpellerTA*>(&c);
        return area && bool(area->speller()->contextMenuHook);
    }
    }
    // Reached only when ev holds a value outside the listed enumerators.
    return false;
}

// The fifteen events bound() can check; the comparison loop tries every one of them against every
// control.
const Ev kAllEvents[] = {Ev::Action, Ev::Change, Ev::Open, Ev::MouseDown, Ev::MouseEnter, Ev::DoubleClick,
                         Ev::DropObject, Ev::KeyDown, Ev::KeyUp, Ev::LostFocus, Ev::GotFocus, Ev::Paint,
                         Ev::MouseUp, Ev::MouseDrag, Ev::ContextualMenu};

TEST_F(DrillWindowEvents, TheDesignedBindingsAndNoOthers)
{
    // The binding table has 125 rows; the set below shows that no row repeats a control and event
    // pair.
    EXPECT_EQ(frmMainBindingCount(), 125);
    // perEvent counts rows per event, designed keeps the distinct pairs, and controlsWithEvents
    // keeps the distinct control names.
    std::map<Ev, int> perEvent;
    std::set<std::pair<QString, Ev>> designed;
    std::set<QString> controlsWithEvents;
    for (const auto& b : frmMainBindings()) {
        ++perEvent[b.event];
        designed.insert({QString::fromLatin1(b.control), b.event});
        controlsWithEvents.insert(QString::fromLatin1(b.control));
    }
    // designed is a set, so a duplicated pair would leave its size below the 125 rows counted
    // above.
    EXPECT_EQ(designed.size(), 125u) << "a control binds one event twice";
    // The spell-checking areas' key events arrive as KeyDown.
    const std::map<Ev, int> expected = {
        {Ev::Action, 75}, {Ev::MouseDown, 12}, {Ev::KeyDown, 15}, {Ev::Change, 6}, {Ev::GotFocus, 4},
        {Ev::MouseEnter, 4}, {Ev::DoubleClick, 3}, {Ev::Open, 2}, {Ev::KeyUp, 1}, {Ev::LostFocus, 1},
        {Ev::DropObject, 1}, {Ev::ContextualMenu, 1},
    };
    // The expected counts add up to the 125 rows (75+12+15+6+4+4+3+2+1+1+1+1); Paint, MouseUp and
    // MouseDrag are absent, so no row binds them.
    EXPECT_EQ(perEvent, expected);
    // 125 bindings over 109 controls means some controls bind more than one event.
    EXPECT_EQ(controlsWithEvents.size(), 109u);

    // A control must have a handler for an event exactly when the table lists that pair, so a
    // missing handler and an extra one both fail.
    frmMain w;
    for (const auto& c : w.controls())
        for (Ev ev : kAllEvents)
            EXPECT_EQ(bound(*c, ev), designed.count({c->Name(), ev}) == 1)
                << c->Name().toStdString() << " event " << int(ev);
}

TEST_F(DrillWindowEvents, EveryButtonAndTimerHasItsAction)
{
    frmMain w;
    for (const auto& c : w.controls())
        if (c->kind() == plat::Kind::PushButton || c->kind() == plat::Kind::Timer ||
            c->kind() == plat::Kind::RadioButton) {
            // Push buttons, timers and radio buttons must all carry an Action handler.
            EXPECT_TRUE(bool(c->Action)) << c->Name().toStdString();
        }
    // The voice-assist check box has no handler of its own.
    EXPECT_FALSE(bool(w.chkSpeak().Action));
}

TEST_F(DrillWindowEvents, PushingAHiddenButtonRunsItsActionOnly)
{
    frmMain& w = frmMainWindow();
    std::map<QString, int> runs;
    // Each hidden button's designed handler is replaced by a counter keyed by its name, so the map
    // shows which handlers a push runs.
    for (const char* name : {"cmdElephant", "cmdPrint", "cmdInput"}) {
        auto& button = w.ctl<plat::PushButton>(QString::fromLatin1(name));
        // Preconditions: the button is hidden and was given a designed handler to replace.
        ASSERT_FALSE(button.Visible()) << name;
        ASSERT_TRUE(bool(button.Action)) << name;
        button.Action = [&runs, name] { ++runs[QString::fromLatin1(name)]; };
    }
    // cmdPrint and cmdInput stand inside cmdElephant, yet pushing cmdElephant must run only its
    // own handler, leaving a single entry in the map.
    w.cmdElephant().Push();
    EXPECT_EQ(runs, (std::map<QString, int>{{"cmdElephant", 1}}));

    // Disabled and hidden alike: a push runs the handler as a click would.
    auto& load = w.cmdOldLoad();
    // Precondition: the button is disabled, so the push below shows that Enabled does not block
    // it.
    ASSERT_FALSE(load.Enabled());
    int loads = 0;
    load.Action = [&loads] { ++loads; };
    load.Push();
    EXPECT_EQ(loads, 1);
}

TEST_F(DrillWindowEvents, AnotherWindowsPushOpensTheDrillWindowFirst)
{
    // No drill window may be open beforehand, or the test could not show that the push creates
    // one.
    ASSERT_EQ(plat::ifOpen<frmMain>(), nullptr);
    // The contents window's "Print" pushes the report button without showing
    // the drill window: reaching it builds and opens one.
    frmMainWindow().cmdReport2().Push();
    // ifOpen returns the open window of that type, or null when none is open.
    frmMain* w = plat::ifOpen<frmMain>();
    ASSERT_NE(w, nullptr);
    // opened() shows that the open step ran, not only construction.
    EXPECT_TRUE(w->opened());
}

TEST_F(DrillWindowEvents, KeyHandlersLetEveryKeyIntoTheField)
{
    frmMain& w = frmMainWindow();
    // Each of these fields has a key handler; typing "a" into an empty field must leave exactly
    // "a", so no handler swallows the key.
    for (const char* name : {"txtInput", "txtNum", "txtFontSize"}) {
        auto& field = w.ctl<plat::TextField>(QString::fromLatin1(name));
        // Cleared first so the expected text is only the character typed.
        field.setText(QString());
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        // The key press goes straight to the field's line edit, as a real key press would, so the
        // bound key handlers see it.
        QCoreApplication::sendEvent(field.edit(), &press);
        EXPECT_EQ(field.Text(), QStringLiteral("a")) << name;
    }
}

TEST_F(DrillWindowEvents, TheNotesAreaShowsItsContextualMenu)
{
    frmMain& w = frmMainWindow();
    auto& notes = w.txtNotes();
    // The notes area must have its menu hook installed, and the hook must produce a menu at a
    // point inside the area.
    ASSERT_TRUE(bool(notes.speller()->contextMenuHook));
    EXPECT_NE(notes.speller()->contextMenuAt(QPoint(4, 4)), nullptr);
}

} // namespace
