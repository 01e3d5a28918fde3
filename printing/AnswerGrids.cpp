// The answer key, the answer sheets and the correction key: numbered cells,
// 25 a column and four columns a page, in the print settings' title, colours
// and (but for the correction key) typeface.
#include "data/QuestionColumn.h"
#include "printing/TestPrintouts.h"
#include "printing/DrillSetWalk.h"
#include "printing/frmBuild.h"
#include "platform/Text.h"

namespace printing {

namespace {

constexpr int kCellsPerColumn = 25;
constexpr double kGridTop = 50;
constexpr double kGridSize = 10;

struct GridForm {
    double x0;
    bool settingsFace;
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
QString cellText(Grid grid, int n, const data::RecordSet& row)
{
    const QString number = plat::Str(n) + QStringLiteral(")  ");
    const QString letter =
        grid == Grid::AnswerSheets ? QString() : answerLetter(data::questionField(&row, data::QuestionColumn::Answer));
    if (grid == Grid::AnswerKey)
        return number + (letter.isEmpty() ? QStringLiteral("?") : letter);
    QStringList letters{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    const int correct = letters.indexOf(letter);
    if (correct >= 0)
        letters[correct] = QStringLiteral("X");
    return number + letters.join(QStringLiteral("   "));
}

} // namespace

void printAnswerGrid(Grid grid)
{
    PrintRun run;
    if (!run)
        return;
    frmBuild& center = plat::instance<frmBuild>();
    const PrintSettings settings = center.printSettings();
    const GridForm form = formOf(grid);
    PageStyle style = settings.pageStyle();
    if (!form.settingsFace)
        style.face.clear();
    style.frameX = form.x0;
    style.numberInTitleColour = true;
    PageStream pages(run.surface(), style);
    pages.title = [title = settings.title] { return title; };
    pages.pageBegun = [](int page) {
        if (frmBuild* b = plat::ifOpen<frmBuild>())
            b->txtP().setText(plat::Str(page));
    };
    pages.setBodySize(kGridSize);
    pages.setBodyColour(settings.textColour);
    pages.start();   // an empty set still prints its frame page

    plat::Graphics& g = pages.surface();
    const double step = 2 * pages.lineHeight();
    const int width = static_cast<int>(g.Width() / 4.0);
    double x = form.x0;
    double y = kGridTop;
    int inColumn = 0;
    walkDrillSet(
        [&](const data::RecordSet& row, int n) {
            g.DrawString(cellText(grid, n, row), x, y);
            y += step;
            if (++inColumn < kCellsPerColumn)
                return;
            inColumn = 0;
            y = kGridTop;
            x += width;
            if (x > g.Width() - 4) {
                pages.newPage();
                x = form.x0;
            }
        },
        DrillFields::Leave);
}

} // namespace printing
