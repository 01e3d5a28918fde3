// A question being edited -- a new one typed, or a stored one changed and not
// yet updated -- against every control and menu item of the drill window, as
// the window's own event and menu tables list them: each is tried as a user
// would, every question answered No, and the edit must still be on screen
// with nothing stored or graded. Then the doors that once stood open.
#include "editing_fixture.h"

#include "drill/frmImage.h"
#include "drill/frmMainTables.h"
#include "platform/Files.h"
#include "platform/SpellTextArea.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <QDir>
#include <QImage>
#include <QRadioButton>

namespace {

using namespace editingtest;
using plat::Ev;

const char* const kPump = "Pump Operations";
const char* const kLadder = "Ladder Work";
const char* const kBypass = "Bypass Answer Button";

const char* eventName(Ev event)
{
    switch (event) {
    case Ev::Action: return "Action";
    case Ev::Change: return "Change";
    case Ev::Open: return "Open";
    case Ev::MouseDown: return "MouseDown";
    case Ev::MouseEnter: return "MouseEnter";
    case Ev::DoubleClick: return "DoubleClick";
    case Ev::DropObject: return "DropObject";
    case Ev::KeyDown: return "KeyDown";
    case Ev::KeyUp: return "KeyUp";
    case Ev::LostFocus: return "LostFocus";
    case Ev::GotFocus: return "GotFocus";
    case Ev::ContextualMenu: return "ContextualMenu";
    default: return "Other";
    }
}

// One line of the window's event table, or one item of its menu bar.
struct Door {
    const char* name;
    Ev event;
    bool menuItem;
};
void PrintTo(const Door& d, std::ostream* os)
{
    if (d.menuItem)
        *os << "Menu_" << d.name;
    else
        *os << d.name << "_" << eventName(d.event);
}

// Every bound event of every control but the timers (the window's own
// clock, no door), and every menu item that is not a menu or a separator.
std::vector<Door> everyDoor()
{
    std::vector<Door> doors;
    const auto controls = frmMainControls();
    for (const auto& binding : frmMainBindings()) {
        const auto spec = std::find_if(controls.begin(), controls.end(), [&](const plat::ControlSpec& c) {
            return std::strcmp(c.name, binding.control) == 0;
        });
        if (spec != controls.end() && spec->kind != plat::Kind::Timer)
            doors.push_back({binding.control, binding.event, false});
    }
    const auto bar = MenuBar2();
    for (const auto& item : bar) {
        const bool isMenu = std::any_of(bar.begin(), bar.end(), [&](const plat::MenuSpec& other) {
            return std::strcmp(other.parent, item.name) == 0;
        });
        if (!isMenu && std::strcmp(item.text, "-") != 0)
            doors.push_back({item.name, Ev::Action, true});
    }
    return doors;
}

enum class Edit { NewQuestion, StoredQuestion };
void PrintTo(const Edit& e, std::ostream* os) { *os << (e == Edit::NewQuestion ? "New" : "Changed"); }

class EditingGuard : public EditingTest {
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        addStudyChapters();
    }
    // Pump Operations, graded as soon as an option is chosen, question 2
    // shown, with the Examforge panel and the notes open.
    void openPump()
    {
        open(QString::fromLatin1(kPump), QString::fromLatin1(kBypass));
        chooseDestination(QString::fromLatin1(kLadder));
        push("cmdNotes");
        next(1);
    }
    void startEdit(Edit edit)
    {
        unlock();
        if (edit == Edit::NewQuestion) {
            push("cmdNew");
            type("txtQuestion", "Half typed");
            type("txtA", "Option A");
        } else {
            type("txtA", "Option A changed");
        }
    }
    // What a click leaves for a moment later (a chosen picture, a cleared choice).
    void settle()
    {
        if (!plat::ifOpen<frmMain>())
            return;
        for (const char* later : {"Timer3", "Timer4"})
            if (w().ctl<plat::Timer>(QLatin1String(later)).Mode() != 0)
                w().ctl<plat::Timer>(QLatin1String(later)).fire();
        testenv::processEvents();
    }
    bool onScreen(const char* name) const
    {
        QWidget* widget = w().findControl(QLatin1String(name))->widget();
        return widget && widget->isVisible();
    }
    bool offered(const char* name) const
    {
        QWidget* widget = w().findControl(QLatin1String(name))->widget();
        return widget && widget->isVisible() && widget->isEnabled();
    }
    void expectStillEdited(Edit edit)
    {
        ASSERT_EQ(plat::ifOpen<frmMain>(), drill) << "the drill window went";
        if (edit == Edit::NewQuestion) {
            EXPECT_EQ(state(), "New");
            EXPECT_TRUE(w().AddMode);
            EXPECT_EQ(text("txtQuestion"), "Half typed");
            EXPECT_EQ(text("txtA"), "Option A");
            EXPECT_TRUE(offered("cmdSave")) << "no way to store the new question";
        } else {
            EXPECT_EQ(state(), "Unlocked");
            EXPECT_TRUE(w().editPending);
            EXPECT_EQ(text("txtA"), "Option A changed");
            EXPECT_TRUE(offered("cmdSave2")) << "no way to store the change";
        }
        EXPECT_TRUE(onScreen("txtQuestion"));
        EXPECT_TRUE(onScreen("txtA"));
        EXPECT_EQ(text("txtK"), kPump);
        EXPECT_EQ(text("txtCorrect"), "0");
        EXPECT_EQ(text("txtIncorrect"), "0");
    }
};

// ---- the walk -----------------------------------------------------------------

class EveryDoor : public EditingGuard, public ::testing::WithParamInterface<std::tuple<Edit, Door>> {
protected:
    // Fires the door as the user reaches it: a click, a key, a choice in a
    // popup or list, a menu command; the rest as the platform raises them.
    void fire(const Door& door)
    {
        if (door.menuItem) {
            // The Edit menu's text commands act on the focused field: none here.
            if (QWidget* focused = w().focusWidget())
                focused->clearFocus();
            w().menuItem(QLatin1String(door.name)).Push();
            return;
        }
        plat::Control& c = *w().findControl(QLatin1String(door.name));
        QWidget* widget = c.widget();
        switch (door.event) {
        case Ev::Action:
            if (auto* b = dynamic_cast<plat::PushButton*>(&c))
                b->button()->click();
            else if (auto* r = dynamic_cast<plat::RadioButton*>(&c))
                r->button()->click();
            else
                c.Action();
            break;
        case Ev::MouseDown: QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2)); break;
        case Ev::KeyDown: {
            QWidget* target = widget;
            if (auto* f = dynamic_cast<plat::TextField*>(&c))
                target = f->edit();
            else if (auto* a = dynamic_cast<plat::TextArea*>(&c))
                target = a->edit();
            QTest::keyClick(target, Qt::Key_End);
            break;
        }
        case Ev::Change:
            if (auto* popup = dynamic_cast<plat::PopupMenu*>(&c)) {
                const int row = popup->combo()->findText(QString::fromLatin1(kLadder));
                popup->setListIndex(row >= 0 ? row : (popup->ListIndex() + 1) % std::max(1, popup->ListCount()));
            } else if (auto* l = dynamic_cast<plat::Listbox*>(&c); l && l->ListCount() > 0) {
                click(*l, 0);
            } else {
                c.Change();
            }
            break;
        case Ev::DoubleClick:
            if (auto* l = dynamic_cast<plat::Listbox*>(&c); l && l->ListCount() > 0)
                doubleClick(*l, 0);
            else
                c.DoubleClick();
            break;
        case Ev::ContextualMenu:
            static_cast<plat::MagicSpellerTA&>(c).speller()->contextMenuAt(QPoint(2, 2));
            break;
        case Ev::DropObject: c.DropObject(QString::fromLatin1(kLadder), 0); break;
        case Ev::KeyUp: c.KeyUp(QString()); break;
        case Ev::Open: c.Open(); break;
        case Ev::MouseEnter: c.MouseEnter(); break;
        case Ev::GotFocus: c.GotFocus(); break;
        case Ev::LostFocus: c.LostFocus(); break;
        default: FAIL() << "no way to fire this event";
        }
    }
    // The doors offered while editing, found once for each kind of edit on
    // the same window: a door not offered is skipped before it is set up.
    bool offeredWhileEditing(Edit edit, const Door& door)
    {
        static std::map<Edit, std::set<std::string>> offeredDoors;
        if (!offeredDoors.count(edit)) {
            openPump();
            startEdit(edit);
            std::set<std::string>& doors = offeredDoors[edit];
            for (const Door& each : everyDoor())
                if (reachable(each))
                    doors.insert(::testing::PrintToString(each));
            plat::closeAllWindows();
            testenv::processEvents();
        }
        return offeredDoors[edit].count(::testing::PrintToString(door)) != 0;
    }
    bool reachable(const Door& door) const
    {
        if (door.menuItem) {
            const plat::MenuItem& item = w().menuItem(QLatin1String(door.name));
            return item.Visible() && item.Enabled();
        }
        QWidget* widget = w().findControl(QLatin1String(door.name))->widget();
        return widget && widget->isVisible() && widget->isEnabled();
    }
};

// Whatever the door, answered No: the edit stays on screen as typed, the
// label still says what is edited, a way to store it is offered, and the
// bank holds exactly what it held.
TEST_P(EveryDoor, KeepsTheEditWhenTheUserSaysNo)
{
    const auto& [edit, door] = GetParam();
    if (!offeredWhileEditing(edit, door))
        GTEST_SKIP() << "not shown or not enabled while editing";
    openPump();
    startEdit(edit);
    ASSERT_TRUE(reachable(door));
    const QString bank = bankDigest();
    fakes.messages->answer = [](const QString&) { return plat::kNo; };

    fire(door);
    settle();
    if (edit == Edit::StoredQuestion && !door.menuItem && std::strcmp(door.name, "cmdSave2") == 0) {
        // Update, the way out, stores the change and nothing else.
        EXPECT_FALSE(w().editPending);
        EXPECT_EQ(columnOf(shownId(), "A"), "Option A changed");
        return;
    }
    expectStillEdited(edit);
    EXPECT_EQ(bankDigest(), bank) << "stored or graded";
}

INSTANTIATE_TEST_SUITE_P(Doors, EveryDoor,
                         ::testing::Combine(::testing::Values(Edit::NewQuestion, Edit::StoredQuestion),
                                            ::testing::ValuesIn(everyDoor())),
                         [](const ::testing::TestParamInfo<std::tuple<Edit, Door>>& info) {
                             return testenv::testName(::testing::PrintToString(std::get<0>(info.param)) + "_" +
                                                      ::testing::PrintToString(std::get<1>(info.param)));
                         });

// ---- a stored question's edit, then a command that leaves it -------------------

const char* const kDiscardEdit = "The changes to this question have not been stored yet.  Do you want to discard them?";
const char* const kStoreEdit = "Do you want to store the changes now?";

// The chapter popup after an edit asks; discarded, the other chapter is
// browsed with every way on: navigation, >Next>, Exit, New, and the edit is
// nowhere in the bank.
TEST_F(EditingGuard, AChapterChangeAfterAnEditAsksAndLeavesNoDeadEnd)
{
    open(QString::fromLatin1(kPump));
    const qint64 first = shownId();
    unlock();
    type("txtQuestion", "Edited text");
    answer({plat::kNo, plat::kNo});
    chooseChapter(QString::fromLatin1(kLadder));
    EXPECT_EQ(questions(), (QStringList{kDiscardEdit, kStoreEdit}));
    EXPECT_EQ(text("txtK"), kPump);
    EXPECT_EQ(w().cmb1().Text(), kPump);
    EXPECT_EQ(text("txtQuestion"), "Edited text");

    answer({plat::kYes});
    chooseChapter(QString::fromLatin1(kLadder));
    EXPECT_EQ(text("txtK"), kLadder);
    EXPECT_EQ(text("txtChapter"), kLadder);
    EXPECT_EQ(state(), "Unlocked");
    for (const char* b : {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "cmdExit", "cmdNew"})
        EXPECT_TRUE(enabled(b) && shown(b)) << b;
    EXPECT_EQ(columnOf(first, "Question"), "Pump Operations question 1");
    push("cmdNext");
    EXPECT_EQ(position(), "2");
}

// Lock after an edit asks too: discarded, the stored text is back under
// "Locked" with the navigation and Exit working; stored, the bank holds it.
TEST_F(EditingGuard, LockAfterAnEditAsksThenLocksWithTheWayOnOpen)
{
    open(QString::fromLatin1(kPump));
    const qint64 first = shownId();
    for (const bool viaMenu : {true, false}) {
        unlock();
        type("txtQuestion", "Edited text");
        answer({plat::kYes});
        if (viaMenu)
            menu("QuestionsLockQuestions");
        else
            clickLock();
        EXPECT_EQ(questions().value(questions().size() - 1), kDiscardEdit);
        EXPECT_EQ(state(), "Locked");
        EXPECT_EQ(text("txtQuestion"), "Pump Operations question 1");
        for (const char* b : {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "cmdExit"})
            EXPECT_TRUE(enabled(b) && shown(b)) << b;
    }
    unlock();
    type("txtQuestion", "Kept text");
    answer({plat::kNo, plat::kYes});
    menu("QuestionsLockQuestions");
    EXPECT_EQ(state(), "Locked");
    EXPECT_EQ(columnOf(first, "Question"), "Kept text");
    EXPECT_EQ(text("txtQuestion"), "Kept text");
    for (const char* b : {"cmdFirst", "cmdNext", "cmdLast", "cmdExit"})
        EXPECT_TRUE(enabled(b) && shown(b)) << b;
}

// ---- the picture and the video ------------------------------------------------

class Media : public EditingGuard {
protected:
    void SetUp() override
    {
        EditingGuard::SetUp();
        QImage picture(32, 24, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(app.filePath("Pictures/pump.jpg"), "JPG"));
        for (const char* name : {"Video/ladder.mp4", "Video/new.mp4"}) {
            QFile video(app.filePath(QLatin1String(name)));
            ASSERT_TRUE(video.open(QIODevice::WriteOnly));
        }
    }
    int rowsWithQuestion(const QString& question)
    {
        return value("SELECT COUNT(*) FROM Questions WHERE Question = ?", {question}).toInt();
    }
    AppFolder app;
};

// New hides V and P of the question behind; V pressed twice (as the picture
// window presses it) leaves the typed question in the fields, and Save
// stores it once, with no copy of the question behind.
TEST_F(Media, VDuringNewKeepsTheTypedQuestionAndSaveStoresNoCopy)
{
    open(QString::fromLatin1(kLadder));
    EXPECT_TRUE(shown("cmdVideo"));
    const int before = bankCount();
    unlock();
    push("cmdNew");
    EXPECT_FALSE(shown("cmdVideo"));
    EXPECT_FALSE(shown("cmdPicture"));
    EXPECT_FALSE(shown("mov1"));
    type("txtQuestion", "Which ladder?");
    type("txtA", "Extension");
    push("cmdVideo");
    push("cmdVideo");
    EXPECT_EQ(state(), "New");
    EXPECT_EQ(text("txtQuestion"), "Which ladder?");
    EXPECT_EQ(text("txtA"), "Extension");
    type("txtAnswer", "A");
    push("cmdSave");
    EXPECT_EQ(bankCount(), before + 1);
    EXPECT_EQ(rowsWithQuestion("Ladder Work question 1"), 1) << "a copy of the question behind was stored";
    EXPECT_EQ(rowsWithQuestion("Which ladder?"), 1);
}

// Load Video twice for a new question plays the new video each time and
// stores it with the new question only.
TEST_F(Media, AVideoLoadedTwiceForANewQuestionStoresNoCopy)
{
    open(QString::fromLatin1(kLadder));
    const int before = bankCount();
    unlock();
    push("cmdNew");
    type("txtQuestion", "Which ladder?");
    push("cmdImage");
    frmImage* image = plat::ifOpen<frmImage>();
    ASSERT_NE(image, nullptr);
    for (int twice = 0; twice < 2; ++twice) {
        fakes.dialogs->files.push_back(app.filePath("Video/new.mp4"));
        image->push("cmdLoadVideo");
        EXPECT_TRUE(shown("mov1"));
        EXPECT_EQ(text("txtQuestion"), "Which ladder?");
    }
    type("txtAnswer", "A");
    push("cmdSave");
    EXPECT_EQ(bankCount(), before + 1);
    EXPECT_EQ(rowsWithQuestion("Ladder Work question 1"), 1);
    EXPECT_EQ(value("SELECT Video FROM Questions WHERE Question = 'Which ladder?'"), "new.mp4");
}

// V while a stored question's option is changed leaves the change on screen.
TEST_F(Media, VKeepsAnUnsavedChangeOfAnOption)
{
    open(QString::fromLatin1(kLadder));
    unlock();
    type("txtB", "Changed option");
    push("cmdVideo");
    push("cmdVideo");
    EXPECT_EQ(text("txtB"), "Changed option");
    EXPECT_TRUE(w().editPending);
}

// The picture window opened for a new question acts on nothing once the new
// question is dropped: no question gets the picture.
TEST_F(Media, APictureWindowOpenedForANewQuestionActsOnNoOtherQuestion)
{
    open(QString::fromLatin1(kPump));
    unlock();
    push("cmdNew");
    push("cmdImage");
    frmImage* image = plat::ifOpen<frmImage>();
    ASSERT_NE(image, nullptr);
    menu("QuestionsLockQuestions");
    push("cmdNext");
    EXPECT_EQ(state(), "Locked");
    if (plat::ifOpen<frmImage>() == image) {
        fakes.dialogs->files.push_back(app.filePath("Pictures/pump.jpg"));
        image->push("cmdLoad");
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM Questions WHERE Picture = 'pump.jpg'"), "0");
    testenv::processEvents();
    EXPECT_EQ(plat::ifOpen<frmImage>(), nullptr);
}

// ---- the font-size box and Show Only Correct Answers -----------------------------

// Return in the font-size box applies the size and nothing else: no
// question is stored, none is moved to. (While New the box is no field of
// the question: it asks first, and No keeps the question typed.)
TEST_F(EditingGuard, ReturnInTheFontSizeBoxOnlyAppliesTheSize)
{
    open(QString::fromLatin1(kPump));
    fakes.messages->answer = [](const QString&) { return plat::kNo; };
    for (const Edit edit : {Edit::StoredQuestion, Edit::NewQuestion}) {
        QTest::mouseClick(w().lblFont().widget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        ASSERT_TRUE(shown("canFont"));
        const QString bank = bankDigest();
        const QString at = position();
        setText("txtFontSize", QStringLiteral("15"));
        if (edit == Edit::NewQuestion) {
            unlock();
            push("cmdNew");
            type("txtQuestion", "Whole question");
            type("txtA", "One");
            type("txtAnswer", "A");
        }
        QTest::keyClick(w().txtFontSize().edit(), Qt::Key_Return);
        EXPECT_EQ(bankDigest(), bank) << "a question was stored";
        EXPECT_EQ(position(), at) << "moved on";
        if (edit == Edit::NewQuestion) {
            EXPECT_EQ(state(), "New");
        }
    }
}

// Show Only Correct Answers while a new question is typed leaves its four
// option fields in view.
TEST_F(EditingGuard, ShowOnlyCorrectAnswersKeepsTheTypedOptionsInView)
{
    open(QString::fromLatin1(kPump));
    unlock();
    push("cmdNew");
    type("txtQuestion", "Whole question");
    for (const char* option : {"txtA", "txtB", "txtC", "txtD"})
        type(option, "typed");
    type("txtAnswer", "B");
    fakes.messages->answer = [](const QString&) { return plat::kNo; };
    menu("OptionShowCorrect");
    for (const char* option : {"txtA", "txtB", "txtC", "txtD"}) {
        EXPECT_TRUE(onScreen(option)) << option;
        EXPECT_EQ(text(option), "typed");
    }
}

} // namespace
