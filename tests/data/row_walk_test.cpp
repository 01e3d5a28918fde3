// A walk over a select's rows (Database::SQLEach): every row in the
// statement's order, its identity, its cells as stored, and a refused
// statement that walks nothing.
#include "data/Database.h"
#include "support/TestEnv.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RowWalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("bank.rsd"));
        const char* sql = "CREATE TABLE Terms (ID INTEGER PRIMARY KEY, terms TEXT, def TEXT, chapter TEXT);"
                          "INSERT INTO Terms (ID, terms, def) VALUES (7, 'Flashover', NULL), (3, 'O''Brien ', 'd'),"
                          "  (9, CAST(X'4142FF' AS TEXT), 'raw');";
        testenv::rawExec(path, QString::fromUtf8(sql));
        conn = std::make_shared<data::Database>(path);
        ASSERT_TRUE(conn->Connect());
    }

    QTemporaryDir dir;
    data::DatabasePtr conn;
};

TEST_F(RowWalkTest, HandsOverEveryRowInTheStatementsOrder)
{
    QStringList terms, defs;
    std::vector<std::int64_t> ids;
    ASSERT_TRUE(conn->SQLEach(QStringLiteral("select ID, terms, def, chapter from Terms"), {},
                              [&](const data::RowCells& row) {
                                  ids.push_back(row.rowid());
                                  terms << row.text(1);
                                  defs << row.text(2) + row.text(9) + row.text(-1);
                              }));
    EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 7, 9}));
    EXPECT_EQ(terms, (QStringList{QStringLiteral("O'Brien "), QStringLiteral("Flashover"),
                                  QStringLiteral("AB") + QChar(0xDCFF)}));
    EXPECT_EQ(defs, (QStringList{QStringLiteral("d"), QString(), QStringLiteral("raw")}));

    // A stored byte that is no UTF-8 reads as the program reads it everywhere,
    // so the text finds its row again.
    int found = 0;
    ASSERT_TRUE(conn->SQLEach(QStringLiteral("SELECT * FROM Terms WHERE terms = ?"), {terms.last()},
                              [&found](const data::RowCells&) { ++found; }));
    EXPECT_EQ(found, 1);
}

TEST_F(RowWalkTest, ARefusedStatementWalksNothing)
{
    int rows = 0;
    EXPECT_FALSE(conn->SQLEach(QStringLiteral("select nothing from Nowhere"), {},
                               [&rows](const data::RowCells&) { ++rows; }));
    EXPECT_EQ(rows, 0);
}

} // namespace
