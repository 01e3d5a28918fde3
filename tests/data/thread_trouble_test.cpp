// A statement run on a thread other than the GUI thread that finds the bank
// damaged or locked by another program tells nothing there: the connection
// keeps the trouble, the work hands it back, and the GUI thread tells it.
#include "data/Bank.h"
#include "data/Database.h"
#include "platform/Services.h"
#include "support/TestEnv.h"

#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One case of the suite; its name labels the instantiated test through PrintTo and CaseName.
struct ThreadTrouble {
    const char* name;
    bool locked;   // else damaged
    // The statement, run on the other thread; true when it succeeded.
    std::function<bool(data::Database&)> statement;
};
// Lets gtest print a case by its name in test names and failure output.
void PrintTo(const ThreadTrouble& c, std::ostream* os) { *os << c.name; }

class TroubleOffTheGuiThread : public ::testing::TestWithParam<ThreadTrouble> {
protected:
    void SetUp() override
    {
        // The fakes record every message shown and every quit request, so the test can see what
        // was told and on which thread.
        fakes = plat::testing::installFakes();
        testenv::installSampleBank();
    }
    void TearDown() override
    {
        // A damaged case leaves a quit request behind; clearing it keeps the next case from
        // starting with one pending.
        plat::resetQuitRequest();
        testenv::processEvents();   // the user's next step
        testenv::removeBank();
    }
    plat::testing::Fakes fakes{};
};

TEST_P(TroubleOffTheGuiThread, IsHandedBackUntoldAndToldOnTheGuiThread)
{
    const ThreadTrouble& c = GetParam();
    const testenv::ShortLockWait shortWait;
    auto db = std::make_shared<data::Database>(data::bankPath());
    ASSERT_TRUE(db->Connect());
    std::unique_ptr<testenv::OtherProgram> other;
    // Locked: another program holds the bank exclusively. Damaged: the first page of Questions is
    // zeroed on disk.
    if (c.locked)
        other = std::make_unique<testenv::OtherProgram>(testenv::OtherProgram::Hold::Exclusive);
    else
        testenv::zeroFirstPageOf("Questions");

    // launch::async runs the statement on a new thread, and get() blocks this thread until it
    // returns, so nothing is processed here meanwhile.
    const bool done = std::async(std::launch::async, [&] { return c.statement(*db); }).get();

    EXPECT_FALSE(done);
    // No message yet: the other thread told nothing, and a damaged bank has not ended the program.
    EXPECT_EQ(fakes.messages->shown, QStringList()) << "told on the other thread";
    EXPECT_EQ(fakes.quit->quits, 0);
    const data::BankTrouble expected = c.locked ? data::BankTrouble::InUse : data::BankTrouble::Damaged;
    // The connection keeps the kind of trouble for the GUI thread to read afterwards.
    EXPECT_EQ(db->trouble(), expected);

    // Told here, on the GUI thread, from the kept trouble, path and message, it gives exactly one
    // notice.
    data::reportBankTrouble(db->trouble(), db->path(), db->ErrorMessage());
    ASSERT_EQ(fakes.messages->notices.size(), 1);
    const QString notice = fakes.messages->notices.front();
    EXPECT_TRUE(notice.startsWith(QStringLiteral("The question bank \"") + data::bankPath()
                                  + (c.locked ? QStringLiteral("\" could not be read: another program holds it locked")
                                              : QStringLiteral("\" is damaged and cannot be read"))))
        << notice.toStdString();
    // Only a damaged bank ends the program, with status 1; a locked one asks for no quit.
    EXPECT_EQ(fakes.quit->quits, c.locked ? 0 : 1);
    EXPECT_EQ(fakes.quit->lastStatus, c.locked ? 0 : 1);
}

// Each statement returns true only on success, so done is false whenever the trouble refused it.
const auto kSelect = [](data::Database& db) {
    return !db.SQLSelect(QStringLiteral("SELECT Question FROM Questions WHERE ID > ?"), {0}).refused();
};
const auto kEach = [](data::Database& db) {
    return db.SQLEach(QStringLiteral("SELECT Question FROM Questions"), {}, [](const data::RowCells&) {});
};
const auto kWrite = [](data::Database& db) {
    return db.SQLExecute(QStringLiteral("UPDATE Questions SET X = 'X' WHERE ID > ?"), {0});
};
// Six cases: each of the three statements crossed with a damaged and a locked bank.
INSTANTIATE_TEST_SUITE_P(
    Statements, TroubleOffTheGuiThread,
    ::testing::Values(ThreadTrouble{"DamagedSelect", false, kSelect}, ThreadTrouble{"LockedSelect", true, kSelect},
                      ThreadTrouble{"DamagedWalk", false, kEach}, ThreadTrouble{"LockedWalk", true, kEach},
                      ThreadTrouble{"DamagedWrite", false, kWrite}, ThreadTrouble{"LockedWrite", true, kWrite}),
    testenv::CaseName());

} // namespace
