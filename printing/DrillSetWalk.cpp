// The print job's start and its walk over the drill set.
#include "printing/DrillSetWalk.h"
#include "drill/ContentsLink.h"
#include "drill/frmMain.h"
#include "data/Bank.h"
#include "data/QuestionColumn.h"
#include "data/ReportQueries.h"
#include "data/SetWalk.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "printing/frmBuild.h"

#include <QPointer>

namespace printing {

namespace {

const char* const kNoQuestions = "There are no questions to print.  Please load a chapter first.";
const char* const kNoTerms = "There are no terms to print.";

} // namespace

ToPrint ToPrint::refusal(Kind kind)
{
    ToPrint what(kind, 0);
    what.refused_ = true;
    return what;
}

ToPrint ToPrint::drillSet()
{
    // An open drill window without a drill set has nothing loaded to print.
    if (const frmMain* drill = plat::ifOpen<frmMain>())
        return drill->rs ? questions(*drill->rs) : ToPrint(Kind::Questions, 0);
    const QString key = drill::contentsWindow().txtK().Text();
    if (const frmBuild* center = plat::ifOpen<frmBuild>())
        return chapter(center->QZ7CD, key);
    data::DatabasePtr db;
    if (!data::connectBank(db))
        return refusal(Kind::Questions);
    return chapter(db, key);
}

ToPrint ToPrint::questions(const data::RecordSet& rows) { return {Kind::Questions, rows.RecordCount()}; }
ToPrint ToPrint::terms(const data::RecordSet& rows) { return {Kind::Terms, rows.RecordCount()}; }

ToPrint ToPrint::chapter(const data::DatabasePtr& db, const QString& key)
{
    if (key.isEmpty() || !db)
        return {Kind::Questions, 0};
    const data::Read<long long> count = data::questionsOf(db, key);
    if (!count)
        return refusal(Kind::Questions);
    ToPrint what(Kind::Questions, *count);
    if (!data::isWholeBankKey(key))
        what.chapter_ = key;
    return what;
}

QString ToPrint::notice() const
{
    if (kind_ == Kind::Terms)
        return QString::fromLatin1(kNoTerms);
    if (!chapter_.isEmpty())
        return QStringLiteral("There are no questions in Chapter ") + chapter_ + QStringLiteral(" to print.");
    return QString::fromLatin1(kNoQuestions);
}

bool somethingToPrint(const ToPrint& what)
{
    if (what.refused())
        return false;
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
    // A row the bank would not give (it said why) ends the job there.
    const data::Read<int> rows = data::walkAndPutBack(*drillSet, data::WalkFrom::FirstRow, [&](const data::RecordSet& row) {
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
    Q_UNUSED(rows);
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
