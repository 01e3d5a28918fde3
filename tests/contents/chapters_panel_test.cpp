// The chapter-management group: adding and deleting chapters, its modes and
// its resting state.
#include "chapters_support.h"
#include "support/HostileTexts.h"
#include "drill/frmMain.h"

#include <functional>

namespace {

using chapterstest::ChaptersTest;
using chapterstest::rows;

// Reads the widget's own visibility, so a control that is hidden counts as not shown even if it is
// still enabled.
bool shown(plat::Control& c) { return c.widget()->isVisible(); }

TEST_F(ChaptersTest, AddNewChapterOpensTheNameField)
{
    frmContents& w = open();
    choose(w, "Ventilation");
    w.cmdNew().Push();
    EXPECT_EQ(w.txtNewChapter().Text(), "");
    EXPECT_TRUE(w.txtNewChapter().Enabled());
    // Focus moves to the name field so the user can type at once.
    EXPECT_EQ(w.focusWidget(), w.txtNewChapter().widget());
    // While a name is being entered, only Save is offered; New and Delete wait.
    EXPECT_FALSE(w.cmdNew().Enabled());
    EXPECT_TRUE(w.cmdSave().Enabled());
    EXPECT_FALSE(w.cmdDelete().Enabled());
    EXPECT_EQ(w.lblSource().Text(), "Enter New Chapter Name Below");
}

// The name is trimmed where it was typed: the field, the bank and the list
// all show the same name.
TEST_F(ChaptersTest, SaveStoresAndListsTheTrimmedName)
{
    frmContents& w = open();
    choose(w, "Ventilation");
    // The saved name must be appended at this index, the end of the list.
    const int listed = w.List1().ListCount();
    w.cmdNew().Push();
    // Leading spaces and trailing space and tab are all trimmed before storing.
    w.txtNewChapter().setText("  Pump Operations \t");
    w.cmdSave().Push();

    EXPECT_TRUE(said().isEmpty());
    EXPECT_EQ(chapterRows("Pump Operations"), 1);
    // A new chapter starts with an empty score.
    EXPECT_EQ(value("SELECT Line FROM Chapters WHERE Chapter = 'Pump Operations'"), "");
    EXPECT_EQ(w.List1().ListCount(), listed + 1);
    EXPECT_EQ(w.List1().List(listed), "Pump Operations");
    EXPECT_EQ(w.txtNewChapter().Text(), "Pump Operations");
    EXPECT_TRUE(w.txtNewChapter().Enabled());
    // After saving, the group returns to rest, with New and Delete available again.
    EXPECT_FALSE(w.cmdSave().Enabled());
    EXPECT_TRUE(w.cmdNew().Enabled());
    EXPECT_TRUE(w.cmdDelete().Enabled());
    EXPECT_EQ(w.List1().Text(), "Ventilation") << "the choice stays";
    EXPECT_EQ(w.txtK().Text(), "Ventilation");
}

class SavedName : public ChaptersTest, public ::testing::WithParamInterface<testenv::NamedText> {};

TEST_P(SavedName, IsStoredAsTyped)
{
    const QString name = QString::fromUtf8(GetParam().text);
    // Counted before, so the test can check that exactly one row was added.
    const int chapters = count("SELECT COUNT(*) FROM Chapters");
    frmContents& w = open();
    w.cmdNew().Push();
    w.txtNewChapter().setText(name);
    w.cmdSave().Push();
    EXPECT_EQ(chapterRows(name), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Chapters"), chapters + 1);
    EXPECT_EQ(rows(w.List1()).last(), name);
    // Choosing the new chapter must find it by its exact name and show no questions. The
    // parameters include LIKE wildcards and statement text, so any matching other than exact would
    // show.
    choose(w, name);
    EXPECT_TRUE(w.staCount().Text().startsWith(name + " has 0 questions."));
}

// Covers an apostrophe, non-ASCII letters, text shaped like a statement, and LIKE wildcards.
INSTANTIATE_TEST_SUITE_P(Names, SavedName,
                         ::testing::Values(testenv::NamedText{"Apostrophe", "Driver's Manual"},
                                           testenv::NamedText{"Umlauts", "Löschzug Überblick"},
                                           testenv::NamedText{"InjectedStatement", "x'); DROP TABLE Chapters; --"},
                                           testenv::NamedText{"Wildcards", "%_ Wildcards _%"}),
                         testenv::CaseName());

// A pasted name is stored as the field keeps it: NULs dropped, at most a
// field's length, trimmed; nothing but its Chapters row is written, and an
// empty one is refused.
class PastedName : public ChaptersTest, public ::testing::WithParamInterface<testenv::HostileText> {};

TEST_P(PastedName, IsStoredAsTheFieldKeepsIt)
{
    // The name the bank should hold, worked out with the same 32767 limit the field keeps to.
    const QString kept = testenv::keptOf(GetParam().text, 32767);
    const int chapters = count("SELECT COUNT(*) FROM Chapters");
    // Taken so that both branches can check that no question was written.
    const int questions = bankSize();
    frmContents& w = open();
    w.cmdNew().Push();
    // Pasted rather than set, so the field's own handling of NULs and length applies.
    testenv::pasteOver(w.txtNewChapter().widget(), GetParam().text);
    w.cmdSave().Push();

    EXPECT_EQ(bankSize(), questions);
    // A text that keeps nothing must be refused with the notice, and no row is added.
    if (kept.isEmpty()) {
        EXPECT_EQ(said(), QStringList{"Please type your new chapter name in the box."});
        EXPECT_EQ(count("SELECT COUNT(*) FROM Chapters"), chapters);
        return;
    }
    // Cut to 200 characters so a long hostile text does not flood the failure output.
    EXPECT_TRUE(said().isEmpty()) << said().join('\n').left(200).toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Chapters"), chapters + 1);
    EXPECT_EQ(chapterRows(kept), 1);
    EXPECT_EQ(rows(w.List1()).last(), kept);
}

INSTANTIATE_TEST_SUITE_P(Hostile, PastedName, ::testing::ValuesIn(testenv::hostileTexts()), testenv::hostileName);

struct Refused {
    const char* name;
    // typed is entered as is; notice is the one message expected.
    const char* typed;
    const char* notice;
};
void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

class SaveRefuses : public ChaptersTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(SaveRefuses, WithANoticeAndWritesNothing)
{
    const Refused c = GetParam();
    const int chapters = count("SELECT COUNT(*) FROM Chapters");
    frmContents& w = open();
    const int listed = w.List1().ListCount();
    w.cmdNew().Push();
    w.txtNewChapter().setText(QString::fromUtf8(c.typed));
    w.cmdSave().Push();

    // Exactly one notice, with the stored spelling of the clashing chapter.
    EXPECT_EQ(fakes.messages->notices, QStringList{QString::fromUtf8(c.notice)});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Chapters"), chapters);
    EXPECT_EQ(w.List1().ListCount(), listed);
    // The group stays in naming mode: Save is still offered and New is still held back.
    EXPECT_TRUE(w.cmdSave().Enabled()) << "the user can put the name right";
    EXPECT_FALSE(w.cmdNew().Enabled());
}

// Names that clash match without regard to case and trimmed; the accented cases need Ç and ç to
// count as the same letter.
INSTANTIATE_TEST_SUITE_P(
    Names, SaveRefuses,
    ::testing::Values(Refused{"Empty", "", "Please type your new chapter name in the box."},
                      Refused{"Blanks", "   ", "Please type your new chapter name in the box."},
                      Refused{"OtherCase", " ventilation ", "You already have a chapter named Ventilation."},
                      Refused{"Apostrophe", "OFFICER'S DUTIES", "You already have a chapter named Officer's Duties."},
                      Refused{"Accent", "building construction & façades",
                              "You already have a chapter named Building Construction & Façades."},
                      Refused{"AccentUpperCase", "BUILDING CONSTRUCTION & FAÇADES",
                              "You already have a chapter named Building Construction & Façades."}),
    testenv::CaseName());

// The fields behind the chapter list can name other chapters than the one
// chosen; Delete Chapter goes by the chosen one, which its question names.
struct Disagreeing {
    const char* name;
    std::function<void(frmContents&)> act;
};
void PrintTo(const Disagreeing& c, std::ostream* os) { *os << c.name; }

class DeleteChosen : public ChaptersTest, public ::testing::WithParamInterface<Disagreeing> {};

TEST_P(DeleteChosen, DeletesTheChapterItsQuestionNames)
{
    // The setting names another chapter than the one chosen below, so the fields may disagree with
    // the choice.
    exec("UPDATE Settings1 SET Chapter = 'Incident Command'");
    frmContents& w = open();
    choose(w, "Hazardous Materials");
    GetParam().act(w);
    // Leaves only the delete's question for said().
    fakes.messages->shown.clear();
    const int bank = bankSize();
    const int chosen = questionsOf("Hazardous Materials");
    // A chosen chapter with no questions would let the bank-size check pass without proving
    // anything.
    ASSERT_GT(chosen, 0);

    fakes.messages->answers = {6};
    w.cmdDelete().Push();

    EXPECT_EQ(said(), QStringList{"Do you really want to delete chapter Hazardous Materials? This process will remove "
                                  "not only the chapter, but all the questions associated with this chapter.  This "
                                  "process cannot be undone."});
    EXPECT_EQ(questionsOf("Hazardous Materials"), 0);
    EXPECT_EQ(chapterRows("Hazardous Materials"), 0);
    EXPECT_EQ(bankSize(), bank - chosen) << "no other chapter lost a question";
    // Eight chapters less the deleted one gives 7, plus one more when the AfterSavingAnother case
    // added Pump Theory.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Chapters"), 7 + (rows(w.List1()).contains("Pump Theory") ? 1 : 0));
    EXPECT_FALSE(rows(w.List1()).contains("Hazardous Materials"));
    // Nothing is chosen after the delete, so Delete is disabled.
    EXPECT_EQ(w.List1().ListIndex(), -1);
    EXPECT_FALSE(w.cmdDelete().Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    States, DeleteChosen,
    ::testing::Values(Disagreeing{"JustChosen", [](frmContents&) {}},
                      Disagreeing{"AfterFindAll", [](frmContents& w) { w.Reset().mouseDown(2, 2); }},
                      Disagreeing{"AfterPrintTestResults",
                                  [](frmContents& w) {
                                      // Printing leaves a drill window open; it is closed so that
                                      // only the contents window remains.
                                      w.cmdPrint().Push();
                                      plat::ifOpen<frmMain>()->Close();
                                  }},
                      Disagreeing{"AfterSavingAnother",
                                  [](frmContents& w) {
                                      w.cmdNew().Push();
                                      w.txtNewChapter().setText("Pump Theory");
                                      w.cmdSave().Push();
                                  }}),
    testenv::CaseName());

TEST_F(ChaptersTest, DeleteAnsweredNoChangesNothing)
{
    frmContents& w = open();
    choose(w, "Officer's Duties");
    const int bank = bankSize();
    // With 7 queued instead of the 6 that confirms in the other tests, nothing is deleted, and the
    // choice and Delete stay as they were.
    fakes.messages->answers = {7};
    w.cmdDelete().Push();
    EXPECT_EQ(bankSize(), bank);
    EXPECT_EQ(chapterRows("Officer's Duties"), 1);
    EXPECT_EQ(w.List1().Text(), "Officer's Duties");
    EXPECT_TRUE(w.cmdDelete().Enabled());
}

TEST_F(ChaptersTest, DeleteWithNoChapterChosenSaysSo)
{
    frmContents& w = open();
    const int bank = bankSize();
    // Delete is offered before any choice; pushing it only prompts.
    ASSERT_TRUE(w.cmdDelete().Enabled()) << "enabled when the window opens";
    w.cmdDelete().Push();
    EXPECT_EQ(said(), QStringList{"Please select a chapter on the list to delete."});
    EXPECT_EQ(bankSize(), bank);
    // The eight chapters the bank starts with are all still there.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Chapters"), 8);
}

TEST_F(ChaptersTest, DeletingAnAccentedChapterLeavesItsNeighbours)
{
    frmContents& w = open();
    choose(w, "Building Construction & Façades");
    const int bank = bankSize();
    const int chosen = questionsOf("Building Construction & Façades");
    fakes.messages->answers = {6};
    w.cmdDelete().Push();
    EXPECT_EQ(questionsOf("Building Construction & Façades"), 0);
    EXPECT_EQ(bankSize(), bank - chosen);
    // Once the chapter is gone, the key is emptied instead of naming it.
    EXPECT_EQ(w.txtK().Text(), "") << "the key names no chapter that is gone";
    EXPECT_TRUE(rows(w.List1()).contains("Ventilation"));
    EXPECT_FALSE(rows(w.List1()).contains("Building Construction & Façades"));
}

struct Mode {
    // The mode button is pushed by this name; name is the label the mode shows.
    const char* button;
    const char* name;
};
void PrintTo(const Mode& c, std::ostream* os) { *os << c.name; }

class ModeButton : public ChaptersTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(ModeButton, OffersCommitUntilCancel)
{
    frmContents& w = open();
    choose(w, "Ventilation");
    // Text typed before the mode survives entering it, and only Cancel clears it.
    w.txtRename().setText("kept");
    w.push(GetParam().button);

    EXPECT_EQ(w.lblSelect().Text(), GetParam().name);
    EXPECT_EQ(w.lblSource().Text(), "Source Chapter");
    EXPECT_TRUE(shown(w.txtRename()));
    EXPECT_EQ(w.txtRename().Text(), "kept");
    EXPECT_EQ(w.focusWidget(), w.txtRename().widget());
    EXPECT_TRUE(shown(w.lblDes()));
    EXPECT_TRUE(shown(w.cmdRename()));
    // While a mode is open, none of the other five buttons can be pushed.
    for (plat::PushButton* b : {&w.cmdDelete(), &w.cmdNew(), &w.cmdInput(), &w.cmdMerge(), &w.cmdCopy()})
        EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();

    w.cmdCancel().Push();
    EXPECT_EQ(w.lblSelect().Text(), "");
    EXPECT_EQ(w.lblSource().Text(), "Source");
    EXPECT_EQ(w.txtRename().Text(), "");
    EXPECT_FALSE(shown(w.txtRename()));
    EXPECT_FALSE(shown(w.lblDes()));
    EXPECT_FALSE(shown(w.cmdRename()));
    for (plat::PushButton* b : {&w.cmdDelete(), &w.cmdNew(), &w.cmdInput(), &w.cmdMerge(), &w.cmdCopy()})
        EXPECT_TRUE(b->Enabled()) << b->Name().toStdString();
    // Cancel sends focus back to the chapter list.
    EXPECT_EQ(w.focusWidget(), w.List1().widget());
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeButton,
                         ::testing::Values(Mode{"cmdInput", "Rename"}, Mode{"cmdMerge", "Merge"},
                                           Mode{"cmdCopy", "Copy"}),
                         testenv::CaseName());

TEST_F(ChaptersTest, ReloadingTheListChoosesNoChapter)
{
    frmContents& w = open();
    choose(w, "Ventilation");
    const QString statistics = w.staCount().Text();
    // Inserted behind the window's back; LoadList must pick it up at the end of the list.
    exec("INSERT INTO Chapters (Chapter, Line) VALUES ('Pump Theory', '')");
    w.LoadList();
    // Reloading clears the choice, but the key fields and statistics keep the chapter chosen
    // earlier.
    EXPECT_EQ(w.List1().ListIndex(), -1);
    EXPECT_EQ(rows(w.List1()).last(), "Pump Theory");
    EXPECT_EQ(w.txtK().Text(), "Ventilation");
    EXPECT_EQ(w.txtChapter().Text(), "Ventilation");
    EXPECT_EQ(w.staCount().Text(), statistics);
}

TEST_F(ChaptersTest, CheckListFindsTheStoredFormOfATypedName)
{
    frmContents& w = open();
    for (const auto& [typed, found] : std::initializer_list<std::pair<QString, QString>>{
             {"officer's duties", "Officer's Duties"},
             {"  VENTILATION ", "Ventilation"},
             {"Pump Theory", ""},
             {"x' OR '1'='1", ""}}) {
        // Each typed name is looked up in txtCheck: trimmed and case-blind matches give the stored
        // spelling, while an unknown name or statement-like text gives an empty string, and none
        // is refused.
        w.txtRename().setText(typed);
        EXPECT_FALSE(w.CheckList().refused());
        EXPECT_EQ(w.txtCheck().Text(), found) << typed.toStdString();
    }
}

} // namespace
