// The user's commands while another program holds the bank (the whole bank
// for itself; in the middle of a write, which lets the program read but not
// write; in the middle of a read, which lets it read and write but not
// store) or the disk is full. A refused command is one notice naming the
// cause and nothing else: no question or notice that takes the refused read
// for an empty answer, nothing stored, the windows as they were. A command
// the hold does not touch is simply done, without a word. Every answer
// graded afterwards is counted, and the same command is done once the bank
// is free. The bank is read through the test's own connection.
#include "editing_fixture.h"

#include "contents/MenuBar1.h"
#include "drill/frmInput.h"
#include "drill/frmMainTables.h"
#include "platform/TextList.h"
#include "registry/frmNR.h"
#include "registry/frmSkill.h"
#include "review/frmRead.h"
#include "review/frmReview.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstring>
#include <optional>
#include <set>
#include <span>
#include <sqlite3.h>
#include <string>

namespace {

using testenv::OtherProgram;
using Hold = OtherProgram::Hold;
using namespace editingtest;

const char* const kExamCategory = "NR - Trauma";   // shown in the exam window's txt3

class BusyCommands : public EditingTest {
public:
    using EditingTest::count;
    using EditingTest::exec;
    using EditingTest::markedCount;
    using EditingTest::menu;
    using EditingTest::next;
    using EditingTest::paste;
    using EditingTest::position;
    using EditingTest::push;
    using EditingTest::state;
    using EditingTest::text;
    using EditingTest::type;
    using EditingTest::unlock;
    using EditingTest::value;
    using EditingTest::rows;
    using EditingTest::doubleClick;
    using EditingTest::chooseChapter;

    testenv::ShortLockWait shortWait;
    int graded = 0;   // answers the user saw graded in the drill window

    void SetUp() override
    {
        EditingTest::SetUp();
        exec("UPDATE Settings1 SET state = 'Use Answer Button'");
        // Statistics to reset and sets to drill: three questions answered
        // wrongly before, and a high score of the exam.
        exec("UPDATE Questions SET X = 'X', Elephant = 'X', E = 'X' WHERE Chapter = ? AND QNUM IN ('1', '2', '3')",
             {kFire});
        exec("INSERT INTO Chapters (Chapter, Line) VALUES (?, '85')", {kExamCategory});
    }

    // --- the contents window, as the start-up window's launch shows it
    static frmContents& contentsShown()
    {
        contents::installMenuBar1();
        return plat::instance<frmContents>();
    }
    void pick(const QString& chapter)
    {
        plat::Listbox& list = contentsShown().List1();
        const int row = rows(list).indexOf(chapter);
        ASSERT_GE(row, 0) << chapter.toStdString();
        list.setListIndex(row);
    }
    // The chosen chapter's mode (Copy, Merge or Rename) with a typed destination.
    void chapterMode(plat::PushButton& (frmContents::*mode)() const, const QString& destination)
    {
        pick(QString::fromUtf8(kVentilation));
        frmContents& c = contentsShown();
        c.cmdCancel().Push();
        (c.*mode)().Push();
        c.txtRename().setText(destination);
    }

    // --- the drill window, when one is open
    bool drillOpen()
    {
        frmMain* open = plat::ifOpen<frmMain>();
        drill = open && !open->closed() ? open : nullptr;
        return drill != nullptr;
    }
    // The drill window on the fire chapter, opened with Load Chapter.
    void drillFire()
    {
        pick(QString::fromUtf8(kFire));
        contentsShown().cmdLoadChapter().Push();
        ASSERT_TRUE(drillOpen());
    }
    void answer(int questions)
    {
        ASSERT_TRUE(drillOpen());
        for (int i = 0; i < questions; ++i) {
            choose(wrongLetter());
            push("cmdAnswer2");
            next(1);
            ++graded;
        }
    }
    void answerThree() { answer(3); }
    // A drill set replaced: walked from its start, no position marked.
    bool setReplaced() { return drillOpen() && position() == "1" && markedCount() == 0; }
    // A session that ended without Exit leaves its marks behind.
    void leftoverMarks() { exec("UPDATE Mark SET XX = 'X' WHERE CAST(ID AS INTEGER) <= 3"); }
    // The drill window opened with `questions` (any number: -1), no position marked.
    bool drillOpenAfresh(int questions)
    {
        return drillOpen() && (questions < 0 || count() == questions) && markedCount() == 0 && text("lblX").isEmpty();
    }
    // A random test of five, the size typed into the number prompt.
    void askForFive(const char* item)
    {
        menu(item);
        frmInput& prompt = frmInputWindow();
        prompt.txtInput().setText(QString());
        QTest::keyClicks(prompt.txtInput().edit(), QStringLiteral("5"));
    }

    // --- what the user sees and what the bank holds
    int questionsOf(const char* chapter)
    {
        return value("SELECT COUNT(*) FROM Questions WHERE Chapter = ?", {QString::fromUtf8(chapter)}).toInt();
    }
    int chapterRows(const char* chapter)
    {
        return value("SELECT COUNT(*) FROM Chapters WHERE Chapter = ?", {QString::fromUtf8(chapter)}).toInt();
    }
    // The windows open, and the fields a refused command must leave: the
    // chapter list, the drill's question, position, set and counts, the
    // vocabulary test. The number prompt may stay or go.
    std::string screen()
    {
        QStringList out;
        for (plat::Window* window : plat::openWindows()) {
            if (window->closed() || window->className() == QLatin1String(frmInput::kClassName))
                continue;
            out << window->className() + (window->isVisible() ? " shown" : " hidden");
            if (auto* c = dynamic_cast<frmContents*>(window))
                out << rows(c->List1()).join('|');
            if (dynamic_cast<frmMain*>(window) && drillOpen())
                for (const char* field : {"txtK", "txtCall", "txtSet", "txtCount", "txtCount1", "txtCorrect",
                                          "txtIncorrect", "lblX", "txtQuestion", "lblState"})
                    out << QLatin1String(field) + '=' + text(field);
            if (auto* v = dynamic_cast<frmVocab*>(window))
                out << rows(v->List2()).join('|') + " / " + v->txtCount().Text();
        }
        std::sort(out.begin(), out.end());
        return out.join('\n').toStdString();
    }
    // Stores the session with Exit; the counts it stored.
    QString exitDrill()
    {
        push("cmdExit");
        return setting("Count");
    }
};

// A command of the user's: what is set up once, the steps that reach it
// (taken again before it is tried once the bank is free), the command, and
// whether it was done, read from the windows and the bank. Every command is
// tried on a full disk, which refuses it where a real one does: at its
// first change of a row. `fullAt`: a table whose first change fills the
// disk part way through the command, on the connection of the window that
// writes (`drillWrites`: the drill window's, else the contents window's);
// nullptr where the command changes nothing before it.
struct Command {
    const char* name;
    void (*setup)(BusyCommands&);
    void (*reach)(BusyCommands&);
    void (*command)(BusyCommands&);
    bool (*done)(BusyCommands&);
    const char* fullAt = nullptr;
    bool drillWrites = false;
};

enum class Refusal { HeldWhole, HeldWriting, HeldReading, DiskFull, DiskFullAtItsTable };

struct Case {
    const Command* command;
    Refusal refusal;
};
void PrintTo(const Case& c, std::ostream* os)
{
    static const char* const names[] = {"_HeldWhole", "_HeldWriting", "_HeldReading", "_DiskFull",
                                        "_DiskFullAtItsTable"};
    *os << c.command->name << names[static_cast<int>(c.refusal)];
}

void nothing(BusyCommands&) {}
void ventilationChosen(BusyCommands& t) { t.pick(QString::fromUtf8(kVentilation)); }
void fireChosen(BusyCommands& t) { t.pick(QString::fromUtf8(kFire)); }
void drillAnsweredThree(BusyCommands& t)
{
    t.drillFire();
    t.answerThree();
}
void editorOnFire(BusyCommands& t)
{
    t.drillFire();
    t.unlock();
}
void marksLeftOver(BusyCommands& t) { t.leftoverMarks(); }
// The drill on the chapter's eight incorrectly answered questions, at the
// third, with nothing answered (no session marks) or with the first answered.
const char* const kIncorrectChapter = "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter";
void subsetOfEight(BusyCommands& t)
{
    t.exec("UPDATE Questions SET X = 'X', Elephant = 'X', E = 'X', Remember = 'X' "
           "WHERE Chapter = ? AND CAST(QNUM AS INTEGER) <= 8",
           {kFire});
    t.drillFire();
    t.menu(kIncorrectChapter);
}
void subsetAtItsThird(BusyCommands& t)
{
    subsetOfEight(t);
    t.next(2);
}
void subsetAnsweredOnce(BusyCommands& t)
{
    subsetOfEight(t);
    t.answer(1);
    t.next(1);
}
// A clear of the chapter's questions: they are the drill set, walked from the first.
bool chapterCleared(BusyCommands& t, const char* column)
{
    return t.setReplaced() && t.count() == 21
        && t.value(QStringLiteral("SELECT COUNT(*) FROM Questions WHERE Chapter = ? AND %1 = 'X'").arg(column),
                   {kFire}) == "0";
}
// A push of one of the contents window's buttons.
template <plat::PushButton& (frmContents::*Button)() const>
void contentsButton(BusyCommands&)
{
    (BusyCommands::contentsShown().*Button)().Push();
}
const auto pushCommit = contentsButton<&frmContents::cmdRename>;
const char* const kIncorrectBank = "QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase";
const char* const kElephantChapter = "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter";
const char* const kElephantBank = "QuestionsAllElephant";

template <class W>
bool windowOpen()
{
    const W* window = plat::ifOpen<W>();
    return window && !window->closed();
}

const Command kCommands[] = {
    // Windows opened from the contents window; the drill finds the marks of
    // a session that ended without Exit.
    {"LoadChapter", marksLeftOver, fireChosen,
     contentsButton<&frmContents::cmdLoadChapter>,
     [](BusyCommands& t) { return t.drillOpenAfresh(21); }},
    {"LoadAll", marksLeftOver, nothing,
     contentsButton<&frmContents::cmdLoadAll>,
     [](BusyCommands& t) { return t.drillOpenAfresh(setstest::kBankSize); }},
    {"DrillIncorrect", marksLeftOver, fireChosen,
     contentsButton<&frmContents::cmdMistakes>,
     [](BusyCommands& t) { return t.drillOpenAfresh(3); }},
    {"DrillUnanswered", marksLeftOver, fireChosen,
     contentsButton<&frmContents::PushButton1>,
     [](BusyCommands& t) { return t.drillOpenAfresh(-1); }},
    {"DrillElephant", marksLeftOver, fireChosen,
     contentsButton<&frmContents::PushButton2>,
     [](BusyCommands& t) { return t.drillOpenAfresh(3); }},
    {"TerminologyLibrary", nothing, nothing, contentsButton<&frmContents::cmdTerms>,
     [](BusyCommands&) { return windowOpen<frmTerms>(); }},
    {"ChapterReviewFromTheContents", nothing, nothing,
     contentsButton<&frmContents::cmdReview>,
     [](BusyCommands&) { return windowOpen<frmReview>(); }},
    {"SkillSheets", nothing, nothing, contentsButton<&frmContents::cmdSkill>,
     [](BusyCommands&) { return windowOpen<frmSkill>(); }},
    {"ExamHighScores", nothing, nothing, contentsButton<&frmContents::cmdNR>,
     [](BusyCommands&) { return windowOpen<frmNR>() && plat::ifOpen<frmNR>()->txt3().Text() == "85"; }},

    // The chapter commands.
    {"Rename", nothing,
     [](BusyCommands& t) { t.chapterMode(&frmContents::cmdInput, QStringLiteral("Roof Work")); }, pushCommit,
     [](BusyCommands& t) { return t.questionsOf("Roof Work") == 20 && t.questionsOf(kVentilation) == 0; },
     "Questions"},
    {"MergeIntoAChapter", nothing,
     [](BusyCommands& t) { t.chapterMode(&frmContents::cmdMerge, QString::fromUtf8(kOfficers)); }, pushCommit,
     [](BusyCommands& t) { return t.questionsOf(kOfficers) == 40 && t.questionsOf(kVentilation) == 0; }, "Questions"},
    {"MergeIntoANewChapter", nothing,
     [](BusyCommands& t) { t.chapterMode(&frmContents::cmdMerge, QStringLiteral("Roof Work")); }, pushCommit,
     [](BusyCommands& t) { return t.questionsOf("Roof Work") == 20 && t.chapterRows("Roof Work") == 1; }},
    {"CopyIntoAChapter", nothing,
     [](BusyCommands& t) { t.chapterMode(&frmContents::cmdCopy, QString::fromUtf8(kOfficers)); }, pushCommit,
     [](BusyCommands& t) { return t.questionsOf(kOfficers) == 40 && t.questionsOf(kVentilation) == 20; }},
    {"CopyIntoANewChapter", nothing,
     [](BusyCommands& t) { t.chapterMode(&frmContents::cmdCopy, QStringLiteral("Roof Work")); }, pushCommit,
     [](BusyCommands& t) { return t.questionsOf("Roof Work") == 20 && t.chapterRows("Roof Work") == 1; }},
    {"DeleteChapter", nothing, ventilationChosen,
     contentsButton<&frmContents::cmdDelete>,
     [](BusyCommands& t) { return t.questionsOf(kVentilation) == 0 && t.chapterRows(kVentilation) == 0; }},
    {"ResetStats", nothing, fireChosen, contentsButton<&frmContents::cmdReset>,
     [](BusyCommands& t) {
         return t.value("SELECT COUNT(*) FROM Questions WHERE Chapter = ? AND X = 'X'", {kFire}) == "0";
     },
     "Questions"},
    {"SaveANewChapter", nothing,
     [](BusyCommands&) {
         frmContents& c = BusyCommands::contentsShown();
         c.cmdNew().Push();
         c.txtNewChapter().setText(QStringLiteral("Pump Operations"));
     },
     contentsButton<&frmContents::cmdSave>,
     [](BusyCommands& t) { return t.chapterRows("Pump Operations") == 1; }},

    // The drill sets, chosen after three answers.
    {"RandomFromCurrent", drillAnsweredThree,
     [](BusyCommands& t) { t.askForFive("RandomFromCurrent"); }, [](BusyCommands&) { frmInputWindow().cmdOK().Push(); },
     [](BusyCommands& t) { return t.setReplaced() && t.count() == 5; }, "Mark", true},
    {"RandomFromTheBank", drillAnsweredThree, [](BusyCommands& t) { t.askForFive("RandomAll"); },
     [](BusyCommands&) { frmInputWindow().cmdOK().Push(); },
     [](BusyCommands& t) { return t.setReplaced() && t.count() == 5; }, "Mark", true},
    {"InRandomOrder", drillAnsweredThree, nothing, [](BusyCommands& t) { t.menu("QuestionsRamdomizeQuestions"); },
     [](BusyCommands& t) { return t.setReplaced() && t.count() == 21; }, "Mark", true},
    {"IncorrectOfTheChapter", drillAnsweredThree, nothing, [](BusyCommands& t) { t.menu(kIncorrectChapter); },
     [](BusyCommands& t) { return t.setReplaced(); }, "Mark", true},
    {"IncorrectOfTheBank", drillAnsweredThree, nothing, [](BusyCommands& t) { t.menu(kIncorrectBank); },
     [](BusyCommands& t) { return t.setReplaced(); }, "Mark", true},
    {"ElephantOfTheChapter", drillAnsweredThree, nothing, [](BusyCommands& t) { t.menu(kElephantChapter); },
     [](BusyCommands& t) { return t.setReplaced(); }, "Mark", true},
    {"ElephantOfTheBank", drillAnsweredThree, nothing, [](BusyCommands& t) { t.menu(kElephantBank); },
     [](BusyCommands& t) { return t.setReplaced(); }, "Mark", true},
    {"ChapterReviewFromTheDrill", drillAnsweredThree, nothing, [](BusyCommands& t) { t.push("cmdReview"); },
     [](BusyCommands&) { return windowOpen<frmRead>() && !plat::ifOpen<frmRead>()->txtRead().Text().isEmpty(); }},

    // The clears that make their questions the drill set, from a subset at a
    // later question: refused, the set, its position and the marks stay.
    {"ClearMemoryOfTheChapter", subsetAtItsThird, nothing,
     [](BusyCommands& t) { t.menu("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter"); },
     [](BusyCommands& t) { return chapterCleared(t, "X"); }, "Questions", true},
    {"ClearMemoryOfTheChapterAfterAnAnswer", subsetAnsweredOnce, nothing,
     [](BusyCommands& t) { t.menu("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter"); },
     [](BusyCommands& t) { return chapterCleared(t, "X"); }, "Questions", true},
    {"ClearElephantOfTheChapter", subsetAtItsThird, nothing, [](BusyCommands& t) { t.menu("ClearElephantChapter"); },
     [](BusyCommands& t) { return chapterCleared(t, "Elephant"); }, "Questions", true},
    {"ClearQuestionMarkers", subsetAtItsThird, nothing, [](BusyCommands& t) { t.menu("ClearMarkers"); },
     [](BusyCommands& t) {
         return t.setReplaced() && t.count() == setstest::kBankSize
             && t.value("SELECT COUNT(*) FROM Questions WHERE Remember <> 'R'") == "0";
     },
     "Questions", true},

    // The question editor.
    {"NewQuestionSave", editorOnFire,
     [](BusyCommands& t) {
         if (t.state() != "New")
             t.push("cmdNew");
         t.paste("txtQuestion", QStringLiteral("What is a flashover?"));
         for (const char* option : {"txtA", "txtB", "txtC", "txtD"})
             t.paste(option, QLatin1String(option));
         t.type("txtAnswer", QStringLiteral("c"));
     },
     [](BusyCommands& t) { t.push("cmdSave"); },
     [](BusyCommands& t) { return t.questionsOf(kFire) == 22; }},
    {"UpdateAQuestion", editorOnFire,
     [](BusyCommands& t) { t.paste("txtQuestion", QStringLiteral("An edited question")); },
     [](BusyCommands& t) { t.push("cmdSave2"); },
     [](BusyCommands& t) {
         return t.value("SELECT COUNT(*) FROM Questions WHERE Question = 'An edited question'") == "1";
     },
     "Questions", true},
    {"DeleteAQuestion", editorOnFire, nothing, [](BusyCommands& t) { t.push("cmdDelete"); },
     [](BusyCommands& t) { return t.questionsOf(kFire) == 20; }},

    // A word added to the vocabulary test.
    {"AddAVocabularyWord",
     [](BusyCommands&) {
         BusyCommands::contentsShown().cmdTerms().Push();
         plat::instance<frmTerms>().cmdCreate().Push();
     },
     nothing,
     [](BusyCommands&) {
         plat::Listbox& glossary = plat::instance<frmVocab>().List1();
         const int row = BusyCommands::rows(glossary).indexOf(QStringLiteral("Beam"));
         ASSERT_GE(row, 0);
         BusyCommands::doubleClick(glossary, row);
     },
     [](BusyCommands& t) { return t.value("SELECT COUNT(*) FROM Vocab WHERE Terms = 'Beam'") == "1"; }},
};

std::vector<Case> allCases()
{
    std::vector<Case> out;
    for (const Command& command : kCommands) {
        for (Refusal held : {Refusal::HeldWhole, Refusal::HeldWriting, Refusal::HeldReading, Refusal::DiskFull})
            out.push_back({&command, held});
        if (command.fullAt)
            out.push_back({&command, Refusal::DiskFullAtItsTable});
    }
    return out;
}

class CommandOnABusyBank : public BusyCommands, public ::testing::WithParamInterface<Case> {
protected:
    const Command& command() const { return *GetParam().command; }
    data::DatabasePtr& writer()
    {
        return command().drillWrites ? w().QZ7CD : contentsShown().QZ7CD;
    }
    // Runs the command while the bank refuses it.
    void refused()
    {
        std::optional<testenv::BankDisk> full;
        switch (GetParam().refusal) {
        case Refusal::DiskFull:
            full.emplace(testenv::BankDisk::Trouble::Full);
            command().command(*this);
            break;
        case Refusal::DiskFullAtItsTable:
            testenv::diskFullAt(writer(), {QString::fromLatin1(command().fullAt)});
            command().command(*this);
            break;
        case Refusal::HeldWhole:
        case Refusal::HeldWriting:
        case Refusal::HeldReading: {
            static const Hold holds[] = {Hold::Exclusive, Hold::Writing, Hold::Reading};
            OtherProgram other(holds[static_cast<int>(GetParam().refusal)]);
            command().command(*this);
            break;
        }
        }
        testenv::processEvents();   // the user's next step comes later
        if (GetParam().refusal == Refusal::DiskFullAtItsTable)
            testenv::diskFree(writer());
    }
    const char* cause() const
    {
        return GetParam().refusal >= Refusal::DiskFull ? "the disk is full" : "another program holds it locked";
    }
};

TEST_P(CommandOnABusyBank, IsOneNoticeOrDoneAndWorksOnceTheBankIsFree)
{
    contentsShown();
    command().setup(*this);
    command().reach(*this);
    const QString bank = wholeBank();
    const std::string shownBefore = screen();
    fakes.messages->shown.clear();
    fakes.messages->notices.clear();
    fakes.messages->questions.clear();

    refused();
    const QStringList notices = fakes.messages->notices;
    const QStringList asked = fakes.messages->questions;
    const bool doneHeld = command().done(*this);
    if (doneHeld) {
        // Untouched by the hold: done, without a word.
        EXPECT_TRUE(notices.isEmpty()) << "done, yet: " << notices.join('\n').toStdString();
    } else {
        EXPECT_EQ(notices.size(), 1) << "one refused step, one notice:\n" << notices.join('\n').toStdString();
        EXPECT_FALSE(notices.filter(QLatin1String(cause())).isEmpty()) << notices.join('\n').toStdString();
        EXPECT_EQ(wholeBank().toStdString(), bank.toStdString()) << "nothing of the refused command is stored";
        EXPECT_EQ(screen(), shownBefore) << "the windows stay as they were";
    }
    EXPECT_EQ(fakes.quit->quits, 0);

    // Answers graded now are counted, each once.
    if (!doneHeld && drillOpen() && state() == "Locked") {
        const int counted = text("txtCount1").toInt();
        answerThree();
        EXPECT_EQ(text("txtCount1").toInt(), counted + 3) << "every answer graded is counted";
    }

    // Once the bank is free the same command is done; the refused one asked
    // nothing that this one does not ask.
    fakes.messages->shown.clear();
    fakes.messages->notices.clear();
    fakes.messages->questions.clear();
    if (!doneHeld) {
        command().reach(*this);
        command().command(*this);
        testenv::processEvents();
        EXPECT_TRUE(command().done(*this)) << fakes.messages->shown.join('\n').toStdString();
        EXPECT_TRUE(fakes.messages->notices.filter("could not be").isEmpty())
            << fakes.messages->notices.join('\n').toStdString();
        for (const QString& question : asked)
            EXPECT_TRUE(fakes.messages->questions.contains(question))
                << "asked only under the hold: " << question.toStdString();
    }

    // The session stores every answer graded in it.
    if (drillOpen() && state() == "Locked") {
        answerThree();
        EXPECT_EQ(exitDrill().toStdString(), std::to_string(graded)) << "the counts Exit stores";
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandOnABusyBank, ::testing::ValuesIn(allCases()), testenv::CaseName());

// ---- a table the command writes, gone ----------------------------------------------
//
// Another program takes away the table a command writes (or a column of it)
// while the windows are open, and the command's first statement since is its
// write: one that this window's connection prepares against the bank as it
// read it before, so that SQLite meets the change only when it runs. That is
// a damaged bank however SQLite met it: one notice saying so, and the
// program ends on a failure; never a step to try again, nor a second notice.
struct GoneCommand {
    const char* name;
    void (*reach)(BusyCommands&);
    const char* change;
    void (*command)(BusyCommands&);
};
void PrintTo(const GoneCommand& c, std::ostream* os) { *os << c.name; }

frmTerms& termsUnlocked()
{
    BusyCommands::contentsShown().cmdTerms().Push();
    frmTerms& terms = plat::instance<frmTerms>();
    terms.cmdUnlock().Push();
    return terms;
}
frmReview& reviewUnlocked()
{
    BusyCommands::contentsShown().cmdReview().Push();
    frmReview& review = plat::instance<frmReview>();
    review.cmdUnlock().Push();
    return review;
}
// A new entry of the library or of the chapter review, typed and not stored.
template <class W>
void newEntryTyped(W& window, const char* title, const char* text)
{
    window.cmdNew().Push();
    window.txtTerm().setText(QString::fromUtf8(title));
    window.txtDef().setText(QString::fromUtf8(text));
}
// The first term of the library on show, its definition edited.
void termEdited(BusyCommands&)
{
    frmTerms& terms = termsUnlocked();
    terms.List1().setListIndex(0);
    terms.txtDef().setText(terms.txtDef().Text() + QStringLiteral(" More."));
}

const GoneCommand kGoneCommands[] = {
    {"UpdateAQuestion",
     [](BusyCommands& t) {
         editorOnFire(t);
         t.paste("txtQuestion", QStringLiteral("An edited question"));
     },
     "DROP TABLE Questions", [](BusyCommands& t) { t.push("cmdSave2"); }},
    {"DeleteAQuestion", editorOnFire, "DROP TABLE Questions", [](BusyCommands& t) { t.push("cmdDelete"); }},
    {"RenumberTheBank",
     [](BusyCommands& t) {
         BusyCommands::contentsShown().cmdLoadAll().Push();
         ASSERT_TRUE(t.drillOpen());
     },
     "ALTER TABLE Questions RENAME COLUMN Call TO Called", [](BusyCommands& t) { t.menu("RenumberDatabase"); }},
    {"TypeDefaults",
     [](BusyCommands& t) {
         t.drillFire();
         t.menu("ChangeType");
     },
     "DROP TABLE Settings1", [](BusyCommands& t) { t.push("cmdDefaults"); }},
    {"SaveANewTerm",
     [](BusyCommands&) { newEntryTyped(termsUnlocked(), "Flashover", "Everything in the room lights at once."); },
     "DROP TABLE Terms", [](BusyCommands&) { plat::instance<frmTerms>().cmdSave().Push(); }},
    {"SaveAChangedTerm", termEdited, "DROP TABLE Terms",
     [](BusyCommands&) { plat::instance<frmTerms>().cmdSave().Push(); }},
    {"DeleteATerm", [](BusyCommands&) { termsUnlocked().List1().setListIndex(0); }, "DROP TABLE Terms",
     [](BusyCommands&) { plat::instance<frmTerms>().cmdDelete().Push(); }},
    {"ClearTheVocabularyTest",
     [](BusyCommands&) {
         BusyCommands::contentsShown().cmdTerms().Push();
         plat::instance<frmTerms>().cmdCreate().Push();
     },
     "DROP TABLE Vocab", [](BusyCommands&) { plat::instance<frmVocab>().cmdClear().Push(); }},
    {"ReviewNewThenUpdate",
     [](BusyCommands&) { newEntryTyped(reviewUnlocked(), "Ladders", "Foot it, then climb."); },
     "DROP TABLE Recall", [](BusyCommands&) { plat::instance<frmReview>().cmdSave().Push(); }},
    {"ReviewDelete", [](BusyCommands&) { reviewUnlocked().List1().setListIndex(0); }, "DROP TABLE Recall",
     [](BusyCommands&) { plat::instance<frmReview>().cmdDelete().Push(); }},
};

class CommandOnATableGone : public BusyCommands, public ::testing::WithParamInterface<GoneCommand> {};

TEST_P(CommandOnATableGone, IsADamagedBankToldOnce)
{
    fakes.messages->answer = [](const QString&) { return plat::kYes; };
    contentsShown();
    GetParam().reach(*this);
    testenv::processEvents();
    fakes.messages->shown.clear();
    fakes.messages->notices.clear();
    ASSERT_EQ(fakes.quit->quits, 0);

    testenv::rawExec(data::bankPath(), QString::fromLatin1(GetParam().change));
    GetParam().command(*this);
    testenv::processEvents();

    ASSERT_EQ(fakes.messages->notices.size(), 1) << fakes.messages->notices.join('\n').toStdString();
    const QString told = fakes.messages->notices.front();
    EXPECT_TRUE(told.contains(QLatin1String("is damaged and cannot be read (no such "))) << told.toStdString();
    EXPECT_GE(fakes.quit->quits, 1);
    EXPECT_EQ(fakes.quit->lastStatus, 1) << "the program ends on a failure";
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandOnATableGone, ::testing::ValuesIn(kGoneCommands), testenv::CaseName());

// ---- every command the windows' own tables list ------------------------------------
//
// Every command of the drill window (its Examforge, random-test, saved-session
// and appearance panels, its memory box and its editor included), of the
// contents window and of the terminology library and vocabulary test, as
// their binding tables and menu bars list them: a click, a choice in a list
// or popup, a double click, a key that acts (Return), a label that acts when
// clicked, a menu item. Each is taken from every state of its window in
// which it is offered, on a bank held whole, in the middle of a read and with
// a full disk. A refused command is one notice naming the cause and nothing
// more: no second box and no success notice, nothing stored, and every
// control (hidden fields included) showing what it showed, which is what is
// loaded; the same command is then done once the bank is free, as it is on
// a bank never held. A command the refusal does not touch is done as on a
// free bank, without a word.

enum class Win { Drill, Contents, Terms, Vocab };
const char* const kWindowNames[] = {"Drill", "Contents", "Terms", "Vocab"};

struct Door {
    Win window;
    std::string name;
    plat::Ev event;
    bool menuItem;
};
const char* commandEvent(plat::Ev event)
{
    switch (event) {
    case plat::Ev::Action: return "Action";
    case plat::Ev::Change: return "Change";
    case plat::Ev::DoubleClick: return "DoubleClick";
    case plat::Ev::MouseDown: return "MouseDown";
    case plat::Ev::KeyDown: return "Return";
    case plat::Ev::KeyUp: return "KeyUp";
    default: return "Other";
    }
}
void PrintTo(const Door& d, std::ostream* os)
{
    *os << kWindowNames[static_cast<int>(d.window)] << '_';
    if (d.menuItem)
        *os << "Menu_" << d.name;
    else
        *os << d.name << '_' << commandEvent(d.event);
}

// The events by which the user gives a command; the others (focus, the
// mouse passing, painting, a list opening, drops) give none.
bool isCommand(plat::Ev event)
{
    switch (event) {
    case plat::Ev::Action:
    case plat::Ev::Change:
    case plat::Ev::DoubleClick:
    case plat::Ev::MouseDown:
    case plat::Ev::KeyDown:
    case plat::Ev::KeyUp: return true;
    default: return false;
    }
}

template <class W>
void addBindings(std::vector<Door>& doors, Win window, std::span<const plat::Binding<W>> bindings,
                 const std::set<std::string>& timers)
{
    for (const auto& binding : bindings)
        if (isCommand(binding.event) && !timers.count(binding.control))
            doors.push_back({window, binding.control, binding.event, false});
}

void addMenu(std::vector<Door>& doors, Win window, const plat::MenuSpec* specs, int count)
{
    for (int i = 0; i < count; ++i) {
        const plat::MenuSpec& item = specs[i];
        bool isMenu = false;
        for (int j = 0; j < count; ++j)
            isMenu = isMenu || std::strcmp(specs[j].parent, item.name) == 0;
        if (!isMenu && std::strcmp(item.text, "-") != 0)
            doors.push_back({window, item.name, plat::Ev::Action, true});
    }
}

std::vector<Door> everyCommand()
{
    std::vector<Door> doors;
    std::set<std::string> drillTimers;
    for (const plat::ControlSpec& c : frmMainControls())
        if (c.kind == plat::Kind::Timer)
            drillTimers.insert(c.name);
    addBindings(doors, Win::Drill, frmMainBindings(), drillTimers);
    addMenu(doors, Win::Drill, MenuBar2().data(), static_cast<int>(MenuBar2().size()));
    addBindings(doors, Win::Contents, frmContentsBindings(), {"Timer2"});
    addMenu(doors, Win::Contents, contents::menuBar1Specs(), contents::menuBar1Count());
    addBindings(doors, Win::Terms, frmTermsBindings(), {});
    addBindings(doors, Win::Vocab, frmVocabBindings(), {});
    return doors;
}

enum class Refused { HeldWhole, HeldReading, DiskFull };
const char* const kRefusalNames[] = {"HeldWhole", "HeldReading", "DiskFull"};

// The lines of `after` that `before` lacks, and those it lost ("-"): what a
// step changed on the screen or in the bank.
std::string changed(const QString& before, const QString& after)
{
    const QStringList was = before.split(QLatin1Char('\n'));
    const QStringList now = after.split(QLatin1Char('\n'));
    QStringList out;
    for (const QString& line : was)
        if (!now.contains(line))
            out << QStringLiteral("- ") + line.left(300);
    for (const QString& line : now)
        if (!was.contains(line))
            out << QStringLiteral("+ ") + line.left(300);
    return out.join(QLatin1Char('\n')).toStdString();
}
std::string changed(const std::string& before, const std::string& after)
{
    return changed(QString::fromStdString(before), QString::fromStdString(after));
}

// What a command left: every box shown, every control of every open window,
// every row of the bank.
struct Outcome {
    QStringList shown;
    std::string screen;
    QString bank;
};

class EveryCommand : public BusyCommands, public ::testing::WithParamInterface<Door> {
protected:
    // The states a window's commands are taken from.
    struct State {
        const char* name;
        Win window;
        void (*reach)(EveryCommand&);
    };
    static const std::vector<State>& states();

    // A fresh bank and fresh windows, as at the start of a test.
    void afresh()
    {
        TearDown();
        drill = nullptr;
        graded = 0;
        SetUp();
    }
    plat::Window* windowOf(Win window) const
    {
        plat::Window* open = nullptr;
        switch (window) {
        case Win::Drill: open = plat::ifOpen<frmMain>(); break;
        case Win::Contents: open = plat::ifOpen<frmContents>(); break;
        case Win::Terms: open = plat::ifOpen<frmTerms>(); break;
        case Win::Vocab: open = plat::ifOpen<frmVocab>(); break;
        }
        return open && !open->closed() ? open : nullptr;
    }
    static bool offered(QWidget* widget) { return widget && widget->isVisible() && widget->isEnabled(); }
    bool reachable(const Door& door) const
    {
        plat::Window* window = windowOf(door.window);
        if (!window || !window->isVisible())
            return false;
        if (door.menuItem) {
            const plat::MenuItem& item = window->menuItem(QString::fromStdString(door.name));
            return item.Visible() && item.Enabled();
        }
        plat::Control* c = window->findControl(QString::fromStdString(door.name));
        return c && offered(c->widget());
    }
    // The row a choice takes: the one after the chosen row, past a list's
    // heading row when the list has one.
    static int nextRow(int chosen, int count) { return chosen + 1 < count ? chosen + 1 : (count > 1 ? 1 : 0); }
    // The command given as the user gives it (or as the program gives it,
    // for a control no state shows).
    bool byProgram_ = false;
    void fire(const Door& door)
    {
        plat::Window& window = *windowOf(door.window);
        if (door.menuItem) {
            window.menuItem(QString::fromStdString(door.name)).Push();
            return;
        }
        plat::Control& c = *window.findControl(QString::fromStdString(door.name));
        if (byProgram_) {
            // A control no state shows: the program gives its command.
            if (door.event == plat::Ev::MouseDown)
                c.mouseDown(2, 2);
            else if (door.event == plat::Ev::Action)
                c.Action();
            else
                fire(door, c);
            return;
        }
        fire(door, c);
    }
    void fire(const Door& door, plat::Control& c)
    {
        switch (door.event) {
        case plat::Ev::Action: {
            // A button is clicked; anything else acts as the platform raises it.
            QAbstractButton* button = nullptr;
            if (auto* push = dynamic_cast<plat::PushButton*>(&c))
                button = push->button();
            else if (auto* radio = dynamic_cast<plat::RadioButton*>(&c))
                button = radio->button();
            button ? button->click() : c.Action();
            break;
        }
        case plat::Ev::Change:
            if (auto* popup = dynamic_cast<plat::PopupMenu*>(&c))
                popup->setListIndex(nextRow(popup->ListIndex(), popup->ListCount()));
            else if (auto* list = dynamic_cast<plat::Listbox*>(&c))
                list->setListIndex(nextRow(list->ListIndex(), list->ListCount()));
            else if (auto* texts = dynamic_cast<plat::TextList*>(&c))
                texts->setListIndex(nextRow(texts->ListIndex(), texts->ListCount()));
            else
                c.Change();
            break;
        case plat::Ev::DoubleClick: c.DoubleClick(); break;
        case plat::Ev::MouseDown: QTest::mouseClick(c.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2)); break;
        case plat::Ev::KeyDown: c.keyDown(QStringLiteral("\r")); break;
        case plat::Ev::KeyUp: c.KeyUp(QString()); break;
        default: FAIL() << "no way to give this command";
        }
    }
    // What a click leaves for a moment later, and the next turn of the event loop.
    void settle()
    {
        if (frmMain* open = plat::ifOpen<frmMain>(); open && !open->closed())
            for (const char* later : {"Timer3", "Timer4"})
                if (open->ctl<plat::Timer>(QLatin1String(later)).Mode() != 0)
                    open->ctl<plat::Timer>(QLatin1String(later)).fire();
        testenv::processEvents();
    }
    void clearMessages()
    {
        fakes.messages->shown.clear();
        fakes.messages->notices.clear();
        fakes.messages->questions.clear();
    }
    // The bank's random order is the same for every run of a command.
    static void sameRandomOrder() { sqlite3_test_control(SQLITE_TESTCTRL_PRNG_SEED, 1729, static_cast<sqlite3*>(nullptr)); }
    Outcome outcome() { return {fakes.messages->shown, everyControl(), wholeBank()}; }
    Outcome freeRun(const Door& door)
    {
        clearMessages();
        sameRandomOrder();
        fire(door);
        settle();
        return outcome();
    }

    // Every control of every open window, hidden fields included, and the
    // menu items of the drill window and the contents window.
    static QString describe(plat::Control& c)
    {
        QString line = c.Name() + (c.Visible() ? QStringLiteral(" v") : QStringLiteral(" -"))
                     + (c.Enabled() ? QStringLiteral("e ") : QStringLiteral("- "));
        if (auto* f = dynamic_cast<plat::TextField*>(&c))
            line += f->Text();
        else if (auto* a = dynamic_cast<plat::TextArea*>(&c))
            line += a->Text();
        else if (auto* l = dynamic_cast<plat::Label*>(&c))
            line += l->Text();
        else if (auto* b = dynamic_cast<plat::PushButton*>(&c))
            line += b->Caption();
        else if (auto* r = dynamic_cast<plat::RadioButton*>(&c))
            line += QString::number(r->Value());
        else if (auto* x = dynamic_cast<plat::CheckBox*>(&c))
            line += QString::number(x->Value());
        else if (auto* p = dynamic_cast<plat::ProgressBar*>(&c))
            line += QString::number(p->Value());
        else if (auto* s = dynamic_cast<plat::Rectangle*>(&c))
            line += s->FillColor().name();
        else if (auto* popup = dynamic_cast<plat::PopupMenu*>(&c)) {
            line += QString::number(popup->ListIndex()) + QLatin1Char(':');
            for (int i = 0; i < popup->ListCount(); ++i)
                line += popup->List(i) + QLatin1Char('|');
        } else if (auto* list = dynamic_cast<plat::Listbox*>(&c)) {
            line += QString::number(list->ListIndex()) + QLatin1Char(':');
            for (int i = 0; i < list->ListCount(); ++i)
                for (int column = 0; column < list->ColumnCount(); ++column)
                    line += list->Cell(i, column) + QLatin1Char('|');
        } else if (auto* texts = dynamic_cast<plat::TextList*>(&c)) {
            line += QString::number(texts->ListIndex()) + QLatin1Char(':');
            for (int i = 0; i < texts->ListCount(); ++i)
                line += texts->List(i) + QLatin1Char('|');
        }
        return line;
    }
    static std::string everyControl()
    {
        QStringList windows;
        for (plat::Window* window : plat::openWindows()) {
            if (window->closed())
                continue;
            QStringList out{window->className() + (window->isVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden"))};
            for (const auto& c : window->controls())
                if (c->kind() != plat::Kind::Timer)
                    out << describe(*c);
            const auto items = [&](const plat::MenuSpec* specs, int count) {
                for (int i = 0; i < count; ++i) {
                    const plat::MenuItem& item = window->menuItem(QLatin1String(specs[i].name));
                    out << QLatin1String(specs[i].name) + (item.Visible() ? QStringLiteral(" v") : QStringLiteral(" -"))
                               + (item.Enabled() ? QStringLiteral("e") : QStringLiteral("-"));
                }
            };
            if (dynamic_cast<frmMain*>(window))
                items(MenuBar2().data(), static_cast<int>(MenuBar2().size()));
            else if (dynamic_cast<frmContents*>(window))
                items(contents::menuBar1Specs(), contents::menuBar1Count());
            windows << out.join(QLatin1Char('\n'));
        }
        std::sort(windows.begin(), windows.end());
        return windows.join(QStringLiteral("\n\n")).toStdString();
    }

    // Runs the command while the bank refuses: another program holds it
    // whole or in the middle of a read, or the disk is full, which refuses
    // it where a real one does: at its first change of a row.
    void refusing(Refused refusal, const Door& door)
    {
        sameRandomOrder();
        if (refusal == Refused::DiskFull) {
            testenv::BankDisk full(testenv::BankDisk::Trouble::Full);
            fire(door);
            settle();
            return;
        }
        // Held through what the command leaves for a moment later too.
        OtherProgram other(refusal == Refused::HeldWhole ? Hold::Exclusive : Hold::Reading);
        fire(door);
        settle();
    }
    static const char* causeOf(Refused refusal)
    {
        return refusal == Refused::DiskFull ? "the disk is full" : "another program holds it locked";
    }

    // From a state the command is offered in: refused three ways, then given
    // on the free bank; `free` is what it leaves on a bank never held.
    void refusedThenFree(const Door& door, const Outcome& free)
    {
        const QString bank = wholeBank();
        const std::string screen = everyControl();
        for (const Refused refusal : {Refused::HeldWhole, Refused::HeldReading, Refused::DiskFull}) {
            SCOPED_TRACE(kRefusalNames[static_cast<int>(refusal)]);
            clearMessages();
            refusing(refusal, door);
            const QStringList notices = fakes.messages->notices;
            const bool told = !notices.filter(QLatin1String("could not be")).isEmpty()
                           || !notices.filter(QLatin1String(causeOf(refusal))).isEmpty();
            if (!told) {
                // Untouched by the refusal: done as on a free bank. The
                // state has moved on, so the other refusals start elsewhere.
                const Outcome done = outcome();
                EXPECT_EQ(done.shown.join('\n').toStdString(), free.shown.join('\n').toStdString());
                EXPECT_EQ(changed(free.screen, done.screen), "") << "done otherwise than on a free bank";
                EXPECT_EQ(changed(free.bank, done.bank), "") << "stored otherwise than on a free bank";
                return;
            }
            EXPECT_EQ(notices.size(), 1) << "one refused step, one notice:\n" << notices.join('\n').toStdString();
            EXPECT_FALSE(notices.filter(QLatin1String(causeOf(refusal))).isEmpty()) << notices.join('\n').toStdString();
            for (const QString& question : fakes.messages->questions)
                EXPECT_TRUE(free.shown.contains(question)) << "asked only under the refusal: " << question.toStdString();
            EXPECT_EQ(fakes.quit->quits, 0);
            EXPECT_EQ(changed(bank, wholeBank()), "") << "nothing of the refused command is stored";
            EXPECT_EQ(changed(screen, everyControl()), "") << "every control shows what it showed, after: "
                                                           << notices.join('\n').toStdString();
            if (::testing::Test::HasFailure())
                return;
        }
        const Outcome done = freeRun(door);
        EXPECT_EQ(done.shown.join('\n').toStdString(), free.shown.join('\n').toStdString())
            << "once the bank is free, the command is done as on a bank never held";
        EXPECT_EQ(changed(free.screen, done.screen), "")
            << "once the bank is free, the command is done as on a bank never held";
        EXPECT_EQ(changed(free.bank, done.bank), "")
            << "once the bank is free, the command stores what it stores on a bank never held";
    }
};

// The drill window on the fire chapter, three questions answered.
void drilling(EveryCommand& t) { drillAnsweredThree(t); }
// The same, the chapter chosen again in the chapter popup, which shows it:
// an edit declined to be left puts the popup back on the chapter drilled.
void editing(EveryCommand& t)
{
    drilling(t);
    t.chooseChapter(QString::fromUtf8(kFire));
    t.answerThree();
    t.unlock();
}

const std::vector<EveryCommand::State>& EveryCommand::states()
{
    static const std::vector<State> all = {
        {"Drilling", Win::Drill, [](EveryCommand& t) { drilling(t); }},
        // The notes and the memory box, the Examforge panel with a
        // destination chosen, the appearance panel, and the picture of
        // position 4 (which has a video and a teaching text too).
        {"Panels", Win::Drill,
         [](EveryCommand& t) {
             t.exec("UPDATE Questions SET Picture = 'hose.jpg', Video = 'drill.mp4', Teach = 'Heat rises.' "
                    "WHERE Chapter = ? AND QNUM = '4'",
                    {kFire});
             drilling(t);
             t.push("cmdNotes");
             t.chooseDestination(QString::fromUtf8(kVentilation));
             t.menu("ChangeType");
             t.push("cmdPicture");
         }},
        {"RandomTestPanel", Win::Drill,
         [](EveryCommand& t) {
             drilling(t);
             t.menu("RandomMultiple");
             BusyCommands::click(t.list("List11"), 0);
         }},
        {"SavedSessions", Win::Drill,
         [](EveryCommand& t) {
             drilling(t);
             t.push("cmdClone");
             t.push("cmdRecall");
             BusyCommands::click(t.list("List2"), 0);
         }},
        // Another answer mode, and the search box open with a text typed.
        {"DontTellMeSearching", Win::Drill,
         [](EveryCommand& t) {
             drilling(t);
             t.menu("OptionsDontTell");
             t.push("cmdSearch");
             t.w().txtInput().setText(QStringLiteral("fire"));
         }},
        {"Editing", Win::Drill,
         [](EveryCommand& t) {
             editing(t);
             t.push("cmdNotes");
         }},
        {"NewQuestion", Win::Drill,
         [](EveryCommand& t) {
             editing(t);
             t.push("cmdNew");
             t.type("txtQuestion", QStringLiteral("What is a flashover?"));
         }},
        {"QuestionEdited", Win::Drill,
         [](EveryCommand& t) {
             editing(t);
             t.type("txtA", QStringLiteral("Conduction, mainly"));
         }},
        // The chapter's incorrectly answered questions, at the third, with
        // nothing answered since: no session marks.
        {"SubsetAtALaterQuestion", Win::Drill,
         [](EveryCommand& t) { subsetAtItsThird(t); }},
        {"WholeBank", Win::Drill,
         [](EveryCommand& t) {
             BusyCommands::contentsShown().cmdLoadAll().Push();
             t.answerThree();
         }},
        {"ChapterChosen", Win::Contents, [](EveryCommand& t) { fireChosen(t); }},
        // Back from a session on the fire chapter, which the last session
        // names: the statistics' Print counts its questions.
        {"AfterASession", Win::Contents,
         [](EveryCommand& t) {
             drilling(t);
             t.push("cmdExit");
         }},
        {"Maximised", Win::Contents,
         [](EveryCommand& t) {
             fireChosen(t);
             BusyCommands::contentsShown().menuItem(QStringLiteral("mnuMax")).Push();
         }},
        // A drill window open on the fire chapter with three answers, and the
        // contents window brought up beside it on another chapter.
        {"DrillOpenBeside", Win::Contents,
         [](EveryCommand& t) {
             drilling(t);
             BusyCommands::contentsShown().Show();
             t.pick(QString::fromUtf8(kVentilation));
         }},
        {"CopyMode", Win::Contents,
         [](EveryCommand& t) { t.chapterMode(&frmContents::cmdCopy, QStringLiteral("Roof Work")); }},
        {"NewChapter", Win::Contents,
         [](EveryCommand& t) {
             fireChosen(t);
             frmContents& c = BusyCommands::contentsShown();
             c.cmdNew().Push();
             c.txtNewChapter().setText(QStringLiteral("Pump Operations"));
         }},
        {"Library", Win::Terms,
         [](EveryCommand&) {
             BusyCommands::contentsShown().cmdTerms().Push();
             plat::instance<frmTerms>().List1().setListIndex(0);
         }},
        {"LibraryUnlocked", Win::Terms,
         [](EveryCommand&) {
             BusyCommands::contentsShown().cmdTerms().Push();
             frmTerms& terms = plat::instance<frmTerms>();
             terms.List1().setListIndex(0);
             terms.cmdUnlock().Push();
         }},
        {"VocabularyTest", Win::Vocab,
         [](EveryCommand&) {
             BusyCommands::contentsShown().cmdTerms().Push();
             plat::instance<frmTerms>().cmdCreate().Push();
             frmVocab& vocab = plat::instance<frmVocab>();
             vocab.List1().setListIndex(0);
             vocab.List1_DoubleClick();
             vocab.List1().setListIndex(0);
             vocab.List2().setListIndex(0);
         }},
    };
    return all;
}

TEST_P(EveryCommand, IsOneNoticeOrDoneAndWorksOnceTheBankIsFree)
{
    const Door& door = GetParam();
    const auto reach = [&](const State& state) {
        afresh();
        // An edit in the editor is not discarded for the command: the user
        // keeps it (and is asked whether to store it), so that what the
        // command does is what it does on the question as stored.
        fakes.messages->answer = [](const QString& question) {
            return question.contains(QLatin1String("discard")) ? plat::kNo : plat::kYes;
        };
        contentsShown();
        state.reach(*this);
        settle();
    };
    bool offeredSomewhere = false;
    bool shownSomewhere = false;
    for (const State& state : states()) {
        if (state.window != door.window)
            continue;
        SCOPED_TRACE(state.name);
        reach(state);
        if (!door.menuItem)
            if (plat::Window* window = windowOf(door.window))
                if (plat::Control* c = window->findControl(QString::fromStdString(door.name)))
                    shownSomewhere = shownSomewhere || c->Visible();
        if (!reachable(door))
            continue;
        offeredSomewhere = true;
        const Outcome free = freeRun(door);
        reach(state);
        ASSERT_TRUE(reachable(door));
        refusedThenFree(door, free);
        if (HasFailure())
            return;
    }
    if (offeredSomewhere)
        return;
    // A control that no state shows is one the program pushes for the user
    // (the drill's entry buttons, say): its command is given as the program
    // gives it, from its window's first state.
    ASSERT_FALSE(door.menuItem || shownSomewhere) << "offered in none of its window's states";
    byProgram_ = true;
    const State& first = *std::find_if(states().begin(), states().end(),
                                       [&](const State& state) { return state.window == door.window; });
    SCOPED_TRACE(std::string(first.name) + ", given by the program");
    reach(first);
    const Outcome free = freeRun(door);
    reach(first);
    refusedThenFree(door, free);
}

INSTANTIATE_TEST_SUITE_P(Commands, EveryCommand, ::testing::ValuesIn(everyCommand()),
                         [](const ::testing::TestParamInfo<Door>& info) {
                             return testenv::testName(::testing::PrintToString(info.param));
                         });

} // namespace
