// The answer grids, the picture test and the flash cards over the drill set.
#include "drill_print_support.h"
#include "platform/Files.h"

#include <QImage>
#include <QTemporaryDir>

using namespace drillprint;

namespace {

// The cell of a number in a grid job, or nullptr.
const PrintedText* cellOf(const PrintJob& j, int n)
{
    const QString prefix = QString::number(n) + QStringLiteral(")  ");
    for (const auto& t : j.texts)
        if (t.text.startsWith(prefix) && t.y < 730 && t.y >= 50)
            return &t;
    return nullptr;
}

} // namespace

// 25 cells a column two line heights apart, four columns a page of width 612;
// the page number in the title colour; the correction key in the surface's
// own typeface.
TEST_F(DrillPrint, TheAnswerGridsPrintTwentyFiveCellsAColumnFourColumnsAPage)
{
    exec("UPDATE Settings1 SET fontmain = 'Courier', fontItal = '17', fontColor = '#0000FF', backcolor = '#006400'");
    open("All");
    const int count = w().rs->RecordCount();
    ASSERT_GT(count, 101);
    ASSERT_LE(count, 200);
    const QStringList answers = rows("Answer");
    frmBuild& build = center();
    plat::testing::RecordingGraphics g(std::make_shared<PrintJob>());
    struct Case {
        const char* button;
        double x0;
        QString face;
    };
    const Case cases[] = {{"cmdAnswers", 40, "Courier"}, {"cmdAnswerSheet", 30, "Courier"}, {"cmdCorrection", 30, "System"}};
    for (const Case& k : cases) {
        build.push(QLatin1String(k.button));
        const PrintJob& j = job();
        EXPECT_EQ(j.pages, 2) << k.button;
        EXPECT_EQ(build.txtP().Text(), "2");
        g.setTextFont(k.face);
        g.setTextSize(10);
        const double h = g.TextHeight();
        const auto* one = cellOf(j, 1);
        const auto* two = cellOf(j, 2);
        const auto* c26 = cellOf(j, 26);
        const auto* c101 = cellOf(j, 101);
        ASSERT_TRUE(one && two && c26 && c101) << k.button;
        EXPECT_EQ(std::tuple(one->x, one->y, one->size, one->font, one->colour),
                  std::tuple(k.x0, 50.0, 10.0, k.face, QColor(0, 0x64, 0)));
        EXPECT_NEAR(two->y, 50 + 2 * h, 1e-6);
        EXPECT_EQ(std::tuple(c26->x, c26->y, c26->page), std::tuple(k.x0 + 153, 50.0, 1));
        EXPECT_EQ(std::tuple(c101->x, c101->y, c101->page), std::tuple(k.x0, 50.0, 2));
        for (int page = 1; page <= 2; ++page) {
            EXPECT_EQ(j.textsOn(page).mid(0, 3), (QStringList{"All Chapters", "Quillmoor Software", QString::number(page)}));
            const auto* number = printtest::find(j, QString::number(page), page);
            EXPECT_EQ(std::tuple(number->x, number->y, number->colour), std::tuple(300.0, 730.0, QColor(0, 0, 255)));
        }
        EXPECT_EQ(j.texts[0].x, k.x0);
        printtest::savePageOne(j, QLatin1String(k.button));
    }
    const QString first = answers[0].toUpper();
    EXPECT_EQ(cellOf(*fakes.printer->jobs[0], 1)->text, "1)  " + first);
    EXPECT_EQ(cellOf(*fakes.printer->jobs[1], 1)->text, "1)  A   B   C   D");
    EXPECT_EQ(cellOf(*fakes.printer->jobs[2], 1)->text,
              "1)  " + QString(QStringLiteral("A   B   C   D")).replace(first, QStringLiteral("X")));
}

// The picture under its options, from the Pictures folder only, scaled down
// to the room and kept on one page with its question.
TEST_F(DrillPrint, ThePictureTestKeepsEachQuestionWithItsPicture)
{
    QTemporaryDir app;
    QDir(app.path()).mkdir(QStringLiteral("Pictures"));
    QImage wide(1600, 400, QImage::Format_RGB32);
    wide.fill(QColor(200, 40, 40));
    ASSERT_TRUE(wide.save(app.filePath(QStringLiteral("Pictures/wide.jpg"))));
    QImage square(200, 200, QImage::Format_RGB32);
    square.fill(QColor(40, 40, 200));
    ASSERT_TRUE(square.save(app.filePath(QStringLiteral("outside.jpg"))));
    plat::files::setApplicationFolder(app.path());
    for (int k : {1, 3, 4, 5, 6, 8})
        setRow(kFire, k, "Picture = 'wide.jpg'", {});
    setRow(kFire, 2, "Picture = '../outside.jpg'", {});
    setRow(kFire, 7, "Picture = 'missing.jpg'", {});
    open(kFire);
    center().cmdPrintPictures().Push();
    plat::files::setApplicationFolder({});
    const PrintJob& j = job();
    ASSERT_EQ(j.pictures.size(), 6u);
    EXPECT_GE(j.pages, 2);
    for (const auto& p : j.pictures) {
        EXPECT_EQ(p.x, 50.0);
        EXPECT_NEAR(p.w, 468, 1e-6);
        EXPECT_NEAR(p.h, 117, 1e-6);
    }
    // Each picture stands on the page of its question's option D, below it.
    int shown = 0;
    for (const auto& t : j.texts) {
        if (!t.text.startsWith(QStringLiteral("D) ")))
            continue;
        for (const auto& p : j.pictures)
            if (p.page == t.page && p.y > t.y && p.y - t.y < 40)
                ++shown;
    }
    EXPECT_EQ(shown, 6);
    EXPECT_EQ(texts(body(j)).filter(QRegularExpression(QStringLiteral("^\\d+\\) "))).size(), 21);
    printtest::savePageOne(j, QStringLiteral("pictures"));
}

// Fault: a tall picture was scaled to a whole page's body, so its question,
// its options and the picture took a page each. The picture takes the room
// its question and options leave on a page, its proportions kept, and shares
// their page; the next question follows on that page or the next.
TEST_F(DrillPrint, APortraitPictureSharesThePageOfItsQuestion)
{
    QTemporaryDir app;
    QDir(app.path()).mkdir(QStringLiteral("Pictures"));
    struct Case { int question; const char* file; QSize size; };
    const Case cases[] = {{3, "portrait.jpg", {1000, 1250}}, {6, "photo.jpg", {600, 800}}};
    for (const Case& c : cases) {
        QImage picture(c.size, QImage::Format_RGB32);
        picture.fill(QColor(40, 120, 40));
        ASSERT_TRUE(picture.save(app.filePath(QStringLiteral("Pictures/") + QLatin1String(c.file))));
        setRow(kFire, c.question, "Picture = ?", {QString::fromLatin1(c.file)});
    }
    plat::files::setApplicationFolder(app.path());
    open(kFire);
    center().cmdPrintPictures().Push();
    plat::files::setApplicationFolder({});
    const PrintJob& j = job();
    ASSERT_EQ(j.pictures.size(), 2u);
    plat::testing::RecordingGraphics g(std::make_shared<PrintJob>());
    g.setTextSize(10);
    const double footerTop = 730 - g.TextAscent();
    for (std::size_t i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        const auto& p = j.pictures[i];
        SCOPED_TRACE(c.file);
        EXPECT_NEAR(p.w / p.h, double(c.size.width()) / c.size.height(), 1e-9);
        EXPECT_LE(p.y + p.h, footerTop);
        const QString number = QString::number(c.question) + QStringLiteral(") ");
        const QString next = QString::number(c.question + 1) + QStringLiteral(") ");
        const auto question = std::find_if(j.texts.begin(), j.texts.end(), [&](const auto& t) { return t.text.startsWith(number); });
        ASSERT_NE(question, j.texts.end());
        const auto optionD = std::find_if(question, j.texts.end(), [](const auto& t) { return t.text.startsWith(QStringLiteral("D) ")); });
        const auto following = std::find_if(question, j.texts.end(), [&](const auto& t) { return t.text.startsWith(next); });
        ASSERT_NE(optionD, j.texts.end());
        ASSERT_NE(following, j.texts.end());
        EXPECT_EQ(question->page, p.page);
        EXPECT_EQ(optionD->page, p.page);
        EXPECT_GT(p.y, optionD->y);
        EXPECT_LE(following->page, p.page + 1);
    }
    printtest::savePageOne(j, QStringLiteral("portrait"));
}

// Four cards a page at y 75, 250, 425 and 600, x 150, wrap 288; side 2 the
// correct option in the same places; no title, footer or number.
TEST_F(DrillPrint, FlashCardsPrintFourAPageAndTheBacksInTheSamePlaces)
{
    keepQuestions(kFire, 5);
    setRow(kFire, 2, "Answer = 'b'", {});
    setRow(kFire, 3, "Answer = 'D', D = 'All the above.'", {});
    const QString longText = QStringLiteral("A question that goes on and on. ").repeated(60);
    setRow(kFire, 4, "Question = ?", {longText});
    setRow(kFire, 5, "Question = ?", {longText});
    exec("UPDATE Settings1 SET fontItal = '12', backcolor = '#006400'");
    open(kFire);
    const QStringList questions = rows("Question"), b = rows("B");
    frmBuild& build = center();
    build.cmdFlash1().Push();
    const PrintJob front = job();
    build.cmdFlash2().Push();
    const PrintJob& back = job();
    ASSERT_EQ(front.texts.size(), 5u);
    ASSERT_EQ(back.texts.size(), 5u);
    EXPECT_EQ(front.pages, 2);
    const double ys[] = {75, 250, 425, 600, 75};
    for (int i = 0; i < 5; ++i) {
        const auto& f = front.texts[i];
        const auto& k = back.texts[i];
        EXPECT_EQ(std::tuple(f.x, f.y, f.wrap, f.page, f.colour), std::tuple(150.0, ys[i], 288.0, i / 4 + 1, QColor(0, 0x64, 0)));
        EXPECT_EQ(std::tuple(k.x, k.y, k.page), std::tuple(f.x, f.y, f.page));
        if (i < 3) {
            EXPECT_EQ(f.text, questions[i]);
        }
    }
    EXPECT_EQ(front.texts[0].size, 12.0);
    EXPECT_EQ(back.texts[1].text, b[1]);
    EXPECT_EQ(back.texts[2].text, "All the above.");
    // A card too long for its place is printed whole at the print size, over
    // the next card's place; only the last card of a page is printed smaller,
    // so that it stays above the page's foot.
    plat::testing::RecordingGraphics g(std::make_shared<PrintJob>());
    auto bottom = [&g](const plat::testing::PrintedText& t) {
        g.setTextFont(t.font);
        g.setTextSize(t.size);
        return t.y - g.TextAscent() + g.StringHeight(t.text, 288);
    };
    EXPECT_EQ(front.texts[4].text, longText);
    EXPECT_EQ(front.texts[4].size, 12.0);
    EXPECT_GT(bottom(front.texts[4]), 250 + 175);
    EXPECT_EQ(front.texts[3].text, longText);
    EXPECT_LT(front.texts[3].size, 12.0);
    EXPECT_LE(bottom(front.texts[3]), g.Height() - 20);
    auto oneLarger = front.texts[3];
    oneLarger.size += 1;
    EXPECT_GT(bottom(oneLarger), g.Height() - 20) << "no smaller than it needs";
    printtest::savePageOne(front, QStringLiteral("flash1"));
}

// Fault: only the fourth card of a page was kept above the page's foot; a
// long question in the first three places ran off the paper. A card in any
// place, on either side, ends above the foot, printed smaller when it must.
TEST_F(DrillPrint, ALongCardStaysOnThePaperInEveryPlace)
{
    keepQuestions(kFire, 4);
    const QString longText = QStringLiteral("A question that goes on and on. ").repeated(85);
    for (int k = 1; k <= 4; ++k)
        setRow(kFire, k, "Question = ?, A = ?, Answer = 'A'", {longText, longText});
    exec("UPDATE Settings1 SET fontItal = '12'");
    open(kFire);
    plat::testing::RecordingGraphics g(std::make_shared<PrintJob>());
    for (plat::PushButton* side : {&center().cmdFlash1(), &center().cmdFlash2()}) {
        side->Push();
        const PrintJob& j = job();
        ASSERT_EQ(j.texts.size(), 4u);
        for (const auto& card : j.texts) {
            SCOPED_TRACE(side->Caption().toStdString() + ", card at y " + std::to_string(card.y));
            EXPECT_EQ(card.text, longText);
            g.setTextFont(card.font);
            g.setTextSize(card.size);
            EXPECT_LE(card.y - g.TextAscent() + g.StringHeight(card.text, card.wrap), g.Height() - 20);
        }
    }
}

// Help speaks the five sentences queued and reads "Stop"; Stop silences them.
TEST_F(DrillPrint, FlashCardHelpSpeaksTheDirectionsAndStopSilencesThem)
{
    open(kFire);
    frmBuild& build = center();
    EXPECT_EQ(build.cmdRead().Caption(), "Help");
    build.cmdRead().Push();
    EXPECT_EQ(build.cmdRead().Caption(), "Stop");
    build.cmdRead().Push();   // during the first sentence
    EXPECT_EQ(build.cmdRead().Caption(), "Help");
    EXPECT_TRUE(fakes.speech->events.contains("stop"));
    fakes.speech->finishAll();
    EXPECT_EQ(fakes.speech->spoken().size(), 1);

    fakes.speech->events.clear();
    build.cmdRead().Push();
    fakes.speech->finishAll();
    const QStringList spoken = fakes.speech->spoken();
    ASSERT_EQ(spoken.size(), 5);
    EXPECT_TRUE(spoken[0].contains(QLatin1String("for you.  Its simply reads")));
    EXPECT_EQ(spoken[2], " Place the next sheet in the stack on top of the sheet on the table.  Repeat this until all the "
                         "sheets are on the table.");
    EXPECT_EQ(spoken[4], "Print side two.  You paper should be in the correct order.");
    EXPECT_EQ(build.cmdRead().Caption(), "Stop");   // the speech ended by itself
}
