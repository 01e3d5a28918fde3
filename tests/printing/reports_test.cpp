// The drill window's reports and chapter printouts, started as the user
// starts them from the contents window (or, for the hidden printouts, by
// pushing their buttons).
#include "drill/drill_fixture.h"
#include "print_support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace drilltest;

namespace {

// Drill-window fixture with helpers that seed the last session and the marked questions, and that
// read back the fake printer's latest job.
class Reports : public DrillTest {
protected:
    // Overwrites every Settings1 row with a finished session: chapter and the correct and
    // incorrect counts come from the arguments, the rest is fixed, so Count is 15 and the user
    // name is the one the report headings expect.
    void lastSession(const QString& chapter, const QString& correct, const QString& incorrect)
    {
        exec("UPDATE Settings1 SET Chapter = ?, Correct = ?, Incorrect = ?, Score = '80', Count = '15', "
             "Date1 = 'Thursday, March 14, 2024', Time1 = '9:26:53 AM', balloon = '03:12', First = 'Pat', User = 'Reyes'",
             {chapter, correct, incorrect});
    }
    // Marks the first count questions of a chapter, in ID order, with X = 'X'; these are the
    // questions the session and incorrect reports print.
    void remember(const QString& chapter, int count)
    {
        exec("UPDATE Questions SET X = 'X' WHERE ID IN (SELECT ID FROM Questions WHERE Chapter = ? ORDER BY ID LIMIT ?)",
             {chapter, count});
    }
    // Returns the last job the fake printer recorded, so call it only after a printout has run.
    plat::testing::PrintJob& job() { return fakes.printer->lastJob(); }
    // The summary block is the text drawn at size 12; the first such text on the page is returned,
    // or an empty string when the page has none.
    QString summary(int page)
    {
        for (const auto& t : job().texts)
            if (t.page == page && t.size == 12)
                return t.text;
        return {};
    }
};

} // namespace

// The report reads the last session from the bank and leaves the session
// under way in the drill window as it was.
TEST_F(Reports, SessionReportPrintsTheLastSessionAndLeavesTheDrillAlone)
{
    // The stored session belongs to the fire chapter while the drill opens on another, so the
    // headings show the report follows Settings1 rather than the window.
    lastSession(kFire, "12", "3");
    remember(kFire, 3);
    // Ventilation questions are marked too; only the three fire ones may reach the report.
    remember(kVentilation, 2);
    frmMain& w = open(kVentilation);
    // Values the drill window holds for its own session; they must come through the report
    // unchanged.
    setText("txtCorrect", "5");
    setText("txtScore", "71");
    const int rows = w.rs->RecordCount();
    // Moving one question on lets the later comparison of the question text catch any return to
    // the first question.
    push("cmdNext");
    const QString shown = text("txtQuestion");

    frmContents& c = plat::instance<frmContents>();
    c.txtN().setText(QStringLiteral("99"));   // the statistics of another chapter
    // With the box ticked the marked questions are printed ahead of the summary page; unticked,
    // the report is the summary alone.
    c.chkQuestions().setValue(true);
    c.cmdPrint().Push();

    EXPECT_EQ(text("txtCorrect"), "5");
    EXPECT_EQ(text("txtScore"), "71");
    EXPECT_EQ(w.rs->RecordCount(), rows);
    EXPECT_EQ(text("txtQuestion"), shown);

    const auto& j = job();
    // Page one starts with the chapter name, the frame text and the page number.
    EXPECT_EQ(j.textsOn(1).mid(0, 3), (QStringList{kFire, "Quillmoor Software", "1"}));
    // One correct-answer line for each marked fire question: three.
    EXPECT_EQ(printtest::starting(j, 1, "The Correct Answer--> ").size(), 3);
    const int last = j.pages;
    EXPECT_EQ(j.textsOn(last).mid(0, 3), (QStringList{"Report For User: Pat Reyes", "Quillmoor Software", QString::number(last)}));
    // txtP is left holding the page count, which is the number of the last page.
    EXPECT_EQ(text("txtP"), QString::number(last));
    const QString s = summary(last);
    // Lines end in \r, and a doubled \r leaves a blank line. Not answered is the chapter's 21
    // questions less the stored Count of 15, giving 6; Since Last Reset is the 3 marked questions.
    for (const QString& line : {QStringLiteral("Chapter Name: Fire Behaviour\r\r"),
                                QStringLiteral("Total Number Of Questions Answered:  15\r"),
                                QStringLiteral("Total Number Of Questions Not Answered:  6\r\r"),
                                QStringLiteral("Fire Behaviour Has A Total Of 21 Questions.\r"),
                                QStringLiteral("Since Last Reset: 3\r\r"),
                                QStringLiteral("Last Question Answered:  15\r\r")})
        EXPECT_TRUE(s.contains(line)) << line.toStdString() << "\n" << s.toStdString();
    printtest::savePageOne(j, QStringLiteral("session-report"));
    const auto* frame = printtest::find(j, "Quillmoor Software");
    // The frame text is drawn in pure red at size 10.
    EXPECT_EQ(std::tuple(frame->colour, frame->size), std::tuple(QColor(0xFF, 0, 0), 10.0));
}

// Leaving the drill window that a session report opened, without an answer,
// keeps the last session: a second report prints the same figures.
TEST_F(Reports, LeavingAfterTheSessionReportKeepsTheLastSession)
{
    // The session report opens a drill window here; leaving it with no question answered must not
    // overwrite Settings1.
    lastSession(kFire, "30", "10");
    frmContents& c = contents(kVentilation);
    c.chkQuestions().setValue(false);
    c.cmdPrint().Push();
    const QString first = summary(1);
    ASSERT_TRUE(first.contains(QStringLiteral("Answered Correctly: 30\r")));
    // The drill window the report opened becomes the one the fixture's helpers act on.
    drill = plat::ifOpen<frmMain>();
    ASSERT_TRUE(drill);
    push("cmdExit");
    // Every stored column still matches what lastSession wrote, the chapter included.
    for (const auto& [column, stored] : {std::pair{"Correct", "30"}, {"Incorrect", "10"}, {"Score", "80"},
                                         {"Count", "15"}, {"Chapter", kFire}, {"balloon", "03:12"}})
        EXPECT_EQ(setting(column), stored) << column;
    EXPECT_EQ(c.txtCorrect().Text(), "30");

    c.cmdPrint().Push();
    // A second job was printed, and its summary matches the first word for word.
    EXPECT_EQ(fakes.printer->jobs.size(), 2u);
    EXPECT_EQ(summary(1), first);
}

TEST_F(Reports, SessionReportWithoutQuestionsIsOneSummaryPage)
{
    // Without the questions box the report is a single page, opened by the user heading.
    lastSession(kFire, "1", "1");
    remember(kFire, 2);
    open(kFire);
    frmContents& c = plat::instance<frmContents>();
    c.chkQuestions().setValue(false);
    c.cmdPrint().Push();
    EXPECT_EQ(job().pages, 1);
    EXPECT_EQ(job().textsOn(1)[0], "Report For User: Pat Reyes");

    // A cancelled printer dialog leaves no job behind, so the count stays at one.
    fakes.printer->cancel = true;
    c.cmdPrint().Push();
    EXPECT_EQ(fakes.printer->jobs.size(), 1u);
}

// A correct-answer letter outside A to D names no option; it never repeats
// the option of the question printed before it.
TEST_F(Reports, TheCorrectAnswerLineNamesTheLettersOwnOption)
{
    // Every question is unmarked and gets C as its stored selection, which the You Selected lines
    // print.
    exec("UPDATE Questions SET X = '', Snoop = 'C'");
    // A lower-case x still marks the question for the report, and a lower-case b still picks the
    // text of option B.
    exec("UPDATE Questions SET X = 'x', Answer = 'b' WHERE ID = (SELECT MIN(ID) FROM Questions WHERE Chapter = ?)", {kFire});
    // Z matches none of A to D, so nothing follows the dash.
    exec("UPDATE Questions SET X = 'X', Answer = 'Z' WHERE ID = (SELECT MIN(ID) + 1 FROM Questions WHERE Chapter = ?)",
         {kFire});
    const QString b = value("SELECT B FROM Questions WHERE ID = (SELECT MIN(ID) FROM Questions WHERE Chapter = ?)", {kFire});
    open(kFire);
    plat::instance<frmContents>().cmdReport2().Push();
    EXPECT_EQ(printtest::starting(job(), 1, "The Correct Answer--> "),
              (QStringList{"The Correct Answer--> b  -  " + b, "The Correct Answer--> Z  -  "}));
    EXPECT_EQ(printtest::starting(job(), 1, "You Selected--> "), (QStringList{"You Selected--> C", "You Selected--> C"}));
}

TEST_F(Reports, IncorrectReportHeadsEveryPageWithTheKeyAndEndsWithTheStatistics)
{
    // Every question is marked, so the incorrect report runs to at least ten pages.
    exec("UPDATE Questions SET X = 'X'");
    open("all");
    frmContents& c = plat::instance<frmContents>();
    // txtK heads every page but the last, and the staCount text is printed unchanged as the final
    // summary.
    c.txtK().setText(QStringLiteral("All"));
    c.staCount().setText(QStringLiteral("Questions: 165\rIncorrect: 165"));
    const int rows = w().rs->RecordCount();
    c.cmdReport2().Push();
    const auto& j = job();
    ASSERT_GE(j.pages, 10);
    // The last page is left out because it carries the user heading instead.
    for (int page = 1; page < j.pages; ++page)
        EXPECT_EQ(j.textsOn(page)[0], "All") << page;
    EXPECT_EQ(j.textsOn(j.pages).mid(0, 3),
              (QStringList{"Report For User: Pat Reyes", "Quillmoor Software", QString::number(j.pages)}));
    EXPECT_EQ(summary(j.pages), "Questions: 165\rIncorrect: 165");
    printtest::savePageOne(j, QStringLiteral("incorrect-report"));
    // With every question marked, the set the report leaves as the drill set is as large as the
    // one open before.
    EXPECT_EQ(w().rs->RecordCount(), rows);
}

TEST_F(Reports, ChapterPrintoutsRefuseTheWholeBank)
{
    open("All");
    // Each of the three chapter printouts, asked for on the whole bank, only shows the notice and
    // never opens the printer.
    for (const char* button : {"cmdPrint", "cmdPrint2", "PushButton2"}) {
        fakes.messages->notices.clear();
        push(button);
        EXPECT_EQ(fakes.messages->notices, QStringList{"Quillmoor Recommends That You Print One Chapter At A Time"});
    }
    EXPECT_EQ(fakes.printer->opened, 0);
}

TEST_F(Reports, ThePlainChapterPrintoutKeepsTheConnectionAndDrawsNoFrame)
{
    frmMain& w = open(kFire);
    // The printout must leave the window on the same connection object.
    const data::DatabasePtr db = w.QZ7CD;
    push("cmdPrint2");
    EXPECT_EQ(w.QZ7CD, db);
    // No frame text is found, so no frame was drawn.
    EXPECT_EQ(printtest::find(job(), "Quillmoor Software"), nullptr);
    EXPECT_EQ(printtest::starting(job(), 1, "1) ").size(), 1);
    // txtN shows the chapter's question count, 21.
    EXPECT_EQ(text("txtN"), "21");
    printtest::savePageOne(job(), QStringLiteral("chapter-plain"));
}

// From the question shown to the end of the drill set; then the same set
// stands on its first question.
TEST_F(Reports, TheNotesPrintoutStartsAtTheQuestionShownAndEndsOnTheFirst)
{
    remember(kFire, 3);
    open(kFire);
    plat::instance<frmContents>().cmdReport2().Push();   // the drill set: those 3
    const QString first = text("txtQuestion");
    // The last of the three questions is on show, and the notes printout begins there.
    push("cmdLast");
    const QString last = text("txtQuestion");
    push("PushButton2");
    const auto& j = job();
    EXPECT_EQ(j.pages, 1);
    EXPECT_EQ(printtest::starting(j, 1, "Notes) ").size(), 1);
    // Only one question is printed, the one on show, numbered from 1.
    EXPECT_EQ(printtest::starting(j, 1, "1) "), QStringList{"1) " + last});
    EXPECT_EQ(w().rs->RecordCount(), 3);
    EXPECT_EQ(position(), "1");
    EXPECT_EQ(text("txtQuestion"), first);
}

// The incorrect-questions report leaves the questions it printed as the
// drill set, also when the printer was cancelled; the chapter printouts
// leave the chapter's questions. Each stands on its first question.
TEST_F(Reports, ReportsAndChapterPrintoutsLeaveWhatTheyPrintedAsTheDrillSet)
{
    remember(kFire, 3);
    const QString firstRemembered =
        value("SELECT Question FROM Questions WHERE Chapter = ? AND X = 'X' ORDER BY ID LIMIT 1", {kFire});
    const QString firstOfChapter = value("SELECT Question FROM Questions WHERE Chapter = ? ORDER BY ID LIMIT 1", {kFire});
    open(kFire);
    frmContents& c = plat::instance<frmContents>();
    // Each case gives the button, whether the dialog is cancelled, and the drill set left: the 3
    // marked questions after the incorrect report, the chapter's 21 after a chapter printout.
    struct Case { bool cancel; const char* button; int rows; QString question; };
    const Case cases[] = {
        {false, "cmdReport2", 3, firstRemembered}, {false, "cmdPrint2", 21, firstOfChapter},
        {true, "cmdReport2", 3, firstRemembered},  {false, "cmdPrint", 21, firstOfChapter},
        {true, "cmdReport2", 3, firstRemembered},  {true, "cmdPrint2", 21, firstOfChapter},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.button) + (k.cancel ? " cancelled" : ""));
        // Stepping on first means the later check that the position is back at 1 shows a real
        // return.
        push("cmdNext");
        fakes.printer->cancel = k.cancel;
        // The incorrect report is a contents-window button; the others are drill-window buttons.
        if (std::string(k.button) == "cmdReport2")
            c.cmdReport2().Push();
        else
            push(k.button);
        // A cancelled job must still leave a record set in place.
        ASSERT_TRUE(w().rs);
        EXPECT_EQ(w().rs->RecordCount(), k.rows);
        EXPECT_EQ(text("txtCount"), QString::number(k.rows));
        EXPECT_EQ(position(), "1");
        EXPECT_EQ(text("txtQuestion"), k.question);
    }
}

TEST_F(Reports, TheTextPrintoutPrintsTheChapterAndEmptiesItsTextArea)
{
    open(kFire);
    // The whole chapter runs past one page, and txtPrintBox is left empty afterwards.
    push("cmdPrint");
    const auto& j = job();
    EXPECT_GE(j.pages, 2);
    EXPECT_EQ(printtest::starting(j, 1, "1) ").size(), 1);
    EXPECT_EQ(text("txtPrintBox"), "");
    printtest::savePageOne(j, QStringLiteral("chapter-text"));
}

TEST_F(Reports, ReportsPrintToPdf)
{
    // The folder and the PDFs in it are deleted when dir goes out of scope.
    QTemporaryDir dir;
    lastSession(kFire, "12", "3");
    remember(kFire, 4);
    open(kFire);
    frmContents& c = plat::instance<frmContents>();
    c.chkQuestions().setValue(true);
    const QString pdf = dir.filePath(QStringLiteral("session.pdf"));
    // The next print job is written to this file.
    printtest::installPdfPrinter(pdf);
    c.cmdPrint().Push();
    // The page count the report left in txtP must match the pages written.
    const int pages = text("txtP").toInt();
    EXPECT_GE(pages, 2);
    EXPECT_EQ(printtest::pdfPages(pdf), pages);

    const QString chapter = dir.filePath(QStringLiteral("chapter.pdf"));
    printtest::installPdfPrinter(chapter);
    // The chapter printout leaves the chapter's 21 questions as the drill set, on the first one,
    // so the notes printout after it runs from question 1 through all 21 and needs more than one
    // page.
    push("cmdPrint");
    EXPECT_GE(printtest::pdfPages(chapter), 2);

    const QString notes = dir.filePath(QStringLiteral("notes.pdf"));
    printtest::installPdfPrinter(notes);
    push("PushButton2");
    EXPECT_GE(printtest::pdfPages(notes), 2);

    // Text checks and page pictures run only where PDF text can be read.
    if (printtest::canReadPdfText()) {
        const QString page1 = printtest::pdfText(pdf, 1);
        for (const char* t : {"Fire Behaviour", "Quillmoor Software", "1) ", "The Correct Answer--> "})
            EXPECT_TRUE(page1.contains(QLatin1String(t))) << t << "\n" << page1.toStdString();
        EXPECT_TRUE(printtest::pdfText(pdf, pages).contains(QLatin1String("Report For User: Pat Reyes")));
        EXPECT_TRUE(printtest::pdfText(chapter, 1).contains(QLatin1String("1) ")));
        EXPECT_TRUE(printtest::pdfText(notes, 1).contains(QLatin1String("Notes) ")));
        printtest::renderPage(pdf, 1, QStringLiteral("session-report-pdf"));
        printtest::renderPage(chapter, 1, QStringLiteral("chapter-text-pdf"));
    }
}
