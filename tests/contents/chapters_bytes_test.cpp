// A chapter whose name another program stored in another encoding (bytes
// that are not valid UTF-8) is opened, renamed and deleted like any other.
#include "chapters_support.h"
#include "drill/frmMain.h"


namespace {

using chapterstest::ChaptersTest;
using chapterstest::rows;

// "Ausrüstung" in Latin-1: the ü is the lone byte FC.
constexpr const char* kStoredName = "CAST(X'41757372FC7374756E67' AS TEXT)";

// Adds a chapter whose stored name holds a byte that is not valid UTF-8, with three questions
// under it, written outside the program.
class StoredBytes : public ChaptersTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first so that the bank it installs exists before the raw inserts
        // reach it.
        ChaptersTest::SetUp();
        // The name goes in as a CAST expression in the statement, not as a bound parameter, so the
        // stored bytes are exactly those of the literal.
        raw(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES (%1, '')").arg(kStoredName));
        for (int i = 1; i <= 3; ++i)
            raw(QStringLiteral("INSERT INTO Questions (Question, Answer, QNUM, A, B, C, D, Chapter, X, Remember) "
                               "VALUES ('Kit %1', 'A', '%1', 'a', 'b', 'c', 'd', %2, '', 'R')")
                    .arg(i)
                    .arg(kStoredName));
    }
    // Written and read outside the program, byte for byte.
    void raw(const QString& sql) { testenv::rawExec(data::bankPath(), sql); }
    // Counts rows whose Chapter still equals the original bytes. Zero after a rename or delete
    // shows no row kept the old name.
    int stored(const char* table)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Chapter = %2").arg(QLatin1String(table), kStoredName));
    }
    // The row is found by its readable prefix alone; how the stray byte is displayed is never
    // compared. If no row matches, the failure lists every name.
    frmContents& chooseIt()
    {
        frmContents& w = open();
        w.Show();
        const QStringList names = rows(w.List1());
        int row = 0;
        while (row < names.size() && !names[row].startsWith(QLatin1String("Ausr")))
            ++row;
        EXPECT_LT(row, names.size()) << names.join(QLatin1Char('|')).toStdString();
        w.List1().setListIndex(row);
        return w;
    }
};

TEST_F(StoredBytes, TheChapterOpensWithItsQuestions)
{
    frmContents& w = chooseIt();
    w.cmdLoadChapter().Push();
    testenv::processEvents();

    ASSERT_NE(plat::ifOpen<frmMain>(), nullptr);
    // The drill opens on the three inserted questions, starting with the first one written.
    EXPECT_EQ(frmMainWindow().ctl<plat::TextField>("txtCount").Text(), "3");
    EXPECT_EQ(frmMainWindow().ctl<plat::TextArea>("txtQuestion").Text(), "Kit 1");
    // Opening such a chapter must show no message at all.
    EXPECT_TRUE(said().isEmpty()) << said().join(QLatin1Char('|')).toStdString();
}

TEST_F(StoredBytes, DeletingTheChapterTakesItsQuestionsWithIt)
{
    frmContents& w = chooseIt();
    const int bank = bankSize();
    // 6 is the answer the commit tests call Yes, given to the delete confirmation.
    fakes.messages->answers = {6};
    w.cmdDelete().Push();

    EXPECT_EQ(stored("Questions"), 0);
    EXPECT_EQ(stored("Chapters"), 0);
    // The bank shrinks by exactly the three questions inserted in the set-up.
    EXPECT_EQ(bankSize(), bank - 3);
}

TEST_F(StoredBytes, RenamingTheChapterMovesItsQuestions)
{
    frmContents& w = chooseIt();
    w.cmdInput().Push();
    w.txtRename().setText(QStringLiteral("Equipment"));
    fakes.messages->answers = {6};
    w.cmdRename().Push();

    EXPECT_EQ(stored("Questions"), 0);
    EXPECT_EQ(stored("Chapters"), 0);
    // The three questions move and exactly one chapter row carries the new name.
    EXPECT_EQ(questionsOf(QStringLiteral("Equipment")), 3);
    EXPECT_EQ(chapterRows(QStringLiteral("Equipment")), 1);
}

} // namespace
