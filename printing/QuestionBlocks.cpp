// The walk of the drill window's printouts over a set of questions.
#include "printing/QuestionBlocks.h"
#include "data/QuestionColumn.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "platform/Text.h"

namespace printing {

namespace {

using Col = data::QuestionColumn;

QString col(const data::RecordSet& row, Col column) { return data::questionField(&row, column); }

} // namespace

PageStyle reportStyle()
{
    return PageStyle{QString(), QColor(0xFF, 0x00, 0x00), QColor(0x33, 0x33, 0x33), true};
}

QString correctOptionText(const data::RecordSet& row)
{
    // Any other letter than A to D names no option: the line shows none,
    // never the option of the question printed before.
    return data::optionText(row, col(row, Col::Answer).trimmed());
}

std::vector<BodyLine> blockLines(Block block, const QString& number, const data::RecordSet& row)
{
    // Only the question line and option D leave a line of room below them. When no line wraps, a
    // Plain block takes five lines plus two of room: seven line heights.
    std::vector<BodyLine> lines{
        {number + QStringLiteral(") ") + col(row, Col::Question), 1},
        {QStringLiteral("A) ") + col(row, Col::A), 0},
        {QStringLiteral("B) ") + col(row, Col::B), 0},
        {QStringLiteral("C) ") + col(row, Col::C), 0},
        {QStringLiteral("D) ") + col(row, Col::D), 1},
    };
    switch (block) {
    case Block::Full:
        lines.push_back({QStringLiteral("You Selected--> ") + col(row, Col::Snoop), 1});
        lines.push_back({QStringLiteral("The Correct Answer--> ") + col(row, Col::Answer) + QStringLiteral("  -  ") +
                             correctOptionText(row),
                         1});
        lines.push_back({QStringLiteral("Notes: ") + col(row, Col::Notes), 2});
        break;
    case Block::Answer:
    case Block::AnswerNotes:
        lines.push_back({QStringLiteral("Answer -->  ") + col(row, Col::Answer), 1});
        // AnswerNotes shares the answer line with Answer and adds a notes line after it.
        if (block == Block::AnswerNotes)
            lines.push_back({QStringLiteral("Notes) ") + col(row, Col::Notes), 1});
        break;
    case Block::Notes:
        lines.push_back({QStringLiteral("Notes) ") + col(row, Col::Notes), 1});
        break;
    case Block::Plain:
        break;
    }
    return lines;
}

std::unique_ptr<data::RecordSet> takeAsDrillSet(frmMain& drill, const data::Read<data::RecordSet>& questions)
{
    if (!drill.ReplaceDrillSet(questions))
        return nullptr;
    return std::make_unique<data::RecordSet>(*questions);
}

void showFirstQuestion(frmMain& drill)
{
    // With no drill set there is no first question to show.
    if (!drill.rs)
        return;
    drill.rs->MoveFirst();
    drill.ShowDrillSetPosition();
}

int printQuestions(PageStream& pages, frmMain& drill, data::RecordSet& rows, Block block, double keepLines,
                   const QString& key)
{
    auto& txtN = drill.txtN();
    auto& txtSnoop2 = drill.txtSnoop2();
    auto& progress = drill.ProgressBar1();
    QString chapter;
    pages.title = [&key, &chapter] { return key.isEmpty() ? chapter : key; };

    int printed = 0;
    // The walk starts at the set's current row, not its first, and leaves the set at its end.
    for (; !rows.EOF_(); rows.MoveNext()) {
        // Chapter is set before the item is drawn, so a page that this item begins takes its title
        // from this question's chapter.
        chapter = col(rows, Col::Chapter);
        ++printed;
        txtN.setText(plat::Str(printed));
        if (block == Block::Full)
            txtSnoop2.setText(correctOptionText(rows));
        // The number printed is read back from txtN, so the field and the page always show the
        // same count.
        pages.item(blockLines(block, txtN.Text(), rows), keepLines);
        // The progress bar follows the question's Qnum field, not the count printed.
        progress.setValue(plat::toWhole(plat::Val(col(rows, Col::Qnum))));
    }
    pages.title = nullptr;
    return printed;
}

} // namespace printing
