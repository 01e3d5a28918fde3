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
#include <random>
#include <sqlite3.h>
#include <sys/stat.h>

namespace testenv {

void chooseFonts(const QString& folder)
{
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
    qputenv("FONTCONFIG_FILE", QFile::encodeName(path));
}

void rawExec(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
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
    entries.sort();
    for (const QString& entry : entries) {
        hash.addData(entry.toUtf8());
        // The entry's own modification time: a file rewritten with the same
        // bytes, or a folder where a file came and went, was written too.
        struct stat status {};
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
    std::mt19937 bytes(seed);
    QByteArray garbage(length, '\0');
    for (char& byte : garbage)
        byte = static_cast<char>(bytes() & 0xff);
    QFile f(data::bankPath());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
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
    sqlite3_bind_text(stmt, 1, table, -1, SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    const qint64 pageSize = sqlite3_column_int64(stmt, 0);
    const qint64 page = sqlite3_column_int64(stmt, 1);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    ASSERT_GT(page, 1);
    QFile f(data::bankPath());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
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
    for (int i = 0; i < at && !rs.EOF_(); ++i)
        rs.MoveNext();
    return out;
}

void processEvents(int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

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
    if (!db_)
        return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
}

void diskFullAt(const data::DatabasePtr& program, const QStringList& tables)
{
    QString sql = QStringLiteral("CREATE TABLE IF NOT EXISTS Filler (b BLOB);");
    for (const QString& table : tables)
        sql += QStringLiteral("CREATE TRIGGER IF NOT EXISTS Fill%1 AFTER UPDATE ON %1 "
                              "BEGIN INSERT INTO Filler VALUES (zeroblob(400000)); END;")
                   .arg(table);
    rawExec(data::bankPath(), sql);
    const data::Read<data::RecordSet> pages = program->SQLSelect(QStringLiteral("PRAGMA page_count"));
    ASSERT_TRUE(pages);
    ASSERT_TRUE(program->SQLExecute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages->cell(0))));
}

void diskFree(const data::DatabasePtr& program)
{
    ASSERT_TRUE(program->SQLExecute(QStringLiteral("PRAGMA max_page_count = 1000000")));
}

void ProgramTest::SetUp()
{
    fakes = plat::testing::installFakes();
    plat::resetQuitRequest();
    installSampleBank();
}

void ProgramTest::TearDown()
{
    plat::closeAllWindows();
    processEvents();
}

} // namespace testenv
