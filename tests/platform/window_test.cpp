#include "platform/Bindings.h"
#include "platform/ControlTable.h"
#include "platform/ControlWidgets.h"
#include "platform/Picture.h"
#include "platform/Controls.h"
#include "platform/Window.h"
#include "support/TestEnv.h"
#include "support/TestFonts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTextCursor>
#include <QTextEdit>
#include <cstring>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using plat::Kind;

// A window built the way every window of the program is: a control table,
// an event table and a menu table.
class frmProbe : public plat::Window {
public:
    static constexpr const char* kClassName = "frmProbe";
    frmProbe();
    void Event_Open() override { log << QStringLiteral("open"); }
    void Event_Close() override { log << QStringLiteral("close"); }

    void cmdHidden_Action() { log << QStringLiteral("hidden"); }
    void cmdDisabled_Action() { log << QStringLiteral("disabled"); }
    void cmdOK_Action() { log << QStringLiteral("ok"); }
    void cmdCancel_Action() { log << QStringLiteral("cancel"); }
    void optA_Action() { log << QStringLiteral("A"); }
    void optB_Action() { log << QStringLiteral("B"); }
    void Timer1_Action() { log << QStringLiteral("tick"); }
    bool txtName_KeyDown(const QString& key)
    {
        log << QStringLiteral("key:") + key;
        return key == QStringLiteral("x");   // swallow x
    }
    bool FileExit_Action() { log << QStringLiteral("exit"); return true; }
    bool EditSelectAll_Action() { log << QStringLiteral("selectall"); return true; }
    bool EditOther_Action() { log << QStringLiteral("other"); return true; }

    QStringList log;
};

const plat::ControlSpec kProbeControls[] = {
    {Kind::GroupBox, "grpBox", "", 100, 100, 300, 200, 0, "Box", true, true, ""},
    {Kind::PushButton, "cmdOK", "grpBox", 120, 130, 80, 22, 0, "OK", true, true, "Default"},
    {Kind::PushButton, "cmdCancel", "grpBox", 210, 130, 80, 22, 1, "Cancel", true, true, "Cancel"},
    {Kind::PushButton, "cmdHidden", "", 10, 10, 80, 22, 2, "Hidden", false, true, ""},
    {Kind::PushButton, "cmdDisabled", "", 10, 40, 80, 22, 3, "Disabled", true, false, ""},
    {Kind::PushButton, "cmdInside", "cmdOK", 125, 132, 10, 10, 4, "", true, true, ""},
    {Kind::TextField, "txtName", "grpBox", 120, 170, 150, 22, 5, "Ann's", true, true, "TextColor=#FF0000"},
    {Kind::Label, "lblTitle", "", 10, 70, 200, 30, 0, "Title", true, true, "TextSize=20; Bold; TextAlign=1"},
    {Kind::RadioButton, "optA", "grpBox", 120, 200, 60, 20, 6, "A", true, true, ""},
    {Kind::RadioButton, "optB", "grpBox", 190, 200, 60, 20, 7, "B", true, true, ""},
    {Kind::PopupMenu, "cmb1", "", 10, 300, 150, 22, 8, "List Of Chapters", true, true, ""},
    {Kind::Listbox, "List1", "", 10, 330, 200, 100, 9, "", true, true,
     "ColumnCount=3; ColumnWidths=\"100, 50, 50\"; HasHeading"},
    {Kind::Timer, "Timer1", "", 0, 0, 0, 0, 0, "", true, true, "Mode=0; Period=20"},
    {Kind::TextField, "txtOther", "", 420, 300, 150, 22, 10, "", true, true, ""},
    {Kind::TextArea, "txtNotes", "", 420, 330, 100, 60, 11, "", true, true, ""},
    {Kind::ComboBox, "cmbFace", "", 200, 300, 150, 22, 12, "Alpha\nBeta\nGamma", true, true, ""},
};

const plat::Binding<frmProbe> kProbeBindings[] = {
    {"cmdHidden", plat::Ev::Action, &frmProbe::cmdHidden_Action},
    {"cmdDisabled", plat::Ev::Action, &frmProbe::cmdDisabled_Action},
    {"cmdOK", plat::Ev::Action, &frmProbe::cmdOK_Action},
    {"cmdCancel", plat::Ev::Action, &frmProbe::cmdCancel_Action},
    {"optA", plat::Ev::Action, &frmProbe::optA_Action},
    {"optB", plat::Ev::Action, &frmProbe::optB_Action},
    {"Timer1", plat::Ev::Action, &frmProbe::Timer1_Action},
    {"txtName", plat::Ev::KeyDown, &frmProbe::txtName_KeyDown},
};

const plat::MenuSpec kProbeMenu[] = {
    {"FileMenu", "", "&File"},
    {"FileExit", "FileMenu", "E&xit", "Ctrl+Q"},
    {"EditMenu", "", "&Edit"},
    {"EditSelectAll", "EditMenu", "Select &All", "Ctrl+A"},
    {"EditSep", "EditMenu", "-"},
    {"EditOther", "EditMenu", "Other", "Ctrl+A", true, false},
};

const plat::MenuHandler<frmProbe> kProbeMenuHandlers[] = {
    {"FileExit", &frmProbe::FileExit_Action},
    {"EditSelectAll", &frmProbe::EditSelectAll_Action},
    {"EditOther", &frmProbe::EditOther_Action},
};

frmProbe::frmProbe() : plat::Window(kClassName, 640, 480)
{
    setTitle(QStringLiteral("Probe"));
    setMenuBar(QStringLiteral("MenuBarP"), kProbeMenu);
    plat::createControls(*this, kProbeControls);
    plat::bindEvents(*this, kProbeBindings);
    plat::addMenuHandlers(*this, kProbeMenuHandlers);
}

class WindowTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        plat::closeAllWindows();
        testenv::processEvents();
    }
};

TEST_F(WindowTest, ControlsComeFromTheTableInWindowCoordinates)
{
    auto& w = plat::instance<frmProbe>();
    EXPECT_EQ(w.controls().size(), std::size(kProbeControls));
    auto& ok = w.ctl<plat::PushButton>(QStringLiteral("cmdOK"));
    EXPECT_EQ(ok.Left(), 120);
    EXPECT_EQ(ok.Top(), 130);
    EXPECT_EQ(ok.widget()->parentWidget()->objectName(), QStringLiteral("grpBox"));
    EXPECT_EQ(ok.widget()->x(), 20);   // relative to the box
    auto& inside = w.ctl<plat::PushButton>(QStringLiteral("cmdInside"));
    EXPECT_EQ(inside.parentControl(), &ok);
    EXPECT_EQ(inside.Left(), 125);
    inside.setLeft(130);
    EXPECT_EQ(inside.Left(), 130);

    EXPECT_EQ(w.ctl<plat::TextField>(QStringLiteral("txtName")).Text(), QStringLiteral("Ann's"));
    EXPECT_EQ(w.ctl<plat::TextField>(QStringLiteral("txtName")).TextColor(), QColor(Qt::red));
    auto& title = w.ctl<plat::Label>(QStringLiteral("lblTitle"));
    EXPECT_EQ(title.TextSize(), 20);
    EXPECT_TRUE(title.Bold());
    EXPECT_EQ(w.ctl<plat::PopupMenu>(QStringLiteral("cmb1")).Text(), QStringLiteral("List Of Chapters"));
    EXPECT_EQ(w.ctl<plat::Listbox>(QStringLiteral("List1")).ColumnCount(), 3);
    EXPECT_EQ(w.ctl<plat::Listbox>(QStringLiteral("List1")).tree()->horizontalScrollBarPolicy(),
              Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(w.ctl<plat::PushButton>(QStringLiteral("cmdHidden")).widget()->isVisible());
    EXPECT_TRUE(ok.widget()->isVisible());
    EXPECT_EQ(w.findControl(QStringLiteral("nope")), nullptr);
}

TEST_F(WindowTest, PushRunsHiddenAndDisabledButtons)
{
    auto& w = plat::instance<frmProbe>();
    w.push(QStringLiteral("cmdHidden"));
    w.push(QStringLiteral("cmdDisabled"));
    plat::Push(w.ctl<plat::PushButton>(QStringLiteral("cmdOK")));
    EXPECT_EQ(w.log, (QStringList{"open", "hidden", "disabled", "ok"}));
}

TEST_F(WindowTest, OneInstancePerClassAndACloseIsFinal)
{
    auto& first = plat::instance<frmProbe>();
    EXPECT_EQ(&plat::instance<frmProbe>(), &first);
    EXPECT_TRUE(first.isVisible());
    first.Close();
    EXPECT_EQ(first.log.last(), QStringLiteral("close"));
    EXPECT_EQ(plat::ifOpen<frmProbe>(), nullptr);
    auto& second = plat::instance<frmProbe>();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(second.log, QStringList{"open"});
}

TEST_F(WindowTest, TimerModes)
{
    auto& w = plat::instance<frmProbe>();
    auto& t = w.ctl<plat::Timer>(QStringLiteral("Timer1"));
    w.log.clear();
    QTest::qWait(60);
    EXPECT_TRUE(w.log.isEmpty());                 // mode 0: off

    t.setMode(1);
    QTest::qWait(100);
    EXPECT_EQ(w.log.count(QStringLiteral("tick")), 1);   // single shot, then off
    EXPECT_EQ(t.Mode(), 0);

    w.log.clear();
    t.setMode(2);
    QTest::qWait(150);
    t.setMode(0);
    EXPECT_GE(w.log.count(QStringLiteral("tick")), 2);   // repeats
    const int ticks = w.log.size();
    QTest::qWait(60);
    EXPECT_EQ(w.log.size(), ticks);
}

TEST_F(WindowTest, RadioGroupChoosesOnceAndClears)
{
    auto& w = plat::instance<frmProbe>();
    auto& a = w.ctl<plat::RadioButton>(QStringLiteral("optA"));
    auto& b = w.ctl<plat::RadioButton>(QStringLiteral("optB"));
    w.log.clear();
    a.setValue(true);
    a.setValue(true);          // choosing the chosen runs nothing
    b.setValue(true);
    EXPECT_FALSE(a.Value());
    EXPECT_EQ(w.log, (QStringList{"A", "B"}));
    plat::clearRadioGroup(a);
    EXPECT_FALSE(a.Value());
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(w.log.size(), 2);
}

TEST_F(WindowTest, ReturnAndEscapePushDefaultAndCancel)
{
    auto& w = plat::instance<frmProbe>();
    w.log.clear();
    auto* field = w.ctl<plat::TextField>(QStringLiteral("txtName")).widget();
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(w.log.contains(QStringLiteral("ok")));
    EXPECT_TRUE(w.log.contains(QStringLiteral("cancel")));
}

// Return from whatever holds the focus, without a rule of the window's: a
// default button presses itself and any other button nothing, a field or the
// window presses the default button, and an option, a list or a popup
// nothing; a text area takes a new line, and an editable popup is a field.
TEST_F(WindowTest, ReturnWithoutARulePressesTheFocusedButtonOrTheDefault)
{
    auto& w = plat::instance<frmProbe>();
    struct Case {
        const char* focused;   // nullptr: no control
        const char* pressed;   // what the log shows, nullptr: nothing
    };
    const Case cases[] = {
        {"txtName", "ok"},  {"txtOther", "ok"}, {"cmdOK", "ok"},     {"cmdCancel", nullptr},
        {"optA", nullptr},  {"List1", nullptr}, {"cmb1", nullptr},   {"txtNotes", nullptr},
        {"cmbFace", "ok"},  {nullptr, "ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focused ? c.focused : "no control");
        w.log.clear();
        QWidget* target = &w;
        if (c.focused) {
            plat::Control* control = w.findControl(QLatin1String(c.focused));
            target = control->widget();
            if (auto* field = dynamic_cast<plat::TextField*>(control))
                target = field->edit();
            target->setFocus();
        } else if (QWidget* focus = w.focusWidget()) {
            focus->clearFocus();
        }
        QTest::keyClick(target, Qt::Key_Return);
        QStringList pressed = w.log.filter(QRegularExpression(QStringLiteral("^(ok|cancel|A|B|hidden|disabled)$")));
        EXPECT_EQ(pressed, c.pressed ? QStringList{QLatin1String(c.pressed)} : QStringList{});
    }
}

// With a Return rule, the rule is asked whatever holds the focus, buttons and
// lists too, and only the button it names is pressed: in view and enabled,
// through the same gate as a click. Naming none, a focused default button
// does not click itself either.
TEST_F(WindowTest, TheReturnRuleDecidesForEveryControlThatHoldsTheFocus)
{
    auto& w = plat::instance<frmProbe>();
    QStringList asked;
    const char* named = nullptr;
    w.setReturnRule([&](plat::Control* focused) -> plat::PushButton* {
        asked << (focused ? focused->Name() : QStringLiteral("none"));
        return named ? &w.ctl<plat::PushButton>(QLatin1String(named)) : nullptr;
    });
    QStringList gated;
    bool open = true;
    w.setEventGate(
        [&](plat::Control& control, plat::Ev) {
            gated << control.Name();
            return open;
        },
        [](const QString&) { return true; });
    struct Case {
        const char* focused;
        const char* named;
        const char* pressed;
    };
    const Case cases[] = {
        {"cmdOK", nullptr, nullptr},       {"cmdCancel", "cmdOK", "ok"},   {"optA", "cmdCancel", "cancel"},
        {"List1", nullptr, nullptr},       {"cmb1", "cmdOK", "ok"},        {"txtOther", "cmdHidden", nullptr},
        {"txtName", "cmdDisabled", nullptr}, {"txtName", "cmdOK", "ok"}, {"cmbFace", "cmdCancel", "cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focused);
        w.log.clear();
        asked.clear();
        named = c.named;
        plat::Control* control = w.findControl(QLatin1String(c.focused));
        QWidget* target = control->widget();
        if (auto* field = dynamic_cast<plat::TextField*>(control))
            target = field->edit();
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        EXPECT_EQ(asked, QStringList{QLatin1String(c.focused)});
        QStringList pressed = w.log.filter(QRegularExpression(QStringLiteral("^(ok|cancel|A|B|hidden|disabled)$")));
        EXPECT_EQ(pressed, c.pressed ? QStringList{QLatin1String(c.pressed)} : QStringList{});
    }
    // The press asks the gate as a click does.
    open = false;
    gated.clear();
    w.log.clear();
    named = "cmdOK";
    w.ctl<plat::PushButton>(QStringLiteral("cmdOK")).widget()->setFocus();
    QTest::keyClick(w.ctl<plat::PushButton>(QStringLiteral("cmdOK")).widget(), Qt::Key_Return);
    EXPECT_TRUE(gated.contains(QStringLiteral("cmdOK")));
    EXPECT_FALSE(w.log.contains(QStringLiteral("ok")));
    // Escape and the buttons are no field's: the cancel button answers as ever.
    open = true;
    w.log.clear();
    QTest::keyClick(w.ctl<plat::TextField>(QStringLiteral("txtOther")).edit(), Qt::Key_Escape);
    EXPECT_TRUE(w.log.contains(QStringLiteral("cancel")));
}

// An editable popup's rows are only those the program puts there: typing
// completes nothing, Return and Enter are the window's rule's to answer,
// and neither they nor leaving the box add or pick a row, even one whose
// text the box holds. A row picked from the list, or with the arrow keys,
// is picked.
TEST_F(WindowTest, AnEditableBoxNeitherAddsNorPicksARowByItself)
{
    auto& w = plat::instance<frmProbe>();
    w.Show();
    QApplication::setActiveWindow(&w);
    auto& box = w.ctl<plat::PopupMenu>(QStringLiteral("cmbFace"));
    QWidget* widget = box.widget();
    auto* line = widget->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    // Return never reaches the box's own line: the rule answers it first.
    QSignalSpy lineReturns(line, &QLineEdit::returnPressed);
    const std::string rows = "Alpha|Beta|Gamma";
    const auto rowsNow = [&box] {
        QStringList out;
        for (int row = 0; row < box.ListCount(); ++row)
            out << box.List(row);
        return out.join(QLatin1Char('|')).toStdString();
    };
    QStringList asked;
    w.setReturnRule([&](plat::Control* focused) -> plat::PushButton* {
        asked << (focused ? focused->Name() : QStringLiteral("none"));
        return nullptr;
    });
    struct Case {
        const char* shown;   // the program's text, else
        const char* typed;   // keys typed
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"Choose One", nullptr, Qt::Key_Return, Qt::NoModifier},
        {nullptr, "Be", Qt::Key_Return, Qt::NoModifier},
        {nullptr, "Gamma", Qt::Key_Return, Qt::NoModifier},
        {"Gamma", nullptr, Qt::Key_Return, Qt::NoModifier},
        {nullptr, "Zzz", Qt::Key_Enter, Qt::KeypadModifier},
        {nullptr, "Gamma", Qt::Key_Enter, Qt::KeypadModifier},
        {nullptr, "Ga", Qt::Key_Tab, Qt::NoModifier},
        {nullptr, "Gamma", Qt::Key_Tab, Qt::NoModifier},
    };
    for (const Case& c : cases) {
        const QString text = QLatin1String(c.shown ? c.shown : c.typed);
        SCOPED_TRACE(text.toStdString() + " then " + QKeySequence(c.key).toString().toStdString());
        box.setInitialValue(QString::fromStdString(rows).replace(QLatin1Char('|'), QLatin1Char('\n')));
        box.showRow(0);
        widget->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(widget->hasFocus());
        if (c.shown) {
            box.setText(text);
        } else {
            box.setText(QString());
            QTest::keyClicks(widget, text);
        }
        EXPECT_EQ(box.Text().toStdString(), text.toStdString()) << "completed";
        asked.clear();
        QTest::keyClick(widget, c.key, c.modifiers);
        testenv::processEvents();
        EXPECT_EQ(rowsNow(), rows);
        EXPECT_EQ(box.ListIndex(), 0);
        EXPECT_EQ(box.Text().toStdString(), text.toStdString());
        EXPECT_EQ(asked.join(' ').toStdString(), c.key == Qt::Key_Tab ? "" : "cmbFace");
        EXPECT_EQ(widget->hasFocus(), c.key != Qt::Key_Tab);
    }
    EXPECT_EQ(lineReturns.count(), 0);

    // Picks stay picks: the arrow keys on the box, and the dropped-down list.
    int changes = 0;
    box.Change = [&changes] { ++changes; };
    box.showRow(0);
    widget->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(widget, Qt::Key_Down);
    EXPECT_EQ(box.ListIndex(), 1);
    EXPECT_EQ(box.Text(), QStringLiteral("Beta"));
    EXPECT_GT(changes, 0);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(widget->width() - 6, widget->height() / 2));
    auto* list = widget->findChild<QAbstractItemView*>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible()) << "the list did not drop down";
    // Return in the dropped-down list is a pick, and no Return of the box's.
    asked.clear();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    testenv::processEvents();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(asked.join(' ').toStdString(), "");
    EXPECT_EQ(box.ListIndex(), 2);
    EXPECT_EQ(box.Text(), QStringLiteral("Gamma"));
    EXPECT_EQ(rowsNow(), rows);
}

// A field's and an area's edited handler hear every change the program's
// setText did not make -- keys, a paste, a tool's write -- and no change of
// the text's look alone.
TEST_F(WindowTest, TheEditedHandlerHearsTheUserNotTheProgram)
{
    auto& w = plat::instance<frmProbe>();
    auto& field = w.ctl<plat::TextField>(QStringLiteral("txtOther"));
    auto& area = w.ctl<plat::TextArea>(QStringLiteral("txtNotes"));
    int fieldEdits = 0;
    int areaEdits = 0;
    field.setEditedHandler([&fieldEdits] { ++fieldEdits; });
    area.setEditedHandler([&areaEdits] { ++areaEdits; });

    field.setText(QStringLiteral("shown"));
    area.setText(QStringLiteral("shown"));
    QTextCursor all(area.edit()->document());
    all.select(QTextCursor::Document);
    QTextCharFormat red;
    red.setForeground(Qt::red);
    all.mergeCharFormat(red);
    EXPECT_EQ(fieldEdits, 0);
    EXPECT_EQ(areaEdits, 0);

    QTest::keyClick(field.edit(), Qt::Key_A);
    QTest::keyClick(area.edit(), Qt::Key_A);
    EXPECT_EQ(fieldEdits, 1);
    EXPECT_EQ(areaEdits, 1);

    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    field.edit()->paste();
    area.edit()->paste();
    QTextCursor word(area.edit()->document());
    word.setPosition(0);
    word.setPosition(2, QTextCursor::KeepAnchor);
    word.insertText(QStringLiteral("Sh"));
    EXPECT_EQ(fieldEdits, 2);
    EXPECT_EQ(areaEdits, 3);
}

TEST_F(WindowTest, KeyDownCanSwallowAKey)
{
    auto& w = plat::instance<frmProbe>();
    auto& field = w.ctl<plat::TextField>(QStringLiteral("txtName"));
    field.setText(QString());
    QTest::keyClicks(field.widget(), QStringLiteral("axb"));
    EXPECT_EQ(field.Text(), QStringLiteral("ab"));
    EXPECT_TRUE(w.log.contains(QStringLiteral("key:x")));
}

TEST_F(WindowTest, MenusDispatchByNameAndASharedShortcutStaysOnTheFirst)
{
    auto& w = plat::instance<frmProbe>();
    EXPECT_EQ(w.menuItem(QStringLiteral("FileExit")).Text(), QStringLiteral("E&xit"));
    EXPECT_EQ(w.menuItem(QStringLiteral("EditSelectAll")).KeyboardShortcut(), QStringLiteral("Ctrl+A"));
    EXPECT_EQ(w.menuItem(QStringLiteral("EditOther")).KeyboardShortcut(), QString());
    EXPECT_FALSE(w.menuItem(QStringLiteral("EditOther")).Enabled());
    w.log.clear();
    w.menuItem(QStringLiteral("FileExit")).Push();
    EXPECT_TRUE(w.dispatchMenu(QStringLiteral("EditSelectAll")));
    EXPECT_FALSE(w.dispatchMenu(QStringLiteral("NoSuchItem")));
    EXPECT_EQ(w.log, (QStringList{"exit", "selectall"}));
}

TEST_F(WindowTest, ElasticWindowScalesControlsInProportion)
{
    auto& w = plat::instance<frmProbe>();
    w.setElastic(true);
    w.setSize(1280, 960);
    testenv::processEvents();
    auto& ok = w.ctl<plat::PushButton>(QStringLiteral("cmdOK"));
    EXPECT_NEAR(ok.Left(), 240, 2);
    EXPECT_NEAR(ok.Width(), 160, 2);
    auto& title = w.ctl<plat::Label>(QStringLiteral("lblTitle"));
    EXPECT_NEAR(title.widget()->font().pointSizeF(), 40, 0.5);
    // Texts at the system size scale too, and so does a size set after opening.
    const double system = QApplication::font().pointSizeF();
    EXPECT_NEAR(ok.widget()->font().pointSizeF(), 2 * system, 0.5);
    title.setTextSize(0);
    EXPECT_NEAR(title.widget()->font().pointSizeF(), 2 * system, 0.5);
    EXPECT_EQ(title.TextSize(), 0);
    w.setSize(320, 480);
    testenv::processEvents();
    EXPECT_NEAR(ok.widget()->font().pointSizeF(), system / 2, 0.5);
    EXPECT_NEAR(title.widget()->font().pointSizeF(), system / 2, 0.5);
}

// A long text in one go: the text area and the list give back exactly what
// went in, in order, however many lines or rows.
class frmLongText : public plat::Window {
public:
    static constexpr const char* kClassName = "frmLongText";
    frmLongText() : plat::Window(kClassName, 400, 300)
    {
        static const plat::ControlSpec controls[] = {
            {Kind::TextArea, "txtRead", "", 0, 0, 400, 200, 0, "", true, true, "ReadOnly"},
            {Kind::Listbox, "List1", "", 0, 200, 400, 100, 1, "", true, true, ""},
        };
        plat::createControls(*this, controls);
    }
};

TEST_F(WindowTest, LongTextsAndRowsGoInAtOnceAndReadBackUnchanged)
{
    auto& w = plat::instance<frmLongText>();
    auto& area = w.ctl<plat::TextArea>(QStringLiteral("txtRead"));
    QStringList lines;
    for (int i = 0; i < 100; ++i)
        lines << (i % 3 ? QStringLiteral("Line %1 of the review").arg(i) : QString());
    const QString text = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    area.setReadingText(text);
    EXPECT_EQ(area.Text(), text);
    area.setReadingText(QString());
    EXPECT_EQ(area.Text(), QString());

    auto& list = w.ctl<plat::Listbox>(QStringLiteral("List1"));
    list.AddRow(QStringLiteral("first"));
    list.AddRows(lines);
    ASSERT_EQ(list.ListCount(), 101);
    EXPECT_EQ(list.List(0), QStringLiteral("first"));
    EXPECT_EQ(list.List(100), lines.last());
    EXPECT_EQ(list.ListIndex(), -1);
}

// A list whose cells have a text paint event cuts their long texts to the
// column itself, and keeps the cut: its rows look as the style draws them
// without the event, at every paint.
TEST_F(WindowTest, CellTextsCutToTheirColumnsLookAsTheStyleCutsThem)
{
    auto& w = plat::instance<frmProbe>();
    auto& list = w.ctl<plat::Listbox>(QStringLiteral("List1"));
    list.AddRow(QStringList{QStringLiteral("What is the most important consideration on a lightweight roof?"),
                            QStringLiteral("Façades and Officer's Duties"), QStringLiteral("ok")});
    list.AddRow(QStringList{QStringLiteral("Short"), QStringLiteral("x"),
                            QStringLiteral("Water Supply & Hydraulics, and more")});
    list.AddRow(QStringList{QStringLiteral("Two\nlines"), QString(), QStringLiteral("Wj gyq ÅÉ ẋ ｘ")});
    // Letters past the cut, or before it, from a fallback face of another
    // height than the cell's own.
    const QString tall = testenv::installTallFallbackFace();
    ASSERT_FALSE(tall.isEmpty());
    QFont font = list.widget()->font();
    font.setFamilies({font.family(), tall});
    list.widget()->setFont(font);
    list.AddRow(QStringList{QStringLiteral("Wj gyq ÅÉ ẋ ｘ ⏞ ℊ and more"), QStringLiteral("⏞ ℊ Wj gyq ÅÉ ẋ ｘ"),
                            QStringLiteral("Wj gyq ÅÉ ẋ ｘ ⏞ ℊ")});
    list.setListIndex(1);   // a selected row, drawn in the selection's colours
    testenv::processEvents();
    QWidget* rows = qobject_cast<QTreeWidget*>(list.widget())->viewport();
    const QImage byTheStyle = rows->grab().toImage();

    list.CellTextPaint = [](plat::Graphics&, int, int, int, int) { return false; };
    EXPECT_EQ(rows->grab().toImage(), byTheStyle);
    EXPECT_EQ(rows->grab().toImage(), byTheStyle) << "cut texts kept";
}

// Rows whose background a paint event draws (a skinned list) look as the
// style draws the same rows on a list of that colour.
TEST_F(WindowTest, RowsOnABackgroundOfTheirOwnLookAsTheStyleDrawsThem)
{
    auto& w = plat::instance<frmProbe>();
    auto& list = w.ctl<plat::Listbox>(QStringLiteral("List1"));
    list.AddRow(QStringList{QStringLiteral("What is the most important consideration on a lightweight roof?"),
                            QStringLiteral("Façades"), QStringLiteral("ok")});
    list.AddRow(QStringList{QStringLiteral("Chapter 12"), QStringLiteral("x"), QStringLiteral("Wj gyq ÅÉ")});
    auto* tree = qobject_cast<QTreeWidget*>(list.widget());
    const QColor rowColour(94, 131, 182);
    const QColor ink(Qt::white);
    QPalette colours = tree->palette();
    colours.setColor(QPalette::Base, rowColour);
    colours.setColor(QPalette::Text, ink);
    tree->setPalette(colours);
    testenv::processEvents();
    const QImage byTheStyle = tree->viewport()->grab().toImage();

    tree->setPalette(QPalette());
    list.CellBackgroundPaint = [&](plat::Graphics& g, int, int) {
        g.setForeColor(rowColour);
        g.FillRect(0, 0, g.Width(), g.Height());
        return true;
    };
    list.CellTextPaint = [&](plat::Graphics& g, int, int, int, int) {
        g.setForeColor(ink);
        return false;
    };
    colours = tree->palette();
    colours.setColor(QPalette::Base, rowColour);
    tree->setPalette(colours);
    testenv::processEvents();
    EXPECT_EQ(tree->viewport()->grab().toImage(), byTheStyle);
    EXPECT_EQ(tree->viewport()->grab().toImage(), byTheStyle) << "laid-out texts kept";
}

// A list's scroll bar looks as Qt draws a scroll bar of the same range,
// position and state, and follows its list when it scrolls or is disabled.
TEST_F(WindowTest, AListsScrollBarLooksAsQtDrawsItWhateverItShows)
{
    auto& w = plat::instance<frmProbe>();
    auto& list = w.ctl<plat::Listbox>(QStringLiteral("List1"));
    for (int i = 0; i < 60; ++i)
        list.AddRow(QStringList{QStringLiteral("Row %1").arg(i)});
    testenv::processEvents();
    auto* tree = qobject_cast<QTreeWidget*>(list.widget());
    QScrollBar* bar = tree->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    QScrollBar plain(Qt::Vertical, bar->parentWidget());
    const auto byQt = [&] {
        plain.setEnabled(bar->isEnabled());
        plain.setRange(bar->minimum(), bar->maximum());
        plain.setPageStep(bar->pageStep());
        plain.setSingleStep(bar->singleStep());
        plain.setValue(bar->value());
        plain.setGeometry(bar->geometry());
        return plain.grab().toImage();
    };
    EXPECT_EQ(bar->grab().toImage(), byQt());
    EXPECT_EQ(bar->grab().toImage(), byQt()) << "the kept picture";
    list.setListIndex(45);
    tree->scrollToItem(tree->topLevelItem(45));
    testenv::processEvents();
    ASSERT_GT(bar->value(), 0);
    EXPECT_EQ(bar->grab().toImage(), byQt()) << "scrolled";
    tree->setEnabled(false);
    testenv::processEvents();
    EXPECT_EQ(bar->grab().toImage(), byQt()) << "disabled";
}

// Designed backdrops that count their readings: a window should read only the
// pictures it shows.
int shownReads = 0;
int hiddenReads = 0;
plat::PicturePtr shownBackdrop()
{
    static const plat::PicturePtr pic = plat::Picture::create(40, 30);
    ++shownReads;
    return pic;
}
plat::PicturePtr hiddenBackdrop()
{
    static const plat::PicturePtr pic = plat::Picture::create(50, 20);
    ++hiddenReads;
    return pic;
}

class frmBackdrops : public plat::Window {
public:
    static constexpr const char* kClassName = "frmBackdrops";
    frmBackdrops() : plat::Window(kClassName, 200, 100)
    {
        static const plat::ControlSpec controls[] = {
            {Kind::Canvas, "canShown", "", 0, 0, 40, 30, 0, "", true, true, "", &shownBackdrop},
            {Kind::Canvas, "canHidden", "", 50, 0, 50, 20, 1, "", false, true, "", &hiddenBackdrop},
        };
        plat::createControls(*this, controls);
    }
};

TEST_F(WindowTest, AWindowReadsOnlyTheDesignedBackdropsItShows)
{
    shownReads = hiddenReads = 0;
    auto& w = plat::instance<frmBackdrops>();
    w.Show();
    w.surface()->grab();
    testenv::processEvents();
    EXPECT_EQ(shownReads, 1);
    EXPECT_EQ(hiddenReads, 0);
    // Asked for, the hidden canvas's backdrop is still the designed picture.
    auto& hidden = w.ctl<plat::Canvas>(QStringLiteral("canHidden"));
    EXPECT_EQ(hidden.Backdrop(), hiddenBackdrop());
    hidden.setVisible(true);
    w.surface()->grab();
    EXPECT_EQ(hiddenReads, 2);   // once for the canvas, once for the comparison
    EXPECT_EQ(shownReads, 1);
}

// The surface paints all of itself: where no opaque backdrop covers it, the
// window's own colour shows, never what was last on screen there.
TEST_F(WindowTest, WhereNoBackdropCoversTheSurfaceTheWindowColourShows)
{
    auto& w = plat::instance<frmProbe>();
    testenv::processEvents();
    const QColor windowColour = w.surface()->palette().color(QPalette::Window);
    const QColor red(200, 0, 0);
    const auto picture = [](QSize size, QColor fill, QImage::Format format) {
        QImage image(size, format);
        image.fill(fill);
        return std::make_shared<plat::Picture>(image);
    };
    struct Case {
        const char* what;
        plat::PicturePtr backdrop;
        QColor nearCorner;   // at (450, 50)
        QColor farAway;      // at (560, 440)
    };
    const Case cases[] = {
        {"no backdrop", nullptr, windowColour, windowColour},
        {"a backdrop smaller than the surface", picture({500, 100}, red, QImage::Format_RGB32), red, windowColour},
        {"a clear backdrop over all of it", picture({2000, 2000}, Qt::transparent, QImage::Format_ARGB32_Premultiplied),
         windowColour, windowColour},
        {"an opaque backdrop over all of it", picture({2000, 2000}, red, QImage::Format_RGB32), red, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.setBackdrop(c.backdrop);
        const QImage shot = w.grab().toImage();
        const QPoint origin = w.surface()->mapTo(&w, QPoint(0, 0));
        EXPECT_EQ(shot.pixelColor(origin + QPoint(450, 50)), c.nearCorner);
        EXPECT_EQ(shot.pixelColor(origin + QPoint(560, 440)), c.farAway);
    }
}

// A group box's line breaks where a label's caption crosses it, following
// the caption as it changes, hides and shows again.
TEST(FrameBoxTest, TheLineBreaksUnderACaptionWhateverItBecomes)
{
    QWidget host;
    host.resize(320, 200);
    auto* box = new plat::FrameBox(&host);
    box->setGeometry(10, 10, 300, 180);
    auto* label = new QLabel(QStringLiteral("W"), box);
    label->setGeometry(20, -4, 260, 14);
    host.show();
    testenv::processEvents();
    // The frame's top line runs along one of the box's first rows, darker
    // than the box's inside.
    const auto lineAt = [box](int x) {
        const QImage shot = box->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < 5; ++y)
            darkest = std::min(darkest, shot.pixelColor(x, y).lightness());
        return darkest < shot.pixelColor(x, 8).lightness() - 20;
    };
    // Just past a caption's last letter the line is broken (no ink of the
    // caption there); a little further on it runs again.
    const auto pastCaption = [label](const QString& text) {
        return label->x() + QFontMetrics(label->font()).horizontalAdvance(text) + 1;
    };
    const QString shortCaption = QStringLiteral("W");
    const QString longCaption = QStringLiteral("A caption long enough to cross the middle");
    EXPECT_FALSE(lineAt(pastCaption(shortCaption)));
    EXPECT_TRUE(lineAt(pastCaption(shortCaption) + 8));
    label->setText(longCaption);
    EXPECT_FALSE(lineAt(pastCaption(longCaption)));
    label->setText(shortCaption);
    EXPECT_TRUE(lineAt(pastCaption(longCaption)));
    label->hide();
    EXPECT_TRUE(lineAt(pastCaption(shortCaption)));
    label->show();
    EXPECT_FALSE(lineAt(pastCaption(shortCaption)));
}

} // namespace
