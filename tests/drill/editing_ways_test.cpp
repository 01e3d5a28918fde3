// The ways a question's fields change without a key -- Edit > Paste, Cut
// and Clear, the right-click menu's Paste, a spelling suggestion, the Spell
// button's Change -- each an edit as a typed key is: the same layout, the
// same questions before the question is left. Return in every single-line
// field of the window's control table: only the question's own fields hand
// it to the default button. And the four option fields in view whenever a
// question can be edited, in every answer mode.
#include "editing_situations.h"

#include "platform/SpellCheckDialog.h"
#include "platform/SpellKit.h"
#include "platform/SpellTextArea.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>

namespace {

using namespace editingtest;

const char* const kDiscardEdit = "The changes to this question have not been stored yet.  Do you want to discard them?";
const char* const kStoreEdit = "Do you want to store the changes now?";
const char* const kDiscardNew = "The new question has not been saved yet.  Do you want to discard it?";
const char* const kSaveNew = "Do you want to save the new question now?";

const Situation& situationNamed(const char* name)
{
    return *std::find_if(std::begin(kSituations), std::end(kSituations),
                         [name](const Situation& s) { return std::strcmp(s.name, name) == 0; });
}

class Ways : public EditingSituations {
protected:
    void SetUp() override
    {
        EditingSituations::SetUp();
        plat::spellKit().prepare(QStringLiteral("/usr/share/hunspell/en_US"), 5);
    }
    void TearDown() override
    {
        plat::spellKit().unprepare();
        EditingSituations::TearDown();
    }
    // The question's fields: what unlocking makes writable.
    QStringList questionFields()
    {
        open(QString::fromLatin1(kPump));
        std::map<QString, bool> readOnly;
        for (const auto& control : w().controls()) {
            if (auto* field = dynamic_cast<plat::TextField*>(control.get()))
                readOnly[field->Name()] = field->ReadOnly();
            else if (auto* area = dynamic_cast<plat::TextArea*>(control.get()))
                readOnly[area->Name()] = area->ReadOnly();
        }
        unlock();
        QStringList fields;
        for (const auto& [name, was] : readOnly) {
            plat::Control* c = w().findControl(name);
            const bool now = dynamic_cast<plat::TextField*>(c) ? static_cast<plat::TextField*>(c)->ReadOnly()
                                                                 : static_cast<plat::TextArea*>(c)->ReadOnly();
            if (was && !now)
                fields << name;
        }
        plat::closeAllWindows();
        testenv::processEvents();
        return fields;
    }
    void selectAll(const char* name)
    {
        QWidget* e = editor(name);
        if (auto* line = qobject_cast<QLineEdit*>(e))
            line->selectAll();
        else
            static_cast<QTextEdit*>(e)->selectAll();
    }
    // The field's right-click menu, as the user gets it.
    std::unique_ptr<QMenu> rightClickMenu(const char* name, QPoint at = QPoint(2, 2))
    {
        plat::Control* c = w().findControl(QLatin1String(name));
        if (auto* area = dynamic_cast<plat::MagicSpellerTA*>(c))
            return area->speller()->contextMenuAt(at);
        return std::unique_ptr<QMenu>(static_cast<plat::TextField*>(c)->edit()->createStandardContextMenu());
    }
    static QAction* pasteIn(QMenu& menu)
    {
        for (QAction* action : menu.actions())
            if (action->isEnabled() && (action->objectName() == QLatin1String("edit-paste") ||
                                        action->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Paste"))))
                return action;
        return nullptr;
    }
    // Where the first word of an area is drawn.
    QPoint firstWord(const char* name)
    {
        auto* e = static_cast<QTextEdit*>(editor(name));
        QTextCursor at(e->document());
        at.setPosition(1);
        return e->cursorRect(at).center();
    }
};

// ---- without a key ----------------------------------------------------------------

enum class Way { EditPaste, EditCut, EditClear, MenuPaste, Suggestion, SpellButton };
void PrintTo(const Way& way, std::ostream* os)
{
    const char* const names[] = {"EditPaste", "EditCut", "EditClear", "MenuPaste", "Suggestion", "SpellButton"};
    *os << names[static_cast<int>(way)];
}
bool spelling(Way way) { return way == Way::Suggestion || way == Way::SpellButton; }

// The column of each spell-checked field, where a misspelt word is stored.
const std::map<QString, const char*> kSpelledColumns = {
    {"txtQuestion", "Question"}, {"txtA", "A"}, {"txtB", "B"}, {"txtC", "C"}, {"txtD", "D"}, {"txtNotes", "Memo"},
};

class WithoutAKey : public Ways, public ::testing::WithParamInterface<std::tuple<Edit, Way>> {
protected:
    // A text the field takes that differs from what it holds.
    QString pasted(const char* field) const
    {
        if (std::strcmp(field, "txtAnswer") == 0)
            return QStringLiteral("C");
        if (std::strcmp(field, "txtLevel") == 0)
            return text(field) == QLatin1String("2") ? QStringLiteral("1") : QStringLiteral("2");
        return QStringLiteral("Pasted text");
    }
    // The change, made as the user makes it: the field clicked into first.
    void change(Way way, const char* field)
    {
        editor(field)->setFocus(Qt::MouseFocusReason);
        switch (way) {
        case Way::EditPaste:
            QGuiApplication::clipboard()->setText(pasted(field));
            selectAll(field);
            menu("EditPaste");
            break;
        case Way::EditCut:
            selectAll(field);
            menu("EditCut");
            break;
        case Way::EditClear:
            selectAll(field);
            menu("EditClear");
            break;
        case Way::MenuPaste: {
            QGuiApplication::clipboard()->setText(pasted(field));
            selectAll(field);
            const std::unique_ptr<QMenu> menu = rightClickMenu(field);
            ASSERT_TRUE(menu);
            QAction* paste = pasteIn(*menu);
            ASSERT_NE(paste, nullptr) << "no Paste in the right-click menu";
            paste->trigger();
            break;
        }
        case Way::Suggestion: {
            const std::unique_ptr<QMenu> menu = rightClickMenu(field, firstWord(field));
            ASSERT_TRUE(menu);
            QAction* suggestion = menu->actions().value(0);
            ASSERT_TRUE(suggestion && suggestion->isEnabled()) << "no suggestion for the misspelt word";
            suggestion->trigger();
            break;
        }
        case Way::SpellButton:
            fakes.spelling->drive = [](plat::SpellCheckDialog& d) {
                if (!d.start())
                    return;
                while (!d.atEnd()) {
                    if (d.word() == QLatin1String("Teh"))
                        d.changeTo(QStringLiteral("The"));
                    else
                        d.ignore();
                }
            };
            push("cmdSpell");
            break;
        }
    }
};

// Changed without a key, the field is edited as if typed into: the editing
// layout shows (Update, or Save for a new question; the navigation and Exit
// locked), the chapter popup asks the same two questions and, answered No,
// leaves the change on screen; discarded, the bank holds what it held.
TEST_P(WithoutAKey, IsAnEditAsATypedOneIs)
{
    const auto& [edit, way] = GetParam();
    QStringList fields;
    for (const QString& field : questionFields())
        if (!spelling(way) || kSpelledColumns.count(field))
            fields << field;
    ASSERT_EQ(fields.size(), spelling(way) ? 6 : 8) << fields.join(' ').toStdString();
    // Notes to cut or clear.
    exec("UPDATE Questions SET Memo = 'Stored notes' WHERE Chapter = ? AND QNUM = '2'", {QString::fromLatin1(kPump)});
    for (const QString& name : fields) {
        const QByteArray field = name.toLatin1();
        SCOPED_TRACE(field.constData());
        if (spelling(way))
            exec(QStringLiteral("UPDATE Questions SET %1 = 'Teh ' || COALESCE(%1, '') WHERE Chapter = ? AND QNUM = '2'")
                     .arg(QLatin1String(kSpelledColumns.at(name))),
                 {QString::fromLatin1(kPump)});
        const QString bank = bankDigest();
        openIn(situationNamed("Bypass"));
        unlock();
        if (edit == Edit::NewQuestion)
            push("cmdNew");
        const QString before = text(field);
        fakes.messages->questions.clear();

        change(way, field);
        const QString changed = text(field);
        EXPECT_NE(changed, before) << "nothing changed";
        for (const char* locked : {"cmdFirst", "cmdPrevious", "cmdLast", "cmdExit"})
            EXPECT_FALSE(enabled(locked)) << locked;
        if (edit == Edit::StoredQuestion) {
            EXPECT_TRUE(w().editPending);
            EXPECT_TRUE(offered("cmdSave2")) << "no Update";
            EXPECT_FALSE(shown("cmdNext"));
            EXPECT_FALSE(enabled("cmdNew"));
            EXPECT_FALSE(enabled("cmdDelete"));
        } else {
            EXPECT_TRUE(offered("cmdSave")) << "no Save";
            EXPECT_FALSE(enabled("cmdNext"));
        }

        answer({plat::kNo, plat::kNo});
        chooseChapter(QString::fromLatin1(kLadder));
        if (edit == Edit::StoredQuestion)
            EXPECT_EQ(questions(), (QStringList{kDiscardEdit, kStoreEdit}));
        else
            EXPECT_EQ(questions(), (QStringList{kDiscardNew, kSaveNew}));
        EXPECT_EQ(text("txtK"), kPump);
        EXPECT_EQ(text(field), changed) << "the change was dropped";

        answer({plat::kYes});
        chooseChapter(QString::fromLatin1(kLadder));
        EXPECT_EQ(text("txtK"), kLadder);
        EXPECT_EQ(bankDigest(), bank);
        plat::closeAllWindows();
        testenv::processEvents();
    }
}

std::string waysName(const ::testing::TestParamInfo<std::tuple<Edit, Way>>& info)
{
    return testenv::testName(::testing::PrintToString(std::get<0>(info.param)) + "_" +
                             ::testing::PrintToString(std::get<1>(info.param)));
}
INSTANTIATE_TEST_SUITE_P(Stored, WithoutAKey,
                         ::testing::Combine(::testing::Values(Edit::StoredQuestion),
                                            ::testing::Values(Way::EditPaste, Way::EditCut, Way::EditClear,
                                                              Way::MenuPaste, Way::Suggestion, Way::SpellButton)),
                         waysName);
// A new question's fields are empty: what changes them without a key is a paste.
INSTANTIATE_TEST_SUITE_P(New, WithoutAKey,
                         ::testing::Combine(::testing::Values(Edit::NewQuestion),
                                            ::testing::Values(Way::EditPaste, Way::MenuPaste)),
                         waysName);

// ---- Return in every single-line field -----------------------------------------

class ReturnKey : public Ways {
protected:
    void SetUp() override
    {
        Ways::SetUp();
        giveAttachments(app);
    }
    AppFolder app;

    // The single-line fields of the window's control table.
    QStringList singleLineFields()
    {
        QStringList fields;
        open(QString::fromLatin1(kPump));
        for (const auto& control : w().controls()) {
            auto* area = dynamic_cast<plat::TextArea*>(control.get());
            if (dynamic_cast<plat::TextField*>(control.get()) || control->kind() == plat::Kind::ComboBox ||
                (area && !area->Multiline()))
                fields << control->Name();
        }
        plat::closeAllWindows();
        testenv::processEvents();
        return fields;
    }
    // Every default button records its push.
    void watchDefaultButtons()
    {
        pushedDefaults.clear();
        for (const auto& control : w().controls())
            if (auto* button = dynamic_cast<plat::PushButton*>(control.get()); button && button->Default()) {
                auto inner = button->Action;
                button->Action = [this, button, inner] {
                    pushedDefaults << button->Name();
                    if (inner)
                        inner();
                };
            }
    }
    void pressReturn(const char* name)
    {
        plat::Control* c = w().findControl(QLatin1String(name));
        QWidget* target = c->kind() == plat::Kind::ComboBox ? c->widget() : editor(name);
        target->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(target, Qt::Key_Return);
        settle();
    }
    QStringList pushedDefaults;
};

// Browsing, and while a new question is typed whole (Save would store it):
// Return in a field of the question reaches the default button in view;
// in any other field it pushes none (a field with a key handler of its own
// does what that handler does: it may push a button of its own). While the
// new question is typed, a question answered No keeps it, unstored.
TEST_F(ReturnKey, ReachesTheDefaultButtonOnlyFromTheQuestionsFields)
{
    const QStringList own = questionFields();
    QSet<QString> ownKeys;
    for (const auto& binding : frmMainBindings())
        if (binding.event == plat::Ev::KeyDown)
            ownKeys.insert(QLatin1String(binding.control));
    const QStringList fields = singleLineFields();
    std::set<std::string> reached;
    int defaults = 0;
    for (const bool editing : {false, true}) {
        // The situation in which each field is first offered.
        const auto openAt = [&](const Situation& situation) {
            openIn(situation);
            if (editing) {
                startEdit(Edit::NewQuestion, situation);
                type("txtAnswer", QStringLiteral("A"));
            }
        };
        std::map<QString, const Situation*> firstOffered;
        for (const Situation& situation : kSituations) {
            openAt(situation);
            for (const QString& name : fields)
                if (!firstOffered.count(name) && offered(name.toLatin1().constData()))
                    firstOffered[name] = &situation;
            plat::closeAllWindows();
            testenv::processEvents();
        }
        for (const auto& [name, situation] : firstOffered) {
            const QByteArray field = name.toLatin1();
            SCOPED_TRACE(std::string(editing ? "typing a new question, " : "browsing, ") + field.constData() + " in " +
                         situation->name);
            reached.insert(field.toStdString());
            openAt(*situation);
            watchDefaultButtons();
            fakes.messages->answer = [](const QString&) { return plat::kNo; };
            const QString at = position();
            const int stored = bankCount();
            const QString bank = bankDigest();

            pressReturn(field.constData());
            if (own.contains(name)) {
                EXPECT_FALSE(pushedDefaults.isEmpty()) << "the question's field did not reach the default button";
                defaults += !pushedDefaults.isEmpty();
                if (editing) {
                    EXPECT_EQ(bankCount(), stored + 1) << "Save did not store the new question";
                }
            } else {
                if (!ownKeys.contains(name)) {
                    EXPECT_TRUE(pushedDefaults.isEmpty()) << pushedDefaults.join(' ').toStdString();
                    EXPECT_EQ(position(), at) << "moved on";
                }
                if (editing) {
                    EXPECT_EQ(bankDigest(), bank) << "stored";
                    expectStillEdited(Edit::NewQuestion, *situation);
                } else if (!ownKeys.contains(name)) {
                    EXPECT_EQ(bankDigest(), bank);
                }
            }
            plat::closeAllWindows();
            testenv::processEvents();
        }
    }
    EXPECT_GE(defaults, 3) << "Return reached the default button from too few of the question's fields";
    // A field the design shows that no situation offers is a field the walk
    // never tried: a situation is missing.
    for (const auto& spec : frmMainControls())
        if (spec.visible && fields.contains(QLatin1String(spec.name))) {
            EXPECT_TRUE(reached.count(spec.name)) << spec.name << " is offered in no situation";
        }
}

// The type-face field and the Examforge destination do their own work on
// Return: the face typed is applied and kept, the destination typed is taken
// (its count shown, Add offered); neither moves on.
TEST_F(ReturnKey, TheFaceAndTheDestinationFieldsDoTheirOwnWork)
{
    openIn(situationNamed("Appearance"));
    const QString at = position();
    type("txtFont", QStringLiteral("DejaVu Sans"));
    pressReturn("txtFont");
    EXPECT_FALSE(shown("canFont"));
    EXPECT_EQ(setting("fontmain"), "DejaVu Sans");
    EXPECT_EQ(position(), at);

    setText("txtSelectChapter", QStringLiteral("Rope Rescue"));
    w().cmdAdd().setEnabled(false);
    pressReturn("txtSelectChapter");
    EXPECT_TRUE(enabled("cmdAdd"));
    EXPECT_EQ(text("txtQuestionCount"), "0");
    EXPECT_EQ(text("txtMessage"), "Ready");
    EXPECT_EQ(position(), at);
}

// ---- the option fields while a question can be edited ----------------------------

class OptionFields : public Ways, public ::testing::WithParamInterface<Situation> {};

// In every answer mode, unlocking shows all four option fields, and so does
// New: each takes typing, and Save stores the four as typed. Locked again,
// the mode's own choice of options is back.
TEST_P(OptionFields, AllFourAreInViewWhateverTheMode)
{
    const Situation& mode = GetParam();
    openIn(mode);
    const std::map<const char*, bool> browsing = {
        {"txtA", onScreen("txtA")}, {"txtB", onScreen("txtB")}, {"txtC", onScreen("txtC")}, {"txtD", onScreen("txtD")}};
    unlock();
    for (const char* option : {"txtA", "txtB", "txtC", "txtD"})
        EXPECT_TRUE(onScreen(option)) << "unlocked: " << option;
    next(1);
    for (const char* option : {"txtA", "txtB", "txtC", "txtD"})
        EXPECT_TRUE(onScreen(option)) << "unlocked, the next question: " << option;
    push("cmdPrevious");
    clickLock();
    for (const auto& [option, was] : browsing)
        EXPECT_EQ(onScreen(option), was) << "locked again: " << option;

    unlock();
    push("cmdNew");
    type("txtQuestion", QStringLiteral("Which valve?"));
    for (const char* option : {"txtA", "txtB", "txtC", "txtD"}) {
        EXPECT_TRUE(onScreen(option)) << "new: " << option;
        type(option, QStringLiteral("Typed ") + QLatin1String(option));
    }
    type("txtAnswer", QStringLiteral("B"));
    push("cmdSave");
    const QString id = value("SELECT MAX(ID) FROM Questions");
    for (const char* column : {"A", "B", "C", "D"})
        EXPECT_EQ(value(QStringLiteral("SELECT %1 FROM Questions WHERE ID = ?").arg(QLatin1String(column)), {id}),
                  QStringLiteral("Typed txt") + QLatin1String(column));
}

std::vector<Situation> answerModes()
{
    std::vector<Situation> modes;
    std::set<std::string> seen;
    for (const Situation& situation : kSituations)
        if (!situation.prepare && seen.insert(situation.mode).second)
            modes.push_back(situation);
    return modes;
}
INSTANTIATE_TEST_SUITE_P(Modes, OptionFields, ::testing::ValuesIn(answerModes()),
                         [](const ::testing::TestParamInfo<Situation>& info) {
                             return testenv::testName(info.param.name);
                         });

} // namespace
