// The drill window's three chapter printouts (behind its hidden buttons):
// the chapter as one text through the styled-text printer, the chapter
// without a frame, and the drill set from the question shown with notes.
#include "data/QuestionColumn.h"
#include "data/ReportQueries.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "platform/Printing.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "printing/DrillPrintouts.h"
#include "printing/DrillSetWalk.h"
#include "printing/QuestionBlocks.h"

#include <QTextDocument>
#include <QTextEdit>

namespace printing {

namespace {

const char* const kOneChapter = "Quillmoor Recommends That You Print One Chapter At A Time";

// The chapter key, or nothing (after the notice) for the whole bank.
bool oneChapter(frmMain& drill, QString* key)
{
    *key = drill.txtK().Text();
    if (!data::isWholeBankKey(*key))
        return true;
    plat::MsgBox(QString::fromLatin1(kOneChapter));
    return false;
}

// A chapter printout's start: its chapter's questions (selected on the
// drill window's own connection, which a printout never replaces) become the
// drill set before the printer is asked, so a cancelled printout leaves them
// there too; then the printer's page surface. False when refused, cancelled
// or nothing to print.
struct ChapterJob {
    std::unique_ptr<data::RecordSet> questions;
    std::unique_ptr<PrintRun> run;
};
bool startChapterJob(frmMain& drill, ChapterJob* job)
{
    QString key;
    if (plat::longJobRunning() || !oneChapter(drill, &key))
        return false;
    // Questions the bank would not give, or a drill set it would not
    // replace, are no questions to print: refused, and told.
    job->questions = takeAsDrillSet(drill, data::chapterForPrint(drill.QZ7CD, key));
    if (!job->questions)
        return false;
    job->run = std::make_unique<PrintRun>(ToPrint::questions(*job->questions));
    return static_cast<bool>(*job->run);
}

} // namespace

void printChapterText(frmMain& drill)
{
    ChapterJob job;
    if (!startChapterJob(drill, &job))
        return;
    data::RecordSet* questions = job.questions.get();
    plat::Graphics* surface = &job.run->surface();

    auto& txtN = drill.txtN();
    auto& progress = drill.ProgressBar1();
    // Line ends as the text area takes them.
    const QChar CR('\n');
    QString text;
    int number = 0;
    for (; !questions->EOF_(); questions->MoveNext()) {
        ++number;
        txtN.setText(plat::Str(number));
        using Col = data::QuestionColumn;
        auto col = [&](Col column) { return data::questionField(questions, column); };
        text += txtN.Text() + QStringLiteral(") ") + col(Col::Question) + CR + CR;
        text += QStringLiteral("A) ") + col(Col::A) + CR + QStringLiteral("B) ") + col(Col::B) + CR;
        text += QStringLiteral("C) ") + col(Col::C) + CR + QStringLiteral("D) ") + col(Col::D) + CR + CR;
        progress.setValue(plat::toWhole(plat::Val(col(Col::Qnum))));
    }
    if (text.isEmpty())
        return;

    auto& box = drill.txtPrintBox();
    box.setText(text);
    box.setTextSize(10);
    QTextDocument* document = box.edit()->document();
    document->setDefaultFont(box.edit()->font());
    plat::StyledTextPrinter printer(*document, *surface, PageStream::kWrap);
    while (!printer.Eof()) {
        printer.DrawBlock(50, 50, 540);
        if (!printer.Eof())
            surface->NextPage();
    }
    box.setText(QString());
    showFirstQuestion(drill);
}

void printChapterPlain(frmMain& drill)
{
    ChapterJob job;
    if (!startChapterJob(drill, &job))
        return;
    PageStyle plain;
    plain.framed = false;
    PageStream pages(job.run->surface(), plain);
    pages.setBodySize(10);
    printQuestions(pages, drill, *job.questions, Block::Plain, 5);
    showFirstQuestion(drill);
}

void printChapterWithNotes(frmMain& drill)
{
    QString key;
    if (!oneChapter(drill, &key) || !drill.rs)
        return;
    // A copy of the drill set from the question shown, walked while the
    // drill window shows that question; then the set goes back to its first.
    data::RecordSet rows = *drill.rs;
    PrintRun run(ToPrint::questions(rows, data::WalkFrom::CurrentRow));
    if (!run)
        return;
    PageStream pages(run.surface(), reportStyle());
    pages.pageBegun = [&drill](int page) { drill.txtP().setText(plat::Str(page)); };
    pages.setBodySize(10);
    pages.setBodyColour(reportStyle().textColour);
    printQuestions(pages, drill, rows, Block::Notes, 13);
    showFirstQuestion(drill);
}

} // namespace printing
