// The page frame and the body's flow, drawn on a recording page surface.
#include "platform/testing/Fakes.h"
#include "printing/PageStream.h"
#include "support/TestEnv.h"

#include <QImage>
#include <gtest/gtest.h>

using plat::testing::PrintJob;
using plat::testing::RecordingGraphics;
using printing::PageStream;
using printing::PageStyle;

namespace {

// Two distinct colours let a test tell title-coloured text from body-coloured text.
const QColor kTitle(0x12, 0x34, 0x56);
const QColor kText(0x65, 0x43, 0x21);

// Members are built in declaration order: the job comes before the recording graphics that write
// into it, and both come before the PageStream that draws on them.
struct Stream {
    std::shared_ptr<PrintJob> job = std::make_shared<PrintJob>();
    RecordingGraphics g{job};
    // The title and footer are drawn in kTitle; the page number and the body use kText, as the
    // frame test checks.
    PageStream pages{g, PageStyle{QStringLiteral("Helvetica"), kTitle, kText, true}};
    QStringList begun;
    Stream()
    {
        pages.title = [] { return QStringLiteral("Glossary"); };
        // Each page begin appends its number, so the size of begun must equal page().
        pages.pageBegun = [this](int n) { begun << QString::number(n); };
        pages.setBodySize(10);
        pages.setBodyColour(kText);
    }
};

// The lowest point of a drawn text: its last line's descent below its baseline.
double bottomOf(const plat::testing::PrintedText& t, plat::Graphics& g)
{
    g.setTextFont(t.font);
    g.setTextSize(t.size);
    // The baseline minus the ascent gives the top; adding the height of the text wrapped at its
    // width gives the bottom.
    return t.y - g.TextAscent() + g.StringHeight(t.text, t.wrap);
}

} // namespace

TEST(PageStream, NothingDrawnPrintsNothing)
{
    // Constructing the stream draws nothing: no frame appears before the first item, and page()
    // stays 0.
    Stream s;
    EXPECT_TRUE(s.job->texts.empty());
    EXPECT_EQ(s.pages.page(), 0);
}

TEST(PageStream, EveryPageCarriesTitleFooterAndItsNumberInTheSettings)
{
    Stream s;
    // Two hundred one-line items are enough to run past two pages.
    for (int i = 0; i < 200; ++i)
        s.pages.item(QStringLiteral("Term %1  -  its definition").arg(i), 1, 5);
    ASSERT_GE(s.pages.page(), 3);
    EXPECT_EQ(s.begun.size(), s.pages.page());
    for (int page = 1; page <= s.pages.page(); ++page) {
        const QStringList texts = s.job->textsOn(page);
        ASSERT_GE(texts.size(), 4) << page;
        EXPECT_EQ(texts.mid(0, 3), (QStringList{"Glossary", "Quillmoor Software", QString::number(page)}));
    }
    const auto& title = s.job->texts[0];
    EXPECT_EQ(std::tuple(title.x, title.y, title.size, title.colour, title.font),
              std::tuple(50.0, 20.0, 15.0, kTitle, QStringLiteral("Helvetica")));
    const auto& footer = s.job->texts[1];
    // The footer shares the title colour, while the page number on the same baseline takes the
    // text colour.
    EXPECT_EQ(std::tuple(footer.x, footer.y, footer.size, footer.colour), std::tuple(50.0, 730.0, 10.0, kTitle));
    const auto& number = s.job->texts[2];
    EXPECT_EQ(std::tuple(number.x, number.y, number.size, number.colour), std::tuple(300.0, 730.0, 10.0, kText));
    const auto& body = s.job->texts[3];
    EXPECT_EQ(std::tuple(body.x, body.y, body.wrap, body.colour), std::tuple(50.0, 50.0, 468.0, kText));
}

// Nothing runs past the footer: a block that does not fit starts a new
// page whole, and one taller than a page continues line by line.
TEST(PageStream, NoBodyTextReachesTheFooter)
{
    Stream s;
    // About 400 repeats make item 7's notes taller than a page, which forces them to continue line
    // by line.
    const QString longText = QStringLiteral("A very long definition that keeps going. ").repeated(400);
    for (int i = 0; i < 30; ++i) {
        s.pages.item({{QStringLiteral("%1) A question").arg(i), 1}, {QStringLiteral("A) one"), 0},
                      {QStringLiteral("B) two"), 0}, {QStringLiteral("Notes: ") + (i == 7 ? longText : QString()), 2}},
                     1);
    }
    // The footer's baseline is 730, so its ink starts one size-10 ascent higher; every body text
    // must end above that point.
    const double footerTop = 730 - [&] { s.g.setTextSize(10); return s.g.TextAscent(); }();
    for (const auto& t : s.job->texts) {
        if (t.y >= 730)
            continue;   // the footer and the page number
        EXPECT_LE(bottomOf(t, s.g), footerTop) << t.text.left(40).toStdString() << " page " << t.page;
    }
    // The long notes ran on over pages of their own.
    EXPECT_GT(s.pages.page(), 5);
}

TEST(PageStream, ABlockIsNeverSplitWhenItFitsOnAPage)
{
    Stream s;
    for (int i = 0; i < 60; ++i)
        s.pages.item({{QStringLiteral("Q%1").arg(i), 1}, {QStringLiteral("A%1").arg(i), 0}, {QStringLiteral("D%1").arg(i), 1}},
                     0);
    for (int i = 0; i < 60; ++i) {
        // q and d start at the first text and stay there if a label is not found.
        const auto* q = &s.job->texts[0];
        const auto* d = q;
        for (const auto& t : s.job->texts) {
            if (t.text == QStringLiteral("Q%1").arg(i)) q = &t;
            if (t.text == QStringLiteral("D%1").arg(i)) d = &t;
        }
        EXPECT_EQ(q->page, d->page) << i;
    }
}

TEST(PageStream, APictureWiderThanTheRoomIsScaledDownToFit)
{
    Stream s;
    // Three pictures: one wider than the body, one taller than a page and one smaller than both.
    auto wide = std::make_shared<plat::Picture>(QImage(2000, 500, QImage::Format_RGB32));
    auto tall = std::make_shared<plat::Picture>(QImage(300, 3000, QImage::Format_RGB32));
    auto small = std::make_shared<plat::Picture>(QImage(100, 50, QImage::Format_RGB32));
    s.pages.item(QStringLiteral("1) A question"), 1, 0);
    s.pages.picture(wide);
    s.pages.picture(tall);
    s.pages.picture(small);
    ASSERT_EQ(s.job->pictures.size(), 3u);
    const auto& w = s.job->pictures[0];
    // 2000 x 500 scaled to the 468-point body width gives a factor of 0.234, so the height is 500
    // × 0.234 = 117.
    EXPECT_DOUBLE_EQ(w.w, 468);
    EXPECT_DOUBLE_EQ(w.h, 117);
    const auto& t = s.job->pictures[1];
    // The tall picture is scaled so that it ends at least 7 points above the footer's baseline at
    // 730.
    EXPECT_LE(t.y + t.h, 730 - 7);
    EXPECT_EQ(t.page, 2);   // it did not fit under the first picture
    EXPECT_DOUBLE_EQ(s.job->pictures[2].w, 100);   // never scaled up
}
