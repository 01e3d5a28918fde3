/*
 * Exercises the printing surfaces. printToPdf gives letter-sized pages in points that NextPage
 * extends one at a time, and StyledTextPrinter lays a QTextDocument out in blocks across pages,
 * both on a recording surface and into a real PDF. The fake printer records accepted jobs and
 * refuses declined or cancelled ones. printInBlocks is the shared driver, and each surface is
 * destroyed at the end of its scope before its job or file is examined.
 */
#include "platform/Printing.h"
#include "platform/Services.h"
#include "platform/testing/Fakes.h"
#include "printing/print_support.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// A text of numbered lines, as the chapter printout fills its hidden text area.
QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("%1) Which tool forces entry through a locked door?").arg(i);
    return lines.join(QLatin1Char('\n'));
}

// The way a program prints a long text: blocks of 540 at 50, 50, a new page between.
int printInBlocks(QTextDocument& doc, plat::Graphics& g)
{
    // Blocks have their top left at 50, 50 and are 540 tall, so every text lands between y 50 and
    // 590, which the line-order test checks.
    plat::StyledTextPrinter printer(doc, g, 468);
    int blocks = 0;
    while (!printer.Eof()) {
        printer.DrawBlock(50, 50, 540);
        ++blocks;
        // A page is added only while text remains, so no blank page trails and the block count
        // equals the page count.
        if (!printer.Eof())
            g.NextPage();
    }
    return blocks;
}

TEST(PdfPrintRun, PagesAreLetterInPointsAndEachNextPageAddsOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.pdf"));
    {
        auto g = plat::printToPdf(path);
        ASSERT_TRUE(g);
        // 612 by 792 points is US Letter: 8.5 by 11 inches at 72 points per inch.
        EXPECT_EQ(g->Width(), 612);
        EXPECT_EQ(g->Height(), 792);
        g->setTextSize(10);
        // Point sizes come out as points, whatever the writer's resolution.
        EXPECT_GT(g->TextHeight(), 9.0);
        EXPECT_LT(g->TextHeight(), 16.0);
        for (int page = 1; page <= 3; ++page) {
            g->DrawString(QStringLiteral("Quillmoor Software"), 50, 730);
            g->DrawString(QString::number(page), 300, 730);
            // The first page exists from the start, so two NextPage calls make three pages.
            if (page < 3)
                g->NextPage();
        }
        EXPECT_EQ(g->pageCount(), 3);
    }
    EXPECT_EQ(printtest::pdfPages(path), 3);
}

TEST(PdfPrintRun, UnwritableFileGivesNoRun)
{
    // The folder does not exist, so no run is returned.
    EXPECT_FALSE(plat::printToPdf(QStringLiteral("/nonexistent-folder/x/run.pdf")));
}

TEST(StyledTextPrinter, PrintsEveryLineOnceInOrderWithinTheBlocks)
{
    QTextDocument doc;
    QFont font = doc.defaultFont();
    font.setPointSizeF(10);
    doc.setDefaultFont(font);
    doc.setPlainText(numberedLines(120));

    auto job = std::make_shared<plat::testing::PrintJob>();
    {
        // The surface is scoped so that destroying it marks the job released before the checks
        // below.
        plat::testing::RecordingGraphics g(job);
        const int blocks = printInBlocks(doc, g);
        EXPECT_GE(blocks, 3);
        EXPECT_EQ(job->pages, blocks);
    }
    ASSERT_TRUE(job->released);
    const QStringList printed = job->allTexts();
    // Each of the 120 short lines is printed as exactly one text, none split or repeated; the loop
    // below checks their order.
    ASSERT_EQ(printed.size(), 120);
    for (int i = 0; i < 120; ++i)
        EXPECT_TRUE(printed[i].startsWith(QStringLiteral("%1) ").arg(i + 1))) << printed[i].toStdString();
    for (const auto& t : job->texts) {
        EXPECT_DOUBLE_EQ(t.x, 50);
        EXPECT_GT(t.y, 50);
        EXPECT_LE(t.y, 590);
    }
    // Each page starts afresh at the top of the block.
    for (int page = 1; page <= job->pages; ++page)
        EXPECT_FALSE(job->textsOn(page).isEmpty());
}

TEST(StyledTextPrinter, WrapsLongParagraphsToTheWidthAndEndsAtOnceOnEmptyText)
{
    QTextDocument doc;
    // Eighty repeats of a ten-letter phrase, trimmed, make one paragraph of 799 characters, far
    // wider than 468, so it must wrap into several texts.
    doc.setPlainText(QString(QStringLiteral("hose line ")).repeated(80).trimmed());
    auto job = std::make_shared<plat::testing::PrintJob>();
    plat::testing::RecordingGraphics g(job);
    printInBlocks(doc, g);
    ASSERT_GT(job->texts.size(), 2u);
    // Joining the pieces and collapsing the spaces gives back the text, so wrapping neither drops
    // nor repeats a word.
    EXPECT_EQ(job->allTexts().join(QLatin1Char(' ')).simplified(), doc.toPlainText());

    QTextDocument empty;
    plat::StyledTextPrinter none(empty, g, 468);
    none.DrawBlock(50, 50, 540);
    EXPECT_TRUE(none.Eof());
}

TEST(StyledTextPrinter, PrintsOverSeveralPdfPages)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chapter.pdf"));
    QTextDocument doc;
    QFont font = doc.defaultFont();
    font.setPointSizeF(10);
    doc.setDefaultFont(font);
    doc.setPlainText(numberedLines(150));
    int pages = 0;
    {
        auto g = plat::printToPdf(path);
        ASSERT_TRUE(g);
        printInBlocks(doc, *g);
        pages = g->pageCount();
    }
    // 150 lines of 10-point text fill 540 points three to five times.
    EXPECT_GE(pages, 3);
    EXPECT_LE(pages, 5);
    EXPECT_EQ(printtest::pdfPages(path), pages);
}

TEST(FakePrinter, CancelGivesNothingAndJobsOutliveTheirSurface)
{
    auto fakes = plat::testing::installFakes();
    // The fake takes one answer from accept for each openPrinter call: the first call is declined
    // and the second accepted.
    fakes.printer->accept = {false, true};
    EXPECT_FALSE(plat::services().printer->openPrinter());
    {
        auto g = plat::services().printer->openPrinter();
        ASSERT_TRUE(g);
        g->setTextSize(12);
        g->DrawString(QStringLiteral("Test"), 50, 50, 468);
        g->NextPage();
        g->DrawPicture(plat::Picture::create(40, 30), 50, 100);
    }
    // The declined open is counted too, but only the accepted one leaves a job.
    EXPECT_EQ(fakes.printer->opened, 2);
    ASSERT_EQ(fakes.printer->jobs.size(), 1u);
    const auto& job = fakes.printer->lastJob();
    EXPECT_TRUE(job.released);
    EXPECT_EQ(job.pages, 2);
    ASSERT_EQ(job.texts.size(), 1u);
    EXPECT_EQ(job.texts[0].text, QStringLiteral("Test"));
    EXPECT_DOUBLE_EQ(job.texts[0].wrap, 468);
    EXPECT_DOUBLE_EQ(job.texts[0].size, 12);
    ASSERT_EQ(job.pictures.size(), 1u);
    // The picture was drawn after NextPage, so it is recorded on page 2.
    EXPECT_EQ(job.pictures[0].page, 2);
    EXPECT_DOUBLE_EQ(job.pictures[0].w, 40);

    fakes.printer->cancel = true;
    EXPECT_FALSE(plat::services().printer->openPrinter());
}

} // namespace
