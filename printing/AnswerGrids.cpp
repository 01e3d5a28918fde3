// The answer key, the answer sheets and the correction key: numbered cells,
// 25 a column (fewer where the page is too short for them above the footer)
// and four columns a page, in the print settings' title, colours and (but
// for the correction key) typeface.
#include "data/QuestionColumn.h"
#include "printing/TestPrintouts.h"
#include "printing/DrillSetWalk.h"
#include "printing/frmBuild.h"
#include "platform/Text.h"

#include <algorithm>

namespace printing {

namespace {

constexpr int kCellsPerColumn = 25;
constexpr double kGridSize = 10;

struct GridForm {
    double left;          // the first column's and the frame's left edge
    bool settingsFace;   // false: the surface's own typeface, not the print settings'
};
GridForm formOf(Grid grid)
{
    switch (grid) {
    case Grid::AnswerKey: return {40, true};
    case Grid::AnswerSheets: return {30, true};
    case Grid::CorrectionKey: return {30, false};
    }
    return {40, true};
}

// A row whose answer is no letter A to D keeps its number and its place, so
// that the key stays in step with the sheets: "?" in the key, the plain
// sheet's cell in the correction key.
QString cellText(Grid grid, int number, const data::RecordSet& row)
{
    const QString label = plat::Str(number) + QStringLiteral(")  ");
    const QString letter =
        grid == Grid::AnswerSheets ? QString() : answerLetter(data::questionField(&row, data::QuestionColumn::Answer));
    if (grid == Grid::AnswerKey)
        return label + (letter.isEmpty() ? QStringLiteral("?") : letter);
    QStringList letters{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    const int correct = letters.indexOf(letter);
    if (correct >= 0)
        letters[correct] = QStringLiteral("X");
    return label + letters.join(QStringLiteral("   "));
}

} // namespace

void printAnswerGrid(Grid grid)
{
    PrintRun run(ToPrint::drillSet(), PrintRun::Style::PrintSettings);
    if (!run)
        return;
    const PrintSettings& settings = run.settings();
    const GridForm form = formOf(grid);
    PageStyle style = settings.pageStyle();
    if (!form.settingsFace)
        style.face.clear();
    style.frameX = form.left;
    style.numberInTitleColour = true;
    PageStream pages(run.surface(), style);
    pages.title = [title = settings.title] { return title; };
    pages.pageBegun = [](int page) {
        if (frmBuild* center = plat::ifOpen<frmBuild>())
            center->txtP().setText(plat::Str(page));
    };
    pages.setBodySize(kGridSize);
    pages.setBodyColour(settings.textColour);
    pages.start();   // the cells are drawn straight onto the page
    // The first cell where the body begins: y 50 under a title of one line.
    const double gridTop = pages.y();

    plat::Graphics& surface = pages.surface();
    const double cellStep = 2 * pages.lineHeight();
    // The lowest cell's line ends above the body's foot.
    const double lowestCell = pages.bodyBottom() + surface.TextAscent() - pages.lineHeight();
    const int cellsPerColumn =
        std::clamp(1 + static_cast<int>((lowestCell - gridTop) / cellStep), 1, kCellsPerColumn);
    const int columnWidth = static_cast<int>(surface.Width() / 4.0);
    double x = form.left;
    double y = gridTop;
    int inColumn = 0;
    walkDrillSet(
        run, [&](const data::RecordSet& row, int number) {
            surface.DrawString(cellText(grid, number, row), x, y);
            y += cellStep;
            if (++inColumn < cellsPerColumn)
                return;
            inColumn = 0;
            y = gridTop;
            x += columnWidth;
            if (x > surface.Width() - 4) {
                pages.newPage();
                x = form.left;
            }
        },
        DrillFields::Leave);
}

} // namespace printing
