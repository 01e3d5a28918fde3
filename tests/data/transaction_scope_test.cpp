// An inner scope's commit is no "stored": what waits for the bank runs only
// when the outermost commit stores the writes, and whatever is rolled back
// (a refused COMMIT, an outer or inner scope left uncommitted) leaves the
// record set's row as the bank holds it.
#include "data/Transaction.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// Stored commits both scopes; CommitRefused has the outer COMMIT refused; the other two leave one
// scope without commit.
enum class Outcome { Stored, CommitRefused, OuterLeftUncommitted, InnerLeftUncommitted };

struct ScopeCase {
    const char* name;
    Outcome outcome;
    // Whether the edit is expected in the bank once both scopes have ended.
    bool stored;
};

void PrintTo(const ScopeCase& c, std::ostream* os) { *os << c.name; }

class NestedScope : public ::testing::TestWithParam<ScopeCase> {
protected:
    void SetUp() override
    {
        fakes = plat::testing::installFakes();
        testenv::installSampleBank();
    }
    void TearDown() override { testenv::removeBank(); }
    testenv::ShortLockWait shortWait;
    plat::testing::Fakes fakes{};
};

TEST_P(NestedScope, RunsWhatWaitsForTheBankOnlyOnceStored)
{
    const Outcome outcome = GetParam().outcome;
    auto db = std::make_shared<data::Database>(data::bankPath());
    ASSERT_TRUE(db->ConnectBank());
    // The row whose Snoop the test edits; before keeps its value from ahead of the edit for the
    // rollback checks.
    data::Read<data::RecordSet> row = db->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE Call = '1'"));
    ASSERT_TRUE(row && !row->EOF_());
    const QString before = row->Field(QStringLiteral("Snoop"));
    // Reads through a second connection, so it sees only what the bank holds, not this
    // connection's uncommitted write; IFNULL turns a NULL into empty text.
    const auto stored = [] {
        return testenv::openBank()->SQLSelect(QStringLiteral("SELECT IFNULL(Snoop, '') FROM Questions WHERE Call = '1'"))->cell(0);
    };
    int ran = 0;
    QString bankWhenRun;
    {
        data::Transaction outer(db);
        {
            data::Transaction inner(db);
            // A scope inside another does not begin its own transaction; the outer one already
            // began it.
            ASSERT_FALSE(inner.began());
            row->Edit();
            row->setField(QStringLiteral("Snoop"), QStringLiteral("D"));
            ASSERT_TRUE(row->Update());
            // Counts the runs and records what the bank holds at that moment, to show the callback
            // comes only after the write is stored.
            inner.whenStored([&] {
                ++ran;
                bankWhenRun = stored();
            });
            if (outcome != Outcome::InnerLeftUncommitted) {
                EXPECT_TRUE(inner.commit());
            }
        }
        EXPECT_EQ(ran, 0) << "the inner commit is not the bank";
        EXPECT_EQ(stored(), before);
        if (outcome == Outcome::CommitRefused) {
            // The other program's read hold makes the outer COMMIT fail; the hold ends with this
            // block, before the outer scope is destroyed.
            testenv::OtherProgram reader(testenv::OtherProgram::Hold::Reading);
            EXPECT_FALSE(outer.commit());
        } else if (outcome != Outcome::OuterLeftUncommitted) {
            EXPECT_TRUE(outer.commit());
        }
    }

    const QString expected = GetParam().stored ? QStringLiteral("D") : before;
    EXPECT_EQ(ran, GetParam().stored ? 1 : 0);
    if (GetParam().stored) {
        EXPECT_EQ(bankWhenRun, "D");
    }
    EXPECT_EQ(stored(), expected);
    // After a rollback the record set's row matches the bank again, not the edited value.
    EXPECT_EQ(row->Field(QStringLiteral("Snoop")), expected) << "the set holds what the bank holds";
    // Only the refused COMMIT shows a message; a scope left without commit rolls back silently.
    EXPECT_EQ(fakes.messages->shown.size(), outcome == Outcome::CommitRefused ? 1 : 0)
        << fakes.messages->shown.join('\n').toStdString();
}

// Four cases; only Stored expects the write in the bank and the callback run.
INSTANTIATE_TEST_SUITE_P(Outcomes, NestedScope,
                         ::testing::Values(ScopeCase{"Stored", Outcome::Stored, true},
                                           ScopeCase{"CommitRefused", Outcome::CommitRefused, false},
                                           ScopeCase{"OuterLeftUncommitted", Outcome::OuterLeftUncommitted, false},
                                           ScopeCase{"InnerLeftUncommitted", Outcome::InnerLeftUncommitted, false}),
                         testenv::CaseName());

} // namespace
