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
        const data::Read<data::RecordSet> rows = bank.SQLSelect(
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

// A process that changed the bank and ended without finishing: `sql` is
// left as SQLite leaves it, a live rollback journal or a write-ahead log
// with its shared-memory file beside the bank.
void leaveUnfinished(const QString& path, const char* sql)
{
    const pid_t pid = fork();
    if (pid == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
}

void setMode(const QString& path, mode_t mode)
{
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// Banks this user may not write, or may not write beside: SQLite opens a
// file it may not write read-only without a word, a folder it may not write
// fails only at the first change, and a log or journal beside the bank
// would be written or deleted on the first read. Each is a failed connection
// that names what this user may not write, or the change that waits, and
// writes nothing. A write-ahead-log bank this user may write connects.
struct UnwritableBank {
    const char* name;
    // Makes the bank at `bank` (its folder `dir/a`, with `dir/elsewhere`
    // beside it) and sets the permissions this user meets.
    std::function<void(const QString& dir, const QString& bank)> make;
    const char* saying;   // nullptr: connects
    const char* names;    // the folder or file the notice names, under dir
};
void PrintTo(const UnwritableBank& c, std::ostream* os) { *os << c.name; }

class UnwritableBanks : public BankConnectionTest, public ::testing::WithParamInterface<UnwritableBank> {};

const char* const kReadOnly = "can be read but not written: this user has no permission to write ";
const char* const kWaiting = "a change to it was interrupted and waits to be rolled back, and this user may not write ";

TEST_P(UnwritableBanks, AreFailedConnectionsThatWriteNothing)
{
    const UnwritableBank& c = GetParam();
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("banks"));
    const QString folder = dir + QStringLiteral("/a");
    const QString bank = folder + QStringLiteral("/QZ7CD.rsd");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("/elsewhere")));
    ASSERT_TRUE(QFile::copy(data::bankPath(), bank));
    for (const QString& path : {tmp.path(), dir, folder, dir + QStringLiteral("/elsewhere")})
        setMode(path, 0777);
    setMode(bank, 0666);
    c.make(dir, bank);
    const QByteArray before = testenv::folderDigest(dir);

    const std::string result = connectAsUserWhoCannotWrite(bank);

    const QString notice = QString::fromStdString(result).section(QLatin1Char('|'), 1);
    for (const QString& path : {dir, folder, dir + QStringLiteral("/elsewhere")})
        setMode(path, 0777);
    if (!c.saying) {
        EXPECT_TRUE(result.starts_with("connected|")) << result;
        return;
    }
    EXPECT_TRUE(result.starts_with("failed|")) << result;
    EXPECT_TRUE(notice.startsWith(QStringLiteral("Cannot open the database.  Aborting.\r\r"))) << result;
    EXPECT_TRUE(notice.contains(bank)) << result;
    EXPECT_TRUE(notice.contains(QLatin1String(c.saying) + QString::fromUtf8(c.names).arg(dir))) << result;
    EXPECT_FALSE(notice.contains(QStringLiteral(" is damaged"))) << result;
    EXPECT_EQ(testenv::folderDigest(dir), before) << "the connection wrote beside or into the bank";
}

const auto kWal = [](const QString&, const QString& bank) {
    testenv::rawExec(bank, QStringLiteral("PRAGMA journal_mode = WAL"));
};
const auto kUnfinishedWal = [](const QString& dir, const QString& bank) {
    kWal(dir, bank);
    leaveUnfinished(bank, "UPDATE Questions SET X = 'X' WHERE ID = 1");
    ASSERT_TRUE(QFileInfo::exists(bank + QStringLiteral("-shm")));
    setMode(bank + QStringLiteral("-shm"), 0666);
    setMode(bank + QStringLiteral("-wal"), 0666);
};
const auto kLiveJournal = [](const QString&, const QString& bank) {
    // A small cache writes the changed pages to the file before the end.
    leaveUnfinished(bank, "PRAGMA cache_size = 1; BEGIN; UPDATE Questions SET Chapter = 'Renamed ' || Chapter");
    ASSERT_GT(QFileInfo(bank + QStringLiteral("-journal")).size(), 0);
    setMode(bank + QStringLiteral("-journal"), 0666);
};
const auto kLinkedFromElsewhere = [](const QString& dir, const QString& bank) {
    ASSERT_TRUE(QFile::rename(bank, dir + QStringLiteral("/elsewhere/real.rsd")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../elsewhere/real.rsd"), bank));
};

INSTANTIATE_TEST_SUITE_P(
    AsAUserWhoCannotWrite, UnwritableBanks,
    ::testing::Values(
        UnwritableBank{"ReadOnlyFile", [](const QString&, const QString& bank) { setMode(bank, 0444); }, kReadOnly,
                       "the file \"%1/a/QZ7CD.rsd\""},
        UnwritableBank{"ReadOnlyFolder", [](const QString& dir, const QString&) { setMode(dir + "/a", 0755); },
                       kReadOnly, "its folder \"%1/a\""},
        UnwritableBank{"WriteAheadLogInAReadOnlyFolder",
                       [](const QString& dir, const QString& bank) {
                           kWal(dir, bank);
                           setMode(dir + "/a", 0755);
                       },
                       kReadOnly, "its folder \"%1/a\""},
        UnwritableBank{"WriteAheadLogWithItsChangesInAReadOnlyFolder",
                       [](const QString& dir, const QString& bank) {
                           kUnfinishedWal(dir, bank);
                           setMode(dir + "/a", 0755);
                       },
                       kReadOnly, "its folder \"%1/a\""},
        UnwritableBank{"LiveJournalBesideAReadOnlyFile",
                       [](const QString& dir, const QString& bank) {
                           kLiveJournal(dir, bank);
                           setMode(bank, 0444);
                       },
                       kWaiting, "the file \"%1/a/QZ7CD.rsd\""},
        UnwritableBank{"GarbageJournalInAReadOnlyFolder",
                       [](const QString& dir, const QString& bank) {
                           QFile journal(bank + QStringLiteral("-journal"));
                           ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
                           journal.write(QByteArray("not a journal at all ").repeated(100));
                           journal.close();
                           setMode(journal.fileName(), 0666);
                           setMode(dir + "/a", 0755);
                       },
                       kReadOnly, "its folder \"%1/a\""},
        UnwritableBank{"LinkToABankInAReadOnlyFolder",
                       [](const QString& dir, const QString& bank) {
                           kLinkedFromElsewhere(dir, bank);
                           setMode(dir + "/elsewhere", 0755);
                       },
                       kReadOnly, "its folder \"%1/elsewhere\""},
        UnwritableBank{"LinkToAReadOnlyFile",
                       [](const QString& dir, const QString& bank) {
                           kLinkedFromElsewhere(dir, bank);
                           setMode(dir + "/elsewhere/real.rsd", 0444);
                       },
                       kReadOnly, "the file \"%1/elsewhere/real.rsd\""},
        // SQLite reads such a log through its shared memory, which it writes.
        UnwritableBank{"WriteAheadLogOfAnotherUser",
                       [](const QString& dir, const QString& bank) {
                           kUnfinishedWal(dir, bank);
                           setMode(bank + QStringLiteral("-wal"), 0444);
                       },
                       kReadOnly, "the file \"%1/a/QZ7CD.rsd-wal\""},
        UnwritableBank{"WriteAheadLogsSharedMemoryOfAnotherUser",
                       [](const QString& dir, const QString& bank) {
                           kUnfinishedWal(dir, bank);
                           setMode(bank + QStringLiteral("-shm"), 0444);
                       },
                       kReadOnly, "the file \"%1/a/QZ7CD.rsd-shm\""},
        UnwritableBank{"WriteAheadLogThisUserMayWrite", kWal, nullptr, nullptr},
        UnwritableBank{"LinkToABankThisUserMayWrite", kLinkedFromElsewhere, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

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
        const data::Read<data::RecordSet> rs = db.SQLSelect(QStringLiteral("SELECT group_concat(Chapter, '|') FROM Questions"));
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
