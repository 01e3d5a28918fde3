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
#include "registry/frmNR.h"
#include "registry/frmSkill.h"
#include "review/frmRead.h"
#include "review/frmReview.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

#include <algorithm>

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
    void answerThree()
    {
        ASSERT_TRUE(drillOpen());
        for (int i = 0; i < 3; ++i) {
            choose(wrongLetter());
            push("cmdAnswer2");
            next(1);
            ++graded;
        }
    }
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
    // Every row of every table of the bank but the test's own filler.
    QString wholeBank()
    {
        QString out;
        for (const QString& table : cells("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'Filler' "
                                          "ORDER BY name")) {
            out += table + QLatin1Char('\n');
            auto rs = testenv::openBank()->SQLSelect(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
            for (; rs && !rs->EOF_(); rs->MoveNext()) {
                for (int c = 0; c < rs->columnCount(); ++c)
                    out += rs->cell(c) + QLatin1Char('|');
                out += QLatin1Char('\n');
            }
        }
        return out;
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
// whether it was done, read from the windows and the bank. `fullAt`: the
// table whose first write fills the disk, on the connection of the window
// that writes (`drillWrites`: the drill window's, else the contents
// window's); nullptr where the command first writes elsewhere.
struct Command {
    const char* name;
    void (*setup)(BusyCommands&);
    void (*reach)(BusyCommands&);
    void (*command)(BusyCommands&);
    bool (*done)(BusyCommands&);
    const char* fullAt = nullptr;
    bool drillWrites = false;
};

enum class Refusal { HeldWhole, HeldWriting, HeldReading, DiskFull };

struct Case {
    const Command* command;
    Refusal refusal;
};
void PrintTo(const Case& c, std::ostream* os)
{
    static const char* const names[] = {"_HeldWhole", "_HeldWriting", "_HeldReading", "_DiskFull"};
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
// A push of one of the contents window's buttons.
template <plat::PushButton& (frmContents::*Button)() const>
void contentsButton(BusyCommands&)
{
    (BusyCommands::contentsShown().*Button)().Push();
}
const auto pushCommit = contentsButton<&frmContents::cmdRename>;
const char* const kIncorrectChapter = "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter";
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
        for (Refusal held : {Refusal::HeldWhole, Refusal::HeldWriting, Refusal::HeldReading})
            out.push_back({&command, held});
        if (command.fullAt)
            out.push_back({&command, Refusal::DiskFull});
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
        switch (GetParam().refusal) {
        case Refusal::DiskFull:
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
        if (GetParam().refusal == Refusal::DiskFull)
            testenv::diskFree(writer());
    }
    const char* cause() const
    {
        return GetParam().refusal == Refusal::DiskFull ? "the disk is full" : "another program holds it locked";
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

} // namespace
