/*
 * Shared tools for the fixtures: bank files written, damaged and read outside the program, other
 * SQLite connections that hold locks, disk trouble injected into SQLite's unix file calls, the
 * font setup, and event pumping. BankDisk and the replaced system calls share state: the trouble
 * code, the bank's two path spellings and the saved originals of each call. BankDisk sets this
 * state, and the calls consult it on every write or open. chooseFonts has to run before the
 * application object exists, because it works only through the environment variable it sets.
 */
#include "support/TestEnv.h"

#include "bank/BankBuilder.h"
#include "platform/Services.h"
#include "platform/Window.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sqlite3.h>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

namespace testenv {

void chooseFonts(const QString& folder)
{
    // When the file cannot be written, the function returns quietly and FONTCONFIG_FILE is left
    // alone, so the machine's own fonts stay in use.
    const QString path = QDir(folder).filePath(QStringLiteral("fonts.conf"));
    QFile conf(path);
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    // The machine's configuration (its rendering settings and caches), with
    // every font file but DejaVu's turned away. Folders are not turned away:
    // fontconfig would not look inside them.
    QByteArray refused;
    for (const char* kind : {"ttf", "TTF", "otf", "OTF", "ttc", "TTC", "otc", "pfa", "pfb", "PFB", "pcf", "pcf.gz",
                             "bdf", "bdf.gz", "woff", "woff2", "t1", "dfont"})
        refused += QByteArray("<glob>*.") + kind + "</glob>";
    conf.write(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont>
    <acceptfont><glob>*/DejaVu*</glob></acceptfont>
    <rejectfont>)" + refused + R"(</rejectfont>
  </selectfont>
</fontconfig>
)");
    conf.close();
    // fontconfig reads this variable when it starts, so a call made after it has started has no
    // effect.
    qputenv("FONTCONFIG_FILE", QFile::encodeName(path));
}

void rawExec(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    // sqlite3_open creates the file when none exists, so this can also make a bank from nothing.
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sql.toStdString() << ": " << sqlite3_errmsg(db);
    sqlite3_close(db);
}

QByteArray folderDigest(const QString& folder)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QStringList entries;
    for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        entries << it.next();
    // QDirIterator gives no fixed order, so the paths are sorted to make the same tree give the
    // same digest on every run.
    entries.sort();
    for (const QString& entry : entries) {
        hash.addData(entry.toUtf8());
        // The entry's own modification time: a file rewritten with the same
        // bytes, or a folder where a file came and went, was written too.
        struct stat status {};
        // lstat looks at a symbolic link itself, not at the file the link leads to.
        if (lstat(QFile::encodeName(entry).constData(), &status) == 0) {
            const qint64 times[] = {status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(times), sizeof times));
        }
        // Only plain files are read: a pipe or a device would never end.
        QFile f(entry);
        if (QFileInfo(entry).isFile() && f.open(QIODevice::ReadOnly))
            hash.addData(f.readAll());
    }
    return hash.result();
}

void removeBank()
{
    QFile::remove(data::bankPath());
}

QString installerBesideTests()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/tarvenor-installbank"));
}

QString missingBankNotice()
{
    return QStringLiteral("Cannot open the database.  Aborting.\r\rThe question bank \"")
         + QDir::toNativeSeparators(data::bankPath())
         + QStringLiteral("\" was not found: there is no file of that name in its folder.  Run \"")
         + installerBesideTests() + QStringLiteral("\" to install the sample question bank.");
}

static void prepareFolder()
{
    removeBank();
    // The bank's folder is created in case a test removed it, so the writers below have somewhere
    // to write.
    QDir().mkpath(QFileInfo(data::bankPath()).path());
}

void installSampleBank()
{
    prepareFolder();
    std::string error;
    ASSERT_TRUE(bank::writeSampleBank(data::bankPath().toStdString(), &error)) << error;
}

void installSyntheticBank(int questions, int chapters)
{
    prepareFolder();
    std::string error;
    ASSERT_TRUE(bank::writeSyntheticBank(data::bankPath().toStdString(), questions, chapters, &error)) << error;
}

void garbleBank(qint64 offset, qint64 length, unsigned seed)
{
    // A seeded mt19937 gives the same sequence on every platform, so a given seed always damages
    // the bank the same way. Only the low byte of each draw is used.
    std::mt19937 bytes(seed);
    QByteArray garbage(length, '\0');
    for (char& byte : garbage)
        byte = static_cast<char>(bytes() & 0xff);
    QFile f(data::bankPath());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The damage has to fall inside the file; this function never makes the file longer.
    ASSERT_LE(offset + length, f.size());
    ASSERT_TRUE(f.seek(offset));
    ASSERT_EQ(f.write(garbage), length);
}

void zeroFirstPageOf(const char* table)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(data::bankPath().toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT (SELECT page_size FROM pragma_page_size), rootpage FROM sqlite_master "
                                     "WHERE name = ?",
                                 -1, &stmt, nullptr),
              SQLITE_OK);
    // SQLITE_STATIC is enough here because `table` outlives the statement, which is finalised a
    // few lines below.
    sqlite3_bind_text(stmt, 1, table, -1, SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    const qint64 pageSize = sqlite3_column_int64(stmt, 0);
    const qint64 page = sqlite3_column_int64(stmt, 1);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    // Page 1 holds the database header and the schema, so only a table's own root page, past it,
    // is zeroed.
    ASSERT_GT(page, 1);
    QFile f(data::bankPath());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Pages are numbered from 1. With a root page of 3 and 4096-byte pages, the zeros go at offset
    // 8192.
    ASSERT_TRUE(f.seek((page - 1) * pageSize));
    ASSERT_EQ(f.write(QByteArray(pageSize, '\0')), pageSize);
}

void truncateBank(qint64 size)
{
    ASSERT_TRUE(QFile::resize(data::bankPath(), size));
}

data::DatabasePtr openBank()
{
    auto db = std::make_shared<data::Database>(data::bankPath());
    // The connection is returned even when Connect fails; the failure is only recorded, and the
    // test goes on.
    EXPECT_TRUE(db->Connect());
    return db;
}

QStringList columnOfRows(data::RecordSet& rs, const QString& column)
{
    QStringList out;
    const int at = rs.position();
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
        out << rs.Field(column);
    rs.MoveFirst();
    // The set is rewound and stepped forward `at` times to return to its old row, since only
    // forward moves are used here.
    for (int i = 0; i < at && !rs.EOF_(); ++i)
        rs.MoveNext();
    return out;
}

void processEvents(int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        // DeferredDelete events are sent explicitly because processEvents does not run deleteLater
        // deletions outside an event loop. Each round can post more events, so the pair is
        // repeated `rounds` times.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The current wait is kept so the destructor can restore exactly the value that was in force
// before.
ShortLockWait::ShortLockWait() : wait_(data::lockWait())
{
    data::setLockWait(20);
}

ShortLockWait::~ShortLockWait()
{
    data::setLockWait(wait_);
}

OtherProgram::OtherProgram(Hold hold)
{
    EXPECT_EQ(sqlite3_open(data::bankPath().toUtf8().constData(), &db_), SQLITE_OK);
    // A plain BEGIN takes no lock until the connection's first read, so the SELECT is what puts
    // the shared lock in place. BEGIN IMMEDIATE takes the reserved (writing) lock, and BEGIN
    // EXCLUSIVE locks out every reader as well.
    const char* take = hold == Hold::Reading   ? "BEGIN; SELECT COUNT(*) FROM Questions;"
                     : hold == Hold::Writing ? "BEGIN IMMEDIATE"
                                             : "BEGIN EXCLUSIVE";
    EXPECT_EQ(sqlite3_exec(db_, take, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
}

OtherProgram::~OtherProgram()
{
    release();
}

void OtherProgram::release()
{
    // After a release, db_ is null, so the destructor's own call to release does nothing.
    if (!db_)
        return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
}

void diskFullAt(const data::DatabasePtr& program, const QStringList& tables)
{
    QString sql = QStringLiteral("CREATE TABLE IF NOT EXISTS Filler (b BLOB);");
    const data::DatabasePtr bank = openBank();
    for (const QString& table : tables) {
        QStringList same;
        // Each column is compared with IS rather than =, so NULL matches NULL. An update that
        // leaves every column as it was fires no trigger.
        for (const QString& column :
             columnOfRows(*bank->SQLSelect(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}),
                          QStringLiteral("name")))
            same << QStringLiteral("OLD.\"%1\" IS NEW.\"%1\"").arg(column);
        sql += QStringLiteral("CREATE TRIGGER IF NOT EXISTS Fill%1 AFTER UPDATE ON %1 WHEN NOT (%2) "
                              "BEGIN INSERT INTO Filler VALUES (zeroblob(400000)); END;")
                   .arg(table, same.join(QStringLiteral(" AND ")));
    }
    // The triggers are created over a separate connection. Each one adds a 400000-byte blob, far
    // more than the page bound set below allows.
    rawExec(data::bankPath(), sql);
    const data::Read<data::RecordSet> pages = program->SQLSelect(QStringLiteral("PRAGMA page_count"));
    ASSERT_TRUE(pages);
    // max_page_count holds only on the connection that sets it. It is fixed at the current page
    // count, so only the program's connection is refused growth, and the refusal comes from the
    // blob the trigger inserts.
    ASSERT_TRUE(program->SQLExecute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages->cell(0))));
}

void diskFree(const data::DatabasePtr& program)
{
    ASSERT_TRUE(program->SQLExecute(QStringLiteral("PRAGMA max_page_count = 1000000")));
}

namespace {

// What SQLite's own calls meet on the bank's disk (BankDisk): none, or its trouble.
std::atomic<int> diskTrouble{-1};
// The bank's path as SQLite opens it, and the file it leads to.
QByteArray bankNamed, bankReal;

using WriteCall = ssize_t (*)(int, const void*, size_t);
using PwriteCall = ssize_t (*)(int, const void*, size_t, off_t);
using OpenCall = int (*)(const char*, int, int);
// Each saved pointer holds SQLite's original call, so a replaced call can forward to it; a pointer
// stays null when the VFS has no call of that name.
WriteCall systemWrite = nullptr;
PwriteCall systemPwrite = nullptr;
PwriteCall systemPwrite64 = nullptr;
OpenCall systemOpen = nullptr;

bool ofTheBank(const QByteArray& path)
{
    // A prefix match, so the journal and other files named after the bank count as the bank too.
    // An empty spelling, such as a canonical path taken before the file existed, matches nothing.
    return (!bankNamed.isEmpty() && path.startsWith(bankNamed)) || (!bankReal.isEmpty() && path.startsWith(bankReal));
}

bool ofTheBank(int fd)
{
    char target[4096];
    // The /proc link gives the path of the file the descriptor is open on. readlink adds no
    // terminator, so the returned length bounds the path.
    const ssize_t length = readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), target,
                                    sizeof target);
    return length > 0 && ofTheBank(QByteArray(target, static_cast<int>(length)));
}

// The error a write of `size` bytes at `offset` meets, or 0 when it goes through.
int refusalOf(int fd, off_t offset, size_t size)
{
    const int trouble = diskTrouble.load();
    if (trouble < 0 || !ofTheBank(fd))
        return 0;
    switch (static_cast<BankDisk::Trouble>(trouble)) {
    case BankDisk::Trouble::Failing:
        return EIO;
    case BankDisk::Trouble::Full: {
        struct stat status {};
        // A write is refused only when it would make the file longer. For a file of 8192 bytes,
        // 4096 bytes at 4096 end at 8192 and go through, while 4096 bytes at 8192 end at 12288 and
        // fail with ENOSPC.
        return fstat(fd, &status) == 0 && offset + static_cast<off_t>(size) > status.st_size ? ENOSPC : 0;
    }
    case BankDisk::Trouble::FolderClosed:
        return 0;
    }
    return 0;
}

ssize_t troubledWrite(int fd, const void* bytes, size_t size)
{
    // write() has no offset argument, so the descriptor's current position is taken as the offset.
    if (const int error = refusalOf(fd, lseek(fd, 0, SEEK_CUR), size)) {
        errno = error;
        return -1;
    }
    return systemWrite(fd, bytes, size);
}

// The template parameter gives each pwrite variant its own saved original, so pwrite and pwrite64
// each forward to their own call.
template <PwriteCall* System>
ssize_t troubledPwrite(int fd, const void* bytes, size_t size, off_t offset)
{
    if (const int error = refusalOf(fd, offset, size)) {
        errno = error;
        return -1;
    }
    return (*System)(fd, bytes, size, offset);
}

// A file that is not there yet cannot be made in a folder closed to this user.
int troubledOpen(const char* path, int flags, int mode)
{
    if (diskTrouble.load() == static_cast<int>(BankDisk::Trouble::FolderClosed) && (flags & O_CREAT)
        && ofTheBank(QByteArray(path)) && access(path, F_OK) != 0) {
        errno = EACCES;
        return -1;
    }
    return systemOpen(path, flags, mode);
}

// SQLite's unix files reach the system through calls a test may take over:
// taken over once, they pass every call on until a BankDisk is in trouble.
void takeOverSystemCalls()
{
    // The initialiser of a function-local static runs once, so the calls are replaced once per
    // process and never chained onto themselves.
    static const bool done = [] {
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        const auto takeOver = [files](const char* name, auto& system, auto troubled) {
            system = reinterpret_cast<std::remove_reference_t<decltype(system)>>(files->xGetSystemCall(files, name));
            // A call this SQLite build does not expose is left alone, and no replacement is
            // installed for it.
            if (system) {
                EXPECT_EQ(files->xSetSystemCall(files, name, reinterpret_cast<sqlite3_syscall_ptr>(troubled)),
                          SQLITE_OK) << name;
            }
        };
        takeOver("write", systemWrite, &troubledWrite);
        takeOver("pwrite", systemPwrite, &troubledPwrite<&systemPwrite>);
        takeOver("pwrite64", systemPwrite64, &troubledPwrite<&systemPwrite64>);
        takeOver("open", systemOpen, &troubledOpen);
        return true;
    }();
    (void)done;
}

} // namespace

BankDisk::BankDisk(Trouble trouble)
{
    takeOverSystemCalls();
    bankNamed = QFile::encodeName(data::bankPath());
    // The canonical path resolves links and relative parts, because SQLite may open the bank under
    // either spelling. The canonical path is empty when no bank exists at this point.
    bankReal = QFile::encodeName(QFileInfo(data::bankPath()).canonicalFilePath());
    // The trouble is set last, after the calls are replaced and the paths are recorded, so no
    // replaced call sees a trouble code without knowing the bank's paths.
    diskTrouble = static_cast<int>(trouble);
}

BankDisk::~BankDisk()
{
    mend();
}

void BankDisk::mend()
{
    // The value -1 means no trouble, and the replaced calls then pass everything through. The
    // recorded paths stay set but are not used.
    diskTrouble = -1;
}

void ProgramTest::SetUp()
{
    fakes = plat::testing::installFakes();
    // A quit request left over from an earlier test would otherwise still be pending in this one.
    plat::resetQuitRequest();
    installSampleBank();
}

void ProgramTest::TearDown()
{
    plat::closeAllWindows();
    // Windows closed here may delete themselves later, so events are pumped to finish those
    // deletions before the next test starts.
    processEvents();
}

} // namespace testenv
