// The drill window as an object: its designed properties, its 218 controls
// as designed (before the open step changes any of them), and its life from
// first access to close.
#include "appearance/PictureResources.h"
#include "drill/frmMain.h"
#include "drill/frmMainTables.h"
#include "platform/Controls.h"
#include "support/TestEnv.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTreeWidget>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>

namespace {

using plat::Kind;

// Empty fixture: each test runs with whatever setup and teardown testenv::ProgramTest provides.
class DrillWindowObject : public testenv::ProgramTest {};

// Returns the text a control shows by trying each kind that has a caption or text in turn, first
// match winning; a control matching none of them gives an empty string, which the "" entries of
// the designed table expect.
QString textOf(plat::Control& c)
{
    if (auto* b = dynamic_cast<plat::PushButton*>(&c)) return b->Caption();
    if (auto* t = dynamic_cast<plat::TextField*>(&c)) return t->Text();
    if (auto* l = dynamic_cast<plat::Label*>(&c)) return l->Text();
    if (auto* g = dynamic_cast<plat::GroupBox*>(&c)) return g->Caption();
    if (auto* a = dynamic_cast<plat::TextArea*>(&c)) return a->Text();
    if (auto* p = dynamic_cast<plat::PopupMenu*>(&c)) return p->Text();
    if (auto* r = dynamic_cast<plat::RadioButton*>(&c)) return r->Caption();
    if (auto* k = dynamic_cast<plat::CheckBox*>(&c)) return k->Caption();
    return QString();
}

// Counts the steps up the parentControl chain to a control with no parent: a control standing on
// the window gives 0, a field in a canvas inside a group box gives 2.
int depth(const plat::Control& c)
{
    int d = 0;
    for (const plat::Control* p = c.parentControl(); p; p = p->parentControl())
        ++d;
    return d;
}

// ---- counts ---------------------------------------------------------------

TEST_F(DrillWindowObject, HoldsTheDesignedControlsOfEachKind)
{
    // Seventeen kinds adding up to 218: 63+51+45+19+9+8+6+4+4+2 = 211, plus seven kinds with one
    // control each.
    const std::map<Kind, int> designed = {
        {Kind::PushButton, 63}, {Kind::TextField, 51}, {Kind::Label, 45}, {Kind::GroupBox, 19},
        {Kind::Canvas, 9}, {Kind::Timer, 8}, {Kind::MagicSpellerTA, 6}, {Kind::RadioButton, 4},
        {Kind::Listbox, 4}, {Kind::PopupArrow, 2}, {Kind::TextArea, 1}, {Kind::Rectangle, 1},
        {Kind::ProgressBar, 1}, {Kind::PopupMenu, 1}, {Kind::MoviePlayer, 1}, {Kind::ComboBox, 1},
        {Kind::CheckBox, 1},
    };
    // The table and the built window must both hold 218 controls.
    EXPECT_EQ(frmMainControlCount(), 218);
    frmMain w;
    EXPECT_EQ(w.controls().size(), 218u);
    std::map<Kind, int> built;
    for (const auto& c : w.controls())
        ++built[c->kind()];
    EXPECT_EQ(built, designed);
    // The table's per-kind counts are checked against the same map, so the table and the built
    // window agree kind by kind.
    for (const auto& [kind, count] : designed)
        EXPECT_EQ(frmMainControlCount(kind), count) << plat::kindName(kind);
}

TEST_F(DrillWindowObject, CreationStepsCoverTheTableInOrder)
{
    const auto steps = frmMainCreationSteps();
    ASSERT_EQ(steps.size(), 8u);
    // Each step must begin on the row after the previous step ended, starting at row 1, so no row
    // is skipped or built twice.
    int next = 1;
    for (const CreationStep& s : steps) {
        EXPECT_EQ(s.first, next);
        next = s.last + 1;
    }
    // 219 is one past the last of the 218 rows, so the last step ends on the last row.
    EXPECT_EQ(next, 219);
    // Steps of thirty, the last one the rest: 211 to 218.
    EXPECT_EQ(steps[1].first, 31);
    EXPECT_EQ(steps[7].first, 211);
}

TEST_F(DrillWindowObject, EveryControlIsReachedByNameAsItsKind)
{
    frmMain w;
    const auto table = frmMainControls();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const QString name = QString::fromLatin1(table[i].name);
        // findControl returns null for an unknown name; the ASSERT stops before the null is
        // dereferenced.
        plat::Control* c = w.findControl(name);
        ASSERT_NE(c, nullptr) << name.toStdString();
        EXPECT_EQ(c->kind(), table[i].kind) << name.toStdString();
        EXPECT_EQ(c->Name(), name);
        // Creation order is the order the window holds them in.
        EXPECT_EQ(w.controls()[i].get(), c) << name.toStdString();
        // Only controls with a widget are checked, since timers have none; a widget's objectName
        // must equal the control's name.
        if (QWidget* widget = c->widget()) {
            EXPECT_EQ(widget->objectName(), name);
        }
    }
    // Two lookups give the same control; the typed accessor checks the kind.
    EXPECT_EQ(&w.txtK(), &w.txtK());
    EXPECT_EQ(&w.Timer8(), w.findControl(QStringLiteral("Timer8")));
    EXPECT_NE(dynamic_cast<plat::TextArea*>(&w.txtNotes()), nullptr);
    EXPECT_NE(dynamic_cast<plat::PopupMenu*>(&w.cmb2()), nullptr);
    // Row letter B and the status bar's "B" are different controls.
    EXPECT_EQ(w.lblB1().Text(), QStringLiteral("B"));
    // lblB1 and lblB both show "B", so only the identity check tells them apart.
    EXPECT_NE(w.findControl(QStringLiteral("lblB1")), w.findControl(QStringLiteral("lblB")));
}

// The typed accessors come from one list; it must be the control table,
// line by line, so that every accessor reaches its control as its kind.
TEST_F(DrillWindowObject, EveryTypedAccessorIsTheTablesControl)
{
    // One entry per accessor: the kind and name from the list, plus a function that reaches the
    // control through its typed accessor.
    struct Entry { Kind kind; const char* name; plat::Control& (*reach)(frmMain&); };
// The list macro applies this to every (kind, name) pair in list order; #name gives the accessor's
// name as a string for comparison with the table.
#define TARVENOR_ENTRY(kind, name) \
    Entry{Kind::kind, #name, [](frmMain& w) -> plat::Control& { return w.name(); }},
    const Entry entries[] = {TARVENOR_FRMMAIN_CONTROLS(TARVENOR_ENTRY)};
#undef TARVENOR_ENTRY
    const auto table = frmMainControls();
    // Equal lengths first, so the table can be indexed by entry position.
    ASSERT_EQ(std::size(entries), table.size());
    frmMain w;
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_STREQ(entries[i].name, table[i].name);
        EXPECT_EQ(entries[i].kind, table[i].kind) << entries[i].name;
        // The accessor must return the very control stored at that creation position, not just one
        // with the same name.
        EXPECT_EQ(&entries[i].reach(w), w.controls()[i].get()) << entries[i].name;
    }
}

// ---- parents ---------------------------------------------------------------

TEST_F(DrillWindowObject, ControlsStandInTheirDesignedParents)
{
    frmMain w;
    // An empty parent string means the control stands directly on the window.
    struct Case { const char* child; const char* parent; };
    const Case cases[] = {
        {"cmdReset", "cmdPrint2"}, {"cmdPrint", "cmdElephant"}, {"cmdInput", "cmdElephant"},
        {"txtTimer2", "GroupBox3"}, {"GroupBox3", "GroupBox1"}, {"cmdCheat", ""}, {"cmdCopy", ""},
        {"txtA", "Canvas1"}, {"Canvas1", "GroupBox14"}, {"List2", "GroupBox15"}, {"GroupBox15", "CanRecall"},
        {"txtP", "GroupBox16"}, {"GroupBox16", "canFont"}, {"StaticText14", "grp2"}, {"txtPrintBox", "grpNotes"},
        {"txtK", ""}, {"mov1", ""},
    };
    for (const Case& c : cases) {
        plat::Control& child = *w.findControl(QString::fromLatin1(c.child));
        plat::Control* parent = child.parentControl();
        // An empty parent string means no parent control, and the widget must sit directly on the
        // window's surface.
        if (!*c.parent) {
            EXPECT_EQ(parent, nullptr) << c.child;
            EXPECT_EQ(child.widget()->parentWidget(), w.surface()) << c.child;
            continue;
        }
        ASSERT_NE(parent, nullptr) << c.child;
        EXPECT_EQ(parent->Name(), QString::fromLatin1(c.parent)) << c.child;
        // The widget tree must mirror the control tree: the child's widget is parented to the
        // parent control's widget.
        EXPECT_EQ(child.widget()->parentWidget(), parent->widget()) << c.child;
    }

    // 57 controls stand in the window, 113 one level down, 40 two down.
    std::map<int, int> levels;
    // Timers are left out because they have no widget and no place; 57+113+40 = 210, which is 218
    // minus the 8 timers.
    for (const auto& c : w.controls())
        if (c->kind() != Kind::Timer)
            ++levels[depth(*c)];
    EXPECT_EQ(levels, (std::map<int, int>{{0, 57}, {1, 113}, {2, 40}}));
}

// ---- designed values, panel by panel -----------------------------------------

struct Designed {
    // The control's name, used with findControl.
    const char* name;
    // Designed rectangle in window coordinates; negative values place hidden fields partly off the
    // window.
    int left, top, width, height;
    // The text textOf must return; "" for kinds without caption or text.
    const char* text;
    // Designed visibility.
    bool visible;
    // Designed enabled state.
    bool enabled;
};

// A few controls of each panel as designed, in window coordinates.
const Designed kDesigned[] = {
    // status bar
    {"GroupBox1", 2, 718, 1278, 39, "", true, true},
    {"txtTimer2", 471, 732, 44, 17, "00:00", true, true},
    {"lbl2", 540, 732, 98, 16, "Session Start: ", true, true},
    {"lblQuillmoor", 929, 732, 126, 16, "Quillmoor Software", true, true},
    {"lblState", 1114, 732, 65, 16, "Locked", true, true},
    {"txtSet", 1233, 730, 33, 16, "txtSet", true, true},
    {"lblB", 1191, 732, 33, 16, "B", true, true},
    {"lblTime", 829, 732, 87, 18, "lblTime", true, true},
    // score box, Cheat, memory box
    {"grp1", 979, 1, 289, 59, "", true, true},
    {"txtCorrect", 989, 27, 60, 20, "", true, true},
    {"lblIncorrect", 1065, 7, 58, 20, "Incorrect", true, true},
    {"cmdCheat", 1131, 58, 134, 19, "Cheat", true, true},
    {"grp2", 851, 246, 348, 91, "", false, true},
    {"sta11", 866, 251, 197, 15, "Question Memory/High Scores", true, true},
    {"cmdClearMemory", 1119, 253, 52, 18, "Clear", true, true},
    {"StaticText14", 866, 332, 87, 23, "Remember", false, true},
    // command bar
    {"cmdTerms", 669, 686, 103, 20, "Terminology", true, true},
    {"cmdTransfer", 976, 686, 78, 20, "Transport", false, true},
    {"cmdRecall", 1062, 686, 29, 20, "R", true, true},
    {"cmdExit", 1205, 686, 55, 20, "Exit", true, true},
    // chapter bar
    {"GroupBox13", 15, 1, 945, 59, "", true, true},
    {"lblChapter3", 519, 6, 174, 20, "Select Another Chapter", true, true},
    {"cmb1", 488, 28, 269, 20, "List Of Chapters", true, true},
    {"txtIDKey", 145, 38, 172, 22, "txtIDKey", false, true},
    {"lblFont", 700, 7, 57, 20, "Type", true, true},
    // notes panel and Examforge panel
    {"grpNotes", 851, 67, 411, 172, "", false, true},
    {"txtPrintBox", 1107, 218, 194, 8, "", false, true},
    {"cmdCopy", 1208, 228, 57, 20, "Copy", false, true},
    {"grpExamforge", 850, 349, 418, 323, "", false, true},
    {"cmdAdd", 1111, 610, 69, 20, "Add", true, false},
    {"txtMessage", 1114, 499, 142, 26, "Choose Chapter", true, true},
    {"lblExamforge", 856, 349, 184, 20, "Examforge Upgrade Module", true, true},
    {"cmdUpdateDatabase", 1120, 638, 130, 20, "Update Database", true, true},
    // question area
    {"GroupBox14", 14, 67, 828, 562, "", true, true},
    {"Canvas1", 24, 78, 808, 542, "", true, true},
    {"lblD", 63, 495, 17, 37, "D", true, true},
    {"optA", 39, 201, 23, 28, "", true, true},
    {"radA", 33, 169, 22, 21, "", false, true},
    {"txtQuestion", 47, 90, 776, 106, "", true, true},
    {"txtD", 88, 507, 735, 95, "", true, true},
    // random-test panel
    {"canChapters", 2, 63, 840, 557, "", false, true},
    {"cmdLoadList", 159, 552, 132, 23, "cmdLoadList", false, true},
    {"staQ", 205, 517, 208, 20, "Enter Number Of Questions -->", true, true},
    {"cmdCreate", 480, 519, 98, 20, "Create Test", true, true},
    {"List11", 46, 136, 285, 370, "", true, true},
    // navigation bar and editor bar
    {"cmdFirst", 12, 686, 69, 20, "First", true, true},
    {"cmdPrevious", 91, 686, 69, 20, "<Back<", true, true},
    {"cmdNext", 170, 686, 69, 20, ">Next>", true, true},
    {"cmdNew", 342, 686, 69, 20, "New", true, false},
    {"cmdSave2", 501, 686, 69, 20, "Update", true, true},
    {"cmdDelete", 580, 686, 69, 20, "Delete", true, false},
    // answer and tools row
    {"cmdAnswer2", 15, 640, 66, 20, "Answer", false, true},
    {"lblSpeak", 248, 643, 109, 17, "Use Voice Assist", true, true},
    {"txtAnswer", 369, 638, 44, 29, "", false, true},
    {"cmdPicture", 542, 640, 26, 20, "P", true, true},
    {"cmdTeach2", 618, 640, 26, 20, "T", false, true},
    {"cmdTeach", 788, 640, 54, 20, "Teach", false, true},
    // appearance panel
    {"canFont", 558, 58, 383, 231, "", false, true},
    {"StaticText18", 840, 125, 80, 14, "Font Color", true, true},
    {"cmdColor", 779, 202, 117, 15, "Untitled", false, true},
    {"cmdDefaults", 582, 245, 78, 20, "Defaults", true, true},
    {"txtE", 796, 234, 64, 23, "txtE", false, true},
    // saved-session panel
    {"CanRecall", 2, 74, 840, 556, "", false, true},
    {"cmdOldLoad", 360, 532, 87, 20, "Old Load", false, false},
    {"cmdDelete2", 367, 571, 70, 20, "Delete", true, false},
    {"cmdDeleteAll", 492, 571, 79, 20, "Delete All", true, true},
    {"List2", 61, 165, 700, 335, "", true, true},
    // hidden entry and print buttons
    {"cmdPrint2", 1297, 205, 111, 21, "Print", false, true},
    {"PushButton2", 1297, 157, 125, 22, "Print Nootes", false, true},
    {"cmdReview", 227, 672, 64, 20, "Review", false, true},
    {"cmdFindFast", 1277, 28, 111, 15, "Find Fast", false, true},
    // hidden state fields
    {"txtK", -126, 78, 129, 20, "", false, true},
    {"txtChapterLook", -161, 7, 218, 19, "", false, true},
    {"txtCloneTell", 850, -28, 123, 23, "txtCloneTell", false, true},
    {"txtCloneNum", 2, 39, 113, 18, "txtCloneNum", false, true},
    {"txtKey", 329, 38, 116, 27, "txtKey", false, true},
    {"txtLastClone", 970, 56, 89, 22, "txtLastClone", false, true},
    {"txtInput", 1066, 655, 165, 21, "", false, true},
    {"Canvas4", 11, 1, 109, 90, "", false, true},
    {"txtSnoop2", 1302, 324, 147, 20, "", false, true},
};

TEST_F(DrillWindowObject, ControlsHaveTheirDesignedPlacesTextsAndStates)
{
    frmMain w;
    // SCOPED_TRACE labels any failure inside the loop with the control's name.
    for (const Designed& d : kDesigned) {
        SCOPED_TRACE(d.name);
        // No null check: every name in kDesigned must exist in the window.
        plat::Control& c = *w.findControl(QString::fromLatin1(d.name));
        EXPECT_EQ(c.Left(), d.left);
        EXPECT_EQ(c.Top(), d.top);
        EXPECT_EQ(c.Width(), d.width);
        EXPECT_EQ(c.Height(), d.height);
        EXPECT_EQ(textOf(c), QString::fromUtf8(d.text));
        EXPECT_EQ(c.Visible(), d.visible);
        EXPECT_EQ(c.Enabled(), d.enabled);
    }
}

TEST_F(DrillWindowObject, SixtySevenControlsAreCreatedHidden)
{
    // Counts hidden controls only among the 210 non-timer controls, as built before any open step.
    frmMain w;
    int hidden = 0;
    for (const auto& c : w.controls())
        if (c->kind() != Kind::Timer && !c->Visible())
            ++hidden;
    EXPECT_EQ(hidden, 67);
    // The movie player also keeps its designed place while hidden.
    auto& movie = w.mov1();
    EXPECT_FALSE(movie.Visible());
    EXPECT_EQ(movie.Left(), 2);
    EXPECT_EQ(movie.Top(), 3);
}

TEST_F(DrillWindowObject, TextSizesBoldFacesAndButtonRoles)
{
    frmMain w;
    // Controls with a designed text size; every control not listed must report 0.
    const std::map<QString, double> sizes = {
        {"lblA", 20}, {"lblB1", 20}, {"lblC", 20}, {"optC", 20}, {"lblD", 20}, {"optD", 20},
        {"optB", 20}, {"txtAnswer", 20}, {"txtSA", 20}, {"txtMessage", 15},
    };
    for (const auto& c : w.controls()) {
        auto it = sizes.find(c->Name());
        // A control missing from the map must report 0.0, so a size set on any unlisted control
        // fails.
        EXPECT_EQ(c->TextSize(), it == sizes.end() ? 0.0 : it->second) << c->Name().toStdString();
    }
    // Option A stays at 0 even though options B, C and D are designed at 20.
    EXPECT_EQ(w.optA().TextSize(), 0.0);

    int bold = 0;
    // Only controls with a widget are counted as bold.
    for (const auto& c : w.controls())
        if (c->widget() && c->Bold())
            ++bold;
    EXPECT_EQ(bold, 14);
    EXPECT_TRUE(w.lblSpeak().Bold());

    // Collects the names of push buttons marked Default and Cancel.
    QStringList defaults, cancels;
    for (const auto& c : w.controls())
        if (auto* b = dynamic_cast<plat::PushButton*>(c.get())) {
            if (b->Default())
                defaults << b->Name();
            if (b->Cancel())
                cancels << b->Name();
        }
    // Sorted so the comparison does not depend on creation order.
    defaults.sort();
    cancels.sort();
    EXPECT_EQ(defaults, (QStringList{"cmdCreate", "cmdDelete", "cmdLast", "cmdNew", "cmdNext", "cmdReset",
                                     "cmdReview", "cmdSave", "cmdTeach"}));
    EXPECT_EQ(cancels, (QStringList{"cmdCancel", "cmdCancel1"}));

    EXPECT_EQ(w.cmdRecall().HelpTag(), QStringLiteral("Reloads Saved Session"));
    EXPECT_EQ(w.cmdTeach2().HelpTag(),
              QStringLiteral("Speaks information stored in Teach Mode"));
    EXPECT_EQ(w.cmdNext().HelpTag(), QStringLiteral("Move forward one question"));
    // An empty help tag is also a designed value.
    EXPECT_TRUE(w.cmdSave2().HelpTag().isEmpty());
}

TEST_F(DrillWindowObject, FieldsAndListsAsDesigned)
{
    frmMain w;
    auto& answer = w.txtAnswer();
    // The answer field is read-only and accepts at most one character.
    EXPECT_TRUE(answer.ReadOnly());
    EXPECT_EQ(answer.edit()->maxLength(), 1);
    EXPECT_FALSE(w.txtSA().ReadOnly());
    EXPECT_TRUE(w.txtID().ReadOnly());
    EXPECT_TRUE(w.txtLevel().ReadOnly());
    EXPECT_FALSE(w.txtK().ReadOnly());
    auto& message = w.txtMessage();
    EXPECT_EQ(message.TextColor(), QColor(Qt::white));
    // The Base palette role is the field's background, red under white text.
    EXPECT_EQ(message.edit()->palette().color(QPalette::Base), QColor(255, 0, 0));

    // The six spelling areas are all read-only, while the print box is editable.
    for (const char* name : {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtNotes"})
        EXPECT_TRUE(w.ctl<plat::MagicSpellerTA>(QString::fromLatin1(name)).ReadOnly()) << name;
    EXPECT_FALSE(w.txtPrintBox().ReadOnly());

    auto& sessions = w.List2();
    // The session list has five columns; column index 4, the last, is 600 wide.
    EXPECT_EQ(sessions.ColumnCount(), 5);
    EXPECT_EQ(sessions.tree()->columnWidth(4), 600);
    EXPECT_FALSE(sessions.tree()->isHeaderHidden());
    EXPECT_EQ(w.List1().ColumnCount(), 1);

    auto& chapters = w.cmb1();
    // The chapter list starts with one entry, selected at index 0; cmb2 starts empty.
    EXPECT_EQ(chapters.ListCount(), 1);
    EXPECT_EQ(chapters.ListIndex(), 0);
    EXPECT_EQ(w.cmb2().ListCount(), 0);

    auto& swatch = w.recTextColor();
    EXPECT_EQ(swatch.FillColor(), QColor(Qt::white));
    auto& progress = w.ProgressBar1();
    EXPECT_EQ(progress.Value(), 0);
    EXPECT_EQ(progress.Maximum(), 100);
    EXPECT_FALSE(w.chkSpeak().Value());
    for (const char* name : {"optA", "optB", "optC", "optD"})
        EXPECT_FALSE(w.ctl<plat::RadioButton>(QString::fromLatin1(name)).Value()) << name;
}

// The named controls in the order the Tab key reaches them, starting from the
// first control of the chain.
QStringList focusOrder(frmMain& w, const QStringList& names)
{
    // Walks the focus chain from cmdPrint2's widget until it returns to the start or runs out,
    // keeping the first occurrence of each wanted name and skipping all other widgets; the result
    // is those names in Tab order.
    QStringList order;
    QWidget* start = w.findControl(QStringLiteral("cmdPrint2"))->widget();
    QWidget* at = start;
    // A do-while, so the starting widget is examined before the loop tests for coming back to it.
    do {
        if (names.contains(at->objectName()) && !order.contains(at->objectName()))
            order << at->objectName();
        at = at->nextInFocusChain();
    } while (at && at != start);
    return order;
}

TEST_F(DrillWindowObject, TabFollowsTheDesignedTabIndices)
{
    frmMain w;
    // By tab index the appearance panel (154) comes before the question area
    // (161), although it is created after it, and option A (21) before the
    // question text (25).
    const QStringList designed = {"cmdCheat", "cmdTerms", "cmdNotes", "cmdClone", "cmdReview1", "cmb1",
                                  "txtInput", "txtFont", "cmb2", "txtA", "txtQuestion", "cmdFirst",
                                  "cmdLast", "cmdNew", "cmdAnswer2"};
    // Joined strings make a failure message show both orders side by side.
    EXPECT_EQ(focusOrder(w, designed).join(QLatin1Char(' ')), designed.join(QLatin1Char(' ')));
}

TEST_F(DrillWindowObject, CanvasesCarryTheirDesignedBackdrops)
{
    // The picture getters return null when the pictures are not loaded; stopping here keeps the
    // null comparisons below from passing by accident.
    ASSERT_NE(x_Bluffc(), nullptr) << "the generated pictures are missing from the Resources folder";
    frmMain w;
    EXPECT_EQ(w.Backdrop(), x_QuillmoorNite());
    EXPECT_EQ(w.Canvas1().Backdrop(), x_Bluffc());
    for (const char* name : {"radA", "radB", "radC", "radD"})
        EXPECT_EQ(w.ctl<plat::Canvas>(QString::fromLatin1(name)).Backdrop(), x_radOff()) << name;
    EXPECT_EQ(w.canFont().Backdrop(), x_Beach3());
    for (const char* name : {"canChapters", "CanRecall", "Canvas4"})
        EXPECT_EQ(w.ctl<plat::Canvas>(QString::fromLatin1(name)).Backdrop(), nullptr) << name;
}

TEST_F(DrillWindowObject, TimersHaveTheirDesignedModesAndPeriods)
{
    frmMain w;
    struct Case { const char* name; int mode; int period; };
    // The stopwatch clock is designed at 1 ms; its display is worked out from
    // the clock, so it ticks at a tenth of a second here.
    const Case cases[] = {
        {"Timer1", 2, 100}, {"Timer2", 0, 500}, {"Timer3", 0, 1}, {"Timer4", 0, 1},
        {"Timer5", 0, 1}, {"Timer6", 0, 0}, {"Timer7", 0, 0}, {"Timer8", 0, 10},
    };
    for (const Case& c : cases) {
        // ctl<T> looks the control up by name as the given kind.
        auto& t = w.ctl<plat::Timer>(QString::fromLatin1(c.name));
        EXPECT_EQ(t.Mode(), c.mode) << c.name;
        EXPECT_EQ(t.Period(), c.period) << c.name;
        // Timers have no widget.
        EXPECT_EQ(t.widget(), nullptr) << c.name;
    }
}

// ---- the window ------------------------------------------------------------------

TEST_F(DrillWindowObject, WindowHasItsDesignedProperties)
{
    // Returns the shared window, built and opened on first access.
    frmMain& w = frmMainWindow();
    // Processing pending events lets the show and layout settle before the properties are read.
    testenv::processEvents();
    EXPECT_EQ(w.objectName(), QStringLiteral("frmMain"));
    EXPECT_EQ(w.Title(), QStringLiteral("Tarvenor Version 4.0  - Apple Version"));
    EXPECT_EQ(w.Width(), 1277);
    EXPECT_EQ(w.Height(), 765);
    EXPECT_EQ(w.surface()->minimumSize(), QSize(64, 64));
    EXPECT_EQ(w.surface()->maximumSize(), QSize(32000, 32000));
    // The window has no close button, in line with the user being unable to close it.
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    ASSERT_NE(w.menuBarObject(), nullptr);
    EXPECT_EQ(w.menuBarObject()->Name(), QStringLiteral("MenuBar2"));
    EXPECT_TRUE(w.isVisible());
    // The open step selects resize mode 0.
    EXPECT_TRUE(w.elastic());
}

TEST_F(DrillWindowObject, ResizingKeepsTheDesignedProportions)
{
    frmMain& w = frmMainWindow();
    // Doubling the size scales cmdNext from its design: left 170 to 340, top 686 to 1372, width 69
    // to 138, each within 2 pixels.
    w.setSize(2 * frmMain::kDesignWidth, 2 * frmMain::kDesignHeight);
    testenv::processEvents();
    ASSERT_EQ(w.Width(), 2 * frmMain::kDesignWidth);
    auto& next = w.cmdNext();
    EXPECT_NEAR(next.Left(), 340, 2);
    EXPECT_NEAR(next.Top(), 1372, 2);
    EXPECT_NEAR(next.Width(), 138, 2);
    // The design is what the window records, not the scaled place.
    EXPECT_EQ(next.design().left, 170);
}

TEST_F(DrillWindowObject, ReachingAFieldBuildsOpensAndShowsTheWindow)
{
    // No window may be open before the access.
    ASSERT_EQ(plat::ifOpen<frmMain>(), nullptr);
    // Reading one field through frmMainWindow() is enough to build, open and show the window.
    const QString key = frmMainWindow().txtKey().Text();
    frmMain* w = plat::ifOpen<frmMain>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->opened());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(key.isEmpty());
}

TEST_F(DrillWindowObject, TwoAccessesGiveTheSameWindowAndItsFields)
{
    frmMain& first = frmMainWindow();
    // A value set through the first access must be seen through the second, as both reach the same
    // window.
    first.txtLastScore().setText(QStringLiteral("88"));
    frmMain& second = frmMainWindow();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.txtLastScore().Text(), QStringLiteral("88"));
}

TEST_F(DrillWindowObject, AClosedWindowIsGoneAndTheNextIsBuiltAfresh)
{
    // QPointer becomes null once the window object is destroyed, so the test can see the deletion
    // without a dangling pointer.
    QPointer<frmMain> first = &frmMainWindow();
    first->txtCloneNum().setText(QStringLiteral("7"));
    first->grpNotes().setVisible(true);
    first->Close();
    // The window no longer counts as open right after Close, before any events run.
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr);
    // The object is gone only after pending events run, so the null check comes after processing
    // them.
    testenv::processEvents();
    EXPECT_TRUE(first.isNull());

    frmMain& second = frmMainWindow();
    // Nothing carries over from the closed window: txtCloneNum is back to its designed text and
    // grpNotes hidden again.
    EXPECT_EQ(second.txtCloneNum().Text(), QStringLiteral("txtCloneNum"));
    EXPECT_FALSE(second.grpNotes().Visible());
    EXPECT_EQ(second.controls().size(), 218u);
    // The new window again has all 218 controls and 38 menu handlers.
    EXPECT_EQ(second.menuHandlerCount(), 38);
}

TEST_F(DrillWindowObject, TheUserCannotCloseIt)
{
    frmMain& w = frmMainWindow();
    // A close event sent straight to the window, as the window system would send it.
    QCloseEvent event;
    QCoreApplication::sendEvent(&w, &event);
    testenv::processEvents();
    EXPECT_EQ(plat::ifOpen<frmMain>(), &w);
    // The window must still be the open one and must not report itself closed.
    EXPECT_FALSE(w.closed());
}

TEST_F(DrillWindowObject, ANewWindowStartsWithEmptyProperties)
{
    // A window built directly, without going through frmMainWindow().
    frmMain w;
    EXPECT_EQ(w.rs, nullptr);
    EXPECT_EQ(w.cs, nullptr);
    EXPECT_EQ(w.rs2, nullptr);
    EXPECT_EQ(w.xc, nullptr);
    EXPECT_EQ(w.QZ7CD, nullptr);
    EXPECT_EQ(w.cl, nullptr);
    EXPECT_EQ(w.wq, nullptr);
    EXPECT_FALSE(w.AddMode);
    EXPECT_EQ(w.elapsedTime, 0);
    EXPECT_EQ(w.startTime, 0);
    EXPECT_EQ(w.SW, 0);
    EXPECT_EQ(w.NZ, 0);
}

} // namespace
