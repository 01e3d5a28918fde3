// A rename of a large chapter killed half-way: the bank is found wholly as it
// was before the rename (or wholly after), never with the chapter's
// questions split between two names or left without their Chapters row.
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

// Kills the process on the 250th row the program changes in Questions: an
// update hook on every connection the process opens.
int rowsChanged = 0;
void countRow(void*, int, const char*, const char* table, sqlite3_int64)
{
    if (qstrcmp(table, "Questions") == 0 && ++rowsChanged == kQuestions / 2)
        std::raise(SIGKILL);
}
int hookConnection(sqlite3* db, char**, const sqlite3_api_routines*)
{
    sqlite3_update_hook(db, &countRow, nullptr);
    return SQLITE_OK;
}

class RenameKilled : public ChaptersTest {};

// The child's part, in the program the test below starts again with the
// parent's home in kChildHome; only there is it a test at all.
class RenamingChild : public ChaptersTest {
public:
    void TestBody() override
    {
        qputenv("HOME", qgetenv(kChildHome));
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&hookConnection));
        frmContents& w = open();
        choose(w, QStringLiteral("Large Chapter"));
        w.cmdInput().Push();
        w.txtRename().setText(QStringLiteral("Renamed Chapter"));
        fakes.messages->answers = {plat::kYes};
        w.cmdRename().Push();
        FAIL() << "the rename ran to its end: " << rowsChanged << " rows";
    }
};
[[maybe_unused]] const bool childRegistered = qEnvironmentVariableIsSet(kChildHome)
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

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = QString::fromLocal8Bit(qgetenv("HOME"));
    env.insert(QString::fromLatin1(kChildHome), home);
    // The killed child cannot remove its own temporary folders; made inside
    // this test's home, they go when the home does.
    const QString childTemp = home + QStringLiteral("/child-temp");
    ASSERT_TRUE(QDir().mkpath(childTemp));
    env.insert(QStringLiteral("TMPDIR"), childTemp);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=RenamingChild.RenamesTheLargeChapter")});
    ASSERT_TRUE(child.waitForFinished(240'000));
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "the child was not killed half-way";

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

} // namespace
