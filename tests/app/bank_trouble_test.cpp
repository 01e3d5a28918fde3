// A bank that turns out damaged once the program has started, and the exit
// status of a program that could not open its bank.
#include "app/Program.h"
#include "app/frmSplash.h"
#include "contents/frmContents.h"
#include "platform/RealServices.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTimer>
#include <sqlite3.h>

namespace {

QByteArray bankDigest()
{
    QFile f(data::bankPath());
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Overwrites the first page of the Questions table with zeros, as a failing
// disk or an interrupted copy might leave it.
void zeroQuestionsPage()
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(data::bankPath().toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT (SELECT page_size FROM pragma_page_size), rootpage FROM sqlite_master "
                                 "WHERE name = 'Questions'",
                                 -1, &stmt, nullptr),
              SQLITE_OK);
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

class BankTrouble : public testenv::ProgramTest {
protected:
    frmSplash& start()
    {
        app::openProgram();
        return *plat::ifOpen<frmSplash>();
    }
};

// A corrupt page is a damaged bank, said once, and the program ends on a
// failure: it is never shown as a bank without questions.
TEST_F(BankTrouble, ADamagedQuestionsTableIsNamedAsDamagedNeverAsNoQuestions)
{
    zeroQuestionsPage();
    const QByteArray before = bankDigest();

    start().cmdLaunch().Push();
    if (frmContents* contents = plat::ifOpen<frmContents>())
        contents->push(QStringLiteral("cmdLoadAll"));
    testenv::processEvents();

    ASSERT_EQ(fakes.messages->shown.size(), 1) << fakes.messages->shown.join(QLatin1Char('\n')).toStdString();
    const QString notice = fakes.messages->shown.front();
    EXPECT_TRUE(notice.startsWith(QStringLiteral("The question bank \"") + data::bankPath() + QStringLiteral("\" is damaged")))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("malformed"))) << notice.toStdString();
    EXPECT_GE(fakes.quit->quits, 1);
    EXPECT_NE(fakes.quit->lastStatus, 0);
    EXPECT_EQ(bankDigest(), before);
}

// The program's own quit, not a fake: after "Cannot open the database.
// Aborting." the event loop, and so the program, ends with a failure status.
TEST_F(BankTrouble, TheProgramExitsWithAFailureStatusWhenItCannotOpenTheBank)
{
    testenv::removeBank();
    plat::services().quitter = std::make_unique<plat::ApplicationQuitter>();
    start().cmdLaunch().Push();
    EXPECT_EQ(fakes.messages->shown, QStringList{QStringLiteral("Cannot open the database.  Aborting.")});

    // Only a guard against a quit that never comes.
    QTimer::singleShot(60'000, [] { QCoreApplication::exit(-99); });
    const int status = QCoreApplication::exec();
    EXPECT_NE(status, 0);
    EXPECT_NE(status, -99) << "the program never quit";
}

} // namespace
