// Return, pressed on every control of the drill window's own table that can
// take the keyboard focus, in each stage of the editor (locked, unlocked,
// a whole new question typed, a stored question changed), each from the
// first situation in which the user reaches the control then. A focused
// default button presses itself, as a click does, and any other button
// nothing; the question's fields store what
// is typed through the editor's own button (Save, Update) or, with nothing
// edited, move on; the options being answered move on too; the type-face
// field applies the face. Every other control does its own work or nothing:
// it presses no button, moves to no other question, stores nothing in any
// table, leaves every popup's rows and choice as they were and opens no
// window. Every question is answered No.
#include "editing_situations.h"

#include "drill/frmMainTables.h"

#include <QApplication>
#include <QTextEdit>
#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string>

namespace {

using namespace editingtest;

enum class Stage { Locked, Unlocked, NewQuestion, ChangedQuestion };
const Stage kStages[] = {Stage::Locked, Stage::Unlocked, Stage::NewQuestion, Stage::ChangedQuestion};
const char* stageName(Stage stage)
{
    const char* const names[] = {"locked", "unlocked", "a whole new question typed", "a stored question changed"};
    return names[static_cast<int>(stage)];
}
bool editing(Stage stage) { return stage == Stage::NewQuestion || stage == Stage::ChangedQuestion; }

// The kinds whose controls take the keyboard focus.
bool takesFocus(plat::Kind kind)
{
    switch (kind) {
    case plat::Kind::PushButton:
    case plat::Kind::TextField:
    case plat::Kind::TextArea:
    case plat::Kind::MagicSpellerTA:
    case plat::Kind::RadioButton:
    case plat::Kind::CheckBox:
    case plat::Kind::Listbox:
    case plat::Kind::PopupMenu:
    case plat::Kind::ComboBox:
    case plat::Kind::PopupArrow:
    case plat::Kind::Rectangle: return true;
    default: return false;
    }
}

// Controls of the table that nothing puts in view: nobody can give them the focus.
struct OutOfView {
    const char* name;
    const char* why;
};
const char* const kKeptValues = "a hidden field the window keeps a value in";
const char* const kPushedHidden = "a hidden button that the program and its other windows push";
const OutOfView kNeverInView[] = {
    {"cmdPrint2", kPushedHidden},     {"cmdReset", kPushedHidden},   {"PushButton2", kPushedHidden},
    {"cmdReview", kPushedHidden},     {"cmdResume", kPushedHidden},  {"cmdResume2", kPushedHidden},
    {"cmdResume3", kPushedHidden},    {"cmdReport", kPushedHidden},  {"cmdReport2", kPushedHidden},
    {"cmdUnanswered", kPushedHidden}, {"cmdElephant", kPushedHidden}, {"cmdPrint", kPushedHidden},
    {"cmdInput", kPushedHidden},      {"cmdLoadList", kPushedHidden}, {"cmdUpdate", kPushedHidden},
    {"cmdColor", kPushedHidden},      {"cmdOldLoad", kPushedHidden},  {"cmdFindFast", kPushedHidden},
    {"recTextColor", "the window's opening hides and disables the colour swatch for good"},
    {"txtN", kKeptValues},
    {"txtTimer", kKeptValues},
    {"txtRemember", kKeptValues},
    {"txtSnoop2", kKeptValues},
    {"txtIDKey", kKeptValues},
    {"txtPrintBox", kKeptValues},
    {"txtAddData", kKeptValues},
    {"txtAddChapter", kKeptValues},
    {"txtImage", kKeptValues},
    {"txtCloneNum", kKeptValues},
    {"txtKey", kKeptValues},
    {"txtList", kKeptValues},
    {"txtSA", kKeptValues},
    {"txtColor", kKeptValues},
    {"txtP", kKeptValues},
    {"txtE", kKeptValues},
    {"txtLook", kKeptValues},
    {"txtLastClone", kKeptValues},
    {"txtTemp", kKeptValues},
    {"txtSkin", kKeptValues},
    {"txtTeach", kKeptValues},
    {"txtChapterLook", kKeptValues},
    {"txtK", kKeptValues},
    {"txtVideo", kKeptValues},
    {"txtQNUMLook", kKeptValues},
    {"txtLastScore", kKeptValues},
    {"txtCloneTell", kKeptValues},
};
bool neverInView(const char* name)
{
    return std::any_of(std::begin(kNeverInView), std::end(kNeverInView),
                       [name](const OutOfView& o) { return std::strcmp(o.name, name) == 0; });
}

std::vector<std::string> walkedControls()
{
    std::vector<std::string> names;
    for (const plat::ControlSpec& spec : frmMainControls())
        if (takesFocus(spec.kind) && !neverInView(spec.name))
            names.emplace_back(spec.name);
    return names;
}

const char* const kQuestionFields[] = {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtNotes", "txtAnswer", "txtLevel"};
const char* const kOptions[] = {"optA", "optB", "optC", "optD"};
bool among(const char* name, std::span<const char* const> names)
{
    return std::any_of(names.begin(), names.end(), [name](const char* n) { return std::strcmp(n, name) == 0; });
}

// What makes the new question whole, beside what starting it typed.
const std::pair<const char*, const char*> kRestOfTheQuestion[] = {
    {"txtB", "Option B"}, {"txtC", "Option C"}, {"txtD", "Option D"}, {"txtAnswer", "A"}};

// What Return is expected to do from a control.
struct Outcome {
    enum What { Presses, NewLine, OwnKey, Nothing } what = Nothing;
    const char* button = nullptr;   // for Presses
};

class ReturnWalk : public EditingSituations {
protected:
    void SetUp() override
    {
        EditingSituations::SetUp();
        giveAttachments(app);
    }
    AppFolder app;

    void closeWindows()
    {
        plat::closeAllWindows();
        testenv::processEvents();
    }
    // The situation opened and the stage reached in it as a user does.
    void reach(Stage stage, const Situation& situation)
    {
        openIn(situation);
        switch (stage) {
        case Stage::Locked: break;
        case Stage::Unlocked: unlock(); break;
        case Stage::NewQuestion:
            startEdit(Edit::NewQuestion, situation);
            if (situation.questionInView)
                for (const auto& [field, typed] : kRestOfTheQuestion) {
                    editor(field)->setFocus(Qt::MouseFocusReason);
                    type(field, QString::fromLatin1(typed));
                }
            break;
        case Stage::ChangedQuestion: startEdit(Edit::StoredQuestion, situation); break;
        }
    }
    // The first situation in which the stage offers the control, left open.
    std::optional<size_t> reachWhereOffered(Stage stage, const char* name)
    {
        for (size_t at = 0; at < std::size(kSituations); ++at) {
            reach(stage, kSituations[at]);
            if (offered(name))
                return at;
            closeWindows();
        }
        return std::nullopt;
    }

    static bool hasOwnKeyHandler(const char* name)
    {
        for (const auto& binding : frmMainBindings())
            if (binding.event == plat::Ev::KeyDown && std::strcmp(binding.control, name) == 0)
                return true;
        return false;
    }
    bool multilineArea(const char* name) const
    {
        auto* area = dynamic_cast<plat::TextArea*>(w().findControl(QLatin1String(name)));
        return area && area->Multiline();
    }
    Outcome expected(const char* name, Stage stage) const
    {
        const plat::Control* c = w().findControl(QLatin1String(name));
        // A default button presses itself, as a click does; any other nothing.
        if (auto* button = dynamic_cast<const plat::PushButton*>(c))
            return button->Default() ? Outcome{Outcome::Presses, name} : Outcome{Outcome::Nothing};
        if (among(name, kQuestionFields)) {
            if (stage != Stage::Locked && multilineArea(name))
                return {Outcome::NewLine};
            switch (stage) {
            case Stage::Locked: return {Outcome::Presses, "cmdNext"};
            // A key in the field starts the edit; Return stores it as it stands.
            case Stage::Unlocked:
            case Stage::ChangedQuestion: return {Outcome::Presses, "cmdSave2"};
            case Stage::NewQuestion: return {Outcome::Presses, "cmdSave"};
            }
        }
        if (among(name, kOptions))
            return editing(stage) ? Outcome{Outcome::Nothing} : Outcome{Outcome::Presses, "cmdNext"};
        if (std::strcmp(name, "txtFont") == 0)
            return {Outcome::Presses, "cmdOk"};
        if (std::strcmp(name, "txtSelectChapter") == 0 || hasOwnKeyHandler(name))
            return {Outcome::OwnKey};
        return {Outcome::Nothing};
    }

    QWidget* focusTarget(const char* name) const
    {
        plat::Control* c = w().findControl(QLatin1String(name));
        if (auto* f = dynamic_cast<plat::TextField*>(c))
            return f->edit();
        if (auto* a = dynamic_cast<plat::TextArea*>(c))
            return a->edit();
        return c->widget();
    }
    // Every push of a button, in order, whoever pushes it.
    void watchButtons()
    {
        pushes.clear();
        for (const auto& control : w().controls())
            if (auto* button = dynamic_cast<plat::PushButton*>(control.get())) {
                auto inner = button->Action;
                button->Action = [this, name = button->Name(), inner] {
                    pushes << name;
                    if (inner)
                        inner();
                };
            }
    }
    QStringList pushes;

    // Each popup's rows, its chosen row and its text: what Return may not
    // add to, pick or complete where it is to do nothing.
    QString popupLists() const
    {
        QString out;
        for (const auto& control : w().controls())
            if (auto* popup = dynamic_cast<const plat::PopupMenu*>(control.get())) {
                out += control->Name() + QLatin1Char(':') + QString::number(popup->ListIndex()) + QLatin1Char(':') +
                       popup->Text() + QLatin1Char('\n') + popupRows(*popup).join(QLatin1Char('|')) + QLatin1Char('\n');
            }
        return out;
    }

    void expectStillEdited(Stage stage)
    {
        expectEditGoingOn(stage == Stage::NewQuestion ? Edit::NewQuestion : Edit::StoredQuestion);
    }

    // Return on the control, in the window as reached, checked against what it must do.
    void pressAndCheck(const char* name, Stage stage)
    {
        QWidget* target = focusTarget(name);
        ASSERT_NE(target->focusPolicy(), Qt::NoFocus) << "takes no focus";
        target->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(target->hasFocus() || w().focusWidget() == target) << "the focus did not go to it";
        Outcome outcome = expected(name, stage);
        // At the last question there is no moving on.
        if (outcome.what == Outcome::Presses && std::strcmp(outcome.button, "cmdNext") == 0 && !offered("cmdNext"))
            outcome = {Outcome::Nothing};
        watchButtons();
        fakes.messages->answer = [](const QString&) { return plat::kNo; };
        const QString at = position();
        const qint64 shown = shownId();
        const int stored = bankCount();
        const QString bank = bankDigest();
        // The whole bank, Settings1 included, where Return is to store nothing at all.
        const bool storesNothing = outcome.what == Outcome::Nothing || outcome.what == Outcome::NewLine;
        const QString whole = storesNothing ? wholeBank() : QString();
        const QString lists = popupLists();
        const size_t windows = plat::openWindows().size();
        const qsizetype asked = fakes.messages->shown.size();

        QTest::keyClick(target, Qt::Key_Return);
        settle();

        const QString pressed = pushes.value(0);
        switch (outcome.what) {
        case Outcome::Presses:
            EXPECT_EQ(pressed, QLatin1String(outcome.button)) << "pressed " << pushes.join(' ').toStdString();
            if (std::strcmp(outcome.button, name) == 0) {
                // The button's own work, through the same gate as a click:
                // during an edit only the editor's own button stores.
                const char* storing = stage == Stage::NewQuestion ? "cmdSave" : "cmdSave2";
                if (editing(stage) && std::strcmp(name, storing) != 0) {
                    expectStillEdited(stage);
                    EXPECT_EQ(bankDigest(), bank) << "stored or graded";
                }
            } else if (std::strcmp(outcome.button, "cmdNext") == 0) {
                EXPECT_NE(shownId(), shown) << "did not move on";
            } else if (std::strcmp(outcome.button, "cmdOk") == 0) {
                // The face applied: the question neither moves nor is stored.
                EXPECT_EQ(shownId(), shown) << "moved";
                EXPECT_EQ(bankDigest(), bank) << "stored or graded";
                if (editing(stage))
                    expectStillEdited(stage);
            } else {
                // Stored through the editor's own button, with no window on the way.
                EXPECT_EQ(plat::openWindows().size(), windows) << "a window opened";
                EXPECT_FALSE(w().AddMode);
                EXPECT_FALSE(w().editPending);
                if (stage == Stage::NewQuestion) {
                    EXPECT_EQ(bankCount(), stored + 1) << "Save did not store the new question";
                }
                if (stage == Stage::ChangedQuestion) {
                    EXPECT_EQ(columnOf(shown, "A"), "Option A changed");
                }
            }
            break;
        case Outcome::NewLine:
            EXPECT_TRUE(pushes.isEmpty()) << "pressed " << pushes.join(' ').toStdString();
            EXPECT_EQ(position(), at);
            EXPECT_EQ(wholeBank().toStdString(), whole.toStdString());
            EXPECT_EQ(popupLists().toStdString(), lists.toStdString());
            EXPECT_EQ(plat::openWindows().size(), windows);
            EXPECT_TRUE(static_cast<QTextEdit*>(target)->toPlainText().contains(QLatin1Char('\n')))
                << "the area took no new line";
            if (editing(stage))
                expectStillEdited(stage);
            break;
        case Outcome::OwnKey:
            if (editing(stage)) {
                expectStillEdited(stage);
                EXPECT_EQ(bankDigest(), bank) << "stored or graded";
            }
            break;
        case Outcome::Nothing:
            EXPECT_TRUE(pushes.isEmpty()) << "pressed " << pushes.join(' ').toStdString();
            EXPECT_EQ(position(), at) << "moved";
            EXPECT_EQ(shownId(), shown) << "moved";
            EXPECT_EQ(wholeBank().toStdString(), whole.toStdString()) << "stored or graded";
            EXPECT_EQ(popupLists().toStdString(), lists.toStdString()) << "a popup's rows or choice changed";
            EXPECT_EQ(plat::openWindows().size(), windows) << "a window opened";
            EXPECT_EQ(fakes.messages->shown.size(), asked) << fakes.messages->shown.join('|').toStdString();
            if (editing(stage))
                expectStillEdited(stage);
            break;
        }
    }
};

class EveryFocus : public ReturnWalk, public ::testing::WithParamInterface<std::string> {};

// Each control from each stage in which the user reaches it; a control
// reached in no stage is one the walk never tried: a situation is missing.
TEST_P(EveryFocus, ReturnDoesWhatTheControlIsFor)
{
    const char* name = GetParam().c_str();
    bool reached = false;
    for (const Stage stage : kStages) {
        const std::optional<size_t> at = reachWhereOffered(stage, name);
        if (!at)
            continue;
        reached = true;
        SCOPED_TRACE(std::string(stageName(stage)) + ", in " + kSituations[*at].name);
        pressAndCheck(name, stage);
        closeWindows();
    }
    EXPECT_TRUE(reached) << name << " is reached in no situation: add the one in which the user reaches it";
}

INSTANTIATE_TEST_SUITE_P(Controls, EveryFocus, ::testing::ValuesIn(walkedControls()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The walk leaves out only what nobody can give the focus: every control of
// the window that takes it is of a kind walked, and those listed as never in
// view are offered in no stage of any situation.
TEST_F(ReturnWalk, LeavesOutOnlyWhatNothingPutsInView)
{
    open(QString::fromLatin1(kPump));
    for (const auto& control : w().controls())
        if (QWidget* widget = control->widget(); widget && widget->focusPolicy() != Qt::NoFocus) {
            EXPECT_TRUE(takesFocus(control->kind())) << control->Name().toStdString() << " takes the focus";
        }
    closeWindows();
    for (const Stage stage : kStages)
        for (const Situation& situation : kSituations) {
            reach(stage, situation);
            for (const OutOfView& o : kNeverInView)
                EXPECT_FALSE(offered(o.name)) << o.name << " (" << o.why << ") is offered " << stageName(stage)
                                              << " in " << situation.name << ": walk it";
            closeWindows();
        }
}

// With the focus on none of the window's controls, Return presses nothing.
TEST_F(ReturnWalk, WithTheFocusNowherePressesNothing)
{
    for (const Stage stage : kStages) {
        SCOPED_TRACE(stageName(stage));
        reach(stage, kSituations[0]);
        if (QWidget* focus = w().focusWidget())
            focus->clearFocus();
        watchButtons();
        const QString at = position();
        const QString bank = wholeBank();
        const QString lists = popupLists();
        QTest::keyClick(&w(), Qt::Key_Return);
        settle();
        EXPECT_TRUE(pushes.isEmpty()) << "pressed " << pushes.join(' ').toStdString();
        EXPECT_EQ(position(), at);
        EXPECT_EQ(wholeBank().toStdString(), bank.toStdString());
        EXPECT_EQ(popupLists().toStdString(), lists.toStdString());
        closeWindows();
    }
}

} // namespace
