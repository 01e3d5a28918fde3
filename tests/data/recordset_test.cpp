/*
 * Exercises data::Database and data::RecordSet against a small bank that each test builds afresh
 * in a temporary folder, along with the Mark-row helpers, walkAndPutBack and data::Transaction.
 * The fixture writes its schema and rows with testenv::rawExec before conn connects. Each case
 * therefore starts from the same four questions, one settings row, one Clone row and two Mark
 * rows. Writes are mostly checked by reading them back through a second Database opened on the
 * same path. That shows what reached the file rather than what the writing object holds. The
 * BankConnection tests instead work on the shared path from data::bankPath, with the platform
 * fakes installed.
 */
#include "data/Bank.h"
#include "data/Database.h"
#include "data/DrillQueries.h"
#include "data/RecordSet.h"
#include "data/SetWalk.h"
#include "data/Transaction.h"
#include "platform/Services.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <gtest/gtest.h>

namespace {

// A small bank of our own so each case shows exactly what it checks.
class RecordSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a temporary folder there is nowhere to build the bank, so the test stops here.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("bank.rsd"));
        // The chapters suit the matching tests: two differ only in letter case, one holds an
        // apostrophe and one a non-ASCII letter. Only Q2 starts with X set, and Snoop varies
        // across the rows (NULL, 'C', '', ''). Mark holds IDs '1' and '2' as text, and only '2' is
        // marked.
        const char* sql =
            "CREATE TABLE Questions (ID INTEGER PRIMARY KEY, Question TEXT, Answer TEXT, Chapter TEXT, "
            "  X TEXT, Snoop TEXT, Remember TEXT);"
            "CREATE TABLE Settings1 (ID INTEGER PRIMARY KEY, fontColor TEXT, state TEXT);"
            "CREATE TABLE Clone (Date TEXT, ID INTEGER PRIMARY KEY, Question TEXT, X TEXT, Bookmark TEXT);"
            "INSERT INTO Questions (Question, Answer, Chapter, X, Snoop, Remember) VALUES "
            "  ('Q1', 'A', 'Ventilation', '', NULL, 'R'),"
            "  ('Q2', 'B', 'ventilation', 'X', 'C', 'R'),"
            "  ('Q3', 'C', 'Officer''s Duties', '', '', 'R'),"
            "  ('Q4', 'D', 'Übung', '', '', 'R');"
            "INSERT INTO Settings1 (fontColor, state) VALUES ('#000000', 'Use Answer Button');"
            "INSERT INTO Clone (Date, Question, Bookmark) VALUES ('today', 'Q1', '1');"
            "CREATE TABLE Mark (ID TEXT, Key TEXT, XX TEXT);"
            "INSERT INTO Mark (ID, Key, XX) VALUES ('1', NULL, ''), ('2', NULL, 'X');";
        testenv::rawExec(path, QString::fromUtf8(sql));
        conn = std::make_shared<data::Database>(path);
        ASSERT_TRUE(conn->Connect());
    }

    // QTemporaryDir removes its folder when the fixture is destroyed, so no test sees another's
    // bank.
    QTemporaryDir dir;
    QString path;
    data::DatabasePtr conn;
};

TEST_F(RecordSetTest, KeysMatchWithoutRegardToLetterCase)
{
    struct Case { const char* key; int rows; };
    // The last key is bound as a value, so it only fails to match, and the count of 4 at the end
    // shows the table still stands. The Übung key is given in its stored spelling.
    const Case cases[] = {
        {"VENTILATION", 2}, {"ventilation", 2}, {"Officer's Duties", 1}, {"OFFICER'S DUTIES", 1},
        {"Übung", 1}, {"nothing'; DROP TABLE Questions; --", 0},
    };
    for (const auto& c : cases) {
        auto rs = conn->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)"),
                                  {QString::fromUtf8(c.key)});
        ASSERT_TRUE(rs) << c.key;
        EXPECT_EQ(rs->RecordCount(), c.rows) << c.key;
    }
    EXPECT_EQ(conn->SQLSelect(QStringLiteral("SELECT * FROM Questions"))->RecordCount(), 4);
}

TEST_F(RecordSetTest, FieldNamesIgnoreCaseAndNullsReadEmpty)
{
    auto rs = conn->SQLSelect(QStringLiteral("SELECT * FROM Settings1"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->Field(QStringLiteral("fontcolor")), QStringLiteral("#000000"));
    EXPECT_EQ(rs->Field(QStringLiteral("STATE")), QStringLiteral("Use Answer Button"));
    // A column the row lacks reads as a null QString rather than failing.
    EXPECT_EQ(rs->Field(QStringLiteral("NoSuchColumn")), QString());

    auto clone = conn->SQLSelect(QStringLiteral("SELECT * FROM Clone"));
    EXPECT_EQ(clone->Field(QStringLiteral("BookMark")), QStringLiteral("1"));
    // The insert gave Clone.X no value, so it holds NULL and reads as empty, like Q1's Snoop
    // below.
    EXPECT_EQ(clone->Field(QStringLiteral("X")), QString());   // never written

    auto q = conn->SQLSelect(QStringLiteral("SELECT * FROM Questions"));
    EXPECT_EQ(q->Field(QStringLiteral("snoop")), QString());   // NULL
}

TEST_F(RecordSetTest, NoCurrentRowReadsEmptyAndWritesNothing)
{
    auto rs = conn->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)"),
                              {QStringLiteral("none")});
    ASSERT_TRUE(rs);
    // No chapter is "none", so the set is empty from the start and has no current row.
    EXPECT_TRUE(rs->AtEnd());
    EXPECT_EQ(rs->Field(QStringLiteral("Question")), QString());
    rs->Edit();
    rs->setField(QStringLiteral("X"), QStringLiteral("X"));
    // Edit and setField on no row pass silently; only Update and DeleteRecord report the failure.
    EXPECT_FALSE(rs->Update());
    EXPECT_FALSE(rs->DeleteRecord());

    auto all = conn->SQLSelect(QStringLiteral("SELECT * FROM Questions"));
    all->MoveLast();
    // Moving once past the last row leaves the set with no current row again.
    all->MoveNext();   // past the end
    EXPECT_TRUE(all->AtEnd());
    EXPECT_EQ(all->Field(QStringLiteral("Question")), QString());
    all->setField(QStringLiteral("X"), QStringLiteral("X"));
    EXPECT_FALSE(all->Update());
    // Only Q2 was seeded with X = 'X', so a count of 1 shows the past-end write reached no row.
    EXPECT_EQ(conn->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE X = 'X'"))->RecordCount(), 1);
}

TEST_F(RecordSetTest, NavigationWalksBothWays)
{
    auto rs = conn->SQLSelect(QStringLiteral("SELECT * FROM Questions"));
    QStringList forward;
    while (!rs->AtEnd()) {
        forward << rs->Field(QStringLiteral("Question"));
        rs->MoveNext();
    }
    EXPECT_EQ(forward, (QStringList{"Q1", "Q2", "Q3", "Q4"}));
    rs->MoveLast();
    EXPECT_EQ(rs->Field(QStringLiteral("Question")), QStringLiteral("Q4"));
    rs->MovePrevious();
    EXPECT_EQ(rs->Field(QStringLiteral("Question")), QStringLiteral("Q3"));
    rs->MoveFirst();
    // Stepping back from the first row also ends at AtEnd, so AtEnd covers both ends.
    rs->MovePrevious();
    EXPECT_TRUE(rs->AtEnd());
}

TEST_F(RecordSetTest, RowWriteIsSeenByAnotherConnection)
{
    // With a single match, ordering by random() still yields Q3, so the test stays deterministic.
    auto rs = conn->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?) order by random()"),
                              {QStringLiteral("Officer's Duties")});
    rs->Edit();
    // Field names are matched without regard to case for writes as well as reads.
    rs->setField(QStringLiteral("snoop"), QStringLiteral("B"));
    rs->setField(QStringLiteral("Remember"), QStringLiteral("X"));
    // The edited value reads back before Update and still reads back after it.
    EXPECT_EQ(rs->Field(QStringLiteral("Snoop")), QStringLiteral("B"));
    ASSERT_TRUE(rs->Update());
    EXPECT_EQ(rs->Field(QStringLiteral("Snoop")), QStringLiteral("B"));

    // A fresh connection sees the write at once, so Update leaves nothing pending on conn.
    auto other = std::make_shared<data::Database>(path);
    ASSERT_TRUE(other->Connect());
    // No seeded row has Snoop 'B', so the one row found must be the one written.
    auto seen = other->SQLSelect(QStringLiteral("SELECT Question, Snoop, Remember FROM Questions WHERE Snoop = ?"),
                                 {QStringLiteral("B")});
    ASSERT_EQ(seen->RecordCount(), 1);
    EXPECT_EQ(seen->Field(QStringLiteral("Question")), QStringLiteral("Q3"));
    EXPECT_EQ(seen->Field(QStringLiteral("Remember")), QStringLiteral("X"));
}

TEST_F(RecordSetTest, BulkStatementAndDeleteArePermanentAtOnce)
{
    ASSERT_TRUE(conn->SQLExecute(QStringLiteral("update Questions set X=''")));
    auto rs = conn->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE Question = ?"), {QStringLiteral("Q1")});
    ASSERT_TRUE(rs->DeleteRecord());
    // Dropping the only connection right after the writes shows that nothing waited for a later
    // flush or close.
    conn.reset();   // as a quit right after the write

    auto other = std::make_shared<data::Database>(path);
    ASSERT_TRUE(other->Connect());
    // X was cleared on every row, Q2 included, and Q1 was deleted, which leaves 3 of the 4 rows.
    EXPECT_EQ(other->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE X = 'X'"))->RecordCount(), 0);
    EXPECT_EQ(other->SQLSelect(QStringLiteral("SELECT * FROM Questions"))->RecordCount(), 3);
}

TEST_F(RecordSetTest, InsertRecordTakesAnyText)
{
    data::DatabaseRecord rec;
    rec.Column(QStringLiteral("Question"), QStringLiteral("It's a \"quote\" -- and ; DROP TABLE Questions"));
    rec.Column(QStringLiteral("Chapter"), QStringLiteral("Ärger's"));
    // The quotes, comment marker and semicolon must come back unchanged in the read below.
    ASSERT_TRUE(conn->InsertRecord(QStringLiteral("Questions"), rec));
    auto rs = conn->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)"),
                              {QStringLiteral("Ärger's")});
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Field(QStringLiteral("Question")), QStringLiteral("It's a \"quote\" -- and ; DROP TABLE Questions"));
}

TEST_F(RecordSetTest, RejectedSelectGivesNoRecordSet)
{
    // refused() tells a select the database rejected apart from one that found no rows.
    EXPECT_TRUE(conn->SQLSelect(QStringLiteral("SELECT * FROM NoSuchTable")).refused());
    EXPECT_FALSE(conn->SQLExecute(QStringLiteral("update NoSuchTable set X=''")));
}

TEST_F(RecordSetTest, DeletingEveryRowInALoop)
{
    auto rs = conn->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)"),
                              {QStringLiteral("ventilation")});
    // Each delete leaves the set on the following row, and after the last one at the end. The loop
    // therefore stops after the two Ventilation rows, and 4 − 2 = 2 rows remain.
    while (!rs->AtEnd())
        ASSERT_TRUE(rs->DeleteRecord());
    EXPECT_EQ(conn->SQLSelect(QStringLiteral("SELECT * FROM Questions"))->RecordCount(), 2);
}

// A whole number bound as text would compare above every number in the
// statement (a `k < ?` that never ends): every integer type binds as one.
TEST_F(RecordSetTest, WholeNumbersBindAsNumbersWhateverTheirType)
{
    // One value of each integer width and signedness, some wrapped in QVariant explicitly, all
    // equal to 7.
    const data::Params numbers = {int{7}, 7u, QVariant::fromValue(7L), QVariant::fromValue(7UL), 7LL, 7ULL,
                                  QVariant::fromValue(std::int64_t{7}), QVariant::fromValue(std::size_t{7}),
                                  qint64{7}, QVariant::fromValue(static_cast<short>(7))};
    for (const QVariant& n : numbers) {
        // Each value is bound to both placeholders; typeof(?) names the storage class SQLite
        // received, which must be integer for every type.
        auto rs = conn->SQLSelect(QStringLiteral("SELECT typeof(?) AS t, ? < 'a' AS below"), {n, n});
        ASSERT_TRUE(rs) << n.typeName();
        EXPECT_EQ(rs->Field(QStringLiteral("t")), QStringLiteral("integer")) << n.typeName();
        EXPECT_EQ(rs->Field(QStringLiteral("below")), QStringLiteral("1")) << n.typeName();
    }
}

// Copies share the rows read; a row updated through one copy changes in it
// alone, and rows updated in turn through both stay each their own.
TEST_F(RecordSetTest, ACopyKeepsItsUpdatesToItself)
{
    auto rs = conn->SQLSelect(QStringLiteral("SELECT * FROM Questions"));
    ASSERT_TRUE(rs);
    // The copy starts on the same first row as rs.
    data::RecordSet copy = *rs;
    // Each round alternates the writers, so every Update follows one made through the other object
    // on the same row.
    for (int round = 0; round < 3; ++round) {
        copy.Edit();
        copy.setField(QStringLiteral("Answer"), QStringLiteral("copy %1").arg(round));
        ASSERT_TRUE(copy.Update());
        rs->Edit();
        rs->setField(QStringLiteral("Question"), QStringLiteral("original %1").arg(round));
        ASSERT_TRUE(rs->Update());
    }
    // Each object shows only its own edits: the copy keeps Q1 as the question, and rs keeps A as
    // the answer.
    EXPECT_EQ(copy.Field(QStringLiteral("Answer")), QStringLiteral("copy 2"));
    EXPECT_EQ(copy.Field(QStringLiteral("Question")), QStringLiteral("Q1"));
    EXPECT_EQ(rs->Field(QStringLiteral("Question")), QStringLiteral("original 2"));
    EXPECT_EQ(rs->Field(QStringLiteral("Answer")), QStringLiteral("A"));
    copy.MoveNext();
    // The copy's position moves independently of rs.
    EXPECT_EQ(copy.Field(QStringLiteral("Question")), QStringLiteral("Q2"));
}

// The Mark rows the drill window adds for a bank that has outgrown them:
// unmarked, numbered on from the last, the marked ones left as they are.
TEST_F(RecordSetTest, TheMissingMarkRowsAreAddedUnmarkedAndNumbered)
{
    // The fixture starts with two Mark rows; the dereference expects the count to have been read.
    ASSERT_EQ(*data::countSessionMarkRows(conn), 2);
    // Asking for 3 to 4 adds IDs '3' and '4', each with an empty XX.
    ASSERT_TRUE(data::addSessionMarkRows(conn, 3, 4));
    EXPECT_EQ(*data::countSessionMarkRows(conn), 4);
    // Ordering by rowid lists the rows as they were added; the existing mark on '2' stays.
    auto rows = conn->SQLSelect(QStringLiteral("SELECT ID, XX FROM Mark ORDER BY rowid"));
    QStringList seen;
    for (; !rows->EOF_(); rows->MoveNext())
        seen << rows->Field(QStringLiteral("ID")) + QLatin1Char(':') + rows->Field(QStringLiteral("XX"));
    EXPECT_EQ(seen.join(QLatin1Char(' ')), QStringLiteral("1: 2:X 3: 4:"));
}

// Whatever it is asked for, one call adds no more Mark rows than the bank
// has questions (4 here), and none for an empty range.
TEST_F(RecordSetTest, NoCallAddsMoreMarkRowsThanTheBankHasQuestions)
{
    struct Case { int first; int last; long long added; };
    // The cases apply in order to the same bank. The range 3..2 is empty and adds none, and 3..3
    // adds one. Every wider range, even one starting at INT_MIN, stops at the bank's 4 questions.
    const Case cases[] = {
        {3, 2, 0}, {3, 3, 1}, {3, 1 << 30, 4}, {3, std::numeric_limits<int>::max(), 4},
        {std::numeric_limits<int>::min(), 0, 4},
    };
    for (const Case& c : cases) {
        // Counting before each call limits the check to what that call added, not the running
        // total.
        const long long before = *data::countSessionMarkRows(conn);
        ASSERT_TRUE(data::addSessionMarkRows(conn, c.first, c.last)) << c.first << ".." << c.last;
        EXPECT_EQ(*data::countSessionMarkRows(conn) - before, c.added) << c.first << ".." << c.last;
    }
}

// A set read as walked holds the rows a whole read holds, in the same order,
// however the walk crosses its pages; a write lands on the row it stands on.
// A table without rowids, or a statement with clauses, is read whole.
TEST_F(RecordSetTest, ASetReadAsWalkedHoldsTheRowsOfAWholeRead)
{
    // ID and XX are joined with no separator, so a marked row reads as, for example, 2X.
    const auto ids = [](data::RecordSet& rs) {
        QStringList seen;
        for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
            seen << rs.Field(QStringLiteral("ID")) + rs.Field(QStringLiteral("XX"));
        return seen.join(QLatin1Char(' '));
    };
    ASSERT_TRUE(conn->SQLExecute(QStringLiteral("DELETE FROM Mark WHERE ID = '1'")));
    // With the delete before and the insert after, this leaves 700 rows: '2', then '3' through
    // '700', and '1' added last so it comes last in rowid order.
    ASSERT_TRUE(conn->SQLExecute(QStringLiteral(
        "WITH RECURSIVE n(k) AS (SELECT 3 UNION ALL SELECT k + 1 FROM n WHERE k < 700) "
        "INSERT INTO Mark (ID, Key, XX) SELECT CAST(k AS TEXT), NULL, '' FROM n")));
    ASSERT_TRUE(conn->SQLExecute(QStringLiteral("INSERT INTO Mark (ID, Key, XX) VALUES ('1', NULL, '')")));
    const QString sql = QStringLiteral("select ID, Key, XX from Mark");
    auto whole = conn->SQLSelect(sql);
    auto walked = data::sessionMarks(conn);
    ASSERT_TRUE(walked && walked->editable());
    // Before the walk reaches the end, the set counts fewer than its 700 rows, which shows it was
    // not read whole.
    EXPECT_LT(walked->RecordCount(), 700);
    // Position 0 holds ID '2' and position p holds ID p + 2, so position 299 is the row with ID
    // '301'.
    walked->MoveTo(299);
    walked->Edit();
    walked->setField(QStringLiteral("XX"), QStringLiteral("X"));
    ASSERT_TRUE(walked->Update());
    EXPECT_EQ(walked->Field(QStringLiteral("ID")), QStringLiteral("301"));
    walked->MoveLast();
    EXPECT_EQ(walked->Field(QStringLiteral("ID")), QStringLiteral("1"));
    // Once MoveLast has walked to the end, the count matches the whole read.
    EXPECT_EQ(walked->RecordCount(), whole->RecordCount());
    // The whole set is read again so that it includes the mark just written.
    whole = conn->SQLSelect(sql);
    EXPECT_EQ(ids(*walked), ids(*whole));

    // A WITHOUT ROWID table and a statement with a WHERE clause are both read whole; the check is
    // that they still give the same rows as a plain select.
    for (const char* other : {"CREATE TABLE Kept (ID TEXT PRIMARY KEY, XX TEXT) WITHOUT ROWID",
                              "INSERT INTO Kept VALUES ('b', ''), ('a', 'X')"})
        ASSERT_TRUE(conn->SQLExecute(QString::fromLatin1(other)));
    for (const char* statement : {"select ID, XX from Kept", "select ID, XX from Mark where XX = 'X'"}) {
        auto rs = conn->SQLSelectAsWalked(QString::fromLatin1(statement));
        ASSERT_TRUE(rs) << statement;
        auto plain = conn->SQLSelect(QString::fromLatin1(statement));
        EXPECT_EQ(ids(*rs), ids(*plain)) << statement;
    }
}

// A set whose cells are read when reached holds the rows a whole read holds,
// in the same order, whichever way its walk goes; writes and deletes land on
// the row it stands on; rows added since are not in it, and a row deleted
// since reads as empty.
TEST_F(RecordSetTest, ASetWhoseCellsAreReadWhenReachedHoldsTheRowsOfAWholeRead)
{
    // Rowids out of insertion order, and a gap.
    ASSERT_TRUE(conn->SQLExecute(QStringLiteral(
        "WITH RECURSIVE n(k) AS (SELECT 900 UNION ALL SELECT k - 1 FROM n WHERE k > 10) "
        "INSERT INTO Questions (ID, Question, Answer, Chapter) SELECT k, 'Q' || k, 'A' || k, 'C' || (k % 7) FROM n "
        "WHERE k <> 500")));
    // ID is the rowid, so rows come back as IDs 1 to 4, then 10 to 499, then 501 to 900. That is 4
    // + 890 = 894 rows. Position p from 4 to 493 holds ID p + 6, and position 494 holds ID 501.
    const QString sql = QStringLiteral("select ID, Question, Answer, Chapter, X from Questions");
    const auto read = [](data::RecordSet& rs) {
        return rs.Field(QStringLiteral("ID")) + QLatin1Char('/') + rs.Field(QStringLiteral("Question")) +
               QLatin1Char('/') + rs.Field(QStringLiteral("Chapter")) + QLatin1Char('/') + rs.Field(QStringLiteral("X"));
    };
    // Moves: a full walk, from the last row back to the first, and jumps.
    const auto walk = [&](data::RecordSet& rs) {
        QStringList seen;
        for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
            seen << read(rs);
        seen << QStringLiteral("|");
        for (rs.MoveLast(); !rs.EOF_(); rs.MovePrevious())
            seen << read(rs);
        // Positions 894, 895 and -1 lie outside the set, so both sets must also agree on reading
        // them.
        for (const int at : {300, 299, 700, 0, 894, 895, -1})
            rs.MoveTo(at), seen << read(rs);
        return seen;
    };
    auto whole = conn->SQLSelect(sql);
    ASSERT_TRUE(whole && whole->RecordCount() == 894);
    // Each set is new, so these starts decide where its first cell reads happen: at the first row,
    // at position 600, or at 600 and then one back.
    for (const auto& [jumpFirst, back] : {std::pair{-1, false}, std::pair{600, false}, std::pair{600, true}}) {
        auto reached = conn->SQLSelectCellsWhenReached(sql);
        ASSERT_TRUE(reached && reached->editable());
        EXPECT_EQ(reached->RecordCount(), 894);
        whole->MoveFirst();
        // The first row is readable right after the select, before any move.
        EXPECT_EQ(read(*reached), read(*whole));
        if (jumpFirst >= 0) {
            reached->MoveTo(jumpFirst);
            if (back)
                reached->MovePrevious();
        }
        EXPECT_EQ(walk(*reached), walk(*whole)) << jumpFirst << back;
    }

    auto reached = conn->SQLSelectCellsWhenReached(sql);
    const data::RecordSet copy = *reached;
    // Position 400 holds ID 406.
    reached->MoveTo(400);
    reached->Edit();
    reached->setField(QStringLiteral("X"), QStringLiteral("X"));
    ASSERT_TRUE(reached->Update());
    reached->MoveNext();
    const QString next = read(*reached);
    reached->MovePrevious();
    ASSERT_TRUE(reached->DeleteRecord());
    // After the delete the set stands on the row that followed, and the count drops by one.
    EXPECT_EQ(read(*reached), next);
    EXPECT_EQ(reached->RecordCount(), 893);
    whole = conn->SQLSelect(sql);
    // The whole read is taken again so that both sets carry the new X mark and lack ID 406.
    EXPECT_EQ(walk(*reached), walk(*whole));

    // The copy taken before reads the bank as it is when it first reaches a row.
    ASSERT_TRUE(conn->SQLExecute(QStringLiteral("DELETE FROM Questions WHERE ID = 300")));
    ASSERT_TRUE(conn->SQLExecute(QStringLiteral("INSERT INTO Questions (ID, Question) VALUES (500, 'new')")));
    // The copy was taken before any of its cells were read, so it still counts the 894 rows known
    // then.
    data::RecordSet later = copy;
    EXPECT_EQ(later.RecordCount(), 894);
    later.MoveTo(293);
    // 299 % 7 = 5, and X was never set, so it reads empty.
    EXPECT_EQ(read(later), QStringLiteral("299/Q299/C5/"));
    later.MoveNext();
    // ID 300 was deleted after the copy was taken, so its place reads as empty but keeps rowid
    // 300.
    EXPECT_EQ(read(later), QStringLiteral("///"));
    EXPECT_EQ(later.rowId(), 300);
    later.MoveNext();
    // 301 % 7 = 0.
    EXPECT_EQ(read(later), QStringLiteral("301/Q301/C0/"));
    later.MoveTo(493);
    EXPECT_EQ(read(later), QStringLiteral("499/Q499/C2/"));
    later.MoveNext();
    // Position 494 follows 493 directly, so the row with ID 500 added later is not in the copy.
    EXPECT_EQ(read(later), QStringLiteral("501/Q501/C4/"));

    // A statement with clauses is read whole.
    const QString ordered = QStringLiteral("select ID, Question from Questions order by Question");
    // ORDER BY makes this a statement with clauses, so it is read whole.
    auto plain = conn->SQLSelectCellsWhenReached(ordered);
    ASSERT_TRUE(plain);
    EXPECT_EQ(walk(*plain), walk(*conn->SQLSelect(ordered)));
}

TEST(BankConnection, NeverCreatesAMissingBank)
{
    auto fakes = plat::testing::installFakes();
    // The quit request is shared state, so it is cleared first; the check below then sees only
    // this test's request.
    plat::resetQuitRequest();
    testenv::removeBank();
    // Removing the folder too lets the last check show that connectBank does not create it either.
    QDir(QFileInfo(data::bankPath()).path()).removeRecursively();

    data::DatabasePtr prop;
    EXPECT_FALSE(data::connectBank(prop));
    EXPECT_TRUE(plat::quitRequested());
    // Exactly one notice is shown, the one testenv gives for a missing bank.
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown.front(), testenv::missingBankNotice());
    EXPECT_FALSE(QFileInfo::exists(data::bankPath()));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(data::bankPath()).path()));
}

TEST(BankConnection, AFileThatIsNotADatabaseFails)
{
    [[maybe_unused]] auto fakes = plat::testing::installFakes();
    plat::resetQuitRequest();
    QDir().mkpath(QFileInfo(data::bankPath()).path());
    QFile f(data::bankPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a database, just some text that is long enough to have a header...........");
    f.close();
    data::DatabasePtr prop;
    EXPECT_FALSE(data::connectBank(prop));
    EXPECT_TRUE(plat::quitRequested());
    // The non-database file is removed so later tests do not find it.
    testenv::removeBank();
}

// The walk reads from the first or the current row to the end or until told
// to stop, and leaves the set where it stood, past either end included.
TEST_F(RecordSetTest, AWalkPutsTheSetBackWhereItStood)
{
    struct Case { int stood; data::WalkFrom from; const char* stopAt; const char* read; };
    // Positions run 0 to 3, so 4 is past the last row and -1 is before the first. A stop name is
    // still read before the walk ends. No question is empty, so "" lets the walk reach the end.
    const Case cases[] = {
        {1, data::WalkFrom::FirstRow, "", "Q1 Q2 Q3 Q4"},
        {2, data::WalkFrom::FirstRow, "Q2", "Q1 Q2"},
        {2, data::WalkFrom::CurrentRow, "", "Q3 Q4"},
        {4, data::WalkFrom::FirstRow, "", "Q1 Q2 Q3 Q4"},
        {4, data::WalkFrom::CurrentRow, "", ""},
        {-1, data::WalkFrom::FirstRow, "Q3", "Q1 Q2 Q3"},
    };
    for (const auto& c : cases) {
        auto rs = conn->SQLSelect(QStringLiteral("SELECT * FROM Questions ORDER BY ID"));
        ASSERT_TRUE(rs);
        rs->MoveTo(c.stood);
        QStringList read;
        // The callback returns false on the row named by stopAt, which ends the walk after that
        // row has been recorded.
        const data::Read<int> walked = data::walkAndPutBack(*rs, c.from, [&](const data::RecordSet& row) {
            read << row.Field(QStringLiteral("Question"));
            return read.back() != QLatin1String(c.stopAt);
        });
        EXPECT_EQ(read.join(QLatin1Char(' ')), QLatin1String(c.read)) << c.stood;
        ASSERT_TRUE(walked);
        // walked equals the number of rows handed to the callback.
        EXPECT_EQ(*walked, read.size());
        EXPECT_EQ(rs->position(), c.stood);
    }
}

// --- writes that belong together ------------------------------------------------

int snoopRows(const QString& path, const char* snoop)
{
    // A new connection per call sees only what was committed; -1 marks a failed connect or select,
    // as distinct from a count of 0.
    auto other = std::make_shared<data::Database>(path);
    if (!other->Connect())
        return -1;
    auto rows = other->SQLSelect(QStringLiteral("SELECT ID FROM Questions WHERE Snoop = ?"), {QString::fromLatin1(snoop)});
    return rows ? rows->RecordCount() : -1;
}

TEST_F(RecordSetTest, TransactionStoresItsWritesTogetherOnCommit)
{
    data::Transaction batch(conn);
    // began() is true for the outermost object, which opens the transaction.
    EXPECT_TRUE(batch.began());
    ASSERT_TRUE(conn->SQLExecute(QStringLiteral("UPDATE Questions SET Snoop = 'T' WHERE Question = 'Q1'")));
    ASSERT_TRUE(conn->SQLExecute(QStringLiteral("UPDATE Questions SET Snoop = 'T' WHERE Question = 'Q3'")));
    // Until commit, another connection still sees none of the writes.
    EXPECT_EQ(snoopRows(path, "T"), 0);   // not yet seen by another connection
    EXPECT_TRUE(batch.commit());
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(snoopRows(path, "T"), 2);
}

TEST_F(RecordSetTest, TransactionNotCommittedIsRolledBack)
{
    {
        data::Transaction batch(conn);
        EXPECT_TRUE(conn->SQLExecute(QStringLiteral("UPDATE Questions SET Snoop = 'T'")));
    }
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(snoopRows(path, "T"), 0);
}

// An inner object is a savepoint: its commit keeps its writes for the outer
// transaction to decide, and an inner object not committed takes back only
// its own writes.
TEST_F(RecordSetTest, InnerCommitLeavesTheDecisionToTheOuter)
{
    {
        data::Transaction outer(conn);
        EXPECT_TRUE(conn->SQLExecute(QStringLiteral("UPDATE Questions SET Snoop = 'T' WHERE Question = 'Q1'")));
        {
            data::Transaction inner(conn);
            // A transaction is already open, so the inner object is a savepoint and began() is
            // false.
            EXPECT_FALSE(inner.began());
            EXPECT_TRUE(conn->SQLExecute(QStringLiteral("UPDATE Questions SET Snoop = 'T' WHERE Question = 'Q3'")));
            // Committing the inner object keeps its write inside the outer transaction, still
            // unseen outside.
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_TRUE(conn->inTransaction());
        EXPECT_EQ(snoopRows(path, "T"), 0);
        // the outer step fails: it goes without a commit
    }
    // Leaving the outer scope without a commit rolls back both writes, the inner one's included.
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(snoopRows(path, "T"), 0);
}

TEST_F(RecordSetTest, InnerObjectNotCommittedTakesBackOnlyItsOwnWrites)
{
    data::Transaction outer(conn);
    EXPECT_TRUE(conn->SQLExecute(QStringLiteral("UPDATE Questions SET Snoop = 'T' WHERE Question = 'Q1'")));
    {
        data::Transaction inner(conn);
        EXPECT_TRUE(conn->SQLExecute(QStringLiteral("UPDATE Questions SET Snoop = 'T' WHERE Question = 'Q3'")));
    }
    // The end of the inner scope undid only the Q3 write, and the outer transaction stays open.
    EXPECT_TRUE(conn->inTransaction());
    EXPECT_TRUE(outer.commit());
    // Only the Q1 write was stored.
    EXPECT_EQ(snoopRows(path, "T"), 1);
}

// A commit the database refuses (here a deferred reference to no row) is
// reported, and the bank is left unlocked with none of the writes.
TEST_F(RecordSetTest, RefusedCommitIsReportedAndRolledBack)
{
    ASSERT_TRUE(conn->SQLExecute(QStringLiteral("CREATE TABLE P (id INTEGER PRIMARY KEY)")));
    ASSERT_TRUE(conn->SQLExecute(
        QStringLiteral("CREATE TABLE C (p INTEGER REFERENCES P(id) DEFERRABLE INITIALLY DEFERRED)")));
    ASSERT_TRUE(conn->SQLExecute(QStringLiteral("PRAGMA foreign_keys = ON")));
    data::Transaction batch(conn);
    EXPECT_TRUE(conn->SQLExecute(QStringLiteral("UPDATE Questions SET Snoop = 'T'")));
    // The reference to P row 99, which does not exist, is deferred and only checked at commit.
    EXPECT_TRUE(conn->SQLExecute(QStringLiteral("INSERT INTO C (p) VALUES (99)")));
    EXPECT_FALSE(batch.commit());
    // A refused commit still ends the transaction, so the bank is not left locked.
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(snoopRows(path, "T"), 0);
}

} // namespace
