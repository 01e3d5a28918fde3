// A write the bank refuses inside a transaction (here a full disk): said
// once, every later write of the operation fails at once, the commit says
// false and nothing of the operation is in the bank.
#include "data/Bank.h"
#include "data/Transaction.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <string>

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

// What the user is told of a refused write follows from its cause alone:
// its own words for each cause the program knows, SQLite's for any other,
// and "please try again" only where trying again can mend it (another
// program lets go of its lock, room is made on the disk).
TEST(WriteFailure, OnlyALockOrAFullDiskIsToBeTriedAgain)
{
    struct Case {
        int code;
        const char* told;
        bool tryAgain;
    };
    const Case cases[] = {
        {SQLITE_BUSY, "could not be written: another program holds it locked (its words)", true},
        {SQLITE_BUSY_SNAPSHOT, "could not be written: another program holds it locked (its words)", true},
        {SQLITE_LOCKED, "could not be written: another program holds it locked (its words)", true},
        {SQLITE_FULL, "could not be written: the disk is full (its words)", true},
        {SQLITE_IOERR_WRITE, "could not be written: the disk could not be written (its words)", false},
        {SQLITE_READONLY, "could not be written: this user has no permission to write it or its folder (its words)",
         false},
        {SQLITE_READONLY_DIRECTORY,
         "could not be written: this user has no permission to write it or its folder (its words)", false},
        {SQLITE_CANTOPEN, "could not be written: this user has no permission to write it or its folder (its words)",
         false},
        {SQLITE_PERM, "could not be written: this user has no permission to write it or its folder (its words)", false},
        {SQLITE_READONLY_DBMOVED,
         "could not be written: it was moved, renamed, deleted or replaced since it was opened (its words)", false},
        {SQLITE_CONSTRAINT_UNIQUE, "could not be written (its words)", false},
        {SQLITE_TOOBIG, "could not be written (its words)", false},
        {SQLITE_NOMEM, "could not be written (its words)", false},
        {SQLITE_ERROR, "could not be written (its words)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto fakes = plat::testing::installFakes();
        data::reportFailedWrite(QStringLiteral("/banks/QZ7CD.rsd"), c.code, QStringLiteral("its words"));
        ASSERT_EQ(fakes.messages->shown.size(), 1);
        const QString notice = fakes.messages->shown.front();
        EXPECT_TRUE(notice.startsWith(QStringLiteral("The question bank \"/banks/QZ7CD.rsd\" ") + c.told))
            << notice.toStdString();
        EXPECT_EQ(notice.endsWith(QStringLiteral("Nothing of this step was saved or counted; please try again.")),
                  c.tryAgain)
            << notice.toStdString();
        EXPECT_EQ(notice.endsWith(QStringLiteral("Nothing of this step was saved or counted.")), !c.tryAgain)
            << notice.toStdString();
    }
}

// Every path by which a write can fail tells it, once, in SQLite's words
// where the program has none: a statement SQLite will not prepare on a
// bank that lacks nothing (not a damaged bank, then), a value with no place
// in the statement, a rule of the bank the write breaks. Inside a step the
// first refusal is told and the rest of the step fails without a word.
TEST(WriteFailure, EveryWayAWriteFailsIsToldOnce)
{
    struct Case {
        const char* what;
        const char* sql;
        data::Params params;
        const char* words;
    };
    const Case cases[] = {
        {"not prepared", "UPDATE Nowhere SET X = 'X'", {}, "(no such table: Nowhere)"},
        {"a value too many", "UPDATE Questions SET X = ? WHERE rowid = 1", {QStringLiteral("X"), QStringLiteral("Y")},
         "(column index out of range)"},
        {"a rule of the bank", "INSERT INTO Chapters (Chapter) VALUES ('Twice')", {},
         "(UNIQUE constraint failed: Chapters.Chapter)"},
    };
    for (const bool inAStep : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (inAStep ? ", in a step" : ""));
            auto fakes = plat::testing::installFakes();
            plat::resetQuitRequest();
            testenv::installSampleBank();
            testenv::rawExec(data::bankPath(), QStringLiteral("INSERT INTO Chapters (Chapter) VALUES ('Twice'); "
                                                              "CREATE UNIQUE INDEX OneOfEach ON Chapters (Chapter)"));
            auto db = std::make_shared<data::Database>(data::bankPath());
            ASSERT_TRUE(db->ConnectBank());
            std::optional<data::Transaction> step;
            if (inAStep)
                step.emplace(db);
            EXPECT_FALSE(db->SQLExecute(QString::fromLatin1(c.sql), c.params));
            if (inAStep) {
                EXPECT_FALSE(db->SQLExecute(QStringLiteral("UPDATE Questions SET X = 'X' WHERE rowid = 2")));
                EXPECT_FALSE(step->commit());
            }
            ASSERT_EQ(fakes.messages->shown.size(), 1) << fakes.messages->shown.join('\n').toStdString();
            const QString notice = fakes.messages->shown.front();
            EXPECT_TRUE(notice.contains(QStringLiteral(" could not be written ") + c.words)) << notice.toStdString();
            EXPECT_FALSE(notice.contains(QLatin1String("try again"))) << notice.toStdString();
            EXPECT_FALSE(db->refusalMendable());
            EXPECT_EQ(fakes.quit->quits, 0) << "a bank that lacks nothing is no damaged bank";
        }
    }
    testenv::removeBank();
}

// A statement that names a table or column the bank no longer has (another
// program dropped it while this one runs) is a damaged bank: told once as
// one, and the program ends, as for a read of it. SQLite prepares against the
// tables this connection read before, so the first statement after the
// change is prepared without a word and refused only when it runs; one after
// it is refused already preparing. Each meets it, alone or inside a step.
TEST(WriteFailure, AStatementOnATableOrColumnGoneIsADamagedBankWhicheverMeetsItFirst)
{
    struct Drop {
        const char* drop;
        const char* write;
        const char* read;
    };
    const Drop drops[] = {
        {"DROP TABLE Mark", "UPDATE Mark SET XX = 'X' WHERE rowid = 1", "SELECT XX FROM Mark"},
        {"ALTER TABLE Mark RENAME COLUMN XX TO YY", "UPDATE Mark SET XX = 'X' WHERE rowid = 1", "SELECT XX FROM Mark"},
        {"ALTER TABLE Questions DROP COLUMN Snoop", "UPDATE Questions SET Snoop = 'A' WHERE rowid = 1",
         "SELECT Snoop FROM Questions"},
    };
    enum class Way { WriteAlone, WriteFirstInAStep, WriteAfterAnotherInAStep, ReadAlone, ReadFirstInAStep };
    const std::pair<Way, const char*> ways[] = {
        {Way::WriteAlone, "the write alone, first after the change"},
        {Way::WriteFirstInAStep, "the write first in a step"},
        {Way::WriteAfterAnotherInAStep, "the write after another in a step"},
        {Way::ReadAlone, "a read alone, first after the change"},
        {Way::ReadFirstInAStep, "a read first in a step"},
    };
    for (const Drop& d : drops) {
        for (const auto& [way, name] : ways) {
            SCOPED_TRACE(std::string(d.drop) + ", " + name);
            auto fakes = plat::testing::installFakes();
            plat::resetQuitRequest();
            testenv::installSampleBank();
            auto db = std::make_shared<data::Database>(data::bankPath());
            ASSERT_TRUE(db->ConnectBank());
            testenv::rawExec(data::bankPath(), QString::fromLatin1(d.drop));
            const QString write = QString::fromLatin1(d.write);
            const QString read = QString::fromLatin1(d.read);
            switch (way) {
            case Way::WriteAlone:
                EXPECT_FALSE(db->SQLExecute(write));
                EXPECT_FALSE(db->SQLExecute(write));
                break;
            case Way::WriteFirstInAStep:
            case Way::WriteAfterAnotherInAStep: {
                data::Transaction step(db);
                if (way == Way::WriteAfterAnotherInAStep) {
                    EXPECT_TRUE(db->SQLExecute(QStringLiteral("UPDATE Questions SET X = 'X' WHERE rowid = 1")));
                }
                EXPECT_FALSE(db->SQLExecute(write));
                EXPECT_FALSE(step.commit());
                break;
            }
            case Way::ReadAlone:
                EXPECT_FALSE(db->SQLSelect(read));
                break;
            case Way::ReadFirstInAStep: {
                data::Transaction step(db);
                EXPECT_FALSE(db->SQLSelect(read));
                break;
            }
            }
            ASSERT_EQ(fakes.messages->shown.size(), 1) << fakes.messages->shown.join('\n').toStdString();
            const QString notice = fakes.messages->shown.front();
            EXPECT_TRUE(notice.contains(QStringLiteral("\" is damaged and cannot be read (no such ")))
                << notice.toStdString();
            EXPECT_EQ(fakes.quit->quits, 1);
            EXPECT_EQ(fakes.quit->lastStatus, 1);
            EXPECT_FALSE(db->refusalMendable());
        }
    }
    testenv::removeBank();
}

} // namespace
