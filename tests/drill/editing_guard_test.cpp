// A question being edited -- a new one typed, or a stored one changed and not
// yet updated -- against every control and menu item of the drill window, as
// the window's own event and menu tables list them, each tried from the
// situations in which the user reaches it (an answer mode, a panel open) as
// a user would, every question answered No: the edit must still be on
// screen with nothing stored or graded. Then the doors that once stood open.
#include "editing_situations.h"

#include "drill/frmImage.h"
#include "drill/frmMainTables.h"
#include "platform/Files.h"
#include "platform/SpellTextArea.h"

#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <QDir>
#include <QImage>
#include <QRadioButton>

namespace {

using namespace editingtest;
using plat::Ev;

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
std::string doorName(const Door& d) { return ::testing::PrintToString(d); }

const plat::ControlSpec* specOf(const char* control)
{
    static const auto controls = frmMainControls();
    const auto spec = std::find_if(controls.begin(), controls.end(), [&](const plat::ControlSpec& c) {
        return std::strcmp(c.name, control) == 0;
    });
    return spec != controls.end() ? &*spec : nullptr;
}

// Every bound event of every control but the timers (the window's own
// clock, no door), and every menu item that is not a menu or a separator.
std::vector<Door> everyDoor()
{
    std::vector<Door> doors;
    for (const auto& binding : frmMainBindings()) {
        const plat::ControlSpec* spec = specOf(binding.control);
        if (spec && spec->kind != plat::Kind::Timer)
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

// The doors no user reaches while a question is edited, in any situation,
// and why. The walk checks that no situation offers them, and fires them
// anyway as the platform would deliver them.
struct OutOfReach {
    const char* door;
    const char* why;
};
const OutOfReach kOutOfReach[] = {
    {"radA_MouseDown", "nothing shows the picture radio buttons"},
    {"radB_MouseDown", "nothing shows the picture radio buttons"},
    {"radC_MouseDown", "nothing shows the picture radio buttons"},
    {"radD_MouseDown", "nothing shows the picture radio buttons"},
    {"recTextColor_MouseDown", "the window's opening hides and disables the colour swatch for good"},
    {"txtInput_KeyDown", "the search field closes as the focus leaves it for the edit, and Search asks first"},
    {"txtInput_LostFocus", "the search field closes as the focus leaves it for the edit, and Search asks first"},
    {"Menu_RenumberDatabase", "it is offered only while the whole bank is drilled, where nothing is edited"},
};
const OutOfReach* outOfReach(const Door& door)
{
    for (const OutOfReach& listed : kOutOfReach)
        if (doorName(door) == listed.door)
            return &listed;
    return nullptr;
}

class EditingGuard : public EditingSituations {};

// ---- the walk -----------------------------------------------------------------

class DoorWalk : public EditingGuard {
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
                const int row = popupRows(*popup).indexOf(QLatin1String(kLadder));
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
    // The program and the other windows push buttons and menu items hidden
    // or disabled alike: a push reaches them where the user does not.
    void pushDoor(const Door& door)
    {
        if (door.menuItem)
            w().menuItem(QLatin1String(door.name)).Push();
        else
            plat::Push(*w().findControl(QLatin1String(door.name)));
    }
    static bool pushable(const Door& door)
    {
        if (door.menuItem)
            return true;
        const plat::ControlSpec* spec = specOf(door.name);
        return spec && spec->kind == plat::Kind::PushButton && door.event == Ev::Action;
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

class EveryDoor : public DoorWalk, public ::testing::WithParamInterface<std::tuple<Edit, Door>> {
protected:
    void SetUp() override
    {
        DoorWalk::SetUp();
        giveAttachments(app);
    }
    AppFolder app;

    void closeWindows()
    {
        plat::closeAllWindows();
        testenv::processEvents();
    }
    // The first situation whose edit of this kind offers the door, left open
    // with the edit going on; none when no situation does.
    std::optional<size_t> openWhereOffered(Edit edit, const Door& door)
    {
        for (size_t at = 0; at < std::size(kSituations); ++at) {
            openIn(kSituations[at]);
            startEdit(edit, kSituations[at]);
            if (reachable(door))
                return at;
            closeWindows();
        }
        return std::nullopt;
    }
    // The user reaches the door outside this edit, in some situation:
    // locked, unlocked, New not yet typed, or during the other kind of edit
    // (the editing layout took it away).
    bool offeredOutsideTheEdit(Edit edit, const Door& door)
    {
        for (const Situation& situation : kSituations) {
            openIn(situation);
            bool offered = reachable(door);
            unlock();
            offered = offered || reachable(door);
            push("cmdNew");
            offered = offered || reachable(door);
            const Edit other = edit == Edit::NewQuestion ? Edit::StoredQuestion : Edit::NewQuestion;
            if (!offered && other == Edit::NewQuestion) {
                typeEdit(other, situation);
                offered = reachable(door);
            } else if (!offered) {
                closeWindows();
                openIn(situation);
                startEdit(other, situation);
                offered = reachable(door);
            }
            closeWindows();
            if (offered)
                return true;
        }
        return false;
    }
};

// Whatever the door, answered No: the edit stays on screen as typed, the
// label still says what is edited, a way to store it is offered, and the
// bank holds exactly what it held. Each door is tried from the first
// situation in which the user reaches it while the edit goes on. A button or
// menu item none offers then, that the user reaches outside it (the editing
// layout takes it away) or that nothing ever shows, is pushed as the program
// pushes it. A door reached in no situation fails, unless it is listed as
// out of every user's reach.
TEST_P(EveryDoor, KeepsTheEditWhenTheUserSaysNo)
{
    const auto& [edit, door] = GetParam();
    const OutOfReach* listed = outOfReach(door);
    const std::optional<size_t> during = openWhereOffered(edit, door);
    if (listed && during)
        FAIL() << doorName(door) << " is listed as out of reach (" << listed->why << "), but the situation "
               << kSituations[*during].name << " offers it: walk it from there";
    bool pushed = false;
    if (!during) {
        const plat::ControlSpec* spec = door.menuItem ? nullptr : specOf(door.name);
        const bool designedHidden = spec && !spec->visible;
        pushed = pushable(door) && (designedHidden || offeredOutsideTheEdit(edit, door));
        if (!pushed && !listed)
            FAIL() << doorName(door) << " is reached in no situation: add the one in which the user reaches it";
        openIn(kSituations[0]);
        startEdit(edit, kSituations[0]);
    }
    const Situation& situation = kSituations[during.value_or(0)];
    const QString bank = bankDigest();
    fakes.messages->answer = [](const QString&) { return plat::kNo; };

    if (pushed)
        pushDoor(door);
    else
        fire(door);
    settle();
    if (edit == Edit::StoredQuestion && !door.menuItem && std::strcmp(door.name, "cmdSave2") == 0) {
        // Update, the way out, stores the change and nothing else.
        EXPECT_FALSE(w().editPending);
        EXPECT_EQ(columnOf(shownId(), "A"), "Option A changed");
        return;
    }
    expectStillEdited(edit, situation);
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
// question is stored, none is moved to. While New the box, which changes
// only how the window looks, asks nothing and leaves the question typed.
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
        EXPECT_FALSE(shown("canFont"));
        EXPECT_TRUE(questions().isEmpty()) << questions().join(QLatin1Char('|')).toStdString();
        if (edit == Edit::NewQuestion) {
            EXPECT_EQ(state(), "New");
            EXPECT_EQ(text("txtQuestion"), "Whole question");
        }
    }
}

// Each control of the appearance panel, and its two openers, changes how
// the window looks, not the question nor which question is shown: while a
// question is edited each passes without a question, typed keys in the
// size box included, and the edit stays as it was.
TEST_F(DoorWalk, TheAppearancePanelPassesWithoutAQuestion)
{
    const Situation& appearance = *std::find_if(std::begin(kSituations), std::end(kSituations),
                                                [](const Situation& s) { return std::strcmp(s.name, "Appearance") == 0; });
    const auto inPanel = [](const char* control) {
        for (const plat::ControlSpec* spec = specOf(control); spec && *spec->parent; spec = specOf(spec->parent))
            if (std::strcmp(spec->parent, "canFont") == 0)
                return true;
        return false;
    };
    std::vector<Door> doors = {{"lblFont", Ev::MouseDown, false}, {"ChangeType", Ev::Action, true}};
    for (const Door& door : everyDoor())
        if (!door.menuItem && inPanel(door.name))
            doors.push_back(door);
    int walked = 0;
    for (const Edit edit : {Edit::NewQuestion, Edit::StoredQuestion})
        for (const Door& door : doors) {
            SCOPED_TRACE(::testing::PrintToString(edit) + " " + doorName(door));
            openIn(appearance);
            startEdit(edit, appearance);
            if (!reachable(door)) {
                plat::closeAllWindows();
                testenv::processEvents();
                continue;
            }
            fakes.messages->questions.clear();
            fakes.messages->answer = [](const QString&) { return plat::kNo; };
            const QString bank = bankDigest();
            fire(door);
            if (door.event == Ev::KeyDown)
                QTest::keyClicks(editor(door.name), QStringLiteral("14"));
            EXPECT_TRUE(questions().isEmpty()) << questions().join(QLatin1Char('|')).toStdString();
            expectStillEdited(edit, appearance);
            EXPECT_EQ(bankDigest(), bank);
            plat::closeAllWindows();
            testenv::processEvents();
            ++walked;
        }
    EXPECT_GE(walked, 2 * 6) << "the panel's doors were not reached";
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
