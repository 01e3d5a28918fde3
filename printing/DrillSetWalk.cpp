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
#include <type_traits>

namespace printing {

namespace {

const char* const kNoQuestions = "There are no questions to print.  Please load a chapter first.";
const char* const kNoTerms = "There are no terms to print.";

long long rowsOf(const data::RecordSet* rows) { return rows ? rows->RecordCount() : 0; }

// A count as read; one that could not be read counts as none.
template <class Count>
long long countOf(const Count& count)
{
    if constexpr (std::is_integral_v<Count>)
        return count;
    else
        return count.value_or(0);
}

} // namespace

ToPrint ToPrint::drillSet()
{
    if (const frmMain* drill = plat::ifOpen<frmMain>())
        return {Kind::Questions, rowsOf(drill->rs.get())};
    // Without the printing center there is no connection to count on; the
    // walk reaches the drill window, which opens on the key and tells.
    const frmBuild* center = plat::ifOpen<frmBuild>();
    if (!center)
        return {Kind::Questions, 1};
    return chapter(center->QZ7CD, drill::contentsWindow().txtK().Text());
}

ToPrint ToPrint::questions(const data::RecordSet* rows) { return {Kind::Questions, rowsOf(rows)}; }
ToPrint ToPrint::terms(const data::RecordSet* rows) { return {Kind::Terms, rowsOf(rows)}; }

ToPrint ToPrint::chapter(const data::DatabasePtr& db, const QString& key)
{
    return {Kind::Questions, key.isEmpty() || !db ? 0 : countOf(data::questionsOf(db, key))};
}

ToPrint ToPrint::key(const QString& key) { return {Kind::Questions, key.isEmpty() ? 0 : 1}; }

QString ToPrint::notice() const { return QString::fromLatin1(kind_ == Kind::Terms ? kNoTerms : kNoQuestions); }

bool somethingToPrint(const ToPrint& what)
{
    if (!what.empty())
        return true;
    plat::MsgBox(what.notice());
    return false;
}

PrintRun::PrintRun(const ToPrint& what)
{
    if (!claim_.claimed() || !somethingToPrint(what))
        return;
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
