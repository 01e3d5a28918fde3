// The Tab key walks every window as its control table orders it: among the
// controls of one parent by tab index, a container's controls right after
// it, every shown and enabled control that takes the keyboard reached.
#include "app/frmAbout.h"
#include "app/frmSplash.h"
#include "contents/frmContents.h"
#include "drill/frmImage.h"
#include "drill/frmInput.h"
#include "drill/frmMain.h"
#include "drill/frmTeach.h"
#include "platform/ControlTable.h"
#include "platform/Controls.h"
#include "platform/testing/Fakes.h"
#include "printing/frmBuild.h"
#include "registry/frmNR.h"
#include "registry/frmSkill.h"
#include "review/frmRead.h"
#include "review/frmReview.h"
#include "support/TestEnv.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

#include <QApplication>
#include <QtTest/QTest>
#include <algorithm>
#include <map>

namespace {

using TabOrder = testenv::ProgramTest;
using plat::Kind;

// The kinds the user reaches with Tab; labels, boxes, lines, canvases,
// pictures, bars and timers take no keyboard focus.
bool takesTheKeyboard(Kind kind)
{
    switch (kind) {
    case Kind::PushButton: case Kind::TextField: case Kind::TextArea: case Kind::MagicSpellerTA:
    case Kind::Listbox: case Kind::TextList: case Kind::RadioButton: case Kind::PopupMenu:
    case Kind::ComboBox: case Kind::CheckBox: case Kind::Rectangle: case Kind::PopupArrow:
        return true;
    default:
        return false;
    }
}

// The radio buttons of one parent are one group, and the group one place in
// the order: its chosen button, or its first one while none is chosen (the
// arrow keys move within a group).
bool groupsPlace(const plat::Control& c, const std::vector<plat::Control*>& siblings, const QStringList& order)
{
    auto* radio = dynamic_cast<const plat::RadioButton*>(&c);
    if (!radio)
        return true;
    bool chosen = false;
    for (plat::Control* s : siblings)
        if (auto* r = dynamic_cast<plat::RadioButton*>(s); r && r->Value())
            chosen = true;
    if (chosen)
        return radio->Value();
    for (plat::Control* s : siblings)
        if (s->kind() == Kind::RadioButton && order.contains(s->Name()))
            return false;
    return true;
}

// The order the table gives, for the controls shown and enabled as designed.
QStringList tableOrder(plat::Window& w)
{
    std::map<const plat::Control*, std::vector<plat::Control*>> children;
    for (const auto& c : w.controls())
        children[c->parentControl()].push_back(c.get());
    QStringList order;
    std::function<void(const plat::Control*)> visit = [&](const plat::Control* parent) {
        std::vector<plat::Control*> row = children[parent];
        std::stable_sort(row.begin(), row.end(), [](plat::Control* a, plat::Control* b) {
            return plat::designedTabIndex(*a) < plat::designedTabIndex(*b);
        });
        for (plat::Control* c : row) {
            QWidget* widget = c->widget();
            if (widget && takesTheKeyboard(c->kind()) && widget->isVisibleTo(&w) && widget->isEnabled() &&
                groupsPlace(*c, row, order))
                order << c->Name();
            visit(c);
        }
    };
    visit(nullptr);
    return order;
}

// The control whose widget holds the keyboard focus.
QString focused(plat::Window& w)
{
    for (QWidget* f = QApplication::focusWidget(); f; f = f->parentWidget())
        for (const auto& c : w.controls())
            if (c->widget() == f)
                return c->Name();
    return QStringLiteral("<none>");
}

// The number prompt's field takes a Tab as text: the user leaves it with
// the mouse, and the walk goes on from the next control.
bool takesTabAsText(const plat::Window& w, const QString& control)
{
    return w.className() == QLatin1String("frmInput") && control == QLatin1String("txtInput");
}

// Tab pressed from the table's first control once round the window.
QStringList tabWalk(plat::Window& w, const QStringList& expected)
{
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    testenv::processEvents();
    QStringList walked;
    if (expected.isEmpty())
        return walked;
    w.findControl(expected.first())->widget()->setFocus(Qt::TabFocusReason);
    walked << focused(w);
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QWidget* f = QApplication::focusWidget();
        if (!f)
            break;
        if (takesTabAsText(w, walked.last()))
            w.findControl(expected.value(i + 1, expected.first()))->widget()->setFocus(Qt::MouseFocusReason);
        else
            QTest::keyPress(f, Qt::Key_Tab);
        walked << focused(w);
    }
    return walked;
}

template <class W>
void checkWindow(const char* name)
{
    SCOPED_TRACE(name);
    auto* window = new W;   // closing it deletes it
    const QStringList expected = tableOrder(*window);
    EXPECT_FALSE(expected.isEmpty());
    const QStringList walked = tabWalk(*window, expected);
    // Round the window and back to the first control.
    EXPECT_EQ(walked.join(QLatin1Char(' ')).toStdString(),
              (expected + expected.mid(0, 1)).join(QLatin1Char(' ')).toStdString());
    window->Close();
    testenv::processEvents();
}

TEST_F(TabOrder, TabWalksEveryWindowInItsTablesOrder)
{
    checkWindow<frmBuild>("frmBuild");
    checkWindow<frmContents>("frmContents");
    checkWindow<frmMain>("frmMain");
    checkWindow<frmInput>("frmInput");
    checkWindow<frmAbout>("frmAbout");
    checkWindow<frmSplash>("frmSplash");
    checkWindow<frmTeach>("frmTeach");
    checkWindow<frmImage>("frmImage");
    checkWindow<frmTerms>("frmTerms");
    checkWindow<frmVocab>("frmVocab");
    checkWindow<frmNR>("frmNR");
    checkWindow<frmSkill>("frmSkill");
    checkWindow<frmReview>("frmReview");
    checkWindow<frmRead>("frmRead");
}

} // namespace
