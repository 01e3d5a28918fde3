// Connecting to a bank that is there but cannot be used: read-only for this
// user, holding an interrupted change in a folder this user may not write,
// or held locked by another program. Each is a failed connection that
// changes nothing. (Banks that are no banks at all: tests/app.)
#include "data/Bank.h"
#include "data/Database.h"
#include "platform/Services.h"
#include "support/TestEnv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <grp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray digest(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class BankConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fakes = plat::testing::installFakes();
        testenv::installSampleBank();
    }
    void TearDown() override { testenv::removeBank(); }

    // Connects as a window does and gives back the notice shown, if any.
    QString connect()
    {
        data::DatabasePtr property;
        connected = data::connectBank(property);
        return fakes.messages->notices.value(0);
    }
    // Connects as the contents window does when the program starts.
    QString connectAtStart()
    {
        data::DatabasePtr property;
        connected = data::connectBankAtStart(property);
        return fakes.messages->notices.value(0);
    }

    plat::testing::Fakes fakes{};
    bool connected = false;
};

// A bank another program made without the plain chapter index gets it when
// the program connects; the sample bank comes with it.
TEST_F(BankConnectionTest, ABankWithoutTheChapterIndexGetsItOnConnecting)
{
    const auto indexes = [] {
        data::Database bank(data::bankPath());
        EXPECT_TRUE(bank.Connect());
        const data::RecordSetPtr rows = bank.SQLSelect(
            QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = 'QuestionsChapter'"));
        return rows ? rows->cell(0) : QString();
    };
    EXPECT_EQ(indexes(), "1");
    testenv::rawExec(data::bankPath(), QStringLiteral("DROP INDEX QuestionsChapter"));
    EXPECT_EQ(indexes(), "0") << "a plain connection adds nothing";

    EXPECT_EQ(connect(), QString());
    EXPECT_TRUE(connected);
    EXPECT_EQ(indexes(), "1");
}

TEST_F(BankConnectionTest, TheSampleBankConnectsWithoutAWord)
{
    EXPECT_EQ(connect(), QString());
    EXPECT_TRUE(connected);
    EXPECT_EQ(fakes.quit->quits, 0);
}

// Another program in the middle of writing (or holding the bank for itself)
// past the wait: at start the bank is named as in use, not as missing, and
// the program ends; once it runs, a window that connects says the bank is
// locked, keeps the connection it had, and the program goes on.
TEST_F(BankConnectionTest, ABankHeldByAnotherProgramIsNamedAsInUse)
{
    const testenv::ShortLockWait shortWait;
    for (const char* lock : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
        SCOPED_TRACE(lock);
        fakes = plat::testing::installFakes();
        plat::resetQuitRequest();
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(data::bankPath().toUtf8().constData(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, lock, nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "UPDATE Questions SET X = 'X' WHERE ID = 1", nullptr, nullptr, nullptr),
                  SQLITE_OK);

        QString notice = connectAtStart();
        EXPECT_FALSE(connected);
        EXPECT_TRUE(notice.startsWith(QStringLiteral("Cannot open the database.  Aborting.\r\r"))) << notice.toStdString();
        EXPECT_TRUE(notice.contains(data::bankPath())) << notice.toStdString();
        EXPECT_TRUE(notice.contains(QStringLiteral("is in use: another program holds it locked")))
            << notice.toStdString();
        EXPECT_NE(fakes.quit->lastStatus, 0);

        fakes = plat::testing::installFakes();
        plat::resetQuitRequest();
        auto held = std::make_shared<data::Database>(data::bankPath());
        data::DatabasePtr property = held;
        EXPECT_FALSE(data::connectBank(property));
        EXPECT_EQ(property, held) << "the window keeps the connection it had";
        ASSERT_EQ(fakes.messages->notices.size(), 1);
        notice = fakes.messages->notices.front();
        EXPECT_TRUE(notice.contains(data::bankPath())) << notice.toStdString();
        EXPECT_TRUE(notice.contains(QStringLiteral("could not be opened: another program holds it locked")))
            << notice.toStdString();
        EXPECT_FALSE(notice.contains(QStringLiteral("Aborting"))) << notice.toStdString();
        EXPECT_EQ(fakes.quit->quits, 0);

        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        testenv::processEvents();   // the user's next step comes later
        EXPECT_TRUE(data::connectBank(property));
        EXPECT_NE(property, held);
    }
}

// Runs `work` as a user who may not write what the test made read-only: the
// test's own user, or when that is root (who writes whatever the permission
// bits say) a child process that has become the unprivileged user "nobody".
std::string asUserWhoCannotWrite(const std::function<std::string()>& work)
{
    if (geteuid() != 0)
        return work();
    int fds[2];
    if (pipe(fds) != 0)
        return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        const std::string out = work();
        const ssize_t written = write(fds[1], out.data(), out.size());
        _exit(written == static_cast<ssize_t>(out.size()) ? 0 : 3);
    }
    close(fds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return out;
}

// Connects to the bank at `path` as that user: "connected|" or "failed|"
// followed by the notice the program would show.
std::string connectAsUserWhoCannotWrite(const QString& path)
{
    return asUserWhoCannotWrite([&] {
        data::Database db(path);
        const bool ok = db.ConnectBank();
        return std::string(ok ? "connected" : "failed") + "|"
             + data::connectionNotice(db.trouble(), path, db.ErrorMessage()).toStdString();
    });
}

// SQLite opens a bank it may not write read-only without a word, and a folder
// it may not write fails only at the first change: either way every answer
// would be lost, so either is a failed connection that names the file.
TEST_F(BankConnectionTest, ABankThisUserMayNotWriteIsAFailedConnection)
{
    struct Case {
        const char* what;
        mode_t folder;
        mode_t file;
    };
    const Case cases[] = {
        {"the file is read-only", 0777, 0444},
        {"its folder is read-only", 0755, 0666},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("QZ7CD.rsd"));
        ASSERT_TRUE(QFile::copy(data::bankPath(), path));
        ASSERT_EQ(chmod(path.toLocal8Bit().constData(), c.file), 0);
        ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), c.folder), 0);
        const QByteArray before = digest(path);

        const std::string result = connectAsUserWhoCannotWrite(path);

        const QString notice = QString::fromStdString(result).section(QLatin1Char('|'), 1);
        EXPECT_TRUE(result.starts_with("failed|")) << result;
        EXPECT_TRUE(notice.startsWith(QStringLiteral("Cannot open the database.  Aborting.\r\r"))) << result;
        EXPECT_TRUE(notice.contains(path)) << result;
        EXPECT_TRUE(notice.contains(QStringLiteral("can be read but not written"))) << result;
        chmod(dir.path().toLocal8Bit().constData(), 0700);
        EXPECT_EQ(digest(path), before);
    }
}

// The program killed in the middle of a chapter rename leaves the change in a
// rollback journal; SQLite undoes it on the next connection, which must
// write the folder. Where this user may not, the bank is sound and is not
// called damaged: the notice names the folder, and neither the bank nor the
// journal is touched, so the change is undone once the folder is writable.
TEST_F(BankConnectionTest, AnInterruptedChangeInAFolderThisUserMayNotWriteIsNotCalledDamaged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QZ7CD.rsd"));
    const QString journal = path + QStringLiteral("-journal");
    ASSERT_TRUE(QFile::copy(data::bankPath(), path));
    const auto chapters = [&] {
        data::Database db(path);
        EXPECT_TRUE(db.ConnectBank());
        const data::RecordSetPtr rs = db.SQLSelect(QStringLiteral("SELECT group_concat(Chapter, '|') FROM Questions"));
        return rs ? rs->cell(0) : QString();
    };
    const QString chaptersBefore = chapters();

    const pid_t pid = fork();
    if (pid == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        // A small cache writes the changed pages to the file before the end.
        sqlite3_exec(db, "PRAGMA cache_size = 1; BEGIN; UPDATE Questions SET Chapter = 'Renamed ' || Chapter",
                     nullptr, nullptr, nullptr);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(QFileInfo(journal).size() > 0) << "no interrupted change was left";
    ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0666), 0);
    ASSERT_EQ(chmod(journal.toLocal8Bit().constData(), 0666), 0);
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0555), 0);
    const QByteArray bank = digest(path);
    const QByteArray change = digest(journal);

    const std::string result = connectAsUserWhoCannotWrite(path);
    chmod(dir.path().toLocal8Bit().constData(), 0700);

    const QString notice = QString::fromStdString(result).section(QLatin1Char('|'), 1);
    EXPECT_TRUE(result.starts_with("failed|")) << result;
    EXPECT_TRUE(notice.startsWith(QStringLiteral("Cannot open the database.  Aborting.\r\r"))) << result;
    EXPECT_FALSE(notice.contains(QStringLiteral("damaged.  Restore"))) << result;
    EXPECT_TRUE(notice.contains(QStringLiteral("a change to it was interrupted and waits to be rolled back")))
        << result;
    EXPECT_TRUE(notice.contains(QStringLiteral("may not write its folder \"") + dir.path() + QStringLiteral("\"")))
        << result;
    EXPECT_EQ(digest(path), bank);
    ASSERT_TRUE(QFileInfo::exists(journal)) << "the interrupted change was deleted";
    EXPECT_EQ(digest(journal), change);

    // With the folder writable again the change is undone: the rename never happened.
    EXPECT_EQ(chapters(), chaptersBefore);
    EXPECT_FALSE(QFileInfo::exists(journal));
}

} // namespace
