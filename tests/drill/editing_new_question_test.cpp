// A new question being typed: every command that would show, grade, copy or
// store another question ends it first (asking before typed text goes) or is
// refused; Save stores only the new question, and only into the chapter the
// window drills; the lock label tells what can be edited.
#include "editing_fixture.h"

namespace {

using namespace editingtest;

constexpr int Yes = 6;
constexpr int No = 7;
const char* const kDiscard = "The new question has not been saved yet.  Do you want to discard it?";
const char* const kSaveNow = "Do you want to save the new question now?";
const char* const kBypass = "Bypass Answer Button";

class NewQuestion : public EditingTest {
protected:
    int emptyChapterRows() { return value("SELECT COUNT(*) FROM Questions WHERE IFNULL(Chapter, '') = ''").toInt(); }
    int questionsOf(const QString& chapter)
    {
        return value("SELECT COUNT(*) FROM Questions WHERE Chapter = ?", {chapter}).toInt();
    }
    QString shownMemory(qint64 id)
    {
        return columnOf(id, "Snoop") + "|" + columnOf(id, "X") + "|" + columnOf(id, "Remember");
    }
};

// Before anything is typed, moving on simply ends New: the question moved
// to is shown unlocked, and Save has nothing to store.
TEST_F(NewQuestion, NextBeforeTypingEndsNewAndSaveStoresNoCopy)
{
    openOn(kFire);
    const int before = bankCount();
    unlock();
    push("cmdNew");
    push("cmdNext");

    EXPECT_TRUE(questions().isEmpty()) << "nothing typed, nothing to ask";
    EXPECT_EQ(state(), "Unlocked");
    EXPECT_FALSE(w().AddMode);
    EXPECT_EQ(position(), "2");
    EXPECT_EQ(text("txtQuestion"), columnOf(shownId(), "Question"));
    EXPECT_FALSE(enabled("cmdSave"));
    push("cmdSave");
    EXPECT_EQ(bankCount(), before);
}

// The chapter popup with a question typed: No keeps it and the chapter;
// Yes drops it, and the other chapter is drilled with the editor unlocked,
// its navigation, Exit and lock label working.
TEST_F(NewQuestion, AChapterChangeAsksFirstAndThenDrillsTheOtherChapterUnlocked)
{
    openOn(kFire);
    const int before = bankCount();
    unlock();
    push("cmdNew");
    type("txtQuestion", "Half typed");
    answer({No, No});
    chooseChapter(QString::fromUtf8(kVentilation));
    EXPECT_EQ(questions(), (QStringList{kDiscard, kSaveNow}));
    EXPECT_EQ(text("txtQuestion"), "Half typed");
    EXPECT_EQ(state(), "New");
    EXPECT_EQ(text("txtK"), kFire);
    EXPECT_EQ(w().cmb1().Text(), kFire);

    answer({Yes});
    chooseChapter(QString::fromUtf8(kVentilation));
    EXPECT_EQ(text("txtK"), kVentilation);
    EXPECT_EQ(text("txtChapter"), kVentilation);
    EXPECT_EQ(state(), "Unlocked");
    EXPECT_FALSE(w().AddMode);
    for (const char* b : {"cmdFirst", "cmdNext", "cmdLast", "cmdExit", "cmdNew", "cmdDelete"})
        EXPECT_TRUE(enabled(b)) << b;
    EXPECT_FALSE(enabled("cmdSave"));
    push("cmdSave");
    EXPECT_EQ(bankCount(), before);
    clickLock();
    EXPECT_EQ(state(), "Locked");
}

// An empty chapter's question, dropped by locking: unlocked again there is
// nothing to delete, and the next new question goes into that chapter.
TEST_F(NewQuestion, ANewQuestionGoesIntoTheChapterTheWindowDrills)
{
    exec("INSERT INTO Chapters (Chapter, Line) VALUES ('Rope Rescue', '')");
    openOn("Rope Rescue");
    answer({Yes});
    w().Timer8().fire();
    type("txtQuestion", "First try");
    answer({Yes});
    menu("QuestionsLockQuestions");
    EXPECT_EQ(text("txtChapter"), "");
    clickLock();
    EXPECT_EQ(state(), "Unlocked");
    EXPECT_FALSE(enabled("cmdDelete")) << "no question is shown";

    push("cmdNew");
    type("txtQuestion", "Which knot?");
    type("txtA", "Bowline");
    type("txtAnswer", "A");
    push("cmdSave");
    EXPECT_EQ(questionsOf("Rope Rescue"), 1);
    EXPECT_EQ(emptyChapterRows(), 0);
    EXPECT_EQ(text("txtCount"), "1");
    EXPECT_EQ(text("txtQuestion"), "Which knot?");
    EXPECT_EQ(text("txtChapter"), "Rope Rescue");
    EXPECT_TRUE(enabled("cmdDelete"));
}

// A chapter key that names no chapter (one renamed meanwhile) gets no
// question: Save says why and keeps the typed question.
TEST_F(NewQuestion, SaveRefusesWhereTheWindowDrillsNoChapter)
{
    openOn("Rope Rescue");
    answer({Yes});
    w().Timer8().fire();
    const int before = bankCount();
    type("txtQuestion", "Which knot?");
    type("txtAnswer", "A");
    push("cmdSave");
    EXPECT_EQ(bankCount(), before);
    EXPECT_EQ(notices(), QStringList{"The new question can only be stored in a chapter of the question bank, and "
                                     "Rope Rescue is none.  Please choose a chapter from the List Of Chapters."});
    EXPECT_EQ(state(), "New");
    EXPECT_EQ(text("txtQuestion"), "Which knot?");
}

// A copy made through the Examforge panel while the editor is locked leaves
// the editor locked: nothing can be added or deleted, in this chapter or the
// next one chosen.
TEST_F(NewQuestion, TheLockedEditorStaysLockedAfterAnExamforgeCopy)
{
    openOn(kFire);
    chooseDestination(QString::fromUtf8(kOfficers));
    push("cmdAdd");
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(state(), "Locked");
        EXPECT_FALSE(enabled("cmdNew"));
        EXPECT_FALSE(enabled("cmdDelete"));
        EXPECT_FALSE(shown("cmdSave2"));
        chooseChapter(QString::fromUtf8(kVentilation));
    }
}

// --- the commands that leave New ---------------------------------------------------

enum class Trigger { MenuItem, Button, ChapterPopup, OptionA, LetterA, PictureA, SearchReturn };
enum class WhileNew { EndsIt, Refused };

struct Command {
    const char* name;
    Trigger trigger;
    WhileNew rule;
    const char* notice = nullptr;   // what a refusal says
};
void PrintTo(const Command& c, std::ostream* os) { *os << c.name; }

class CommandWhileNew : public NewQuestion, public ::testing::WithParamInterface<Command> {
protected:
    void run()
    {
        const Command& c = GetParam();
        switch (c.trigger) {
        case Trigger::MenuItem: menu(c.name); break;
        case Trigger::Button: push(c.name); break;
        case Trigger::ChapterPopup: chooseChapter(QString::fromUtf8(kVentilation)); break;
        case Trigger::OptionA: choose("A"); break;
        case Trigger::LetterA:
            QTest::mouseClick(w().ctl<plat::Label>(QStringLiteral("lblA")).label(), Qt::LeftButton);
            break;
        case Trigger::PictureA:
            QTest::mouseClick(w().ctl<plat::Canvas>(QStringLiteral("radA")).widget(), Qt::LeftButton);
            break;
        case Trigger::SearchReturn:
            push("cmdSearch");
            QTest::keyClicks(editor("txtInput"), "ladder");
            QTest::keyClick(editor("txtInput"), Qt::Key_Return);
            break;
        }
        // What a click leaves for a moment later (a chosen picture, a cleared choice).
        for (const char* later : {"Timer3", "Timer4"})
            if (w().ctl<plat::Timer>(QLatin1String(later)).Mode() != 0)
                w().ctl<plat::Timer>(QLatin1String(later)).fire();
    }
    void expectStillNew()
    {
        EXPECT_EQ(state(), "New");
        EXPECT_TRUE(w().AddMode);
        EXPECT_EQ(text("txtQuestion"), "Half typed");
        EXPECT_EQ(text("txtA"), "Option A");
        EXPECT_TRUE(shown("txtAnswer"));
        EXPECT_FALSE(w().optA().Value());
    }
};

// Question 2 of a chapter, the Examforge panel open on another, then New with
// some typing: the command is tried with No to the question it asks (or is
// refused), then with Yes. Nothing is graded, copied or stored on the way.
TEST_P(CommandWhileNew, EndsNewOnlyWithTheUsersWordOrIsRefused)
{
    const Command& c = GetParam();
    open(QString::fromUtf8(kFire), QString::fromLatin1(kBypass));
    chooseDestination(QString::fromUtf8(kOfficers));
    next(1);
    const qint64 behind = shownId();
    const QString memory = shownMemory(behind);
    const int before = bankCount();
    const int officers = questionsOf(QString::fromUtf8(kOfficers));
    unlock();
    push("cmdNew");
    type("txtQuestion", "Half typed");
    type("txtA", "Option A");

    fakes.messages->answer = [](const QString&) { return No; };
    run();
    fakes.messages->answer = nullptr;
    expectStillNew();
    EXPECT_EQ(text("txtK"), kFire);
    if (c.rule == WhileNew::EndsIt) {
        // Discard it? No. Save it now? No. (A search box asks at every key.)
        EXPECT_EQ(questions().mid(0, 2), (QStringList{kDiscard, kSaveNow}));
        EXPECT_EQ(questions().size() % 2, 0);
        EXPECT_TRUE(notices().isEmpty()) << notices().join('\n').toStdString();
    } else {
        EXPECT_TRUE(questions().isEmpty()) << questions().join('\n').toStdString();
        EXPECT_EQ(notices(), c.notice ? QStringList{c.notice} : QStringList{});
    }
    EXPECT_EQ(shownMemory(behind), memory) << "the question behind the new one was graded";
    EXPECT_EQ(text("txtCorrect"), "0");
    EXPECT_EQ(text("txtIncorrect"), "0");
    EXPECT_EQ(bankCount(), before);
    EXPECT_EQ(questionsOf(QString::fromUtf8(kOfficers)), officers);

    if (c.rule == WhileNew::EndsIt) {
        fakes.messages->questions.clear();
        answer({Yes});
        run();
        EXPECT_EQ(questions().value(0), kDiscard);
        if (frmMain* still = plat::ifOpen<frmMain>()) {
            EXPECT_FALSE(still->AddMode);
            EXPECT_NE(state(), "New");
            EXPECT_NE(text("txtQuestion"), "Half typed");
            push("cmdSave");
        }
    }
    EXPECT_EQ(bankCount(), before) << "a copy was stored";
    EXPECT_EQ(emptyChapterRows(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandWhileNew,
    ::testing::Values(
        Command{"QuestionsLockQuestions", Trigger::MenuItem, WhileNew::EndsIt},
        Command{"QuestionsUnlockQuestions", Trigger::MenuItem, WhileNew::EndsIt},
        Command{"ChapterPopup", Trigger::ChapterPopup, WhileNew::EndsIt},
        Command{"QuestionsDisplayLevel1QuestionsOnly", Trigger::MenuItem, WhileNew::EndsIt},
        Command{"QuestionsResetToDisplayBothLevels", Trigger::MenuItem, WhileNew::EndsIt},
        Command{"QuestionsRamdomizeQuestions", Trigger::MenuItem, WhileNew::EndsIt},
        Command{"QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase", Trigger::MenuItem,
                WhileNew::EndsIt},
        Command{"QuestionsDrillQuestionsSavedInElephantModeCurrentChapter", Trigger::MenuItem, WhileNew::EndsIt},
        Command{"ClearElephantChapter", Trigger::MenuItem, WhileNew::EndsIt},
        Command{"ClearMarkers", Trigger::MenuItem, WhileNew::EndsIt},
        Command{"RenumberQuestions", Trigger::MenuItem, WhileNew::EndsIt},
        Command{"RandomFromCurrent", Trigger::MenuItem, WhileNew::EndsIt},
        Command{"RandomMultiple", Trigger::MenuItem, WhileNew::EndsIt},
        Command{"OptionsReviewMode", Trigger::MenuItem, WhileNew::EndsIt},
        Command{"FileExit", Trigger::MenuItem, WhileNew::EndsIt},
        Command{"cmdReview1", Trigger::Button, WhileNew::EndsIt},
        Command{"cmdClone", Trigger::Button, WhileNew::EndsIt},
        Command{"cmdLoad", Trigger::Button, WhileNew::EndsIt},
        Command{"Search", Trigger::SearchReturn, WhileNew::EndsIt},
        Command{"OptionA", Trigger::OptionA, WhileNew::Refused},
        Command{"LetterA", Trigger::LetterA, WhileNew::Refused},
        Command{"PictureA", Trigger::PictureA, WhileNew::Refused},
        Command{"cmdAnswer", Trigger::Button, WhileNew::Refused},
        Command{"cmdAdd", Trigger::Button, WhileNew::Refused,
                "The new question has not been saved yet.  Please save it before copying it."},
        Command{"cmdUpdateDatabase", Trigger::Button, WhileNew::Refused,
                "The new question has not been saved yet.  Press Save to store it first."}),
    testenv::CaseName());

// Typing in New takes the navigation and Exit away: only the commands
// above lead elsewhere.
TEST_F(NewQuestion, TypingTakesNavigationAndExitAway)
{
    openOn(kFire);
    unlock();
    push("cmdNew");
    type("txtQuestion", "Half typed");
    for (const char* b : {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "cmdExit", "cmdNew", "cmdDelete"})
        EXPECT_FALSE(enabled(b)) << b;
}

} // namespace
