// The picture test: every question with its four options and, below them,
// its picture from the Pictures folder, the whole block kept on one page.
#include "data/QuestionColumn.h"
#include "platform/Files.h"
#include "platform/Picture.h"
#include "printing/TestPrintouts.h"
#include "printing/DrillSetWalk.h"
#include "drill/frmMain.h"
#include "platform/Text.h"

#include <algorithm>

namespace printing {

namespace {

constexpr double kLinesAfterPicture = 3;
// The least a picture is printed at, as a share of the page body's height
// (or its own size, fitted to the body's width, when that is smaller).
constexpr double kLeastPictureShare = 1.0 / 3;

// The picture a question names, from the Pictures folder only: a name with a
// path in it, or a file that is no picture, gives none, and the block is
// printed without it.
plat::PicturePtr questionPicture(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    const QString folder = plat::files::childOf(plat::files::applicationFolder(), QStringLiteral("Pictures"));
    const QString file = folder.isEmpty() ? QString() : plat::files::childOf(folder, name);
    return file.isEmpty() ? nullptr : plat::Picture::open(file);
}

} // namespace

void printPictureTest()
{
    PrintRun run(ToPrint::drillSet(), PrintRun::Style::PrintSettings);
    if (!run)
        return;
    const PrintSettings& settings = run.settings();
    PageStream pages(run.surface(), settings.pageStyle());
    pages.title = [title = settings.title] { return title; };
    pages.pageBegun = [](int page) {
        if (frmMain* drill = plat::ifOpen<frmMain>())
            drill->txtP().setText(plat::Str(page));
    };
    pages.setBodySize(settings.textSize);
    pages.setBodyColour(settings.textColour);
    walkDrillSet(run, [&](const data::RecordSet& row, int number) {
        const std::vector<BodyLine> lines = blockLines(Block::Plain, plat::Str(number), row);
        // One picture at a time: the previous row's goes with this one.
        const plat::PicturePtr picture = questionPicture(data::questionField(&row, data::QuestionColumn::Picture));
        // The picture goes on the page of its question's last line, in the
        // room the question and its options leave on a page of their own,
        // never below the least size: a question that leaves less begins a
        // new page, and one too tall for that runs on until a page keeps it.
        const double text = pages.height(lines);
        const double body = pages.bodyRoom();
        const double whole = pages.pictureSize(picture, PageStream::kWrap, body).height();   // 0: none
        const double least = std::min(whole, kLeastPictureShare * body);
        const double keep = text + least <= body ? std::min(whole, body - text) : least;
        pages.keepTogether(text + keep);
        pages.item(lines, 0, keep);
        if (picture)
            pages.picture(picture, PageStream::kWrap, kLinesAfterPicture, pages.roomLeft());
    });
}

} // namespace printing
