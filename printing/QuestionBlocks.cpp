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

int printQuestions(PageStream& pages, frmMain& w, data::RecordSet& rows, Block block, double keepLines,
                   const QString& key)
{
    auto& txtN = w.txtN();
    auto& txtSnoop2 = w.txtSnoop2();
    auto& progress = w.ProgressBar1();
    QString chapter;
    pages.title = [&key, &chapter] { return key.isEmpty() ? chapter : key; };

    int n = 0;
    for (; !rows.EOF_(); rows.MoveNext()) {
        chapter = col(rows, "Chapter");
        ++n;
        txtN.setText(plat::Str(n));
        std::vector<BodyLine> lines{
            {txtN.Text() + QStringLiteral(") ") + col(rows, "Question"), 1},
            {QStringLiteral("A) ") + col(rows, "A"), 0},
            {QStringLiteral("B) ") + col(rows, "B"), 0},
            {QStringLiteral("C) ") + col(rows, "C"), 0},
            {QStringLiteral("D) ") + col(rows, "D"), 1},
        };
        if (block == Block::Full) {
            txtSnoop2.setText(correctOptionText(rows));
            lines.push_back({QStringLiteral("You Selected--> ") + col(rows, "Snoop"), 1});
            lines.push_back({QStringLiteral("The Correct Answer--> ") + col(rows, "Answer") + QStringLiteral("  -  ") +
                                 txtSnoop2.Text(),
                             1});
            lines.push_back({QStringLiteral("Notes: ") + col(rows, "Memo"), 2});
        } else if (block == Block::Notes) {
            lines.push_back({QStringLiteral("Notes) ") + col(rows, "Memo"), 1});
        }
        pages.item(lines, keepLines);
        progress.setValue(plat::toWhole(plat::Val(col(rows, "QNUM"))));
    }
    pages.title = nullptr;
    return n;
}

} // namespace printing
