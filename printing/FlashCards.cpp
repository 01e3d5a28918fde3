// Flash cards: four cards a page in fixed places, side 1 the questions and
// side 2, in the same places, their correct options.
#include "printing/TestPrintouts.h"
#include "printing/DrillSetWalk.h"
#include "printing/frmBuild.h"

#include <QPointer>
#include <algorithm>

namespace printing {

namespace {

constexpr double kCardX = 150;
constexpr double kCardWrap = 288;
constexpr double kFirstCardY = 75;
constexpr double kCardStep = 175;
constexpr int kCardsPerPage = 4;
constexpr double kSmallestSize = 4;

QString cardText(CardSide side, const data::RecordSet& row)
{
    if (side == CardSide::Questions)
        return row.Field(QStringLiteral("Question"));
    // A letter outside A to D names no option: the card stays, blank.
    const QString letter = answerLetter(row.Field(QStringLiteral("Answer")));
    return letter.isEmpty() ? QString() : row.Field(letter);
}

// A card's text stays in its own place: a text taller than the place is
// printed smaller until it fits, never over the next card or off the page.
void fitToCard(plat::Graphics& g, const QString& text, double size)
{
    double points = size > 0 ? size : plat::defaultTextSize();
    g.setTextSize(size);
    const double room = kCardStep - 2 * g.TextHeight();
    while (points > kSmallestSize && g.StringHeight(text, kCardWrap) > room) {
        points = std::max(kSmallestSize, points - 1);
        g.setTextSize(points);
    }
}

} // namespace

void printFlashCards(CardSide side)
{
    PrintRun run;
    if (!run)
        return;
    PageStyle style;
    style.framed = false;
    PageStream pages(run.surface(), style);
    QPointer<frmBuild> center(&plat::instance<frmBuild>());
    PrintSettings settings = center->printSettings();
    int slot = 0;
    walkDrillSet([&](const data::RecordSet& row, int) {
        // The typeface, size and colour are read again for every card.
        if (center)
            settings = center->printSettings();
        if (slot == kCardsPerPage) {
            pages.newPage();
            slot = 0;
        }
        pages.start();
        plat::Graphics& g = pages.surface();
        g.setTextFont(settings.face);
        g.setForeColor(settings.textColour);
        const QString text = cardText(side, row);
        fitToCard(g, text, settings.textSize);
        g.DrawString(text, kCardX, kFirstCardY + slot * kCardStep, kCardWrap);
        ++slot;
    });
}

} // namespace printing
