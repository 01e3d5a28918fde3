// The print job's start and its walk over the drill set.
#include "printing/DrillSetWalk.h"
#include "drill/frmMain.h"
#include "data/QuestionColumn.h"
#include "data/SetWalk.h"
#include "platform/Services.h"
#include "platform/Text.h"

#include <QPointer>

namespace printing {

PrintRun::PrintRun()
{
    if (claim_.claimed())
        surface_ = plat::services().printer->openPrinter();
}

int walkDrillSet(const std::function<void(const data::RecordSet& row, int n)>& print, DrillFields fields)
{
    frmMain& drill = frmMainWindow();
    // The set is held for the job, and the window is reached only while it is
    // there: nothing the yield lets through can free either under the walk.
    const data::RecordSetPtr rs = drill.rs;
    QPointer<frmMain> w(&drill);
    if (!rs)
        return 0;
    const int progress = drill.ProgressBar1().Value();
    const bool follow = fields == DrillFields::Follow;
    int n = 0;
    data::walkAndPutBack(*rs, data::WalkFrom::FirstRow, [&](const data::RecordSet& row) {
        ++n;
        if (follow && w)
            w->txtN().setText(plat::Str(n));
        print(row, n);
        if (follow && w)
            w->ProgressBar1().setValue(plat::toWhole(plat::Val(data::questionField(&row, data::QuestionColumn::Qnum))));
        plat::RuntimeBackgroundTask();
        return true;
    });
    if (w)
        w->ProgressBar1().setValue(progress);
    return n;
}

QString answerLetter(const QString& answer)
{
    for (const char* letter : {"A", "B", "C", "D"})
        if (answer.compare(QLatin1String(letter), Qt::CaseInsensitive) == 0)
            return QLatin1String(letter);
    return {};
}

} // namespace printing
