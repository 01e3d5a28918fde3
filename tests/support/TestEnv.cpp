#include "support/TestEnv.h"

#include "bank/BankBuilder.h"
#include "platform/Services.h"
#include "platform/Window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace testenv {

void rawExec(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sql.toStdString() << ": " << sqlite3_errmsg(db);
    sqlite3_close(db);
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
