// A rename of a large chapter killed half-way: the bank is found wholly as it
// was before the rename (or wholly after), never with the chapter's
// questions split between two names or left without their Chapters row.
// A copy or merge into a chapter made on the way, killed once the chapter
// is made and the questions start to move: no empty new chapter is left.
#include "chapters_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <csignal>
#include <sqlite3.h>

namespace {

using chapterstest::ChaptersTest;
using chapterstest::rows;

constexpr int kQuestions = 500;
constexpr const char* kChildHome = "TARVENOR_RENAME_CHILD_HOME";
// Copy or Merge: the command a transferring child runs.
constexpr const char* kTransferChild = "TARVENOR_TRANSFER_CHILD";

// Kills the process on the `killAt`th row the program changes in Questions
// (by default half-way through the large chapter): an update hook on every
// connection the process opens.
int rowsChanged = 0;
int killAt = kQuestions / 2;
void countRow(void*, int, const char*, const char* table, sqlite3_int64)
{
    if (qstrcmp(table, "Questions") == 0 && ++rowsChanged == killAt)
        std::raise(SIGKILL);
}
int hookConnection(sqlite3* db, char**, const sqlite3_api_routines*)
{
    sqlite3_update_hook(db, &countRow, nullptr);
    return SQLITE_OK;
}

// Runs this test program again as the child `test`, on this test's home
// (and `command` for a transferring child); true when it was killed.
bool killedChild(const QString& test, const QString& command = {})
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = QString::fromLocal8Bit(qgetenv("HOME"));
    env.insert(QString::fromLatin1(kChildHome), home);
    if (!command.isEmpty())
        env.insert(QString::fromLatin1(kTransferChild), command);
    // The killed child cannot remove its own temporary folders; made inside
    // this test's home, they go when the home does.
    const QString childTemp = home + QStringLiteral("/child-temp");
    EXPECT_TRUE(QDir().mkpath(childTemp));
    env.insert(QStringLiteral("TMPDIR"), childTemp);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
    EXPECT_TRUE(child.waitForFinished(240'000));
    return child.exitStatus() == QProcess::CrashExit;
}

class RenameKilled : public ChaptersTest {};

// A child: the program a test below starts again with the parent's home in
// kChildHome; only there is it a test at all. Its contents window opens on
// that home's bank with every connection hooked.
class KilledChild : public ChaptersTest {
protected:
    frmContents& openHooked()
    {
        qputenv("HOME", qgetenv(kChildHome));
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&hookConnection));
        return open();
    }
};

class RenamingChild : public KilledChild {
public:
    void TestBody() override
    {
        frmContents& w = openHooked();
        choose(w, QStringLiteral("Large Chapter"));
        w.cmdInput().Push();
        w.txtRename().setText(QStringLiteral("Renamed Chapter"));
        fakes.messages->answers = {plat::kYes};
        w.cmdRename().Push();
        FAIL() << "the rename ran to its end: " << rowsChanged << " rows";
    }
};
[[maybe_unused]] const bool childRegistered = qEnvironmentVariableIsSet(kChildHome)
                          && !qEnvironmentVariableIsSet(kTransferChild)
                          && ::testing::RegisterTest("RenamingChild", "RenamesTheLargeChapter", nullptr, nullptr,
                                                     __FILE__, __LINE__, [] { return new RenamingChild; });

TEST_F(RenameKilled, KilledHalfWayLeavesTheBankWhollyBeforeOrAfter)
{
    exec(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES ('Large Chapter', '')"));
    exec(QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < ?) "
                        "INSERT INTO Questions (Question, Answer, QNUM, A, B, C, D, Chapter, X, Remember) "
                        "SELECT 'Large ' || k, 'A', k, 'a', 'b', 'c', 'd', 'Large Chapter', '', 'R' FROM n"),
         {kQuestions});
    const int bank = bankSize();

    ASSERT_TRUE(killedChild(QStringLiteral("RenamingChild.RenamesTheLargeChapter"))) << "the child was not killed half-way";

    EXPECT_EQ(value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(bankSize(), bank);
    const int before = questionsOf(QStringLiteral("Large Chapter"));
    const int after = questionsOf(QStringLiteral("Renamed Chapter"));
    const bool wholeBefore = before == kQuestions && after == 0 && chapterRows(QStringLiteral("Large Chapter")) == 1
                          && chapterRows(QStringLiteral("Renamed Chapter")) == 0;
    const bool wholeAfter = before == 0 && after == kQuestions && chapterRows(QStringLiteral("Large Chapter")) == 0
                         && chapterRows(QStringLiteral("Renamed Chapter")) == 1;
    EXPECT_TRUE(wholeBefore || wholeAfter) << before << " questions under the old name, " << after
                                           << " under the new; Chapters rows: "
                                           << chapterRows(QStringLiteral("Large Chapter")) << " old, "
                                           << chapterRows(QStringLiteral("Renamed Chapter")) << " new";
}

// The child's part: Ventilation copied or merged into "Roof Work", which
// the bank does not have, Yes to every question; killed at the first
// question written.
class TransferringChild : public KilledChild {
public:
    void TestBody() override
    {
        frmContents& w = openHooked();
        choose(w, QStringLiteral("Ventilation"));
        (qgetenv(kTransferChild) == "Merge" ? w.cmdMerge() : w.cmdCopy()).Push();
        w.txtRename().setText(QStringLiteral("Roof Work"));
        killAt = rowsChanged + 1;
        w.cmdRename().Push();
        FAIL() << "the command ran to its end: " << rowsChanged << " rows";
    }
};
[[maybe_unused]] const bool transferRegistered = qEnvironmentVariableIsSet(kChildHome)
                          && qEnvironmentVariableIsSet(kTransferChild)
                          && ::testing::RegisterTest("TransferringChild", "IntoANewChapter", nullptr, nullptr,
                                                     __FILE__, __LINE__, [] { return new TransferringChild; });

class TransferKilled : public ChaptersTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TransferKilled, BetweenTheNewChapterAndItsQuestionsLeavesAllOrNothing)
{
    const int bank = bankSize();
    ASSERT_TRUE(killedChild(QStringLiteral("TransferringChild.IntoANewChapter"), QString::fromLatin1(GetParam())))
        << "the child was not killed";

    EXPECT_EQ(value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    const bool merge = QLatin1String(GetParam()) == QLatin1String("Merge");
    const int made = chapterRows(QStringLiteral("Roof Work"));
    const int moved = questionsOf(QStringLiteral("Roof Work"));
    const int left = questionsOf(QStringLiteral("Ventilation"));
    const bool nothing = made == 0 && moved == 0 && left == 20 && bankSize() == bank;
    const bool all = made == 1 && moved == 20 && left == (merge ? 0 : 20);
    EXPECT_TRUE(nothing || all) << "Roof Work: " << made << " Chapters rows, " << moved << " questions; "
                                << left << " questions left in Ventilation";
}

INSTANTIATE_TEST_SUITE_P(Commands, TransferKilled, ::testing::Values("Copy", "Merge"), testenv::CaseName());

} // namespace
