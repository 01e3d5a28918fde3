// Flash cards: four cards a page, side 1 the questions and side 2, in the
// same places, their correct options. The places share the page's height,
// so that the fourth stays on the paper in either orientation.
#include "data/QuestionColumn.h"
#include "printing/TestPrintouts.h"
#include "printing/DrillSetWalk.h"

#include <algorithm>

namespace printing {

namespace {

constexpr double kCardX = 150;
constexpr double kCardWrap = 288;
constexpr double kFirstCardY = 75;
constexpr double kCardsFoot = 17;   // below the last place's share (75, 250, 425, 600 on Letter)
constexpr int kCardsPerPage = 4;
constexpr double kSmallestSize = 4;

QString cardText(CardSide side, const data::RecordSet& row)
{
    if (side == CardSide::Questions)
        return data::questionField(&row, data::QuestionColumn::Question);
    // A letter outside A to D names no option: the card stays, blank.
    return data::optionText(row, answerLetter(data::questionField(&row, data::QuestionColumn::Answer)));
}

// A card's text is printed whole at the print size, even where it runs on
// over the next card's place; a card in any place that would run past the
// page's foot is printed smaller, just enough to end above it.
void printCard(PageStream& pages, const QString& text, double size, int slot)
{
    plat::Graphics& surface = pages.surface();
    const double step = (surface.Height() - kFirstCardY - kCardsFoot) / kCardsPerPage;
    const double y = kFirstCardY + slot * step;
    surface.setTextSize(size);
    double points = size > 0 ? size : plat::defaultTextSize();
    while (points > kSmallestSize
           && y - surface.TextAscent() + surface.StringHeight(text, kCardWrap) > pages.bodyBottom()) {
        points = std::max(kSmallestSize, points - 1);
        surface.setTextSize(points);
    }
    surface.DrawString(text, kCardX, y, kCardWrap);
}

} // namespace

void printFlashCards(CardSide side)
{
    PrintRun run(ToPrint::drillSet(), PrintRun::Style::PrintSettings);
    if (!run)
        return;
    PageStyle style;
    style.framed = false;
    PageStream pages(run.surface(), style);
    int slot = 0;
    walkDrillSet(run, [&](const data::RecordSet& row, int) {
        // The typeface, size and colour are read again for every card.
        const PrintSettings& settings = run.settingsNow();
        if (slot == kCardsPerPage) {
            pages.newPage();
            slot = 0;
        }
        pages.start();
        plat::Graphics& surface = pages.surface();
        surface.setTextFont(settings.face);
        surface.setForeColor(settings.textColour);
        printCard(pages, cardText(side, row), settings.textSize, slot);
        ++slot;
    });
}

} // namespace printing
