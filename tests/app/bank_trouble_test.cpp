// A bank the program cannot use, named for what is wrong with it; a bank that
// turns out damaged once the program has started; and the exit status of a
// program that could not open its bank.
#include "app/Program.h"
#include "app/frmSplash.h"
#include "contents/frmContents.h"
#include "data/Bank.h"
#include "platform/Files.h"
#include "platform/RealServices.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <sqlite3.h>

namespace {

QByteArray bankDigest()
{
    QFile f(data::bankPath());
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Every name and every byte under the bank's folder, a folder in the bank's
// place included: what a start that writes nothing leaves as it found.
QByteArray folderDigest()
{
    return testenv::folderDigest(QFileInfo(data::bankPath()).path());
}

class BankTrouble : public testenv::ProgramTest {
protected:
    frmSplash& start()
    {
        app::openProgram();
        return *plat::ifOpen<frmSplash>();
    }
};

// Each bank the program cannot use gets "Cannot open the database.  Aborting."
// and one sentence naming the file and what is wrong with it; the start ends
// on a failure status and writes nothing.
TEST_F(BankTrouble, EachBankThatCannotBeUsedIsNamedForWhatIsWrongWithIt)
{
    const QString path = QDir::toNativeSeparators(data::bankPath());
    const QString notBank = QStringLiteral("The file \"") + path + QStringLiteral("\" is not a question bank: ");
    struct Case {
        const char* what;
        std::function<void()> make;
        QString cause;
    };
    const auto sql = [](const char* statements) {
        return [statements] { testenv::rawExec(data::bankPath(), QString::fromUtf8(statements)); };
    };
    const Case cases[] = {
        {"no file", [] { testenv::removeBank(); },
         QStringLiteral("The question bank \"") + path + QStringLiteral("\" was not found: there is no file of that "
                                                                       "name in its folder.  Run \"")
             + testenv::installerBesideTests() + QStringLiteral("\" to install the sample question bank.")},
        {"a folder in its place", [] { testenv::removeBank(); QDir().mkpath(data::bankPath()); },
         QStringLiteral("The question bank \"") + path + QStringLiteral("\" was not found: a folder of that name is "
                                                                       "in its place.")},
        {"a 0-byte file", [] { QFile(data::bankPath()).resize(0); }, notBank + QStringLiteral("the file is empty.")},
        {"a file of text",
         [] {
             QFile f(data::bankPath());
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             f.write(QByteArray("Chapter one: ladders.\n").repeated(300));
         },
         notBank + QStringLiteral("the file is not an SQLite database.")},
        {"a database of other tables",
         [] {
             testenv::removeBank();
             testenv::rawExec(data::bankPath(), QStringLiteral("CREATE TABLE Recipes (Name TEXT)"));
         },
         notBank + QStringLiteral("it holds none of the question bank's tables.")},
        {"no Questions table", sql("DROP TABLE Questions"), notBank + QStringLiteral("it has no table Questions.")},
        {"no Questions.Remember", sql("ALTER TABLE Questions DROP COLUMN Remember"),
         notBank + QStringLiteral("its table Questions has no column Remember.")},
        {"no Questions.Chapter", sql("DROP INDEX QuestionsChapter; ALTER TABLE Questions DROP COLUMN Chapter"),
         notBank + QStringLiteral("its table Questions has no column Chapter.")},
        {"no Settings1 table", sql("DROP TABLE Settings1"), notBank + QStringLiteral("it has no table Settings1.")},
        {"no Settings1.state", sql("ALTER TABLE Settings1 DROP COLUMN state"),
         notBank + QStringLiteral("its table Settings1 has no column state.")},
        {"no Mark table", sql("DROP TABLE Mark"), notBank + QStringLiteral("it has no table Mark.")},
        {"no Mark.XX", sql("ALTER TABLE Mark DROP COLUMN XX"), notBank + QStringLiteral("its table Mark has no column XX.")},
        {"no Chapters table", sql("DROP TABLE Chapters"), notBank + QStringLiteral("it has no table Chapters.")},
        {"no Chapters.Line", sql("ALTER TABLE Chapters DROP COLUMN Line"),
         notBank + QStringLiteral("its table Chapters has no column Line.")},
        {"no Recall table", sql("DROP TABLE Recall"), notBank + QStringLiteral("it has no table Recall.")},
        {"no Recall.Count", sql("ALTER TABLE Recall DROP COLUMN Count"),
         notBank + QStringLiteral("its table Recall has no column Count.")},
        {"no Clone table", sql("DROP TABLE Clone"), notBank + QStringLiteral("it has no table Clone.")},
        {"no Terms table", sql("DROP TABLE Terms"), notBank + QStringLiteral("it has no table Terms.")},
        {"no Vocab table", sql("DROP TABLE Vocab"), notBank + QStringLiteral("it has no table Vocab.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::closeAllWindows();
        testenv::processEvents();
        fakes = plat::testing::installFakes();
        plat::resetQuitRequest();
        QDir(data::bankPath()).removeRecursively();
        testenv::installSampleBank();
        c.make();
        const QByteArray before = folderDigest();

        start().cmdLaunch().Push();
        testenv::processEvents();

        EXPECT_EQ(fakes.messages->shown,
                  QStringList{QStringLiteral("Cannot open the database.  Aborting.\r\r") + c.cause});
        EXPECT_GE(fakes.quit->quits, 1);
        EXPECT_NE(fakes.quit->lastStatus, 0) << "a failed start is no success";
        EXPECT_EQ(folderDigest(), before) << "the start wrote to the bank's folder";
    }
    QDir(data::bankPath()).removeRecursively();
}

// The command that installs the sample bank is named where one is built
// beside the program and nothing holds the bank's name (it would keep that).
TEST_F(BankTrouble, AMissingBankIsToldWithTheCommandThatInstallsOne)
{
    struct Case {
        const char* what;
        bool installerBeside;
        bool folderInItsPlace;
        bool named;
    };
    const Case cases[] = {
        {"the installer beside the program", true, false, true},
        {"no installer beside the program", false, false, false},
        {"a folder in the bank's place", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir program;
        const QString installer = program.filePath(QStringLiteral("tarvenor-installbank"));
        if (c.installerBeside) {
            QFile file(installer);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
        }
        fakes = plat::testing::installFakes();
        plat::resetQuitRequest();
        testenv::removeBank();
        if (c.folderInItsPlace)
            QDir().mkpath(data::bankPath());
        plat::files::setApplicationFolder(program.path());
        data::DatabasePtr bank;
        EXPECT_FALSE(data::connectBank(bank));
        plat::files::setApplicationFolder({});
        QDir(data::bankPath()).removeRecursively();

        ASSERT_EQ(fakes.messages->shown.size(), 1);
        const QString notice = fakes.messages->shown.front();
        const QString hint = QStringLiteral("  Run \"") + QDir::toNativeSeparators(installer)
                           + QStringLiteral("\" to install the sample question bank.");
        EXPECT_EQ(notice.endsWith(hint), c.named) << notice.toStdString();
        EXPECT_EQ(notice.contains(QStringLiteral("tarvenor-installbank")), c.named) << notice.toStdString();
    }
}

// A corrupt page is a damaged bank, said once, and the program ends on a
// failure: it is never shown as a bank without questions.
TEST_F(BankTrouble, ADamagedQuestionsTableIsNamedAsDamagedNeverAsNoQuestions)
{
    testenv::zeroFirstPageOf("Questions");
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

// A bank damaged or locked when the program starts, whichever read meets
// it first (the contents window reads the opening figures on a thread of
// their own while it builds itself): one notice, on the GUI thread, naming
// the bank and what is wrong with it, then the program ends on a failure.
struct StartTrouble {
    const char* name;
    std::function<void()> make;
    const char* saying;
};
void PrintTo(const StartTrouble& c, std::ostream* os) { *os << c.name; }

class TroubleAtStart : public BankTrouble, public ::testing::WithParamInterface<StartTrouble> {};

TEST_P(TroubleAtStart, IsOneNoticeOnTheGuiThreadThenAFailedExit)
{
    const testenv::ShortLockWait shortWait;
    // The last session drilled the whole bank: the opening figures read every question.
    testenv::rawExec(data::bankPath(), QStringLiteral("UPDATE Settings1 SET Chapter = 'ALL'"));
    std::unique_ptr<testenv::OtherProgram> other;
    if (GetParam().make)
        GetParam().make();
    else
        other = std::make_unique<testenv::OtherProgram>(testenv::OtherProgram::Hold::Exclusive);

    start().cmdLaunch().Push();
    testenv::processEvents();
    if (frmContents* contents = plat::ifOpen<frmContents>())
        contents->push(QStringLiteral("cmdLoadAll"));
    testenv::processEvents();
    // The figures read apart are waited for.
    plat::closeAllWindows();

    const QStringList shown = fakes.messages->shown;
    ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(shown.front().contains(QStringLiteral("The question bank \"") + data::bankPath()
                                       + QStringLiteral("\" ") + QLatin1String(GetParam().saying)))
        << shown.front().toStdString();
    EXPECT_TRUE(fakes.messages->offGuiThread.isEmpty()) << fakes.messages->offGuiThread.join('\n').toStdString();
    EXPECT_GE(fakes.quit->quits, 1);
    EXPECT_EQ(fakes.quit->lastStatus, 1);
}

constexpr qint64 kGarbage = 40'960;
const char* const kDamaged = "is damaged";

INSTANTIATE_TEST_SUITE_P(
    Banks, TroubleAtStart,
    ::testing::Values(
        StartTrouble{"GarbageAt4096Seed1", [] { testenv::garbleBank(4'096, kGarbage, 1); }, kDamaged},
        StartTrouble{"GarbageAt4096Seed4", [] { testenv::garbleBank(4'096, kGarbage, 4); }, kDamaged},
        StartTrouble{"GarbageAt4096Seed12", [] { testenv::garbleBank(4'096, kGarbage, 12); }, kDamaged},
        StartTrouble{"GarbageAtAQuarter",
                     [] { testenv::garbleBank(QFileInfo(data::bankPath()).size() / 4 / 4'096 * 4'096, kGarbage, 4); },
                     kDamaged},
        StartTrouble{"GarbageAtTheMiddle",
                     [] { testenv::garbleBank(QFileInfo(data::bankPath()).size() / 2 / 4'096 * 4'096, kGarbage, 4); },
                     kDamaged},
        StartTrouble{"GarbageAtTheEnd",
                     [] { testenv::garbleBank(QFileInfo(data::bankPath()).size() - kGarbage, kGarbage, 4); },
                     kDamaged},
        StartTrouble{"QuestionsFirstPageZeroed", [] { testenv::zeroFirstPageOf("Questions"); }, kDamaged},
        StartTrouble{"CutShortToHalf",
                     [] { testenv::truncateBank(QFileInfo(data::bankPath()).size() / 2 / 4'096 * 4'096); },
                     kDamaged},
        StartTrouble{"CutShortInsideAPage", [] { testenv::truncateBank(3 * 4'096 + 100); }, kDamaged},
        StartTrouble{"LockedByAnotherProgram", nullptr, "is in use"}),
    testenv::CaseName());

// The notice of a bank that cannot be opened stays up as long as the user
// leaves it: the start-up window's 15 seconds do not run out under it, and
// no window closed meanwhile takes it along. Then the program ends on a
// failure.
TEST_F(BankTrouble, TheMissingBankNoticeStaysUntilAnswered)
{
    testenv::removeBank();
    plat::services().messages = std::make_unique<plat::QtMessageService>();
    frmSplash& splash = start();
    int boxes = 0;
    bool timerRunning = false;
    bool stillUp = false;
    QTimer::singleShot(0, [&] {
        ++boxes;
        // The 15 seconds run out now, if the start-up timer still runs.
        if (frmSplash* shown = plat::ifOpen<frmSplash>()) {
            timerRunning = shown->Timer1().Mode() != 0;
            if (timerRunning)
                shown->Timer1().fire();
        }
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            stillUp = box != nullptr;
            if (box)
                box->buttons().first()->click();
        });
    });
    splash.cmdLaunch().Push();
    testenv::processEvents();

    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(timerRunning);
    EXPECT_TRUE(stillUp);
    EXPECT_GE(fakes.quit->quits, 1);
    EXPECT_EQ(fakes.quit->lastStatus, 1);
}

// The program's own quit, not a fake: after "Cannot open the database.
// Aborting." the event loop, and so the program, ends with a failure status.
TEST_F(BankTrouble, TheProgramExitsWithAFailureStatusWhenItCannotOpenTheBank)
{
    testenv::removeBank();
    plat::services().quitter = std::make_unique<plat::ApplicationQuitter>();
    start().cmdLaunch().Push();
    ASSERT_EQ(fakes.messages->shown.size(), 1);
    EXPECT_TRUE(fakes.messages->shown.front().startsWith(QStringLiteral("Cannot open the database.  Aborting.")));

    // Only a guard against a quit that never comes.
    QTimer::singleShot(60'000, [] { QCoreApplication::exit(-99); });
    const int status = QCoreApplication::exec();
    EXPECT_NE(status, 0);
    EXPECT_NE(status, -99) << "the program never quit";
}

} // namespace
