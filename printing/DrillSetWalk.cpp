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
    ToPrint what = counted();
    what.drillSet_ = true;
    return what;
}

ToPrint ToPrint::counted()
{
    if (const frmMain* drill = plat::ifOpen<frmMain>())
        return {Kind::Questions, drill->rs ? drill->rs->RecordCount() : 0};
    const QString key = drill::contentsWindow().txtK().Text();
    if (const frmBuild* center = plat::ifOpen<frmBuild>())
        return chapter(center->QZ7CD, key);
    data::DatabasePtr db;
    if (!data::connectBank(db))
        return refusal(Kind::Questions);
    return chapter(db, key);
}

ToPrint ToPrint::questions(data::RecordSet& rows, data::WalkFrom from)
{
    ToPrint what(Kind::Questions, rows.RecordCount());
    what.rows_ = &rows;
    what.from_ = from;
    return what;
}

ToPrint ToPrint::terms(data::RecordSet& rows)
{
    ToPrint what(Kind::Terms, rows.RecordCount());
    what.rows_ = &rows;
    return what;
}

ToPrint ToPrint::printedFrom(data::RecordSet& rows) const
{
    ToPrint what = *this;
    what.drillSet_ = false;
    what.rows_ = &rows;
    what.from_ = data::WalkFrom::FirstRow;
    return what;
}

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

namespace {

// The print settings as the printing center's fields hold them.
PrintSettings settingsShown(const frmBuild& center)
{
    PrintSettings settings;
    settings.title = center.txtTestTitle().Text();
    settings.face = center.txtFont().Text();
    settings.textSize = plat::Val(center.txtPrintFont().Text());
    settings.titleColour = center.recTitleColor().FillColor();
    settings.textColour = center.recTextColor().FillColor();
    return settings;
}

// Every row a job will walk, read: a row the bank would not give (it said
// why) ends the job before the printer is asked, never half way through it.
bool rowsRead(data::RecordSet& rows, data::WalkFrom from)
{
    return static_cast<bool>(data::walkAndPutBack(rows, from, [](const data::RecordSet&) { return true; }));
}

} // namespace

PrintRun::PrintRun(const ToPrint& what, Style style)
{
    if (!claim_.claimed() || !somethingToPrint(what))
        return;
    refused_ = !readAll(what, style);
    if (!refused_)
        surface_ = plat::services().printer->openPrinter();
}

PrintRun::~PrintRun() = default;

bool PrintRun::readAll(const ToPrint& what, Style style)
{
    // The printing center opens on the way when it is not open; one that
    // could not open (the bank refused, and the user was told) has no
    // settings to give, only its design's.
    if (style == Style::PrintSettings) {
        const frmBuild& center = plat::instance<frmBuild>();
        if (center.closed())
            return false;
        settings_ = settingsShown(center);
    }
    if (what.drillSet_) {
        // So does the drill window, for its drill set.
        frmMain& drill = frmMainWindow();
        if (drill.closed())
            return false;
        drill_ = &drill;
        drillSet_ = drill.rs;
        return !drillSet_ || rowsRead(*drillSet_, data::WalkFrom::FirstRow);
    }
    return !what.rows_ || rowsRead(*what.rows_, what.from_);
}

const PrintSettings& PrintRun::settings() const
{
    if (!settings_)
        data::refusalTaken();
    return *settings_;
}

const PrintSettings& PrintRun::settingsNow()
{
    if (const frmBuild* center = plat::ifOpen<frmBuild>(); center && settings_)
        settings_ = settingsShown(*center);
    return settings();
}

int walkDrillSet(PrintRun& run, const std::function<void(const data::RecordSet& row, int number)>& print,
                 DrillFields fields)
{
    // The set is held for the job, and the window is reached only while it is
    // there: nothing the yield lets through can free either under the walk.
    const data::RecordSetPtr drillSet = run.drillSet_;
    QPointer<frmMain> stillOpen = run.drill_;
    if (!drillSet)
        return 0;
    const int progressShown = stillOpen ? stillOpen->ProgressBar1().Value() : 0;
    const bool follow = fields == DrillFields::Follow;
    int walked = 0;
    // Every row was read before the printer was asked: none is refused here.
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
