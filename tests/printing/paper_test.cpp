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
