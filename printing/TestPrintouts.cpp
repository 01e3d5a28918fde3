// The tests, the question-and-answer sheet and the one-column answer sheet:
// one numbered item per row of the drill set in the test page frame.
#include "printing/TestPrintouts.h"
#include "data/QuestionColumn.h"
#include "drill/frmMain.h"
#include "platform/Text.h"
#include "printing/DrillSetWalk.h"
#include "printing/frmBuild.h"

namespace printing {

namespace {

// The room a question line keeps below itself on its page, in lines.
constexpr double kTestKeep = 13;
constexpr double kSheetKeep = 8;
constexpr double kQuestionsTitleY = 40;

using LinesOf = std::function<std::vector<BodyLine>(const data::RecordSet& row, const QString& number)>;

struct FramedLayout {
    double titleY = PageStream::kTitleY;
    double keepLines = kTestKeep;
    bool settingsSize = true;   // false: the frame's size 10
};

// One test-like job in the print settings, the page numbers kept in the drill
// window's txtP, one item per row. False when something it prints with could
// not be read (the user was told why, and no printer was asked).
bool printFramed(const FramedLayout& layout, const LinesOf& linesOf)
{
    PrintRun run(ToPrint::drillSet(), PrintRun::Style::PrintSettings);
    if (!run)
        return !run.refused();
    const PrintSettings& settings = run.settings();
    PageStyle style = settings.pageStyle();
    style.titleY = layout.titleY;
    PageStream pages(run.surface(), style);
    pages.title = [title = settings.title] { return title; };
    pages.pageBegun = [](int page) {
        if (frmMain* drill = plat::ifOpen<frmMain>())
            drill->txtP().setText(plat::Str(page));
    };
    pages.setBodySize(layout.settingsSize ? settings.textSize : PageStream::kFooterSize);
    pages.setBodyColour(settings.textColour);
    walkDrillSet(run, [&](const data::RecordSet& row, int number) {
        pages.item(linesOf(row, plat::Str(number)), layout.keepLines);
    });
    return true;
}

using Col = data::QuestionColumn;

QString col(const data::RecordSet& row, Col column) { return data::questionField(&row, column); }

// The correct option alone; all four when the answer D reads "All the
// above.", ending with D's "Answer --> "; nothing for a letter outside A to D.
void answerBlock(const data::RecordSet& row, std::vector<BodyLine>& lines)
{
    const QString letter = answerLetter(col(row, Col::Answer));
    if (letter.isEmpty())
        return;
    const QString optionD = col(row, Col::D);
    if (letter == QLatin1String("D")) {
        if (optionD.compare(QLatin1String("All the above."), Qt::CaseInsensitive) != 0) {
            lines.push_back({QStringLiteral("D) ") + optionD, 1});
            return;
        }
        for (const char* option : {"A", "B", "C"})
            lines.push_back(
                {QLatin1String(option) + QStringLiteral(") ") + data::optionText(row, QLatin1String(option)), 0});
        lines.push_back({QStringLiteral("D) Answer --> ") + optionD, 2});
        return;
    }
    lines.push_back({letter + QStringLiteral(") ") + data::optionText(row, letter), 2});
}

bool framedTest(Block block)
{
    FramedLayout layout;
    if (block == Block::Plain)
        layout.titleY = kQuestionsTitleY;
    return printFramed(layout, [block](const data::RecordSet& row, const QString& number) {
        return blockLines(block, number, row);
    });
}

bool questionAndAnswer()
{
    return printFramed(FramedLayout{}, [](const data::RecordSet& row, const QString& number) {
        std::vector<BodyLine> lines{{number + QStringLiteral(") ") + col(row, Col::Question), 1}};
        answerBlock(row, lines);
        lines.push_back({QStringLiteral("Notes) ") + col(row, Col::Notes), 1});
        return lines;
    });
}

} // namespace

void printTest(Block block) { framedTest(block); }

void printQuestionAndAnswer() { questionAndAnswer(); }

void printAnswerSheetColumn()
{
    FramedLayout layout;
    layout.keepLines = kSheetKeep;
    layout.settingsSize = false;
    printFramed(layout, [](const data::RecordSet&, const QString& number) {
        return std::vector<BodyLine>{{number + QStringLiteral(")  A B C D"), 1}};
    });
}

void printReviewMode(bool showAll)
{
    // Nothing to print is said once, not by each of its two jobs; nor is a
    // refusal: what the first could not read, the second would not either.
    if (plat::longJobRunning() || !somethingToPrint(ToPrint::drillSet()))
        return;
    if (showAll) {
        frmBuild& center = plat::instance<frmBuild>();
        if (center.closed())
            return;   // it could not open, and said why
        center.Show();
        if (!framedTest(Block::AnswerNotes))
            return;
    }
    questionAndAnswer();
}

} // namespace printing
