// The session report and the report of incorrectly answered questions: the
// question-memory questions in the report frame, then a summary page.
#include "data/ContentsQueries.h"
#include "data/ReportQueries.h"
#include "drill/ContentsLink.h"
#include "drill/frmMain.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "printing/DrillPrintouts.h"
#include "printing/DrillSetWalk.h"
#include "printing/QuestionBlocks.h"

namespace printing {

namespace {

constexpr double kReportKeep = 13;
constexpr double kSummaryX = 50;
constexpr double kSummaryY = 150;
constexpr double kSummarySize = 12;
const QChar CR(13);

// The summary page: a page of its own after the question pages, or the
// first page when none was printed, headed with the user's name.
void printSummary(PageStream& pages, const QString& user, const QString& summary)
{
    pages.title = [user] { return QStringLiteral("Report For User: ") + user; };
    pages.newPage();
    pages.setBodySize(kSummarySize);
    pages.setBodyColour(Qt::black);
    pages.textAt(summary, kSummaryX, kSummaryY);
}

void keepPageNumber(PageStream& pages, frmMain& w)
{
    pages.pageBegun = [&w](int page) { w.txtP().setText(plat::Str(page)); };
}

} // namespace

void printSessionReport(frmMain& w)
{
    // The report reads the last session from the bank, not from the drill
    // window, whose counts and drill set may be a session still under way.
    const data::DatabasePtr& db = w.QZ7CD;
    const data::Read<data::RecordSet> session = data::lastSession(db);
    const data::LastSessionRow last = session ? data::readLastSession(&*session) : data::LastSessionRow();
    const QString key = last.chapter;
    const data::Read<data::RecordSet> questions = session ? data::questionMemory(db, key) : data::Read<data::RecordSet>();
    const data::Read<long long> bank = questions ? data::countBank(db) : data::Read<long long>();
    if (!bank)
        return;   // refused, and told

    const ToPrint what = ToPrint::chapter(db, key);
    PrintRun run(what.printedFrom(*questions));
    if (!run)
        return;

    const long long answered = plat::toWhole(plat::Val(last.incorrect)) + plat::toWhole(plat::Val(last.correct));
    const long long count = what.count();
    const QStringList lines = {
        QStringLiteral("Chapter Name: ") + key + CR,
        QStringLiteral("Date Of Access:  ") + last.date,
        QStringLiteral("Time Of Access: ") + last.time,
        QStringLiteral("Time Duration:  ") + last.duration + CR,
        QStringLiteral("Number Of Questions Answered Correctly: ") + last.correct,
        QStringLiteral("Number Of Questions Answered Incorrectly:  ") + last.incorrect + CR,
        QStringLiteral("Total Number Of Questions Answered:  ") + plat::Str(answered),
        QStringLiteral("Total Number Of Questions Not Answered:  ") + plat::Str(count - answered) + CR,
        QStringLiteral("Score:  ") + last.score,
        QStringLiteral("Last Question Answered:  ") + last.lastQuestion + CR,
        key + QStringLiteral(" Has A Total Of ") + plat::Str(count) + QStringLiteral(" Questions."),
        QStringLiteral("Total Number Of Incorrectly Answered Questions Since Last Reset: ") +
            plat::Str(questions->RecordCount()) + CR,
        QStringLiteral("Total Number Of Questions In Application:") + plat::Str(*bank),
    };

    PageStream pages(run.surface(), reportStyle());
    keepPageNumber(pages, w);
    pages.setBodySize(10);
    pages.setBodyColour(reportStyle().textColour);
    if (drill::contentsWindow().chkQuestions().Value())
        printQuestions(pages, w, *questions, Block::Full, kReportKeep);
    printSummary(pages, last.firstName + QStringLiteral(" ") + last.user, lines.join(CR) + CR);
}

void printIncorrectReport(frmMain& w)
{
    if (plat::longJobRunning())
        return;
    // The questions of the report become the drill set once it is known
    // there is something to print, and before the printer is asked, so a
    // cancelled report leaves them there too.
    const QString key = w.txtK().Text();
    const ToPrint what = ToPrint::chapter(w.QZ7CD, key);
    if (!somethingToPrint(what))
        return;
    const std::unique_ptr<data::RecordSet> questions = takeAsDrillSet(w, data::questionMemory(w.QZ7CD, key));
    if (!questions)
        return;   // refused, and told

    PrintRun run(what.printedFrom(*questions));
    if (!run)
        return;
    drill::ContentsLink& contents = drill::contentsWindow();
    const QString statistics = contents.staCount().Text();

    PageStream pages(run.surface(), reportStyle());
    keepPageNumber(pages, w);
    pages.setBodySize(10);
    pages.setBodyColour(reportStyle().textColour);
    printQuestions(pages, w, *questions, Block::Full, kReportKeep, key);
    printSummary(pages, contents.txtUser().Text(), statistics);
    showFirstQuestion(w);
}

} // namespace printing
