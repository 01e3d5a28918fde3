// Every printout on Letter and A4 paper, upright and on its side, printed to
// a PDF file and read back word by word: every word lies on the paper, a
// framed page keeps its footer and page number below its body, a long title
// stays whole on the page above the body, and every question printed is
// there in the printout's own size. A picture ends above the footer of the
// paper chosen.
#include "drill_print_support.h"

#include "platform/Files.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

using namespace drillprint;
using printtest::PdfPage;
using printtest::PdfWord;

namespace {

struct Paper {
    const char* name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
    double width, height;   // in points
};
void PrintTo(const Paper& p, std::ostream* os) { *os << p.name; }

const Paper kPapers[] = {
    {"LetterPortrait", QPageSize::Letter, QPageLayout::Portrait, 612, 792},
    {"LetterLandscape", QPageSize::Letter, QPageLayout::Landscape, 792, 612},
    {"A4Portrait", QPageSize::A4, QPageLayout::Portrait, 595, 842},
    {"A4Landscape", QPageSize::A4, QPageLayout::Landscape, 842, 595},
};

// 95 characters: wider than A4 upright at the title's 15 points.
const char* const kLongTitle =
    "Pumping and Hydraulics for Company Officers: Friction Loss, Nozzle Reaction, Relay and Terminus";

// pdftotext's boxes run a little past the glyphs' own.
constexpr double kSlack = 1;

bool onPaper(const PdfWord& w, const PdfPage& page)
{
    return w.xMin >= -kSlack && w.yMin >= -kSlack && w.xMax <= page.width + kSlack && w.yMax <= page.height + kSlack;
}

using Case = std::tuple<Printout, Paper>;
class OnPaper : public DrillPrint, public ::testing::WithParamInterface<Case> {};

} // namespace

// Fault: the footer, the page numbers, the foot of the body and the fourth
// flash card were placed for Letter upright and fell off landscape paper; a
// long title ran past the right edge.
TEST_P(OnPaper, EveryWordStaysOnThePaperUnderTheTitleAndAboveTheFooter)
{
    if (!printtest::canReadPdfText())
        GTEST_SKIP() << "pdftotext is not at hand";
    const auto& [printout, paper] = GetParam();
    // Thirty terms in the custom test; every question of the chapter in the
    // question memory, the last session's chapter, for the two reports; each
    // question marked with a word of its own.
    exec("INSERT INTO Vocab (Terms, Def, Extra) SELECT terms, def, '' FROM Terms LIMIT 30");
    exec("UPDATE Questions SET X = 'X', Question = 'Card' || ID || ' ' || Question WHERE UPPER(Chapter) = UPPER(?)",
         {kFire});
    exec("UPDATE Settings1 SET Chapter = ?", {kFire});
    QSet<QString> cards;
    for (const QString& id : testenv::columnOfRows(*testenv::openBank()->SQLSelect(
                                                      "SELECT ID FROM Questions WHERE Chapter = ?", {kFire}),
                                                  QStringLiteral("ID")))
        cards.insert(QStringLiteral("Card") + id);
    open(QString::fromLatin1(printout.chapter));
    frmBuild& b = center();
    b.optCustomTitle().setValue(true);
    b.txtTestTitle().setText(QString::fromLatin1(kLongTitle));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printout.pdf"));
    printtest::installPdfPrinter(pdf, paper.size, paper.orientation);
    printout.start(b);
    const std::vector<PdfPage> pages = printtest::pdfWords(pdf);
    ASSERT_FALSE(pages.empty());
    printtest::renderPage(pdf, 1, QStringLiteral("paper-") + printout.name + QStringLiteral("-") + paper.name);

    const QStringList titleWords = QString::fromLatin1(kLongTitle).split(QLatin1Char(' '));
    QSet<QString> found;
    double cardHeight = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const PdfPage& page = pages[i];
        SCOPED_TRACE("page " + std::to_string(i + 1));
        EXPECT_EQ(std::pair(page.width, page.height), std::pair(paper.width, paper.height));
        for (const PdfWord& w : page.words) {
            EXPECT_TRUE(onPaper(w, page)) << w.text.toStdString() << " at " << w.xMin << ", " << w.yMin << " - "
                                          << w.xMax << ", " << w.yMax;
            if (w.text.startsWith(QLatin1String("Card"))) {
                // Every question in the printout's own size: none squeezed.
                if (found.isEmpty())
                    cardHeight = w.yMax - w.yMin;
                EXPECT_NEAR(w.yMax - w.yMin, cardHeight, 0.5) << w.text.toStdString();
                found.insert(w.text);
            }
        }
        if (printout.centerTitle) {
            // The title whole at the top, and nothing else as high.
            const PdfWord* last = page.find(QStringLiteral("Terminus"));
            ASSERT_TRUE(last);
            for (const PdfWord& w : page.words) {
                if (w.yMin < last->yMax) {
                    EXPECT_TRUE(titleWords.contains(w.text)) << w.text.toStdString() << " beside the title";
                }
            }
        }
        if (!printout.framed)
            continue;
        // The footer and the page number on one line, and nothing else as low.
        const PdfWord* footer = page.find(QStringLiteral("Quillmoor"));
        ASSERT_TRUE(footer);
        QStringList footerLine;
        for (const PdfWord& w : page.words) {
            if (std::abs(w.yMin - footer->yMin) < kSlack)
                footerLine << w.text;
            else
                EXPECT_LE(w.yMax, footer->yMin) << w.text.toStdString() << " at the footer";
        }
        EXPECT_EQ(footerLine, (QStringList{"Quillmoor", "Software", QString::number(i + 1)}));
    }
    if (printout.everyQuestion) {
        EXPECT_EQ(found, cards);
    }
}

INSTANTIATE_TEST_SUITE_P(Printouts, OnPaper,
                         ::testing::Combine(::testing::ValuesIn(everyPrintout()), ::testing::ValuesIn(kPapers)),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

namespace {

class PicturesOnPaper : public DrillPrint, public ::testing::WithParamInterface<Paper> {};

} // namespace

// Fault: on landscape paper a portrait picture was scaled to the room above
// the footer of Letter upright and ran off the page's foot. Each picture,
// its proportions kept, ends above the footer of the paper chosen and shares
// the page of its question.
TEST_P(PicturesOnPaper, APortraitPictureEndsAboveTheFooter)
{
    const Paper& paper = GetParam();
    QTemporaryDir app;
    QDir(app.path()).mkdir(QStringLiteral("Pictures"));
    QImage portrait(1000, 1250, QImage::Format_RGB32);
    portrait.fill(QColor(40, 120, 40));
    ASSERT_TRUE(portrait.save(app.filePath(QStringLiteral("Pictures/portrait.jpg"))));
    for (int k : {1, 2, 3})
        setRow(kFire, k, "Picture = 'portrait.jpg'", {});
    plat::files::setApplicationFolder(app.path());
    open(kFire);
    fakes.printer->paper = QSize(static_cast<int>(paper.width), static_cast<int>(paper.height));
    center().cmdPrintPictures().Push();
    plat::files::setApplicationFolder({});
    const PrintJob& j = job();
    ASSERT_EQ(j.pictures.size(), 3u);
    const double footerY = paper.height - 62;
    for (int page = 1; page <= j.pages; ++page) {
        const auto* footer = printtest::find(j, "Quillmoor Software", page);
        ASSERT_TRUE(footer) << page;
        EXPECT_EQ(footer->y, footerY);
    }
    plat::testing::RecordingGraphics g(std::make_shared<PrintJob>());
    g.setTextSize(10);
    for (const auto& p : j.pictures) {
        EXPECT_NEAR(p.w / p.h, 1000.0 / 1250.0, 1e-9);
        EXPECT_LE(p.y + p.h, footerY - g.TextAscent());
        EXPECT_LE(p.x + p.w, paper.width);
    }
}

INSTANTIATE_TEST_SUITE_P(Papers, PicturesOnPaper, ::testing::ValuesIn(kPapers), testenv::CaseName{});

namespace {

// A question of the picture test: its text's length, and its picture.
struct PictureQuestion {
    int row;            // the chapter's k-th question
    int length;         // characters of question text
    QSize picture;      // in pixels, a point each at full size
};

const PictureQuestion kPictureQuestions[] = {
    {2, 700, {600, 1500}},   // long text, tall picture
    {4, 250, {500, 1000}},
    {6, 1100, {800, 800}},
    {8, 450, {1000, 1250}},
    {10, 60, {1600, 400}},   // wide: fitted to the body's width
    {12, 900, {600, 1500}},
    {14, 1500, {700, 1400}},
};

QString wordsOfLength(int length)
{
    static const QString source = QStringLiteral(
        "When the first engine arrives the officer sizes up the building, the smoke and the exposures, "
        "then gives a short report on the radio and names the strategy the crews will follow. ");
    return source.repeated(length / source.size() + 1).left(length).trimmed();
}

using SizeOnPaper = std::tuple<int, Paper>;
class PictureSizes : public DrillPrint, public ::testing::WithParamInterface<SizeOnPaper> {};

} // namespace

// Fault: at print size 24 a long question's last options went to a nearly
// empty page and its picture alone to the next; at size 18 on landscape
// paper a picture was squeezed into the room the text left, down to 12 x 35
// points. Read back from the PDF: every picture stands on the page of its
// question's last line, at no less than a third of the page body's height
// (or its own size fitted to the body's width, when that is smaller).
TEST_P(PictureSizes, EveryPictureOnThePageOfItsQuestionAndLargeEnoughToSee)
{
    if (!printtest::canReadPdfText() || !printtest::canReadPdfImages())
        GTEST_SKIP() << "pdftotext or pdfimages is not at hand";
    const auto& [size, paper] = GetParam();
    QTemporaryDir app;
    QDir(app.path()).mkdir(QStringLiteral("Pictures"));
    int shade = 0;
    for (const PictureQuestion& q : kPictureQuestions) {
        const QString file = QStringLiteral("picture%1.png").arg(q.row);
        QImage picture(q.picture, QImage::Format_RGB32);
        picture.fill(QColor(40 + 25 * shade++, 120, 40));
        ASSERT_TRUE(picture.save(app.filePath(QStringLiteral("Pictures/") + file)));
        // Option D ends with a word of the question's own: where its last line is.
        setRow(kFire, q.row, "Picture = ?, Question = ?, D = ?",
               {file, wordsOfLength(q.length), QStringLiteral("Ventilate the roof at its highest point, end%1").arg(q.row)});
    }
    plat::files::setApplicationFolder(app.path());
    open(kFire);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pictures.pdf"));
    printtest::installPdfPrinter(pdf, paper.size, paper.orientation);
    center().txtPrintFont().setText(QString::number(size));
    center().cmdPrintPictures().Push();
    plat::files::setApplicationFolder({});

    const std::vector<PdfPage> pages = printtest::pdfWords(pdf);
    const std::vector<printtest::PdfImage> images = printtest::pdfImages(pdf);
    ASSERT_FALSE(pages.empty());
    // The questions' last lines in the order printed, and the body's height:
    // from the first question's top to a blank line above the footer.
    std::vector<std::pair<int, double>> lastLines;   // page, the word's top
    std::vector<const PictureQuestion*> printed;
    for (std::size_t i = 0; i < pages.size(); ++i)
        for (const PdfWord& w : pages[i].words)
            for (const PictureQuestion& q : kPictureQuestions)
                if (w.text == QStringLiteral("end%1").arg(q.row)) {
                    lastLines.emplace_back(int(i) + 1, w.yMin);
                    printed.push_back(&q);
                }
    const PdfWord* first = pages.front().find(QStringLiteral("1)"));
    const PdfWord* footer = pages.front().find(QStringLiteral("Quillmoor"));
    ASSERT_TRUE(first && footer);
    const double body = footer->yMin - (footer->yMax - footer->yMin) - first->yMin;
    ASSERT_EQ(printed.size(), std::size(kPictureQuestions));
    ASSERT_EQ(images.size(), printed.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const PictureQuestion& q = *printed[i];
        const printtest::PdfImage& image = images[i];
        SCOPED_TRACE("question " + std::to_string(q.row) + ", picture " + std::to_string(image.width) + " x "
                     + std::to_string(image.height) + " pt on page " + std::to_string(image.page));
        EXPECT_EQ(image.page, lastLines[i].first) << "its question's last line is on page " << lastLines[i].first;
        const double fitted = q.picture.height() * std::min({1.0, 468.0 / q.picture.width(),
                                                             body / q.picture.height()});
        EXPECT_GE(image.height, std::min(fitted, body / 3) - 2) << "the page body is " << body << " pt";
        EXPECT_NEAR(image.width / image.height, double(q.picture.width()) / q.picture.height(), 0.02);
    }
    for (std::size_t i = 0; i < images.size(); ++i)
        if (printed[i]->row == 2)
            printtest::renderPage(pdf, images[i].page,
                                  QStringLiteral("pictures-%1-%2").arg(size).arg(QLatin1String(paper.name)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PictureSizes,
                         ::testing::Combine(::testing::Values(10, 18, 24), ::testing::ValuesIn(kPapers)),
                         [](const ::testing::TestParamInfo<SizeOnPaper>& info) {
                             return "Size" + std::to_string(std::get<0>(info.param)) + "_"
                                    + std::get<1>(info.param).name;
                         });
