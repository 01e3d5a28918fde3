// "Commit" of the chapter-management group: renaming, merging and copying
// the chosen chapter, and making a missing destination on request.
#include "chapters_support.h"
#include "data/DrillQueries.h"
#include "drill/frmMain.h"
#include "platform/Text.h"

namespace {

using chapterstest::ChaptersTest;
using chapterstest::CR;
using chapterstest::rows;

// Answers queued for the program's questions. The flows here take 6 as consent and 7 as refusal.
constexpr int Yes = 6;
constexpr int No = 7;

// The Commit button and rename box are shown or hidden as the mode changes; this reads that state.
bool shown(plat::Control& c) { return c.widget()->isVisible(); }

// Chooses the mode, types the destination and pushes Commit, answering the
// questions in turn.
void commitAs(frmContents& w, const char* modeButton, const QString& destination, std::deque<int> answers)
{
    // Pushing the mode button (cmdInput for Rename, cmdMerge, cmdCopy) comes first, because the
    // flows act on whatever is typed once a mode is set.
    w.push(QLatin1String(modeButton));
    w.txtRename().setText(destination);
    // Queues the answers on the installed fake before Commit, so each question the flow asks takes
    // the next answer in order. The cast reaches the fake from a free function, which the Naming
    // lambdas below also use.
    static_cast<plat::testing::FakeMessages&>(*plat::services().messages).answers = std::move(answers);
    w.cmdRename().Push();
}

class Commit : public ChaptersTest {
protected:
    void commit(frmContents& w, const char* modeButton, const QString& destination, std::deque<int> answers = {})
    {
        commitAs(w, modeButton, destination, std::move(answers));
    }
    // After a finished or refused commit, the group returns to rest: no mode label, Commit button
    // and box hidden, box emptied, and Rename enabled again.
    void expectRestored(frmContents& w)
    {
        EXPECT_EQ(w.lblSelect().Text(), "");
        EXPECT_FALSE(shown(w.cmdRename()));
        EXPECT_FALSE(shown(w.txtRename()));
        EXPECT_EQ(w.txtRename().Text(), "");
        EXPECT_TRUE(w.cmdInput().Enabled());
    }
    // What a chapter's questions hold apart from their chapter, in ID order.
    QString questionsPrint(const QString& where, const data::Params& params = {})
    {
        // Fingerprints every question field but the chapter: fields joined by '|', questions by
        // '~', in ID order. IFNULL keeps a NULL marker from turning the whole concatenation NULL,
        // as || with NULL does in SQLite; X and Elephant share one slot.
        return value("SELECT group_concat(ID || '|' || Question || '|' || QNUM || '|' || Call || '|' || "
                     "IFNULL(X, '') || IFNULL(Elephant, '') || '|' || IFNULL(Remember, ''), '~') FROM "
                     "(SELECT * FROM Questions WHERE " + where + " ORDER BY ID)",
                     params);
    }
};

TEST_F(Commit, RenameMovesTheChosenChapterUnderTheTrimmedName)
{
    // Line and the markers are set first so that the rename is shown to carry them unchanged.
    exec("UPDATE Chapters SET Line = '72' WHERE Chapter = 'Officer''s Duties'");
    exec("UPDATE Questions SET X = 'X', Elephant = 'X', Remember = 'X' WHERE ID = (SELECT MIN(ID) FROM Questions "
         "WHERE Chapter = 'Officer''s Duties')");
    // The chapter's ID is kept so that the same row can be found again under its new name.
    const QString id = value("SELECT ID FROM Chapters WHERE Chapter = 'Officer''s Duties'");
    const QString before = questionsPrint("Chapter = 'Officer''s Duties'");
    frmContents& w = open();
    choose(w, "Officer's Duties");
    // The renamed name must appear at the same list row the old name held.
    const int position = w.List1().ListIndex();

    // The typed name has blanks on both sides; the question and the stored name both use the
    // trimmed text.
    commit(w, "cmdInput", "  Company Officer's Duties ", {Yes});

    EXPECT_EQ(said(), QStringList{"Do you really want to rename chapter Officer's Duties to Company Officer's Duties? "});
    EXPECT_EQ(questionsOf("Officer's Duties"), 0);
    EXPECT_EQ(questionsPrint("Chapter = 'Company Officer''s Duties'"), before) << "only the chapter changed";
    EXPECT_EQ(value("SELECT Chapter FROM Chapters WHERE ID = ?", {id}), "Company Officer's Duties");
    EXPECT_EQ(value("SELECT Line FROM Chapters WHERE ID = ?", {id}), "72");
    EXPECT_EQ(w.List1().List(position), "Company Officer's Duties");
    EXPECT_FALSE(rows(w.List1()).contains("Officer's Duties"));
    // After a rename no row stays chosen.
    EXPECT_EQ(w.List1().ListIndex(), -1);
    expectRestored(w);
}

// Every field that named the renamed chapter names it anew, the statistics
// with them, and Load Chapter drills the renamed chapter.
TEST_F(Commit, AfterARenameTheWindowNamesAndLoadsTheNewName)
{
    exec("UPDATE Chapters SET Line = '64' WHERE Chapter = 'Ventilation'");
    frmContents& w = open();
    choose(w, "Ventilation");
    commit(w, "cmdInput", "Roof Ventilation", {Yes});

    // All three fields that showed the old name now show the new one.
    for (plat::TextField* field : {&w.txtChapter(), &w.txtNewChapter(), &w.txtK()})
        EXPECT_EQ(field->Text(), "Roof Ventilation") << field->Name().toStdString();
    EXPECT_TRUE(w.staCount().Text().startsWith("Roof Ventilation has 20 questions.")) << w.staCount().Text().toStdString();
    // The Line value set above appears as the last score of the renamed chapter.
    EXPECT_EQ(w.txtLastScore().Text(), "64");

    w.cmdLoadChapter().Push();
    frmMain* drill = plat::ifOpen<frmMain>();
    ASSERT_NE(drill, nullptr);
    EXPECT_EQ(drill->txtK().Text(), "Roof Ventilation");
    EXPECT_EQ(drill->txtCount().Text(), "20");
    EXPECT_EQ(fakes.messages->questions,
              QStringList{"Do you really want to rename chapter Ventilation to Roof Ventilation? "});
}

// Each name matches an existing chapter only when letter case or outer blanks are ignored.
class RenameOnto : public Commit, public ::testing::WithParamInterface<const char*> {};

TEST_P(RenameOnto, AnExistingChapterIsRefused)
{
    frmContents& w = open();
    choose(w, "Ventilation");
    const int bank = questionsOf("Ventilation");
    commit(w, "cmdInput", QString::fromUtf8(GetParam()), {Yes});
    // The existing chapter is looked up without regard to case, using the trimmed typed name, so
    // the notice quotes the stored spelling (after two spaces, as the program writes it).
    const QString existing = value("SELECT Chapter FROM Chapters WHERE UPPER(Chapter) = UPPER(?)",
                                   {QString::fromUtf8(GetParam()).trimmed()});
    // The queued Yes is never taken: the refusal is a notice, not a question.
    EXPECT_EQ(fakes.messages->notices,
              QStringList{"You have a chapter named  " + existing
                          + " If you would like to merge these chapters, please click on the Merge Button."});
    EXPECT_EQ(questionsOf("Ventilation"), bank);
    EXPECT_EQ(chapterRows("Ventilation"), 1);
    expectRestored(w);
}

INSTANTIATE_TEST_SUITE_P(Names, RenameOnto, ::testing::Values("VENTILATION", " hazardous materials", "officer's duties"),
                         testenv::CaseName());

TEST_F(Commit, RenameAnsweredNoWritesNothing)
{
    frmContents& w = open();
    choose(w, "Ventilation");
    // Answering No to the rename question changes nothing in the bank and still restores the
    // group.
    commit(w, "cmdInput", "Roof Work", {No});
    EXPECT_EQ(chapterRows("Ventilation"), 1);
    EXPECT_EQ(questionsOf("Roof Work"), 0);
    expectRestored(w);
}

// A missing source or destination stops the flow with a notice; the mode
// stays so that the user can put it right.
struct Missing {
    // Case name, mode button, chosen chapter, typed destination, and every message expected in
    // order.
    const char* name;
    const char* modeButton;
    const char* chosen;      // "" none
    const char* typed;
    QStringList said;
};
void PrintTo(const Missing& c, std::ostream* os) { *os << c.name; }

class CommitMissing : public Commit, public ::testing::WithParamInterface<Missing> {};

TEST_P(CommitMissing, ShowsItsNoticeAndKeepsTheMode)
{
    const Missing c = GetParam();
    const int bank = bankSize();
    const int chapters = count("SELECT COUNT(*) FROM Chapters");
    frmContents& w = open();
    if (*c.chosen)
        choose(w, QString::fromUtf8(c.chosen));
    // Three Yes answers are queued so that no question the flow asks can stop it. Only the
    // messages and the unchanged bank are checked.
    commit(w, c.modeButton, QString::fromUtf8(c.typed), {Yes, Yes, Yes});

    // Copy asks its confirmation before checking source and destination. Its cases therefore list
    // that question first, with the missing name left empty in the text.
    EXPECT_EQ(said(), c.said);
    EXPECT_EQ(bankSize(), bank);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Chapters"), chapters);
    // The mode label stays set, unlike after a completed flow.
    EXPECT_NE(w.lblSelect().Text(), "");
    EXPECT_TRUE(shown(w.cmdRename()));
    if (*c.chosen) {
        // Focus goes to the rename box only when a chapter was chosen, so the user can retype the
        // destination.
        EXPECT_EQ(w.focusWidget(), w.txtRename().widget());
    }
}

// Destinations made only of blanks count as missing, since they are trimmed before the check.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommitMissing,
    ::testing::Values(
        Missing{"RenameNoSource", "cmdInput", "", "Roof Work", {"Please select a chapter on the list to rename."}},
        Missing{"RenameNoDestination", "cmdInput", "Ventilation", "  ", {"Please type your new chapter name in the box."}},
        Missing{"MergeNoSource", "cmdMerge", "", "Roof Work",
                {"Please select a chapter from the list to move questions from"}},
        Missing{"MergeNoDestination", "cmdMerge", "Ventilation", "", {"Please type in your detination chapter."}},
        Missing{"CopyNoSource", "cmdCopy", "", "Roof Work",
                {"Are you sure you want to copy the questions from  to Roof Work?",
                 "Please select a chapter on the list to copy."}},
        Missing{"CopyNoDestination", "cmdCopy", "Ventilation", " ",
                {"Are you sure you want to copy the questions from Ventilation to ?",
                 "Please type in your detination chapter."}}),
    testenv::CaseName());

// "Find All" names the whole bank and Save leaves another name in the
// source field; the flows still act on the chapter chosen in the list.
class ChosenSource : public Commit {
protected:
    // Chooses Incident Command in the list. Reset's mouse-down then sets the source field to
    // "All", and saving a new chapter leaves "Pump Theory" in the new-chapter box, as the two
    // checks confirm.
    frmContents& chooseThenLookElsewhere()
    {
        frmContents& w = open();
        choose(w, "Incident Command");
        w.Reset().mouseDown(2, 2);
        w.cmdNew().Push();
        w.txtNewChapter().setText("Pump Theory");
        w.cmdSave().Push();
        EXPECT_EQ(w.txtK().Text(), "All");
        EXPECT_EQ(w.txtNewChapter().Text(), "Pump Theory");
        return w;
    }
};

TEST_F(ChosenSource, MergeMovesOnlyTheChosenChapter)
{
    const int bank = bankSize();
    const int chosen = questionsOf("Incident Command");
    const int into = questionsOf("Ventilation");
    frmContents& w = chooseThenLookElsewhere();
    commit(w, "cmdMerge", "Ventilation", {Yes});
    EXPECT_EQ(said(), QStringList{"Do you really want to merge chapter Incident Command with Ventilation? "});
    EXPECT_EQ(questionsOf("Ventilation"), into + chosen);
    EXPECT_EQ(questionsOf("Incident Command"), 0);
    EXPECT_EQ(bankSize(), bank);
    // Merge empties the source but leaves its chapter row and list entry.
    EXPECT_EQ(chapterRows("Incident Command"), 1) << "the source stays listed, empty";
    EXPECT_TRUE(rows(w.List1()).contains("Incident Command"));
    expectRestored(w);
}

TEST_F(ChosenSource, CopyCopiesOnlyTheChosenChapter)
{
    const int bank = bankSize();
    const int chosen = questionsOf("Incident Command");
    frmContents& w = chooseThenLookElsewhere();
    commit(w, "cmdCopy", "Ventilation", {Yes});
    // Exactly the chosen chapter's questions are added; the source keeps its own.
    EXPECT_EQ(bankSize(), bank + chosen);
    EXPECT_EQ(questionsOf("Incident Command"), chosen);
}

TEST_F(ChosenSource, RenameRenamesOnlyTheChosenChapter)
{
    const int chosen = questionsOf("Incident Command");
    frmContents& w = chooseThenLookElsewhere();
    commit(w, "cmdInput", "Command and Control", {Yes});
    EXPECT_EQ(questionsOf("Command and Control"), chosen);
    // The chapter saved on the way is untouched by the rename.
    EXPECT_EQ(chapterRows("Pump Theory"), 1);
    EXPECT_EQ(chapterRows("Incident Command"), 0);
}

TEST_F(Commit, MergeCreatesAMissingDestinationOnce)
{
    const int chosen = questionsOf("Officer's Duties");
    frmContents& w = open();
    choose(w, "Officer's Duties");
    // The destination is padded with blanks. The first Yes creates the chapter, the second
    // consents to the merge.
    commit(w, "cmdMerge", " Company Officer's Duties  ", {Yes, Yes});

    // The order is: the creation question, the merge question, then one report covering both the
    // creation and the merge.
    EXPECT_EQ(said(), (QStringList{
                          "You have no chapter named Company Officer's Duties." + QString(CR)
                              + "Would you like me to create it for you?",
                          "Do you really want to merge chapter Officer's Duties with Company Officer's Duties? ",
                          " Chapter Company Officer's Duties has been created." + QString(CR)
                              + "All Officer's Duties questions have been merged with Company Officer's Duties "
                                "questions.",
                      }));
    EXPECT_EQ(chapterRows("Company Officer's Duties"), 1);
    EXPECT_EQ(questionsOf("Company Officer's Duties"), chosen);
    // The new chapter is appended at the end of the list.
    EXPECT_EQ(rows(w.List1()).last(), "Company Officer's Duties");
    // The list choice stays on the source even though the list gained a row.
    EXPECT_EQ(w.List1().Text(), "Officer's Duties") << "the chosen chapter stays chosen";
    EXPECT_EQ(w.txtNewChapter().Text(), "Officer's Duties");
    expectRestored(w);
}

TEST_F(Commit, MergeDeclinedAfterCreationReportsOnlyTheNewChapter)
{
    frmContents& w = open();
    choose(w, "Ventilation");
    const int kept = questionsOf("Ventilation");
    // Yes creates the destination and No refuses the merge, so only the creation is reported and
    // the source keeps its questions.
    commit(w, "cmdMerge", "Roof Work", {Yes, No});
    EXPECT_EQ(said().last(), " Chapter Roof Work has been created.");
    EXPECT_EQ(chapterRows("Roof Work"), 1);
    EXPECT_EQ(questionsOf("Ventilation"), kept);
}

// Declining to make the destination merges nothing: no question goes into a
// name that no chapter list shows. The mode stays, as for Copy.
TEST_F(Commit, MergeDeclinedCreationMovesNothing)
{
    frmContents& w = open();
    choose(w, "Ventilation");
    const int kept = questionsOf("Ventilation");
    // With No to creation the flow stops at once; the queued Yes is never taken, so only one
    // message is shown.
    commit(w, "cmdMerge", "Roof Work", {No, Yes});
    EXPECT_EQ(said().size(), 1);
    EXPECT_EQ(chapterRows("Roof Work"), 0);
    EXPECT_EQ(questionsOf("Roof Work"), 0);
    EXPECT_EQ(questionsOf("Ventilation"), kept);
    // The mode stays Merge so that the user can type another destination.
    EXPECT_EQ(w.lblSelect().Text(), "Merge");
}

TEST_F(Commit, CopyKeepsChapterNumbersNotesAndMarkersButNoMemories)
{
    // Every marker, media and note column of the source is filled, so the checks below can tell
    // which columns a copy carries.
    exec("UPDATE Questions SET X = 'X', E = 'X', Elephant = 'X', Snoop = 'B', Remember = 'X', Picture = 'p.jpg', "
         "Video = 'v.mov', Memo = 'note', Teach = 'teach' WHERE Chapter = 'Ventilation'");
    const int source = questionsOf("Ventilation");
    const int before = questionsOf("Incident Command");
    const QString lastId = value("SELECT MAX(ID) FROM Questions");
    frmContents& w = open();
    choose(w, "Ventilation");
    commit(w, "cmdCopy", "Incident Command", {Yes});

    EXPECT_EQ(said(), (QStringList{"Are you sure you want to copy the questions from Ventilation to Incident Command?",
                                   "Mission Accomplished" + QString(CR)
                                       + "All questions have been copied from Ventilation to Incident Command."}));
    EXPECT_EQ(questionsOf("Incident Command"), before + source);
    EXPECT_EQ(questionsOf("Ventilation"), source);
    // Each copy is joined to its source on the content columns. The join count is expected to
    // equal the source size, showing that those columns were carried.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Questions c JOIN Questions s ON s.Chapter = 'Ventilation' AND "
                    "c.Chapter = 'Incident Command' AND c.Question = s.Question AND c.Answer = s.Answer AND "
                    "c.QNUM = s.QNUM AND c.A = s.A AND c.D = s.D AND c.Memo = s.Memo AND "
                    "c.Remember = s.Remember AND c.Teach = s.Teach AND c.FF = s.FF"),
              source);
    // New rows are those with an ID above the highest ID before the copy.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Questions WHERE ID > ? AND Chapter = 'Incident Command'", {lastId}), source);
    // COALESCE is NULL only when every listed column is NULL. A count of zero means no copy
    // carries any marker or media column.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Questions WHERE ID > ? AND COALESCE(X, E, Elephant, Snoop, Picture, Video, "
                    "picbox) IS NOT NULL",
                    {lastId}),
              0);
    expectRestored(w);
}

TEST_F(Commit, CopyIntoItselfDoublesEachQuestionOnce)
{
    // The destination is typed in another letter case, yet it names the same chapter.
    const int source = questionsOf("Water Supply & Hydraulics");
    frmContents& w = open();
    choose(w, "Water Supply & Hydraulics");
    commit(w, "cmdCopy", "water supply & hydraulics", {Yes});
    // Counted without regard to case, the chapter holds each question twice, not more.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) = 'WATER SUPPLY & HYDRAULICS'"), 2 * source);
}

TEST_F(Commit, CopyAnsweredNoStaysInCopyMode)
{
    const int bank = bankSize();
    frmContents& w = open();
    choose(w, "Ventilation");
    // Refusing a copy leaves the bank unchanged and keeps Copy mode, whereas a refused rename
    // restores the group.
    commit(w, "cmdCopy", "Incident Command", {No});
    EXPECT_EQ(bankSize(), bank);
    EXPECT_EQ(w.lblSelect().Text(), "Copy");
    EXPECT_TRUE(shown(w.cmdRename()));
}

// A chapter saved with no questions yields a notice and no copies, and the group is restored.
TEST_F(Commit, CopyOfAChapterWithoutQuestionsClaimsNoCopies)
{
    frmContents& w = open();
    w.cmdNew().Push();
    w.txtNewChapter().setText("Pump Theory");
    w.cmdSave().Push();
    choose(w, "Pump Theory");
    const int bank = bankSize();
    commit(w, "cmdCopy", "Ventilation", {Yes});
    EXPECT_EQ(fakes.messages->notices, QStringList{"There are no questions in Pump Theory to copy."});
    EXPECT_EQ(bankSize(), bank);
    expectRestored(w);
}

// The destination names include non-ASCII letters, outer blanks, and text shaped like SQL. Each
// must be stored as the trimmed text, and nothing may run as SQL.
class CopyCreating : public Commit, public ::testing::WithParamInterface<testenv::NamedText> {};

TEST_P(CopyCreating, MakesTheDestinationAndCopiesIntoIt)
{
    const QString typed = QString::fromUtf8(GetParam().text);
    const QString name = typed.trimmed();
    const int source = questionsOf("Ventilation");
    const int chapters = count("SELECT COUNT(*) FROM Chapters");
    frmContents& w = open();
    choose(w, "Ventilation");
    // Three Yes answers: the copy confirmation, the creation, and the copy confirmation asked
    // again once the chapter exists.
    commit(w, "cmdCopy", typed, {Yes, Yes, Yes});

    const QString copyQuestion = "Are you sure you want to copy the questions from Ventilation to " + name + "?";
    // The copy is asked, the destination is found missing and creation is offered, the copy is
    // asked again and reported, then the creation is reported last.
    EXPECT_EQ(said(), (QStringList{
                          copyQuestion,
                          "You have no chapter named " + name + "." + CR + "Would you like me to create it for you?",
                          copyQuestion,
                          "Mission Accomplished" + QString(CR) + "All questions have been copied from Ventilation to "
                              + name + ".",
                          " Chapter " + name + " has been created." + CR + "All Ventilation questions have been copied to "
                              + name,
                      }));
    EXPECT_EQ(chapterRows(name), 1);
    // Exactly one chapter row is added, whatever the typed text holds.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Chapters"), chapters + 1);
    EXPECT_EQ(questionsOf(name), source);
    EXPECT_EQ(questionsOf("Ventilation"), source);
    expectRestored(w);
}

INSTANTIATE_TEST_SUITE_P(Names, CopyCreating,
                         ::testing::Values(testenv::NamedText{"Umlauts", "Löschzug Überblick"},
                                           testenv::NamedText{"OuterBlanks", "  Roof Work  "},
                                           testenv::NamedText{"QuotedCondition", "x' OR '1'='1"},
                                           testenv::NamedText{"InjectedStatement", "Hose'); DROP TABLE Questions; --"}),
                         testenv::CaseName());

TEST_F(Commit, CopyDeclinedAfterCreationReportsOnlyTheNewChapter)
{
    const int bank = bankSize();
    frmContents& w = open();
    choose(w, "Ventilation");
    // The third answer refuses the nested copy. The four messages are the copy question, the
    // creation question, the second copy question, and the creation report.
    commit(w, "cmdCopy", "Roof Work", {Yes, Yes, No});
    EXPECT_EQ(said().size(), 4);
    EXPECT_EQ(said().last(), " Chapter Roof Work has been created.");
    EXPECT_EQ(chapterRows("Roof Work"), 1);
    EXPECT_EQ(bankSize(), bank);
    // The nested copy stops at its question and leaves Copy mode set.
    EXPECT_EQ(w.lblSelect().Text(), "Copy") << "the nested copy stopped at its question";
}

// "All", in any letter case, is the whole bank's key: no way of naming a
// chapter gives a chapter that name, and nothing is written.
struct Naming {
    const char* name;
    // Performs one way of giving a chapter the typed name.
    std::function<void(frmContents&, const QString&)> name_;
};
void PrintTo(const Naming& n, std::ostream* os) { *os << n.name; }

class ReservedName : public Commit, public ::testing::WithParamInterface<Naming> {};

TEST_P(ReservedName, IsRefusedWithANoticeAndNothingWritten)
{
    // Fingerprints every chapter name in Chapters, plus each question's chapter with its Call, to
    // show afterward that no chapter or question was renamed or added.
    const QString bank = value("SELECT group_concat(Chapter, '|') FROM (SELECT Chapter FROM Chapters UNION ALL "
                               "SELECT Chapter || ':' || Call FROM Questions)");
    frmContents& w = open();
    const QStringList listed = rows(w.List1());
    choose(w, "Ventilation");
    // Three spellings of the reserved name. The notice quotes each one trimmed.
    for (const char* typed : {"All", "all", " ALL "}) {
        SCOPED_TRACE(typed);
        fakes.messages->shown.clear();
        fakes.messages->notices.clear();
        GetParam().name_(w, QString::fromLatin1(typed));
        EXPECT_EQ(fakes.messages->notices,
                  QStringList{QStringLiteral("A chapter cannot be named ") + QString::fromLatin1(typed).trimmed()
                              + QStringLiteral(": that name stands for all chapters together.  Please choose "
                                               "another name.")});
        // Cancel between tries leaves the mode, so each try starts from rest.
        w.cmdCancel().Push();
    }
    EXPECT_EQ(value("SELECT group_concat(Chapter, '|') FROM (SELECT Chapter FROM Chapters UNION ALL "
                    "SELECT Chapter || ':' || Call FROM Questions)"),
              bank);
    EXPECT_EQ(rows(w.List1()), listed);
}

// The reserved name is refused along all four ways of naming a chapter.
INSTANTIATE_TEST_SUITE_P(
    Ways, ReservedName,
    ::testing::Values(Naming{"AddNewChapter",
                             [](frmContents& w, const QString& name) {
                                 w.cmdNew().Push();
                                 w.txtNewChapter().setText(name);
                                 w.cmdSave().Push();
                             }},
                      Naming{"Rename", [](frmContents& w, const QString& name) { commitAs(w, "cmdInput", name, {Yes}); }},
                      Naming{"Merge", [](frmContents& w, const QString& name) { commitAs(w, "cmdMerge", name, {Yes, Yes}); }},
                      Naming{"Copy", [](frmContents& w, const QString& name) { commitAs(w, "cmdCopy", name, {Yes, Yes}); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A bank made before the name was refused may hold a chapter called "All".
// Choosing it says what it chooses; renamed, it is drilled on its own.
TEST_F(Commit, AChapterAlreadyNamedAllIsDrilledOnceRenamed)
{
    // A chapter named All with three questions, as an older bank may hold.
    addChapter("All", 3);
    frmContents& w = open();
    choose(w, "All");
    // Choosing it shows exactly one message, and Load Chapter stays disabled until it is renamed.
    ASSERT_EQ(said().size(), 1);
    EXPECT_TRUE(said().first().startsWith("The chapter All bears the name that stands for all chapters together"));
    EXPECT_FALSE(w.cmdLoadChapter().Enabled());

    commit(w, "cmdInput", "All Hazards", {Yes});
    EXPECT_EQ(questionsOf("All Hazards"), 3);
    EXPECT_EQ(chapterRows("All Hazards"), 1);
    EXPECT_EQ(chapterRows("All"), 0);
    // Under its new name it reports its three questions and loads on its own.
    choose(w, "All Hazards");
    EXPECT_TRUE(w.staCount().Text().startsWith("All Hazards has 3 questions.")) << w.staCount().Text().toStdString();
    EXPECT_TRUE(w.cmdLoadChapter().Enabled());
    w.cmdLoadChapter().Push();
    EXPECT_EQ(frmMainWindow().txtCount().Text(), "3");
}

// The copies are numbered on from the highest Call whatever its size: past
// 2,147,483,647 included. When not enough numbers are left after the
// highest, the user is told the highest and nothing is copied.
TEST_F(Commit, CopiesAreNumberedPastTheHighestCallWhateverItsSize)
{
    struct Case {
        const char* highest;
        const char* firstCopy;   // nullptr: not enough numbers left
        const char* saying;
    };
    // This advice is appended to each refusal message.
    const char* const renumber = "  Renumber the questions (Edit > Renumber Database or Renumber Question Numbers), "
                                 "then try again.";
    // The highest Calls are: above the 32-bit range, near the 64-bit maximum with room left, 10
    // below the maximum, and the maximum itself. For the third, 9223372036854775807 −
    // 9223372036854775797 leaves 10 numbers, fewer than the 20 copies needed.
    const Case cases[] = {
        {"3000000000", "3000000001", nullptr},
        {"9223372036854775000", "9223372036854775001", nullptr},
        {"9223372036854775797", nullptr,
         "Not enough numbers are left for 20 new questions: the highest question number in the bank is "
         "9223372036854775797, and only 10 follow it up to 9223372036854775807, the largest the bank holds."},
        {"9223372036854775807", nullptr,
         "No number is left for 20 new questions: the highest question number in the bank is already "
         "9223372036854775807, the largest the bank holds."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highest);
        // Each case closes all windows and installs a fresh sample bank and fresh fakes, so no
        // earlier case's copies or messages carry over.
        plat::closeAllWindows();
        testenv::processEvents();
        testenv::installSampleBank();
        fakes = plat::testing::installFakes();
        // Raises the first question's Call to the case's highest value.
        exec("UPDATE Questions SET Call = ? WHERE ID = (SELECT MIN(ID) FROM Questions)", {QString::fromLatin1(c.highest)});
        const int bank = bankSize();
        const int copies = questionsOf("Ventilation");
        const QString lastId = value("SELECT MAX(ID) FROM Questions");

        frmContents& w = open();
        choose(w, "Ventilation");
        commit(w, "cmdCopy", "Incident Command", {Yes});

        // COUNT(*) minus COUNT(DISTINCT Call) is zero only when no Call repeats.
        EXPECT_EQ(count("SELECT COUNT(*) - COUNT(DISTINCT Call) FROM Questions"), 0) << "a Call number repeats";
        const QStringList calls = [&] {
            const data::Read<data::RecordSet> rs = testenv::openBank()->SQLSelect(
                QStringLiteral("SELECT Call FROM Questions WHERE ID > ? ORDER BY ID"), {lastId});
            // A rejected query gives an empty list, so the size assertion below fails instead of
            // crashing.
            return rs ? testenv::columnOfRows(*rs, QStringLiteral("Call")) : QStringList{};
        }();
        if (c.firstCopy) {
            ASSERT_EQ(calls.size(), copies);
            EXPECT_EQ(calls.first(), QLatin1String(c.firstCopy));
            // The copies run on without gaps. With 20 copies starting at 3000000001, the last is
            // 3000000020.
            EXPECT_EQ(calls.last(), QString::number(QByteArray(c.firstCopy).toLongLong() + copies - 1));
        } else {
            EXPECT_EQ(bankSize(), bank);
            ASSERT_EQ(copies, 20);
            EXPECT_TRUE(said().contains(QLatin1String(c.saying) + QLatin1String(renumber)))
                << said().join('\n').toStdString();
            // A refusal must not also claim success.
            EXPECT_FALSE(said().join('\n').contains("Mission Accomplished"));
        }
    }
}

// Copy and merge keep the bank's numbering sound: every question has a Call
// of its own (the copies numbered on from the bank's highest, in the
// source's drill order), and a merged chapter's QNUM runs 1..n in the order
// the drill shows it. A copy keeps QNUM; the source's rows keep theirs.
struct Numbering {
    // Case name, mode button, source, destination, and the queued answers.
    const char* name;
    const char* mode;
    const char* source;
    const char* destination;
    std::deque<int> answers;
};
void PrintTo(const Numbering& n, std::ostream* os) { *os << n.name; }

class NumberingAfter : public Commit, public ::testing::WithParamInterface<Numbering> {
protected:
    // A column of a chapter's drill set, in the order the drill shows it.
    QStringList drilled(const QString& chapter, const char* column)
    {
        // Uses the drill's own query, so the order matches what the drill shows.
        const data::Read<data::RecordSet> set = data::chapterQuestions(testenv::openBank(), chapter);
        return set ? testenv::columnOfRows(*set, QLatin1String(column)) : QStringList{};
    }
    QStringList oneTo(int n)
    {
        QStringList out;
        for (int i = 1; i <= n; ++i)
            out << QString::number(i);
        return out;
    }
};

TEST_P(NumberingAfter, CopyAndMerge)
{
    const Numbering& c = GetParam();
    const QString source = QString::fromUtf8(c.source);
    const QString destination = QString::fromUtf8(c.destination);
    const bool copy = QLatin1String(c.mode) == QLatin1String("cmdCopy");
    const QString lastId = value("SELECT MAX(ID) FROM Questions");
    // The highest Call is read as an integer; copies must be numbered from one above it.
    const int highest = count("SELECT MAX(CAST(Call AS INTEGER)) FROM Questions");
    const QStringList sourceCalls = drilled(source, "Call");
    const QStringList sourceNumbers = drilled(source, "QNUM");
    // Fingerprints every chapter that is neither source nor destination, to prove afterward that
    // they were left alone.
    const QString untouched = questionsPrint("UPPER(Chapter) NOT IN (UPPER(?), UPPER(?))", {source, destination});

    frmContents& w = open();
    choose(w, source);
    commit(w, c.mode, destination, c.answers);

    EXPECT_EQ(count("SELECT COUNT(*) - COUNT(DISTINCT Call) FROM Questions"), 0) << "a Call number repeats";
    EXPECT_EQ(questionsPrint("UPPER(Chapter) NOT IN (UPPER(?), UPPER(?))", {source, destination}), untouched);
    const data::Read<data::RecordSet> copies =
        testenv::openBank()->SQLSelect(QStringLiteral("SELECT Call, QNUM FROM Questions WHERE ID > ? ORDER BY ID"), {lastId});
    ASSERT_TRUE(copies);
    const QStringList copyCalls = testenv::columnOfRows(*copies, QStringLiteral("Call"));
    if (copy) {
        EXPECT_EQ(copyCalls.size(), sourceCalls.size());
        QStringList expected;
        // If the highest Call is 500 and the source has three questions, the copies get 501, 502,
        // 503 in the source's drill order.
        for (int i = 1; i <= sourceCalls.size(); ++i)
            expected << QString::number(highest + i);
        EXPECT_EQ(copyCalls, expected);
        EXPECT_EQ(testenv::columnOfRows(*copies, QStringLiteral("QNUM")), sourceNumbers) << "a copy keeps QNUM";
        // When copying into itself, the source's drill set now includes the copies, so its numbers
        // are not compared.
        if (!plat::sameText(source, destination)) {
            EXPECT_EQ(drilled(source, "Call"), sourceCalls) << "the source keeps its numbers";
        }
    } else {
        // A merge adds no rows; it only moves them.
        EXPECT_TRUE(copyCalls.isEmpty());
        const QStringList merged = drilled(destination, "QNUM");
        // The merged chapter's QNUM runs 1..n in drill order.
        EXPECT_EQ(merged, oneTo(merged.size()));
        // The destination holds at least the merged questions, each keeping its Call.
        EXPECT_GE(merged.size(), sourceCalls.size());
        for (const QString& call : sourceCalls)
            EXPECT_TRUE(drilled(destination, "Call").contains(call)) << "a merged question keeps its Call " << call.toStdString();
    }
}

// Copy and merge each go into another chapter, into a new chapter, and (copy only) into the source
// itself; the merges go both into a later and an earlier chapter.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberingAfter,
    ::testing::Values(Numbering{"CopyIntoAnotherChapter", "cmdCopy", "Ventilation", "Incident Command", {Yes}},
                      Numbering{"CopyIntoItself", "cmdCopy", "Ventilation", "VENTILATION", {Yes}},
                      Numbering{"CopyIntoANewChapter", "cmdCopy", "Ventilation", "Roof Work", {Yes, Yes, Yes}},
                      Numbering{"MergeIntoALaterChapter", "cmdMerge", "Ventilation", "Incident Command", {Yes}},
                      Numbering{"MergeIntoAnEarlierChapter", "cmdMerge", "Incident Command", "Fire Behaviour", {Yes}},
                      Numbering{"MergeIntoANewChapter", "cmdMerge", "Ventilation", "Roof Work", {Yes, Yes}}),
    testenv::CaseName());

} // namespace
