// "Reset Stats": the Question Memory and the question markers of the chapter
// key, or of the whole bank, start again from nothing.
#include "chapters_support.h"
#include "drill/frmMain.h"

namespace {

using chapterstest::ChaptersTest;
using chapterstest::CR;

// Compared character for character with the dialog text, after the question and two CR characters,
// so any change to this wording must also be made where the window builds the message.
const QString kWhy = QStringLiteral(
    "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on the "
    "Table Of Content Window.  Deleting it will reset your questions statistics to 0.");

class Reset : public ChaptersTest {
protected:
    // Every question answered, every second one wrongly and into the
    // Elephant Memory; every chapter with a high score.
    void SetUp() override
    {
        // The base SetUp runs first so the sample bank exists before these updates touch it.
        ChaptersTest::SetUp();
        exec("UPDATE Questions SET Remember = 'X'");
        // Only even IDs are marked wrong and put in the Elephant Memory. With IDs 1 to 10, that
        // gives 2, 4, 6, 8 and 10, so both marked and unmarked wrong answers exist.
        exec("UPDATE Questions SET X = 'X', Elephant = 'X' WHERE ID % 2 = 0");
        exec("UPDATE Chapters SET Line = '60'");
    }
    // The given condition is appended after AND, and `params` bind to its placeholders. A question
    // counts as still marked if either marker is 'X'.
    int stillMarked(const QString& where, const data::Params& params = {})
    {
        return count("SELECT COUNT(*) FROM Questions WHERE (X = 'X' OR Remember = 'X') AND " + where, params);
    }
};

// One reset case: `name` is the printed case name, `key` is the chapter key stored in Settings1,
// and `wholeBank` says whether the key means the entire bank.
struct ResetKey {
    const char* name;
    const char* key;
    bool wholeBank;
};
// Lets googletest print a case by its name instead of its raw bytes.
void PrintTo(const ResetKey& c, std::ostream* os) { *os << c.name; }

class ResetFor : public Reset, public ::testing::WithParamInterface<ResetKey> {};

TEST_P(ResetFor, YesForgetsTheKeysAnswersAndKeepsTheRest)
{
    const ResetKey c = GetParam();
    const QString key = QString::fromUtf8(c.key);
    // A question filed under the chapter's name in other letter case belongs to it.
    if (!c.wholeBank)
        exec("UPDATE Questions SET Chapter = ? WHERE ID = (SELECT MAX(ID) FROM Questions WHERE Chapter = ?)",
             {key.toLower(), key});
    // The contents window opens on the key stored in Settings1, so this decides what Reset applies
    // to.
    exec("UPDATE Settings1 SET Chapter = ?", {key});
    // Elephant marks are counted before the reset so the test can prove the Elephant Memory
    // survives it.
    const int elephants = count("SELECT COUNT(*) FROM Questions WHERE Elephant = 'X'");
    // With the whole bank as key there are no other chapters, so 0 is expected.
    const int othersMarked = c.wholeBank ? 0 : stillMarked("UPPER(Chapter) <> UPPER(?)", {key});
    frmContents& w = open();
    // This answer is queued for the confirmation question that Reset asks.
    fakes.messages->answers = {6};
    w.cmdReset().Push();

    EXPECT_EQ(said(), QStringList{(c.wholeBank ? "Are you sure you want to delete the Question Memory For The "
                                                 "Entire Database? "
                                               : "Are you sure you want to delete the Question Memory For This "
                                                 "Chapter? ")
                                  + QString(CR) + CR + kWhy});
    // "1 = 1" selects every row for the whole bank. A chapter key is compared by its capitals, so
    // the question renamed to small letters above counts too.
    const QString mine = c.wholeBank ? QStringLiteral("1 = 1") : QStringLiteral("UPPER(Chapter) = UPPER(?)");
    const data::Params keyParam = c.wholeBank ? data::Params{} : data::Params{key};
    EXPECT_EQ(stillMarked(mine, keyParam), 0);
    // After the reset every question of the key has Remember 'R' and an empty or NULL X, so the
    // two counts must be equal.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Questions WHERE Remember = 'R' AND (X = '' OR X IS NULL) AND " + mine,
                    keyParam),
              count("SELECT COUNT(*) FROM Questions WHERE " + mine, keyParam));
    if (!c.wholeBank) {
        EXPECT_EQ(stillMarked("UPPER(Chapter) <> UPPER(?)", {key}), othersMarked) << "other chapters keep theirs";
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Questions WHERE Elephant = 'X'"), elephants);
    // Every chapter keeps its high score of 60; Reset only clears the question markers.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Chapters WHERE Line = '60'"), count("SELECT COUNT(*) FROM Chapters"));

    EXPECT_EQ(w.txtN().Text(), "0");
    EXPECT_EQ(w.txtCC().Text(), "0");
    EXPECT_EQ(w.List2().ListCount(), 0);
    // Unanswered questions remain after the reset, so this count cannot be zero.
    EXPECT_NE(w.txtUn().Text(), "0");
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr) << "the drill window is closed again";
    EXPECT_TRUE(w.isVisible());
}

// "All" and "ALL" both mean the whole bank, so the whole-bank key is matched in any letter case.
INSTANTIATE_TEST_SUITE_P(Keys, ResetFor,
                         ::testing::Values(ResetKey{"WholeBank", "All", true}, ResetKey{"WholeBankCapitals", "ALL", true},
                                           ResetKey{"Apostrophe", "Officer's Duties", false},
                                           ResetKey{"Accent", "Building Construction & Façades", false}),
                         testenv::CaseName());

TEST_F(Reset, NoWritesNothingButClosesTheDrillWindowAndRefreshes)
{
    exec("UPDATE Settings1 SET Chapter = 'Ventilation'");
    frmContents& w = open();
    // Pushing this opens a drill window on Ventilation's wrong answers.
    w.cmdMistakes().Push();   // a drill window left open behind the contents window
    ASSERT_NE(plat::ifOpen<frmMain>(), nullptr);
    // Because X is cleared after the window was filled, txtN reads "0" only if the window counts
    // again after the declined reset.
    exec("UPDATE Questions SET X = '' WHERE Chapter = 'Ventilation'");   // changed since the last refresh
    const int wrong = count("SELECT COUNT(*) FROM Questions WHERE X = 'X'");

    // This answer declines the confirmation question.
    fakes.messages->answers = {7};
    w.cmdReset().Push();

    EXPECT_EQ(fakes.messages->questions.size(), 1);
    // Remember is still 'X' on every row, so declining wrote nothing.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Questions WHERE Remember = 'X'"), bankSize());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Questions WHERE X = 'X'"), wrong);
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr);
    EXPECT_EQ(w.txtN().Text(), "0") << "the statistics were counted again";
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Reset, AKeyNamingNoChapterWritesNothing)
{
    frmContents& w = open();
    // This text would form an always-true condition if spliced into SQL. It names no chapter, so
    // even a confirmed reset must change nothing.
    w.txtK().setText("x' OR '1'='1");
    const int marked = stillMarked("1 = 1");
    fakes.messages->answers = {6};
    w.cmdReset().Push();
    EXPECT_EQ(stillMarked("1 = 1"), marked);
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr);
}

} // namespace
