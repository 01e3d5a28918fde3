// Every printout with a title or a footer keeps its body between them, on
// every page, with a blank line between: the body's first line starts a line
// (of the footer's size) below the title's lowest point, and its last line
// ends a line above the footer's highest one.
#include "drill_print_support.h"

#include <QFontMetricsF>

using namespace drillprint;

namespace {

// Where a drawn text's ink lies: from its first line's ascent to its last
// line's descent.
struct Ink {
    double top, bottom;
};
Ink inkOf(const PrintedText& t)
{
    plat::testing::RecordingGraphics g(std::make_shared<PrintJob>());
    g.setTextFont(t.font);
    g.setTextSize(t.size);
    const QFontMetricsF metrics(g.currentFont(), g.metricsDevice());
    const auto lines = g.wrapLines(t.text, t.wrap).size();
    return {t.y - metrics.ascent(), t.y + (lines - 1) * g.TextHeight() + metrics.descent()};
}

bool isFooter(const PrintedText& t) { return t.y == 730 && t.size == 10; }

// A blank line between the body and the frame: one line of the footer's size.
double blankLine(const PrintedText& footer)
{
    plat::testing::RecordingGraphics g(std::make_shared<PrintJob>());
    g.setTextFont(footer.font);
    g.setTextSize(footer.size);
    return g.TextHeight();
}

class PageBounds : public DrillPrint, public ::testing::WithParamInterface<Printout> {};

} // namespace

TEST_P(PageBounds, TheBodyStaysBetweenTheTitleAndTheFooterOnEveryPage)
{
    // Thirty terms in the custom test; every question of the chapter in the
    // question memory, the last session's chapter, for the two reports.
    exec("INSERT INTO Vocab (Terms, Def, Extra) SELECT terms, def, '' FROM Terms LIMIT 30");
    exec("UPDATE Questions SET X = 'X' WHERE UPPER(Chapter) = UPPER(?)", {kFire});
    exec("UPDATE Settings1 SET Chapter = ?", {kFire});
    open(QString::fromLatin1(GetParam().chapter));
    frmBuild& b = center();
    b.optCustomTitle().setValue(true);
    b.txtTestTitle().setText(QStringLiteral("Pumping & Hydraulics: Quiz"));
    GetParam().start(b);
    const PrintJob& j = job();
    ASSERT_GE(j.pages, 2);
    for (int page = 1; page <= j.pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        std::vector<PrintedText> on;
        for (const auto& t : j.texts)
            if (t.page == page)
                on.push_back(t);
        ASSERT_GE(on.size(), 4u);
        // Each page begins with its frame: title, footer, page number.
        ASSERT_EQ(on[0].size, 15);
        ASSERT_TRUE(isFooter(on[1]));
        const double clear = blankLine(on[1]);
        const double titleBottom = inkOf(on[0]).bottom;
        const double footerTop = inkOf(on[1]).top;
        for (std::size_t i = 3; i < on.size(); ++i) {
            const Ink ink = inkOf(on[i]);
            EXPECT_GE(ink.top - titleBottom, clear) << on[i].text.left(40).toStdString();
            EXPECT_GE(footerTop - ink.bottom, clear) << on[i].text.left(40).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Printouts, PageBounds, ::testing::ValuesIn(framedPrintouts()),
                         [](const ::testing::TestParamInfo<Printout>& info) { return std::string(info.param.name); });
