// Every print job with nothing to print says so and asks no printer: the
// printing center's jobs, review mode's printout and the chapter printouts
// over a chapter without questions, the term printouts without terms, and
// the contents window's reports on a bank where nothing was drilled yet, of
// a chapter without questions or of one no longer there.
#include "drill_print_support.h"

#include "contents/MenuBar1.h"
#include "platform/Controls.h"

using namespace drillprint;

namespace {

const char* const kNoQuestions = "There are no questions to print.  Please load a chapter first.";
const char* const kNoTerms = "There are no terms to print.";
const char* const kEmptyChapter = "Rope Rescue";
const char* const kNoQuestionsInRopeRescue = "There are no questions in Chapter Rope Rescue to print.";

// Where the set printed is empty.
enum class Empty {
    DrillSet,    // the drill window open on a chapter without questions
    Terms,       // no terms and no vocabulary test, the drill window on a chapter
    FreshBank,   // no last session, no chapter chosen, no drill window
    Chosen,      // the contents window on a chapter without questions
};

struct EmptyCase {
    std::string name;
    Empty where;
    std::function<void()> start;
    const char* notice;
};
void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.name; }

frmBuild& printingCenter() { return plat::instance<frmBuild>(); }
void pushOnDrill(const char* button) { frmMainWindow().push(QLatin1String(button)); }
void reviewPrint(const char* form)
{
    pushOnDrill("cmdReview1");
    frmRead& review = plat::instance<frmRead>();
    review.ctl<plat::PushButton>(QLatin1String(form)).Push();
    review.cmdPrint().Push();
}

std::vector<EmptyCase> everyEmptyCase()
{
    std::vector<EmptyCase> cases;
    for (const Job& job : everyJob())
        cases.push_back({job.name, Empty::DrillSet, [start = job.start] { start(printingCenter()); }, kNoQuestions});
    const EmptyCase more[] = {
        {"ReviewPrintout", Empty::DrillSet, [] { reviewPrint("cmdNo"); }, kNoQuestions},
        {"ReviewPrintoutShowingAll", Empty::DrillSet, [] { reviewPrint("PushButton1"); }, kNoQuestions},
        {"ChapterText", Empty::DrillSet, [] { pushOnDrill("cmdPrint"); }, kNoQuestions},
        {"ChapterWithoutFrame", Empty::DrillSet, [] { pushOnDrill("cmdPrint2"); }, kNoQuestions},
        {"NotesPrintout", Empty::DrillSet, [] { pushOnDrill("PushButton2"); }, kNoQuestions},
        {"Glossary", Empty::Terms, [] { printingCenter().cmdGlossary().Push(); }, kNoTerms},
        {"CustomTest", Empty::Terms, [] { printingCenter().cmCustomTest().Push(); }, kNoTerms},
        {"CustomJeopardyTest", Empty::Terms, [] { printingCenter().cmdCustomJeopardy().Push(); }, kNoTerms},
        {"RandomTest", Empty::Terms,
         [] {
             printingCenter().txtRanTest().setText(QStringLiteral("40"));
             printingCenter().cmdTermTest().Push();
         },
         kNoTerms},
        {"RandomJeopardyTest", Empty::Terms,
         [] {
             printingCenter().txtJep().setText(QStringLiteral("40"));
             printingCenter().cmdRanJep().Push();
         },
         kNoTerms},
        {"PrintTestResults", Empty::FreshBank, [] { plat::instance<frmContents>().cmdPrint().Push(); }, kNoQuestions},
        {"StatisticsPrintWithNoChapterChosen", Empty::FreshBank,
         [] { plat::instance<frmContents>().cmdReport2().Push(); }, kNoQuestions},
        {"StatisticsPrintOfAChapterWithoutQuestions", Empty::Chosen,
         [] { plat::instance<frmContents>().cmdReport2().Push(); }, kNoQuestionsInRopeRescue},
    };
    cases.insert(cases.end(), std::begin(more), std::end(more));
    return cases;
}

class EmptySet : public DrillPrint, public ::testing::WithParamInterface<EmptyCase> {};

} // namespace

// Fault: "Print Test Results" on a bank without a last session, and the
// statistics' "Print" with no chapter chosen, opened a drill window on an
// empty key, which asked to add questions to "Chapter " while the printer
// dialog was up, and printed a page of empty figures; "Print Answers" on an
// empty set printed a page of its title and footer, and the other jobs opened
// the printer dialog to print nothing.
TEST_P(EmptySet, SaysThereIsNothingToPrintAndAsksNoPrinter)
{
    exec("INSERT INTO Chapters (Chapter, Line) VALUES (?, '')", {kEmptyChapter});
    switch (GetParam().where) {
    case Empty::DrillSet:
        open(QString::fromLatin1(kEmptyChapter));
        fakes.messages->answers = {plat::kYes};   // to "would you like to add some?"
        w().ctl<plat::Timer>("Timer8").fire();
        ASSERT_EQ(plat::ifOpen<frmMain>(), drill);
        break;
    case Empty::Terms:
        exec("DELETE FROM Terms");
        exec("DELETE FROM Vocab");
        open(kFire);
        break;
    case Empty::FreshBank:
        exec("UPDATE Settings1 SET Chapter = ''");
        contents(QString());
        break;
    case Empty::Chosen:
        contents(QString::fromLatin1(kEmptyChapter));
        break;
    }
    fakes.messages->shown.clear();
    GetParam().start();
    testenv::processEvents();
    EXPECT_EQ(fakes.messages->shown.join('\n').toStdString(), GetParam().notice);
    EXPECT_EQ(fakes.printer->opened, 0);
    if (GetParam().where == Empty::FreshBank || GetParam().where == Empty::Chosen) {
        EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr) << "no drill window opened for nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Jobs, EmptySet, ::testing::ValuesIn(everyEmptyCase()), testenv::CaseName{});

namespace {

// The contents window's two reports, as the user starts them from the bank's
// state: the last session's chapter (Settings1) and the chapter chosen.
enum class Report { Statistics, TestResults };
enum class Drill { None, OpenOnFire };

struct ReportCase {
    std::string name;
    const char* lastSession;   // Settings1's chapter when the contents window opens
    const char* made;          // a chapter made with New first, or nullptr
    const char* chosen;        // the chapter chosen in the list, or nullptr
    Drill drill;
    Report report;
    QString notice;
};
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

QString noQuestionsIn(const char* chapter)
{
    return QStringLiteral("There are no questions in Chapter ") + QLatin1String(chapter) + QStringLiteral(" to print.");
}

const char* const kGone = "Smoke Divers";   // the last session's chapter, deleted since
const char* const kMade = "Pump Theory";

std::vector<ReportCase> everyEmptyReport()
{
    const QString none = QString::fromLatin1(kNoQuestions);
    const Report stats = Report::Statistics, results = Report::TestResults;
    const Drill alone = Drill::None, beside = Drill::OpenOnFire;
    return {
        {"StatisticsPrintOnAFreshBank", "", nullptr, nullptr, alone, stats, none},
        {"PrintTestResultsOnAFreshBank", "", nullptr, nullptr, alone, results, none},
        {"StatisticsPrintOnTheLastSessionsEmptyChapter", kEmptyChapter, nullptr, nullptr, alone, stats,
         noQuestionsIn(kEmptyChapter)},
        {"PrintTestResultsOnAnEmptyChapter", kEmptyChapter, nullptr, nullptr, alone, results,
         noQuestionsIn(kEmptyChapter)},
        {"StatisticsPrintWithTheLastSessionsChapterDeleted", kGone, nullptr, nullptr, alone, stats,
         noQuestionsIn(kGone)},
        {"PrintTestResultsOnADeletedChapter", kGone, nullptr, nullptr, alone, results, noQuestionsIn(kGone)},
        {"StatisticsPrintOfAChapterJustMade", kFire, kMade, kMade, alone, stats, noQuestionsIn(kMade)},
        {"StatisticsPrintOfAnEmptyChapterBesideADrill", kFire, nullptr, kEmptyChapter, beside, stats,
         noQuestionsIn(kEmptyChapter)},
        {"StatisticsPrintOfAChapterJustMadeBesideADrill", kFire, kMade, kMade, beside, stats, noQuestionsIn(kMade)},
        {"PrintTestResultsOnAFreshBankBesideADrill", "", nullptr, nullptr, beside, results, none},
        {"PrintTestResultsOnAnEmptyChapterBesideADrill", kEmptyChapter, nullptr, nullptr, beside, results,
         noQuestionsIn(kEmptyChapter)},
        {"PrintTestResultsOnADeletedChapterBesideADrill", kGone, nullptr, nullptr, beside, results,
         noQuestionsIn(kGone)},
    };
}

class EmptyReport : public DrillPrint, public ::testing::WithParamInterface<ReportCase> {
protected:
    static void choose(frmContents& c, const char* chapter)
    {
        for (int row = 0; row < c.List1().ListCount(); ++row)
            if (c.List1().List(row) == QLatin1String(chapter)) {
                c.List1().setListIndex(row);
                return;
            }
        ADD_FAILURE() << "no chapter " << chapter << " in the list";
    }
};

} // namespace

// Fault: the statistics' "Print" of a chapter without questions, and "Print
// Test Results" when the last session's chapter had none or was deleted,
// counted nothing before they opened the drill window: two boxes came up at
// once, "Please load a chapter first." and "would you like to add some?",
// and a drill window the user never asked for stayed open or closed. One
// notice, naming the chapter where one was chosen, comes before any window.
TEST_P(EmptyReport, SaysSoOnceBeforeAnyWindowOpens)
{
    const ReportCase& c = GetParam();
    exec("INSERT INTO Chapters (Chapter, Line) VALUES (?, '')", {kEmptyChapter});
    exec("UPDATE Settings1 SET Chapter = ?", {QString::fromLatin1(c.lastSession)});
    contents::installMenuBar1();
    frmContents& window = plat::instance<frmContents>();
    window.Show();
    frmMain* drillWindow = nullptr;
    if (c.drill == Drill::OpenOnFire) {
        choose(window, kFire);
        window.cmdLoadChapter().Push();
        drillWindow = plat::ifOpen<frmMain>();
        ASSERT_NE(drillWindow, nullptr);
        window.Show();
    }
    if (c.made) {
        window.cmdNew().Push();
        window.txtNewChapter().setText(QString::fromLatin1(c.made));
        window.cmdSave().Push();
    }
    if (c.chosen)
        choose(window, c.chosen);
    const QString drillKey = drillWindow ? drillWindow->txtK().Text() : QString();
    fakes.messages->shown.clear();

    (c.report == Report::Statistics ? window.cmdReport2() : window.cmdPrint()).Push();
    testenv::processEvents();

    EXPECT_EQ(fakes.messages->shown.join('\n').toStdString(), c.notice.toStdString());
    EXPECT_EQ(fakes.printer->opened, 0);
    EXPECT_EQ(plat::ifOpen<frmMain>(), drillWindow) << "no drill window opened for nothing";
    if (drillWindow) {
        EXPECT_EQ(drillWindow->txtK().Text(), drillKey) << "the drill goes on as it was";
    }
    EXPECT_TRUE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Contents, EmptyReport, ::testing::ValuesIn(everyEmptyReport()), testenv::CaseName{});

// Fault: review mode's "Print", once the drill window under it had been left
// and with the printing center closed, took the chapter for something to
// print without counting it: on a chapter without questions it asked for
// the printer and reopened a drill window to walk nothing.
TEST_F(DrillPrint, ReviewPrintAfterTheDrillWasLeftCountsItsChapterFirst)
{
    exec("INSERT INTO Chapters (Chapter, Line) VALUES (?, '')", {kEmptyChapter});
    open(QString::fromLatin1(kEmptyChapter));
    fakes.messages->answers = {plat::kYes};   // to "would you like to add some?"
    w().ctl<plat::Timer>("Timer8").fire();
    pushOnDrill("cmdReview1");
    frmRead* review = plat::ifOpen<frmRead>();
    ASSERT_NE(review, nullptr);
    w().cmdExit().Push();
    ASSERT_EQ(plat::ifOpen<frmMain>(), nullptr);
    ASSERT_EQ(plat::ifOpen<frmBuild>(), nullptr);
    ASSERT_EQ(plat::ifOpen<frmRead>(), review);
    fakes.messages->shown.clear();

    review->cmdPrint().Push();
    testenv::processEvents();

    EXPECT_EQ(fakes.messages->shown.join(QLatin1Char('\n')).toStdString(), kNoQuestionsInRopeRescue);
    EXPECT_EQ(fakes.printer->opened, 0);
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr) << "no drill window opened for nothing";
}
