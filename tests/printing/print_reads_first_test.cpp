// Every print job of every window reads what it prints with (its rows, the
// print settings, the windows it opens on its way) before it asks for the
// printer. While another program holds the bank (whole, in the middle of a
// write, in the middle of a read) or a table the job reads is gone, a job
// that meets a refusal is one notice naming the cause and no printer dialog;
// a job the trouble does not touch prints as on a free bank, without a word.
// Once the bank is free, the same job prints the stored title and colours.
// On a bank that lost its settings row, it prints as on a new bank: never a
// text in the paper's colour.
#include "drill_print_support.h"

#include "contents/MenuBar1.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

#include <sqlite3.h>

#include <span>
#include <tuple>

using namespace drillprint;

namespace {

using testenv::OtherProgram;
using Hold = OtherProgram::Hold;

const QColor kTitleColour(0, 0, 255);   // the stored print settings' colours
const QColor kTextColour(0, 128, 0);

// Where a job is started from.
enum class State {
    CenterClosed,         // the drill window on a chapter, the printing center not open
    CenterOpen,           // the same with the printing center open
    CenterOnWholeBank,    // the drill window on the whole bank (its rows read as reached), the center open
    CenterFromVocabulary, // the center opened by the vocabulary test's Print, no drill window open
};
const char* const kStateNames[] = {"CenterClosed", "CenterOpen", "CenterOnWholeBank", "CenterFromVocabulary"};

enum class Trouble { HeldWhole, HeldWriting, HeldReading, TableDropped };
const char* const kTroubleNames[] = {"HeldWhole", "HeldWriting", "HeldReading", "TableDropped"};

// How a job's pages are drawn.
enum class Drawn {
    Framed,   // the print settings: the title in the title colour, the rest in either colour
    Cards,    // the print settings' text colour, no title
    Own,      // the report frame of its own
};

// A print job as the user starts it, the states it is offered in, and the
// table it reads.
struct JobCase {
    const char* name;
    std::vector<State> states;
    void (*start)();
    const char* table;
    Drawn drawn = Drawn::Framed;
    int dialogs = 1;   // the printer dialogs it asks for
    bool readsTheSettingsRow = false;   // it prints the last session the row holds
};
void PrintTo(const JobCase& j, std::ostream* os) { *os << j.name; }

// The window a job is started from, which must be open: a job is never
// quietly skipped where it cannot be started.
template <class W>
W* openWindow()
{
    W* window = plat::ifOpen<W>();
    if (window && !window->closed() && window->isVisible())
        return window;
    ADD_FAILURE() << W::kClassName << " is not open to start the job from";
    return nullptr;
}

template <plat::RadioButton& (frmBuild::*Option)() const>
void buildTest()
{
    if (frmBuild* center = openWindow<frmBuild>()) {
        (center->*Option)().setValue(true);
        center->cmdBuild().Push();
    }
}
template <plat::PushButton& (frmBuild::*Button)() const>
void centerButton()
{
    if (frmBuild* center = openWindow<frmBuild>())
        (center->*Button)().Push();
}
void oneColumnSheet()
{
    if (frmBuild* center = openWindow<frmBuild>())
        center->AnswerSheet();
}
template <plat::PushButton& (frmBuild::*Button)() const, plat::TextField& (frmBuild::*Count)() const>
void randomTermTest()
{
    if (frmBuild* center = openWindow<frmBuild>()) {
        (center->*Count)().setText(QStringLiteral("6"));
        (center->*Button)().Push();
    }
}
template <const char* Form>
void reviewPrint()
{
    if (frmMain* drill = openWindow<frmMain>())
        drill->push(QStringLiteral("cmdReview1"));
    if (frmRead* review = openWindow<frmRead>()) {
        review->ctl<plat::PushButton>(QLatin1String(Form)).Push();
        review->cmdPrint().Push();
    }
}
// The drill window's printouts behind its hidden buttons, which the program pushes.
template <const char* Button>
void drillButton()
{
    frmMain* drill = plat::ifOpen<frmMain>();
    if (!drill || drill->closed())
        ADD_FAILURE() << "no drill window to print from";
    else
        drill->push(QLatin1String(Button));
}
// The contents window's reports, which show the drill window on their way.
template <plat::PushButton& (frmContents::*Button)() const>
void contentsButton()
{
    frmContents* contents = plat::ifOpen<frmContents>();
    if (!contents || contents->closed()) {
        ADD_FAILURE() << "no contents window to print from";
        return;
    }
    contents->chkQuestions().setValue(true);
    (contents->*Button)().Push();
}

const char kNumbered[] = "cmdNo";
const char kShowAll[] = "PushButton1";
const char kChapterText[] = "cmdPrint";
const char kChapterPlain[] = "cmdPrint2";
const char kNotes[] = "PushButton2";

// The drill set's jobs are tried over a set read as reached on their own (below).
const std::vector<State> kCenterStates = {State::CenterOpen, State::CenterFromVocabulary};
const std::vector<State> kTermStates = {State::CenterOpen, State::CenterFromVocabulary};
const std::vector<State> kDrillStates = {State::CenterClosed, State::CenterOpen};

const JobCase kJobs[] = {
    // The printing center's jobs over the drill set.
    {"TestWithoutAnswers", kCenterStates, buildTest<&frmBuild::optNoAnswers>, "Questions"},
    {"TestWithAnswers", kCenterStates, buildTest<&frmBuild::optAnswers>, "Questions"},
    {"TestWithNotes", kCenterStates, buildTest<&frmBuild::optNotes>, "Questions"},
    {"TestWithNotesAndAnswers", kCenterStates, buildTest<&frmBuild::optNotesAnswers>, "Questions"},
    {"QuestionAndAnswer", kCenterStates, centerButton<&frmBuild::PushButton1>, "Questions"},
    {"PictureTest", kCenterStates, centerButton<&frmBuild::cmdPrintPictures>, "Questions"},
    {"AnswerKey", kCenterStates, centerButton<&frmBuild::cmdAnswers>, "Questions"},
    {"AnswerSheets", kCenterStates, centerButton<&frmBuild::cmdAnswerSheet>, "Questions"},
    {"CorrectionKey", kCenterStates, centerButton<&frmBuild::cmdCorrection>, "Questions"},
    {"FlashCardsSide1", kCenterStates, centerButton<&frmBuild::cmdFlash1>, "Questions", Drawn::Cards},
    {"FlashCardsSide2", kCenterStates, centerButton<&frmBuild::cmdFlash2>, "Questions", Drawn::Cards},
    {"OneColumnAnswerSheet", kCenterStates, oneColumnSheet, "Questions"},
    // Its terminology jobs.
    {"Glossary", kTermStates, centerButton<&frmBuild::cmdGlossary>, "Terms"},
    {"CustomTest", kTermStates, centerButton<&frmBuild::cmCustomTest>, "Vocab"},
    {"CustomJeopardyTest", kTermStates, centerButton<&frmBuild::cmdCustomJeopardy>, "Vocab"},
    {"RandomTest", kTermStates, randomTermTest<&frmBuild::cmdTermTest, &frmBuild::txtRanTest>, "Terms"},
    {"RandomJeopardyTest", kTermStates, randomTermTest<&frmBuild::cmdRanJep, &frmBuild::txtJep>, "Terms"},
    // Review mode's Print, in both its forms.
    {"ReviewPrint", kDrillStates, reviewPrint<kNumbered>, "Questions"},
    {"ReviewPrintShowingAll", kDrillStates, reviewPrint<kShowAll>, "Questions", Drawn::Framed, 2},
    // The drill window's chapter printouts, and the reports the contents window starts.
    {"ChapterText", kDrillStates, drillButton<kChapterText>, "Questions", Drawn::Own},
    {"ChapterWithoutFrame", kDrillStates, drillButton<kChapterPlain>, "Questions", Drawn::Own},
    {"NotesPrintout", kDrillStates, drillButton<kNotes>, "Questions", Drawn::Own},
    {"SessionReport", kDrillStates, contentsButton<&frmContents::cmdPrint>, "Questions", Drawn::Own, 1, true},
    {"IncorrectQuestionsReport", kDrillStates, contentsButton<&frmContents::cmdReport2>, "Questions", Drawn::Own},
};

// What a job drew, text by text, on every page of every sheet it printed.
using Drawing = std::vector<std::tuple<QString, int, double, double, QString, double, QColor>>;

class PrintTroubles : public DrillPrint {
protected:
    testenv::ShortLockWait shortWait;
    const JobCase* job_ = nullptr;   // the job tried

    // A fresh bank: the stored print settings, a last session, a few questions
    // answered wrongly and a vocabulary test.
    void freshBank()
    {
        reached_.clear();
        TearDown();
        SetUp();
        exec("UPDATE Settings1 SET fontmain = 'Courier', fontItal = '11', fontColor = ?, backcolor = ?",
             {kTitleColour.name(), kTextColour.name()});
        // A whole bank of some seventy questions: more than its drill set reads
        // to show the first.
        exec("DELETE FROM Questions WHERE rowid NOT IN (SELECT rowid FROM Questions ORDER BY rowid LIMIT 88)");
        keepQuestions(QString::fromLatin1(kFire), 4);
        exec("UPDATE Settings1 SET Chapter = ?, Correct = '3', Incorrect = '1', Score = '75', Count = '4'", {kFire});
        exec("UPDATE Questions SET X = 'X' WHERE Chapter = ? AND QNUM IN ('1', '2')", {kFire});
        exec("INSERT INTO Vocab (Terms, Def) SELECT terms, def FROM Terms ORDER BY terms LIMIT 5");
    }
    // The windows open, and where the drill window stands.
    static QString windowsShown()
    {
        QStringList out;
        for (plat::Window* window : plat::openWindows())
            if (!window->closed())
                out << window->className() + (window->isVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
        out.sort();
        if (const frmMain* drill = plat::ifOpen<frmMain>(); drill && drill->rs)
            out << drill->txtK().Text() << QString::number(drill->rs->RecordCount())
                << QString::number(drill->rs->position());
        return out.join(QLatin1Char('\n'));
    }
    // The windows of a state, from none open; kept where a try left them as
    // they were (the sets of these states hold every row from the start).
    QString reached_;
    void reach(State state)
    {
        if (!reached_.isEmpty() && windowsShown() == reached_)
            return;
        plat::closeAllWindows();
        testenv::processEvents();
        drill = nullptr;
        switch (state) {
        case State::CenterClosed: open(kFire); break;
        case State::CenterOpen: open(kFire); center(); break;
        case State::CenterOnWholeBank: open(QStringLiteral("All")); center(); break;
        case State::CenterFromVocabulary:
            contents(kFire).cmdTerms().Push();
            plat::instance<frmTerms>().cmdCreate().Push();
            plat::instance<frmVocab>().cmdPirint().Push();
            break;
        }
        testenv::processEvents();
        reached_ = windowsShown();
    }
    // The job started, with the bank's random order the same every time.
    void start()
    {
        fakes.messages->shown.clear();
        fakes.messages->notices.clear();
        sqlite3_test_control(SQLITE_TESTCTRL_PRNG_SEED, 1729, static_cast<sqlite3*>(nullptr));
        job_->start();
        testenv::processEvents();
    }
    Drawing lastDrawing() const
    {
        Drawing out;
        for (const auto& t : fakes.printer->lastJob().texts)
            out.emplace_back(t.text, t.page, t.x, t.y, t.font, t.size, t.colour);
        return out;
    }
    // One job printed as on a free bank, and nothing said.
    void printedAsFree(int opened, const Drawing& free)
    {
        EXPECT_EQ(fakes.printer->opened, opened + job_->dialogs) << "its printer dialogs";
        EXPECT_TRUE(fakes.messages->shown.isEmpty()) << fakes.messages->shown.join('\n').toStdString();
        if (fakes.printer->opened == opened + job_->dialogs) {
            EXPECT_TRUE(lastDrawing() == free) << "printed otherwise than on a free bank";
        }
    }
    // The job on a free bank: printed, in the stored settings where it prints in them.
    Drawing printFree()
    {
        const int opened = fakes.printer->opened;
        start();
        EXPECT_EQ(fakes.printer->opened, opened + job_->dialogs);
        EXPECT_TRUE(fakes.messages->shown.isEmpty()) << fakes.messages->shown.join('\n').toStdString();
        if (fakes.printer->opened != opened + job_->dialogs)
            return {};
        const auto& texts = fakes.printer->lastJob().texts;
        EXPECT_FALSE(texts.empty());
        if (job_->drawn != Drawn::Own) {
            bool inTextColour = false;
            for (const auto& t : texts) {
                EXPECT_TRUE(t.colour == kTextColour || (job_->drawn == Drawn::Framed && t.colour == kTitleColour))
                    << t.text.toStdString() << " in " << t.colour.name().toStdString();
                inTextColour = inTextColour || t.colour == kTextColour;
            }
            EXPECT_TRUE(inTextColour);
            if (job_->drawn == Drawn::Framed && !texts.empty()) {
                EXPECT_EQ(texts.front().colour, kTitleColour) << "the title, " << texts.front().text.toStdString();
            }
        }
        return lastDrawing();
    }
    // The job while the bank is in trouble: refused with one notice naming the
    // cause and no printer dialog (true), or printed as on a free bank.
    bool triedInTrouble(Trouble trouble, const Drawing& free)
    {
        const int opened = fakes.printer->opened;
        if (trouble == Trouble::TableDropped) {
            testenv::rawExec(data::bankPath(), QStringLiteral("DROP TABLE %1").arg(QLatin1String(job_->table)));
            start();
        } else {
            static const Hold holds[] = {Hold::Exclusive, Hold::Writing, Hold::Reading};
            OtherProgram other(holds[static_cast<int>(trouble)]);
            start();
        }
        const QStringList notices = fakes.messages->notices;
        if (notices.isEmpty()) {
            printedAsFree(opened, free);
            return false;
        }
        EXPECT_EQ(fakes.printer->opened, opened) << "a printer dialog before the notice:\n"
                                                  << notices.join('\n').toStdString();
        EXPECT_EQ(fakes.messages->shown, notices) << "one notice and nothing asked";
        EXPECT_EQ(notices.size(), 1) << notices.join('\n').toStdString();
        // A bank without the table is named for the table it lacks.
        const char* cause = trouble == Trouble::TableDropped ? job_->table : "another program holds it locked";
        EXPECT_FALSE(notices.filter(QLatin1String(cause)).isEmpty()) << notices.join('\n').toStdString();
        return true;
    }
};

class PrintsFirst : public PrintTroubles, public ::testing::WithParamInterface<JobCase> {
protected:
    void SetUp() override
    {
        PrintTroubles::SetUp();
        job_ = &GetParam();
    }
    // Where the job has to read the bank (the printing center or the drill
    // window to open, a count or a select of its own), a bank held whole
    // refuses it.
    bool readsTheBank(State state) const
    {
        return state != State::CenterOpen && !(state == State::CenterClosed && job_->drawn == Drawn::Own);
    }
};

TEST_P(PrintsFirst, OneNoticeAndNoPrinterWhenARefusalTouchesTheJobElseItPrints)
{
    for (const State state : GetParam().states) {
        SCOPED_TRACE(kStateNames[static_cast<int>(state)]);
        freshBank();
        reach(state);
        const Drawing free = printFree();
        if (HasFailure())
            return;
        bool refusedOnce = false;
        for (const Trouble trouble : {Trouble::HeldWhole, Trouble::HeldWriting, Trouble::HeldReading}) {
            SCOPED_TRACE(kTroubleNames[static_cast<int>(trouble)]);
            reach(state);
            const bool refused = triedInTrouble(trouble, free);
            refusedOnce = refusedOnce || refused;
            if (trouble == Trouble::HeldWhole && readsTheBank(state)) {
                EXPECT_TRUE(refused) << "printed from a bank held whole";
            }
            if (HasFailure())
                return;
        }
        if (refusedOnce) {
            // Freed, the same job prints the stored title and colours.
            SCOPED_TRACE("freed");
            reach(state);
            const int opened = fakes.printer->opened;
            start();
            printedAsFree(opened, free);
        }
        SCOPED_TRACE(kTroubleNames[static_cast<int>(Trouble::TableDropped)]);
        reach(state);
        triedInTrouble(Trouble::TableDropped, free);
        if (HasFailure())
            return;
    }

    // A bank that lost its settings row (from the job's first state): the
    // printing center shows what a new bank holds, and the job prints in it,
    // black on the paper; no text is drawn in the paper's colour. (Without
    // the row there is no last session to report.)
    if (GetParam().readsTheSettingsRow)
        return;
    SCOPED_TRACE("WithoutTheSettingsRow");
    freshBank();
    exec("DELETE FROM Settings1");
    reach(GetParam().states.front());
    const int opened = fakes.printer->opened;
    start();
    ASSERT_EQ(fakes.printer->opened, opened + GetParam().dialogs) << fakes.messages->shown.join('\n').toStdString();
    for (const auto& sheet : std::span(fakes.printer->jobs).last(GetParam().dialogs))
        for (const auto& t : sheet->texts) {
            EXPECT_NE(t.colour, QColor(Qt::white)) << t.text.toStdString();
            if (GetParam().drawn != Drawn::Own) {
                EXPECT_EQ(t.colour.name(), QColor(Qt::black).name()) << t.text.toStdString();
            }
        }
    if (const frmBuild* center = plat::ifOpen<frmBuild>()) {
        EXPECT_EQ((QStringList{center->txtFont().Text(), center->txtFontSize().Text(), center->txtPrintFont().Text()}),
                  (QStringList{"System", "0", "10"}));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryJob, PrintsFirst, ::testing::ValuesIn(kJobs),
                         [](const ::testing::TestParamInfo<JobCase>& info) { return std::string(info.param.name); });

// The whole bank's drill set reads a row's cells only when its walk reaches
// it: every job over it reads the rows not read yet before it asks for the
// printer. Held whole, each is one notice and no printer dialog, and leaves
// the set as it was; freed, a job prints every question of the set.
TEST_F(PrintTroubles, AJobOverADrillSetReadAsReachedReadsItBeforeThePrinter)
{
    freshBank();
    reach(State::CenterOnWholeBank);
    const int questions = w().rs->RecordCount();
    for (const JobCase& j : kJobs) {
        if (j.states != kCenterStates)
            continue;
        SCOPED_TRACE(j.name);
        job_ = &j;
        EXPECT_TRUE(triedInTrouble(Trouble::HeldWhole, {})) << "printed from a bank held whole";
        EXPECT_EQ(windowsShown(), reached_);
        if (HasFailure())
            return;
    }
    job_ = &kJobs[0];
    start();
    ASSERT_EQ(fakes.printer->opened, 1);
    int numbered = 0;
    for (const auto& t : body(job()))
        if (t.text.startsWith(QString::number(numbered + 1) + QStringLiteral(") ")))
            ++numbered;
    EXPECT_EQ(numbered, questions);
}

} // namespace
