// A set entry that finds no rows says so, and on the empty set the drill
// window moves nothing, grades nothing, marks nothing and speaks nothing.
#include "sets_fixture.h"
#include "drill/DrillSupport.h"

namespace {

using setstest::SetsTest;
using setstest::kVentilation;

// The five ways of reaching a drill set. Before entering, each case below arranges for the set it
// reaches to hold no rows.
enum class Entry { NewQuestions, RandomOrder, StoredOrder, PopupChapter, Resume };

// Pairs a readable name with an entry. PrintTo prints only that name, so gtest shows it when a
// case fails.
struct EmptyCase {
    const char* name;
    Entry entry;
};
void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.name; }

class EmptySet : public SetsTest, public ::testing::WithParamInterface<EmptyCase> {
protected:
    // Joins every XX of Mark with no separator, so any mark that is added, removed or changed
    // alters the string.
    QString marks() { return value("SELECT group_concat(XX, '') FROM Mark"); }
    QString bankRows()
    {
        // One string per question row. IFNULL is needed because in SQLite a NULL snoop would make
        // the whole concatenation NULL.
        return value("SELECT group_concat(X || Remember || Elephant || IFNULL(snoop, ''), ',') FROM Questions");
    }
};

TEST_P(EmptySet, IsToldAndNothingMovesIsGradedOrSpoken)
{
    openOn(kVentilation);
    // Adds a chapter with no questions, which is the set that PopupChapter and Resume reach.
    exec("INSERT INTO Chapters (Chapter, Line) VALUES ('Pump Theory', '')");
    switch (GetParam().entry) {
    case Entry::NewQuestions:
        // Strips 'NTQ' from every Memo, so no question is left marked for the new-questions
        // search.
        exec("UPDATE Questions SET Memo = REPLACE(Memo, 'NTQ', '')");
        contentsWindow().cmdFindNew().Push();
        break;
    case Entry::RandomOrder:
        // Deletes the opened chapter's own questions, so the menu item that follows finds none.
        exec("DELETE FROM Questions WHERE Chapter = ?", {QString::fromLatin1(kVentilation)});
        menu("QuestionsRamdomizeQuestions");
        break;
    case Entry::StoredOrder:
        exec("DELETE FROM Questions WHERE Chapter = ?", {QString::fromLatin1(kVentilation)});
        menu("QuestionsOrderQuestions");
        break;
    case Entry::PopupChapter:
        w().cmb1().AddRow("Pump Theory");
        chooseChapter("Pump Theory");
        break;
    case Entry::Resume:
        // Points the saved session at the empty chapter. The resume question is answered Yes (6)
        // before the button is pushed.
        exec("UPDATE Settings1 SET Chapter = 'Pump Theory', Total = '3'");
        answer({plat::kYes});
        push("cmdResume2");
        break;
    }
    // The entry must raise exactly one notice and leave the window open on zero rows. Otherwise
    // the checks below would test nothing, so the ASSERTs stop the case.
    EXPECT_EQ(notices(), QStringList{drill::kNothingToDrill});
    ASSERT_FALSE(drillClosed());
    ASSERT_EQ(w().rs->RecordCount(), 0);

    const QString at = position();
    const QString before = bankRows();
    const QString marksBefore = marks();
    const QString counts = text("txtCorrect") + "/" + text("txtIncorrect") + "/" + text("txtCount1");
    // Turns speech on and clears its events, so anything the moves or answers below speak is
    // caught.
    w().chkSpeak().setValue(true);
    fakes.speech->events.clear();
    // Pushes past both ends and back. After every push the position must still read as before.
    for (const char* move : {"cmdNext", "cmdNext", "cmdLast", "cmdPrevious", "cmdFirst", "cmdNext"}) {
        push(move);
        EXPECT_EQ(position(), at) << move;
    }
    // Answers through both option modes, choosing A and then Read each time. Neither mode may
    // grade, mark or touch the bank.
    for (const char* mode : {"Use Answer Button", "Bypass Answer Button"}) {
        w().txtOption().setText(QString::fromLatin1(mode));
        choose("A");
        push("cmdRead");
    }
    EXPECT_EQ(text("txtCorrect") + "/" + text("txtIncorrect") + "/" + text("txtCount1"), counts);
    EXPECT_EQ(bankRows(), before);
    EXPECT_EQ(marks(), marksBefore);
    EXPECT_EQ(notices(), QStringList{drill::kNothingToDrill}) << "nothing more is said";
    EXPECT_TRUE(fakes.speech->spoken().join("").trimmed().isEmpty()) << fakes.speech->spoken().join("|").toStdString();
}

// Gives one instance for each of the five entries.
INSTANTIATE_TEST_SUITE_P(Entries, EmptySet,
                         ::testing::Values(EmptyCase{"NewQuestions", Entry::NewQuestions},
                                           EmptyCase{"RandomOrder", Entry::RandomOrder},
                                           EmptyCase{"StoredOrder", Entry::StoredOrder},
                                           EmptyCase{"PopupChapter", Entry::PopupChapter},
                                           EmptyCase{"Resume", Entry::Resume}),
                         testenv::CaseName());

} // namespace
