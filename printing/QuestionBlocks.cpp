// The walk of the drill window's printouts over a set of questions.
#include "printing/QuestionBlocks.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "platform/Text.h"

namespace printing {

namespace {

QString col(const data::RecordSet& row, const char* name)
{
    return row.Field(QLatin1String(name));
}

} // namespace

PageStyle reportStyle()
{
    return PageStyle{QString(), QColor(0xFF, 0x00, 0x00), QColor(0x33, 0x33, 0x33), true};
}

QString correctOptionText(const data::RecordSet& row)
{
    const QString letter = col(row, "Answer").trimmed().toUpper();
    if (letter == QLatin1String("A") || letter == QLatin1String("B") || letter == QLatin1String("C") ||
        letter == QLatin1String("D"))
        return row.Field(letter);
    // Any other letter names no option: the line shows none, never the
    // option of the question printed before.
    return {};
}

std::vector<BodyLine> blockLines(Block block, const QString& number, const data::RecordSet& row)
{
    std::vector<BodyLine> lines{
        {number + QStringLiteral(") ") + col(row, "Question"), 1},
        {QStringLiteral("A) ") + col(row, "A"), 0},
        {QStringLiteral("B) ") + col(row, "B"), 0},
        {QStringLiteral("C) ") + col(row, "C"), 0},
        {QStringLiteral("D) ") + col(row, "D"), 1},
    };
    switch (block) {
    case Block::Full:
        lines.push_back({QStringLiteral("You Selected--> ") + col(row, "Snoop"), 1});
        lines.push_back({QStringLiteral("The Correct Answer--> ") + col(row, "Answer") + QStringLiteral("  -  ") +
                             correctOptionText(row),
                         1});
        lines.push_back({QStringLiteral("Notes: ") + col(row, "Memo"), 2});
        break;
    case Block::Answer:
    case Block::AnswerNotes:
        lines.push_back({QStringLiteral("Answer -->  ") + col(row, "Answer"), 1});
        if (block == Block::AnswerNotes)
            lines.push_back({QStringLiteral("Notes) ") + col(row, "Memo"), 1});
        break;
    case Block::Notes:
        lines.push_back({QStringLiteral("Notes) ") + col(row, "Memo"), 1});
        break;
    case Block::Plain:
        break;
    }
    return lines;
}

std::unique_ptr<data::RecordSet> takeAsDrillSet(frmMain& drill, const data::RecordSetPtr& questions)
{
    if (!drill.ReplaceDrillSet(questions))
        return nullptr;
    return std::make_unique<data::RecordSet>(*questions);
}

void showFirstQuestion(frmMain& drill)
{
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
    for (; !rows.EOF_(); rows.MoveNext()) {
        chapter = col(rows, "Chapter");
        ++printed;
        txtN.setText(plat::Str(printed));
        if (block == Block::Full)
            txtSnoop2.setText(correctOptionText(rows));
        pages.item(blockLines(block, txtN.Text(), rows), keepLines);
        progress.setValue(plat::toWhole(plat::Val(col(rows, "QNUM"))));
    }
    pages.title = nullptr;
    return printed;
}

} // namespace printing
