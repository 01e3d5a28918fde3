// Every print job with nothing to print says so and asks no printer: the
// printing center's jobs, review mode's printout and the chapter printouts
// over a chapter without questions, the term printouts without terms, and
// the contents window's reports on a bank where nothing was drilled yet.
#include "drill_print_support.h"

#include "platform/Controls.h"

using namespace drillprint;

namespace {

const char* const kNoQuestions = "There are no questions to print.  Please load a chapter first.";
const char* const kNoTerms = "There are no terms to print.";
const char* const kEmptyChapter = "Rope Rescue";

// Where the set printed is empty.
enum class Empty {
    DrillSet,    // the drill window open on a chapter without questions
    Terms,       // no terms and no vocabulary test, the drill window on a chapter
    FreshBank,   // no last session, no chapter chosen, no drill window
    Chosen,      // the contents window on a chapter without questions: the
                 // drill window opens on it, and asks to add some afterwards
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
         [] { plat::instance<frmContents>().cmdReport2().Push(); }, kNoQuestions},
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
    ASSERT_FALSE(fakes.messages->shown.isEmpty());
    EXPECT_EQ(fakes.messages->shown.first(), GetParam().notice);
    if (GetParam().where != Empty::Chosen) {
        EXPECT_EQ(fakes.messages->shown.size(), 1) << fakes.messages->shown.join('\n').toStdString();
    }
    EXPECT_EQ(fakes.printer->opened, 0);
    if (GetParam().where == Empty::FreshBank) {
        EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr) << "no drill window opened for nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Jobs, EmptySet, ::testing::ValuesIn(everyEmptyCase()), testenv::CaseName{});
