// One of each print job over the drill set to a real PDF file: its pages,
// its texts read back, and a page of each rendered for a look.
#include "drill_print_support.h"

#include <QTemporaryDir>

using namespace drillprint;

TEST_F(DrillPrint, EveryJobPrintsToAPdfFile)
{
    QTemporaryDir dir;
    open(kFire);
    const QString first = rows("Question")[0];
    const QString firstAnswer = rows("Answer")[0].toUpper();
    // What page 1 of each job shows (the words pdftotext reads, a line's start).
    const std::map<std::string, QStringList> expected = {
        {"test", {"Fire Behaviour", "1) Adding which element", "A) ", "Quillmoor Software"}},
        {"test with answers", {"1) Adding which element", "Answer -->  " + firstAnswer}},
        {"test with notes", {"1) Adding which element", "Notes) "}},
        {"test with notes and answers", {"Answer -->  " + firstAnswer, "Notes) "}},
        {"question and answer", {"1) Adding which element", "Notes) "}},
        {"pictures", {"1) Adding which element", "D) "}},
        {"answer key", {"1)  " + firstAnswer, "21)  "}},
        {"answer sheets", {"1)  A   B   C   D", "21)  A   B   C   D"}},
        {"correction key", {"1)  ", "X"}},
        {"flash side 1", {"Adding which element"}},
        {"flash side 2", {}},
        {"one-column sheet", {"1)  A B C D", "21)  A B C D"}},
    };
    for (const Job& j : everyJob()) {
        const QString name = QString::fromLatin1(j.name).replace(QLatin1Char(' '), QLatin1Char('-'));
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        printtest::installPdfPrinter(pdf);
        j.start(center());
        const int pages = printtest::pdfPages(pdf);
        EXPECT_GE(pages, 1) << j.name;
        if (QByteArray(j.name).startsWith("test") || QByteArray(j.name) == "question and answer") {
            EXPECT_EQ(pages, text("txtP").toInt()) << j.name;
        }
        if (QByteArray(j.name).startsWith("flash")) {
            EXPECT_EQ(pages, 6) << j.name;   // 21 cards, four a page
        if (!printtest::canReadPdfText())
            continue;
        }
        // pdftotext lays blanks out by position: compare the words only.
        const QString page1 = printtest::pdfText(pdf, 1).simplified();
        for (const QString& words : expected.at(j.name))
            EXPECT_TRUE(page1.contains(words.simplified())) << j.name << ": " << words.toStdString() << "\n" << page1.toStdString();
        printtest::renderPage(pdf, 1, QStringLiteral("drill-") + name);
    }
    EXPECT_TRUE(first.startsWith(QLatin1String("Adding which element")));
}
