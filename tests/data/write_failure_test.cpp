// A write the bank refuses inside a transaction (here a full disk): said
// once, every later write of the operation fails at once, the commit says
// false and nothing of the operation is in the bank.
#include "data/Bank.h"
#include "data/Transaction.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

TEST(WriteFailure, AFullDiskIsToldOnceAndKeepsNothingOfTheOperation)
{
    auto fakes = plat::testing::installFakes();
    testenv::installSampleBank();
    auto db = std::make_shared<data::Database>(data::bankPath());
    ASSERT_TRUE(db->ConnectBank());
    const QString questions = testenv::openBank()->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Questions"))->cell(0);
    // The file may not grow by a single page: as good as a full disk.
    const QString pages = db->SQLSelect(QStringLiteral("PRAGMA page_count"))->cell(0);
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));

    {
        data::Transaction batch(db);
        ASSERT_TRUE(batch.ok());
        int stored = 0;
        for (int i = 0; i < 50; ++i) {
            data::DatabaseRecord record;
            record.Column(QStringLiteral("Question"), QString(8000, QLatin1Char('q')));
            record.Column(QStringLiteral("Chapter"), QStringLiteral("Overflow"));
            stored += db->InsertRecord(QStringLiteral("Questions"), record) ? 1 : 0;
        }
        EXPECT_LT(stored, 50);
        EXPECT_FALSE(batch.ok());
        EXPECT_FALSE(batch.commit());
    }

    ASSERT_EQ(fakes.messages->shown.size(), 1) << fakes.messages->shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fakes.messages->shown.front().contains(QStringLiteral("could not be written: the disk is full")))
        << fakes.messages->shown.front().toStdString();
    EXPECT_EQ(testenv::openBank()->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Questions"))->cell(0), questions);

    // The next operation starts afresh.
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("PRAGMA max_page_count = 1000000")));
    data::Transaction next(db);
    EXPECT_TRUE(next.ok());
    EXPECT_TRUE(db->SQLExecute(QStringLiteral("UPDATE Questions SET X = 'X' WHERE rowid = 1")));
    EXPECT_TRUE(next.commit());
    testenv::removeBank();
}

} // namespace
