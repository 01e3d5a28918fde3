// The print job's start and its walk over the drill set.
#include "printing/DrillSetWalk.h"
#include "drill/ContentsLink.h"
#include "drill/frmMain.h"
#include "data/QuestionColumn.h"
#include "data/ReportQueries.h"
#include "data/SetWalk.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "printing/frmBuild.h"

#include <QPointer>

namespace printing {

namespace {

const char* const kNothingToPrint = "There are no questions to print.  Please load a chapter first.";

// Whether a job over the drill set has questions to print: the drill
// window's own set when it is open, else the chapter key it would open on.
bool drillSetToPrint()
{
    if (plat::ifOpen<frmMain>())
        return true;
    const frmBuild* center = plat::ifOpen<frmBuild>();
    return !center || data::questionsOf(center->QZ7CD, drill::contentsWindow().txtK().Text()) > 0;
}

} // namespace

PrintRun::PrintRun(Rows rows)
{
    if (!claim_.claimed())
        return;
    if (rows == Rows::DrillSet && !drillSetToPrint()) {
        plat::MsgBox(QString::fromLatin1(kNothingToPrint));
        return;
    }
    surface_ = plat::services().printer->openPrinter();
}

int walkDrillSet(const std::function<void(const data::RecordSet& row, int number)>& print, DrillFields fields)
{
    frmMain& drill = frmMainWindow();
    // The set is held for the job, and the window is reached only while it is
    // there: nothing the yield lets through can free either under the walk.
    const data::RecordSetPtr drillSet = drill.rs;
    QPointer<frmMain> stillOpen(&drill);
    if (!drillSet)
        return 0;
    const int progressShown = drill.ProgressBar1().Value();
    const bool follow = fields == DrillFields::Follow;
    int walked = 0;
    data::walkAndPutBack(*drillSet, data::WalkFrom::FirstRow, [&](const data::RecordSet& row) {
        ++walked;
        if (follow && stillOpen)
            stillOpen->txtN().setText(plat::Str(walked));
        print(row, walked);
        if (follow && stillOpen)
            stillOpen->ProgressBar1().setValue(
                plat::toWhole(plat::Val(data::questionField(&row, data::QuestionColumn::Qnum))));
        plat::RuntimeBackgroundTask();
        return true;
    });
    if (stillOpen)
        stillOpen->ProgressBar1().setValue(progressShown);
    return walked;
}

QString answerLetter(const QString& answer)
{
    for (const char* letter : {"A", "B", "C", "D"})
        if (answer.compare(QLatin1String(letter), Qt::CaseInsensitive) == 0)
            return QLatin1String(letter);
    return {};
}

} // namespace printing
