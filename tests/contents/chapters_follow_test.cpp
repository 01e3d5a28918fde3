// After every chapter command the contents window shows what the bank
// holds: its chapter list, every field that names a chapter, the statistics
// and the high score, read back through a second connection.
#include "chapters_support.h"

#include <functional>

namespace {

using chapterstest::ChaptersTest;
using chapterstest::rows;

// The reply the fake message box hands back for each question a command asks; the cases below
// queue one per question they expect, in the order asked.
constexpr int Yes = 6;

// A chapter command as the user gives it, from the window with Ventilation
// chosen; `key` is the chapter the window names afterwards.
struct Command {
    const char* name;
    // Runs the command on a window that has Ventilation chosen, and fills the deque it is given
    // with the message box's answers before the push that asks for them.
    std::function<void(frmContents&, std::deque<int>&)> give;
    // An empty key means the window should name no chapter; "All" means it names the whole bank,
    // which changes what the test below expects.
    const char* key;
};
// Lets gtest print the parameter by its name, which also makes failure output readable.
void PrintTo(const Command& c, std::ostream* os) { *os << c.name; }

// Enters a mode by the button's name, types the destination and commits. The answers are queued
// first so that each question the commit asks finds its reply waiting.
void commit(frmContents& w, const char* modeButton, const char* destination, std::deque<int>& answers,
            std::initializer_list<int> given)
{
    answers = given;
    w.push(QLatin1String(modeButton));
    w.txtRename().setText(QString::fromUtf8(destination));
    w.cmdRename().Push();
}

// A mouse-down on Reset, after which the cases that use it expect the window to name "All".
void findAll(frmContents& w) { w.Reset().mouseDown(2, 2); }

class Follow : public ChaptersTest, public ::testing::WithParamInterface<Command> {
protected:
    // Matches without regard to case, so a key shown in a different case than it is stored still
    // finds its questions.
    int questionsNamed(const QString& key)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) = UPPER(?)"), {key});
    }
    QStringList listed()
    {
        QStringList names;
        // Reads in rowid order; the window's list must match this item for item, and a missing
        // result set gives an empty list.
        auto rs = testenv::openBank()->SQLSelect(QStringLiteral("SELECT Chapter FROM Chapters ORDER BY rowid"));
        for (; rs && !rs->EOF_(); rs->MoveNext())
            names << rs->cell(0);
        return names;
    }
};

TEST_P(Follow, TheWindowShowsWhatTheBankHolds)
{
    // Gives the two chapters known scores, so the score check has a value to find: with key
    // Ventilation, MAX(Line) is '64' and txtLastScore must read 64.
    exec("UPDATE Chapters SET Line = '64' WHERE Chapter = 'Ventilation'");
    exec("UPDATE Chapters SET Line = '81' WHERE Chapter = 'Incident Command'");
    frmContents& w = open();
    choose(w, "Ventilation");
    GetParam().give(w, fakes.messages->answers);

    const QString key = QString::fromUtf8(GetParam().key);
    // "All" has no Chapters row of its own; the statistics cover the whole bank and no score is
    // shown.
    const bool wholeBank = key == QLatin1String("All");
    EXPECT_EQ(w.txtK().Text(), key);
    EXPECT_EQ(w.txtChapter().Text(), key);
    EXPECT_EQ(rows(w.List1()), listed());
    // Each field that names something must name exactly one Chapters row. txtK and txtChapter are
    // skipped for the whole bank, because "All" names no row, but txtNewChapter is checked even
    // then.
    for (plat::TextField* field : {&w.txtChapter(), &w.txtNewChapter(), &w.txtK()}) {
        const QString named = field->Text();
        if (named.isEmpty() || (field != &w.txtNewChapter() && wholeBank))
            continue;
        EXPECT_EQ(count("SELECT COUNT(*) FROM Chapters WHERE UPPER(Chapter) = UPPER(?)", {named}), 1)
            << field->Name().toStdString() << " names " << named.toStdString();
    }
    const int questions = wholeBank ? bankSize() : questionsNamed(key);
    // Builds the expected opening of the statistics: a key with one question gives "Roof Work has
    // 1 question.", and any other count takes the plural.
    const QString figures = key + " has " + QString::number(questions) + (questions == 1 ? " question." : " questions.");
    // Uses startsWith because staCount goes on past this sentence.
    EXPECT_TRUE(w.staCount().Text().startsWith(figures)) << w.staCount().Text().toStdString();
    EXPECT_EQ(w.txtLastScore().Text(),
              wholeBank ? QString()
                        : value("SELECT IFNULL(MAX(Line), '') FROM Chapters WHERE UPPER(Chapter) = UPPER(?)", {key}));
    // Load Chapter is checked only when the key names a single chapter.
    if (!key.isEmpty() && !wholeBank) {
        EXPECT_TRUE(w.cmdLoadChapter().Enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Follow,
    ::testing::Values(
        Command{"Save",
                [](frmContents& w, std::deque<int>&) {
                    // Saving a new chapter leaves Ventilation as the chosen chapter and key.
                    w.cmdNew().Push();
                    w.txtNewChapter().setText(QStringLiteral("Roof Work"));
                    w.cmdSave().Push();
                },
                "Ventilation"},
        Command{"Delete",
                [](frmContents& w, std::deque<int>& answers) {
                    // One Yes for the delete confirmation; the key is empty afterwards, because
                    // the deleted chapter must be named nowhere.
                    answers = {Yes};
                    w.cmdDelete().Push();
                },
                ""},
        Command{"DeleteAfterFindAll",
                [](frmContents& w, std::deque<int>& answers) {
                    findAll(w);
                    answers = {Yes};
                    w.cmdDelete().Push();
                },
                "All"},
        Command{"Rename",
                [](frmContents& w, std::deque<int>& answers) {
                    // A rename moves the key to the new name.
                    commit(w, "cmdInput", "Roof Ventilation", answers, {Yes});
                },
                "Roof Ventilation"},
        Command{"Merge",
                [](frmContents& w, std::deque<int>& answers) {
                    // A merge into an existing chapter is confirmed once, and Ventilation's
                    // Chapters row must still be found under the key.
                    commit(w, "cmdMerge", "Incident Command", answers, {Yes});
                },
                "Ventilation"},
        Command{"MergeIntoANewChapter",
                [](frmContents& w, std::deque<int>& answers) {
                    // A destination that does not exist yet costs one more Yes than a merge into
                    // an existing chapter.
                    commit(w, "cmdMerge", "Roof Work", answers, {Yes, Yes});
                },
                "Ventilation"},
        Command{"Copy",
                [](frmContents& w, std::deque<int>& answers) {
                    commit(w, "cmdCopy", "Incident Command", answers, {Yes});
                },
                "Ventilation"},
        Command{"CopyIntoANewChapter",
                [](frmContents& w, std::deque<int>& answers) {
                    // Copying into a new chapter is answered three times.
                    commit(w, "cmdCopy", "Roof Work", answers, {Yes, Yes, Yes});
                },
                "Ventilation"},
        Command{"CopyAfterFindAll",
                [](frmContents& w, std::deque<int>& answers) {
                    findAll(w);
                    commit(w, "cmdCopy", "Incident Command", answers, {Yes});
                },
                "All"},
        // The user agrees to make the chapter the drill window's copy names.
        Command{"AddFromTheDrillIntoANewChapter",
                [](frmContents& w, std::deque<int>& answers) {
                    // Queued before the add so the question about making Roof Work is answered.
                    answers = {Yes};
                    chapterstest::examforgeAdd(w, QStringLiteral("Roof Work"));
                },
                "Ventilation"}),
    testenv::CaseName());

// The deleted chapter is offered nowhere: Load Chapter names no chapter
// rather than asking to fill the one that is gone.
TEST_F(ChaptersTest, AfterADeleteLoadChapterOffersNoDeletedChapter)
{
    frmContents& w = open();
    choose(w, "Ventilation");
    fakes.messages->answers = {Yes};
    w.cmdDelete().Push();
    // Clears the delete's question, so said() holds only what Load Chapter shows.
    fakes.messages->shown.clear();
    // A Yes is waiting in case Load Chapter asks to fill the deleted chapter; the expected message
    // shows that it asks nothing of the kind.
    fakes.messages->answers = {Yes};
    w.cmdLoadChapter().Push();
    EXPECT_EQ(said(), QStringList{"There is no chapter selected. Please create or select a chapter first."});
    // No drill window may open for a chapter that is gone.
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr);
}

} // namespace
