// The printing center as the user meets it: its controls, the print
// settings it loads and stores, and the glossary and terminology jobs.
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "drill/frmMain.h"
#include "printing/frmBuild.h"
#include "print_support.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Each test opens the printing center through open(), then drives its controls and reads the
// result from the bank's Settings1 row and the fake printer's last job.
class PrintingCenter : public testenv::ProgramTest {
protected:
    // The key goes into both txtK and txtChapter of the contents window before the main window is
    // made, so the printing center built afterwards takes it as its chapter title.
    frmBuild& open(const QString& key = QStringLiteral("Ventilation"))
    {
        contents::installMenuBar1();
        frmContents& c = plat::instance<frmContents>();
        c.txtK().setText(key);
        c.txtChapter().setText(key);
        frmMainWindow();
        return plat::instance<frmBuild>();
    }
    QString setting(const char* column)
    {
        auto rs = testenv::openBank()->SQLSelect(QStringLiteral("SELECT %1 FROM Settings1").arg(QLatin1String(column)));
        return rs ? rs->cell(0) : QStringLiteral("<none>");
    }
    // A failed statement fails the test and prints its SQL; being a fatal assertion in a void
    // helper, it returns only from the helper, so the caller goes on.
    void exec(const QString& sql, const data::Params& params = {})
    {
        ASSERT_TRUE(testenv::openBank()->SQLExecute(sql, params)) << sql.toStdString();
    }
    // Only the most recent job is kept here, so each test reads it right after the push that made
    // it.
    plat::testing::PrintJob& job() { return fakes.printer->lastJob(); }
};

} // namespace

TEST_F(PrintingCenter, OpensWithItsControlsTheChapterTitleAndTheStoredSettings)
{
    // These are stored before the window opens so that its load reads them: fontbold fills
    // txtFontSize, fontItal fills txtPrintFont, fontColor sets the title swatch and backcolor the
    // text swatch, e.g. '#0000FF' becomes QColor(0, 0, 255).
    exec("UPDATE Settings1 SET fontmain = 'Courier', fontbold = '14', fontItal = '12.5', "
         "fontColor = '#0000FF', backcolor = '#008000'");
    frmBuild& w = open();
    EXPECT_EQ(w.controls().size(), 58u);
    EXPECT_EQ(w.Title(), "Quillmoor Printing Center");
    EXPECT_EQ(w.txtTestTitle().Text(), "Ventilation");
    EXPECT_EQ(w.txtFont().Text(), "Courier");
    EXPECT_EQ(w.txtFontSize().Text(), "14");
    EXPECT_EQ(w.txtPrintFont().Text(), "12.5");
    EXPECT_EQ(w.recTitleColor().FillColor(), QColor(0, 0, 255));
    EXPECT_EQ(w.recTextColor().FillColor(), QColor(0, 128, 0));
    EXPECT_TRUE(w.optDefaultTitle().Value());
    EXPECT_FALSE(w.optCustomTitle().Value());
    // Build stays disabled until a choice such as optAnswers is made, as the lines below check.
    EXPECT_FALSE(w.cmdBuild().Enabled());
    // Captions are compared exactly, including the trailing space here and the double space in
    // "Text  Color".
    EXPECT_EQ(w.cmdBuild().Caption(), "Build Test ");
    EXPECT_EQ(w.StaticText7().Text(), "Text  Color");
    EXPECT_EQ(w.popFont().List(0), "Change Font");
    EXPECT_EQ(w.popFont().ListIndex(), 0);
    EXPECT_EQ(w.popFont().ListCount(), 4);   // the heading and the three fonts installed
    // The four hidden fields start out holding their own control names as text.
    for (const char* hidden : {"txtTerms", "txtDef", "txtN", "txtP"})
        EXPECT_EQ(w.ctl<plat::TextField>(QLatin1String(hidden)).Text(), QLatin1String(hidden));
    w.optAnswers().setValue(true);
    EXPECT_TRUE(w.cmdBuild().Enabled());

    // A job prints in them.
    w.PushButton1().Push();
    // The first text drawn is the title, in the stored font and the title colour; the body takes
    // its size from fontItal, 12.5, and its colour from the text swatch.
    const plat::testing::PrintedText& title = job().texts.front();
    EXPECT_EQ(std::tuple(title.text, title.font, title.colour),
              std::tuple(QStringLiteral("Ventilation"), QStringLiteral("Courier"), QColor(0, 0, 255)));
    const plat::testing::PrintedText& body = job().texts.at(3);   // after the title, footer and page number
    EXPECT_EQ(std::tuple(body.size, body.colour), std::tuple(12.5, QColor(0, 128, 0)));
}

TEST_F(PrintingCenter, TheWholeBankIsTitledAllChapters)
{
    // The chapter key is matched whatever its case; closing every window first makes open() build
    // fresh windows for each key.
    for (const char* key : {"All", "all", "ALL"}) {
        plat::closeAllWindows();
        testenv::processEvents();
        EXPECT_EQ(open(QLatin1String(key)).txtTestTitle().Text(), "All Chapters") << key;
    }
}

TEST_F(PrintingCenter, EscapeStartsNoPrintJob)
{
    frmBuild& w = open();
    int pushes = 0;
    // The button's action is swapped for a counter, so any push caused by Escape would show up
    // without printing anything.
    w.PushButton1().Action = [&] { ++pushes; };
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(pushes, 0);
    // PushButton1 is also not marked as the window's cancel button.
    EXPECT_FALSE(w.PushButton1().Cancel());
}

TEST_F(PrintingCenter, ChoosingAFontStoresItWithTheScreenSizeButTheHeadingStoresNothing)
{
    frmBuild& w = open();
    w.txtFontSize().setText(QStringLiteral("18"));
    // Index 2 picks Helvetica: the font name goes to fontmain, and whatever txtFontSize holds at
    // that moment, 18, goes to fontbold.
    w.popFont().setListIndex(2);
    EXPECT_EQ(w.txtFont().Text(), "Helvetica");
    EXPECT_EQ(setting("fontmain"), "Helvetica");
    EXPECT_EQ(setting("fontbold"), "18");

    // Index 0 is the "Change Font" heading; choosing it changes neither the field nor the stored
    // font.
    w.popFont().setListIndex(0);
    EXPECT_EQ(w.txtFont().Text(), "Helvetica");
    EXPECT_EQ(setting("fontmain"), "Helvetica");
}

TEST_F(PrintingCenter, ChangeStoresTheTypedValuesAndDefaultsRestoreThem)
{
    frmBuild& w = open();
    // A value with a quote, semicolons and a comment marker is stored and read back exactly as
    // typed.
    w.txtFont().setText(QStringLiteral("Times'; DROP TABLE Terms; --"));
    w.txtFontSize().setText(QStringLiteral("16"));
    // txtPrintFont accepts non-numeric text, and cmdChange stores it as it stands.
    w.txtPrintFont().setText(QStringLiteral("abc"));
    w.cmdChange().Push();
    EXPECT_EQ(setting("fontmain"), "Times'; DROP TABLE Terms; --");
    EXPECT_EQ(setting("fontbold"), "16");
    EXPECT_EQ(setting("fontItal"), "abc");

    // The swatch is set directly, without the chooser; cmdRestore resets the three fields and
    // stores fontColor as black, yet leaves this swatch showing 1, 2, 3.
    w.recTitleColor().setFillColor(QColor(1, 2, 3));
    w.cmdRestore().Push();
    EXPECT_EQ((QStringList{setting("fontmain"), setting("fontbold"), setting("fontItal")}),
              (QStringList{"System", "0", "10"}));
    EXPECT_EQ((QStringList{w.txtFont().Text(), w.txtFontSize().Text(), w.txtPrintFont().Text()}),
              (QStringList{"System", "0", "10"}));
    EXPECT_EQ(w.recTitleColor().FillColor(), QColor(1, 2, 3));
    EXPECT_EQ(setting("fontColor"), "#000000");
}

TEST_F(PrintingCenter, TheColourChoosersStartAtBlackAndStoreOnlyAChoice)
{
    frmBuild& w = open();
    w.recTextColor().setFillColor(QColor(9, 9, 9));
    // The fake dialog answers the first chooser with no colour, as if cancelled: the swatch keeps
    // 9, 9, 9 and backcolor stays "#000000" rather than "#090909".
    fakes.dialogs->colours.push_back(std::nullopt);
    w.recTextColor().keyDown(QStringLiteral("x"));
    EXPECT_EQ(w.recTextColor().FillColor(), QColor(9, 9, 9));
    EXPECT_EQ(setting("backcolor"), "#000000");

    // This answer goes to the title swatch's chooser, and 200, 10, 20 is stored as "#C80A14" (C8,
    // 0A and 14 in hex).
    fakes.dialogs->colours.push_back(QColor(200, 10, 20));
    w.recTitleColor().mouseDown(3, 3);
    EXPECT_EQ(fakes.dialogs->colourPrompts, (QStringList{"Choose a color", "Choose a color"}));
    // The chooser opens at black, whatever the swatch showed.
    EXPECT_EQ(fakes.dialogs->colourStarts.back(), QColor(Qt::black));
    EXPECT_EQ(w.recTitleColor().FillColor(), QColor(200, 10, 20));
    EXPECT_EQ(setting("fontColor"), "#C80A14");
}

TEST_F(PrintingCenter, TitleRadiosTakeTheChapterShownOrAnEmptyTitle)
{
    frmBuild& w = open(QStringLiteral("All"));
    // The custom option empties the title for typing; the default option copies back the main
    // window's txtChapter.
    w.optCustomTitle().setValue(true);
    EXPECT_EQ(w.txtTestTitle().Text(), "");
    w.optDefaultTitle().setValue(true);
    EXPECT_EQ(w.txtTestTitle().Text(), frmMainWindow().txtChapter().Text());
}

TEST_F(PrintingCenter, TheGlossaryPrintsEveryTermInOrderNumberedOnRequest)
{
    frmBuild& w = open();
    // With numbering on, page 1 starts with the title, the footer and page number 1, followed by
    // exactly one line numbered "1) ", the Autoignition term.
    w.chkNumbered().setValue(true);
    w.cmdGlossary().Push();
    const auto& numbered = job();
    EXPECT_EQ(numbered.textsOn(1).mid(0, 3), (QStringList{"Glossary", "Quillmoor Software", "1"}));
    const QStringList first = printtest::starting(numbered, 1, "1) ");
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(first[0].startsWith("1) Autoignition temperature  -  ")) << first[0].toStdString();
    EXPECT_GE(numbered.pages, 2);
    // txtP is set to the page count of the job that was just printed.
    EXPECT_EQ(w.txtP().Text(), QString::number(numbered.pages));
    EXPECT_EQ(w.txtN().Text(), "85");

    printtest::savePageOne(numbered, QStringLiteral("glossary"));

    // Without numbering, the same term is the fourth text on page 1 and has no "1) " prefix.
    w.chkNumbered().setValue(false);
    w.cmdGlossary().Push();
    EXPECT_TRUE(job().textsOn(1)[3].startsWith("Autoignition temperature  -  "));
}

// The text colour swatch takes the keyboard focus, and any key on it opens
// the text colour chooser.
TEST_F(PrintingCenter, AKeyOnTheTextColourSwatchOpensItsChooser)
{
    frmBuild& w = open();
    // The window is made active and events are run so that the focus request takes effect; the
    // assert stops the test if the swatch did not get focus, since the key would then go
    // elsewhere.
    QApplication::setActiveWindow(&w);
    testenv::processEvents();
    QWidget* swatch = w.recTextColor().widget();
    swatch->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), swatch);
    const QString before = setting("backcolor");
    fakes.dialogs->colours.push_back(QColor(0x12, 0x34, 0x56));
    QTest::keyClick(swatch, Qt::Key_X);
    // Exactly one chooser opened, for this key, and its colour reached both the swatch and the
    // stored backcolor.
    EXPECT_EQ(fakes.dialogs->colourPrompts, QStringList{"Choose a color"});
    EXPECT_EQ(w.recTextColor().FillColor(), QColor(0x12, 0x34, 0x56));
    EXPECT_NE(setting("backcolor"), before);
}

// A job's own default title is printed, but the title field keeps the
// chapter title for the printouts that follow.
TEST_F(PrintingCenter, AJobsDefaultTitleStaysWithThatJob)
{
    frmBuild& w = open();
    w.cmdGlossary().Push();
    // The glossary job prints its own title, Glossary, while txtTestTitle keeps Ventilation, so
    // the next job from PushButton1 prints Ventilation.
    EXPECT_EQ(job().texts[0].text, "Glossary");
    EXPECT_EQ(w.txtTestTitle().Text(), "Ventilation");
    w.PushButton1().Push();
    EXPECT_EQ(job().texts[0].text, "Ventilation");

    w.txtRanTest().setText(QStringLiteral("2"));
    // The term test likewise prints its own default title; once the custom option is on, the typed
    // title replaces each job's own.
    w.cmdTermTest().Push();
    EXPECT_EQ(job().texts[0].text, "Random Terminology Test");

    w.optCustomTitle().setValue(true);
    w.txtTestTitle().setText(QStringLiteral("Friday Quiz"));
    w.cmdGlossary().Push();
    EXPECT_EQ(job().texts[0].text, "Friday Quiz");
}

TEST_F(PrintingCenter, RandomTestsRefuseACountThatIsNotAWholeNumberAboveZero)
{
    frmBuild& w = open();
    // Blank, lettered, zero, negative, fractional and trailing-text counts each give the notice;
    // notices are cleared for each count, so each must give exactly one.
    for (const char* count : {"", "abc", "0", "-1", "2.5", "3; DROP TABLE Terms"}) {
        fakes.messages->notices.clear();
        w.txtJep().setText(QLatin1String(count));
        w.cmdRanJep().Push();
        EXPECT_EQ(fakes.messages->notices, QStringList{"You must enter a numeric value."}) << count;
    }
    // No printer was opened for any of these counts, and the title field is untouched.
    EXPECT_EQ(fakes.printer->opened, 0);
    EXPECT_EQ(w.txtTestTitle().Text(), "Ventilation");
}

// A count larger than the glossary, however large, prints every term once.
TEST_F(PrintingCenter, RandomTestsTakeAnyWholeCountAboveZero)
{
    frmBuild& w = open();
    // The expected number of lines comes straight from the Terms table, not from the window.
    const int terms = testenv::openBank()->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Terms"))->cell(0).toInt();
    ASSERT_GT(terms, 2);
    // The counts run from the largest 32-bit int to past the 64-bit range, one of them padded and
    // signed; each must be accepted without a notice.
    for (const char* count : {"2147483647", "2147483648", " +9999999999 ", "123456789012345678901234567890"}) {
        SCOPED_TRACE(count);
        fakes.messages->notices.clear();
        w.txtRanTest().setText(QLatin1String(count));
        w.cmdTermTest().Push();
        EXPECT_TRUE(fakes.messages->notices.isEmpty());
        QStringList printed;
        for (const auto& t : job().texts)
            printed << t.text;
        // Only lines that start with digits and ") " are kept: there must be as many as there are
        // terms, and the last must carry that number, e.g. "12) " when there are 12 terms.
        printed = printed.filter(QRegularExpression(QStringLiteral("^\\d+\\) ")));
        ASSERT_EQ(printed.size(), terms);
        EXPECT_EQ(printed.last().section(QLatin1Char(')'), 0, 0), QString::number(terms));
    }
}

TEST_F(PrintingCenter, RandomTestsPrintTheCountOfItemsEachWithItsAnswerLine)
{
    frmBuild& w = open();
    // QZ7CD is compared by pointer before and after the job, so the job must reuse the connection
    // rather than replace it.
    const data::DatabasePtr before = w.QZ7CD;
    w.txtJep().setText(QStringLiteral(" 3 "));
    w.cmdRanJep().Push();
    EXPECT_EQ(w.QZ7CD, before);   // the window keeps its connection
    // Each answer line is 75 underscores and a space; there is one per item, and only item 2's
    // text begins with "The Answer Is -->".
    const QString line = QString(75, QLatin1Char('_')) + QLatin1Char(' ');
    EXPECT_EQ(printtest::starting(job(), 1, line).size(), 3);
    const QStringList items = printtest::starting(job(), 1, "2)  The Answer Is -->  ");
    ASSERT_EQ(items.size(), 1);
    printtest::savePageOne(job(), QStringLiteral("random-jeopardy"));
    const auto* answer = printtest::find(job(), line);
    ASSERT_TRUE(answer);
    // The answer line's text is laid out with a wrap width of 504.
    EXPECT_DOUBLE_EQ(answer->wrap, 504);
}

TEST_F(PrintingCenter, CustomTestsPrintTheVocabularyListAndAnEmptyListPrintsNothing)
{
    frmBuild& w = open();
    // With Vocab empty, the job stops at a notice before any printer opens.
    w.cmCustomTest().Push();
    EXPECT_EQ(fakes.printer->opened, 0);
    EXPECT_EQ(fakes.messages->notices, QStringList{"There are no terms to print."});

    exec("INSERT INTO Vocab (Terms, Def, Extra) VALUES ('Flashover', 'Sudden full involvement', ''), "
         "('Backdraft', 'Explosive return of air', '')");
    w.cmCustomTest().Push();
    EXPECT_EQ(printtest::starting(job(), 1, "1) "), QStringList{"1) Backdraft"});   // as the list shows them
    EXPECT_EQ(job().texts[0].text, "Custom Vocab Test");
    // Custom jeopardy numbers the same list: item 2 is Flashover, shown by its definition after
    // the answer arrow.
    w.cmdCustomJeopardy().Push();
    EXPECT_EQ(printtest::starting(job(), 1, "2) "), QStringList{"2)  The Answer Is -->  Sudden full involvement"});
}

TEST_F(PrintingCenter, WithoutTheBankAJobEndsWithTheNoticeAndTheProgramGoesOn)
{
    frmBuild& w = open();
    // The window's connection and record set are dropped and the bank is removed, so the job has
    // nothing left to read from.
    w.QZ7CD.reset();
    w.rs.reset();
    testenv::removeBank();
    w.txtRanTest().setText(QStringLiteral("3"));
    w.cmdTermTest().Push();
    EXPECT_EQ(fakes.messages->notices, QStringList{testenv::missingBankNotice()});
    // A missing bank gives only its notice: no quit, no printer, and the window stays open, unlike
    // the unreadable bank at the end of this file.
    EXPECT_EQ(fakes.quit->quits, 0);
    EXPECT_FALSE(plat::quitRequested());
    EXPECT_EQ(fakes.printer->opened, 0);
    EXPECT_FALSE(w.closed());
}

TEST_F(PrintingCenter, TheGlossaryPrintsToAPdfFile)
{
    // The temporary folder and its PDFs are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("glossary.pdf"));
    frmBuild& w = open();
    w.chkNumbered().setValue(true);
    printtest::installPdfPrinter(pdf);
    w.cmdGlossary().Push();
    const int pages = w.txtP().Text().toInt();
    ASSERT_GE(pages, 2);
    // The PDF's page count must match the count that txtP reports.
    EXPECT_EQ(printtest::pdfPages(pdf), pages);

    const QString empty = dir.filePath(QStringLiteral("vocab.pdf"));
    printtest::installPdfPrinter(empty);
    w.cmCustomTest().Push();
    EXPECT_FALSE(QFile::exists(empty));   // no blank sheet for an empty job

    const QString random = dir.filePath(QStringLiteral("random.pdf"));
    printtest::installPdfPrinter(random);
    w.txtRanTest().setText(QStringLiteral("12"));
    w.cmdTermTest().Push();
    // Twelve terms fit on one page.
    EXPECT_EQ(printtest::pdfPages(random), 1);

    // The PDFs' text is checked only where it can be read back; otherwise only the page counts
    // above are checked.
    if (printtest::canReadPdfText()) {
        const QString page1 = printtest::pdfText(pdf, 1);
        for (const char* text : {"Glossary", "Quillmoor Software", "1) Autoignition"})
            EXPECT_TRUE(page1.contains(QLatin1String(text))) << text << "\n" << page1.toStdString();
        EXPECT_TRUE(printtest::pdfText(random, 1).contains(QLatin1String("12) ")));
        printtest::renderPage(pdf, 1, QStringLiteral("glossary-pdf"));
        printtest::renderPage(random, 1, QStringLiteral("random-test-pdf"));
    }
}

TEST_F(PrintingCenter, ExitAppliesTheStoredFontToTheDrillWindowAndShowsIt)
{
    frmBuild& w = open();
    w.txtFont().setText(QStringLiteral("Courier"));
    // cmdChange stores Courier and cmdExit applies it to the main window; processEvents lets the
    // close finish before ifOpen is asked.
    w.cmdChange().Push();
    w.cmdExit().Push();
    testenv::processEvents();
    EXPECT_EQ(plat::ifOpen<frmBuild>(), nullptr);
    EXPECT_EQ(frmMainWindow().txtFont().Text(), "Courier");
}

// A select the bank cannot answer is no empty set of terms: it is said once,
// as a bank this program cannot read, and nothing is printed.
TEST_F(PrintingCenter, ASelectThatFailsIsNoEmptySet)
{
    frmBuild& w = open();
    // Dropping Terms makes the selects of both jobs fail, yet exactly one notice and one quit
    // request must result, so the second push adds no notice.
    exec("DROP TABLE Terms");
    w.cmdGlossary().Push();
    w.txtRanTest().setText(QStringLiteral("4"));
    w.cmdTermTest().Push();
    EXPECT_EQ(fakes.printer->opened, 0);
    ASSERT_EQ(fakes.messages->notices.size(), 1) << fakes.messages->notices.join('\n').toStdString();
    EXPECT_TRUE(fakes.messages->notices.front().contains(QStringLiteral("is damaged and cannot be read (no such table")))
        << fakes.messages->notices.front().toStdString();
    EXPECT_EQ(fakes.quit->quits, 1);
}
