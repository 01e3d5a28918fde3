// The glossary and the four terminology tests: each picks its rows and its
// default title, then prints one numbered item per row in the page frame,
// the tests with an answer line under every item. The glossary and the custom
// tests print their terms in the order of the lists on screen.
#include "printing/frmBuild.h"
#include "data/Bank.h"
#include "data/PrintQueries.h"
#include "data/TermsQueries.h"
#include "drill/SetsQueries.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/TextList.h"
#include "printing/DrillSetWalk.h"
#include "printing/PageStream.h"

#include <numeric>

namespace {

enum class Form { Glossary, Term, Jeopardy };

// 75 underscores and a blank: where the student writes the answer.
const QString& answerLine()
{
    static const QString line = QString(75, QLatin1Char('_')) + QLatin1Char(' ');
    return line;
}
constexpr double kAnswerWrap = 504;

} // namespace

struct frmBuild::TermJob {
    const char* defaultTitle;
    Form form;
    double keepLines;
    bool listOrder;   // false: the select's own order (the random tests)
};

namespace {

// The positions of the rows in the order they print: their terms in the
// order of the lists on screen, or as they came.
std::vector<int> printOrder(data::RecordSet& rows, bool listOrder)
{
    QStringList terms;
    for (rows.MoveFirst(); !rows.EOF_(); rows.MoveNext())
        terms.append(data::readTerm(&rows).term);
    if (listOrder)
        return plat::listSortOrder(terms);
    std::vector<int> order(static_cast<std::size_t>(terms.size()));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

} // namespace

void frmBuild::printTerms(const TermJob& job, const data::Read<data::RecordSet>& rows)
{
    // The job's default title is this job's own: it is printed, never left in
    // the title field for the printouts that come after.
    const QString title = optDefaultTitle().Value() ? QString::fromLatin1(job.defaultTitle) : txtTestTitle().Text();
    // Terms the bank would not give (it said why) are no terms to print.
    if (!rows)
        return;
    rs = rows.set();
    // A set of no terms prints nothing, and says so.
    printing::PrintRun run(printing::ToPrint::terms(*rs), printing::PrintRun::Style::PrintSettings);
    if (!run)
        return;

    const printing::PrintSettings& settings = run.settings();
    printing::PageStream pages(run.surface(), settings.pageStyle());
    pages.title = [title] { return title; };
    pages.pageBegun = [this](int page) { txtP().setText(plat::Str(page)); };
    pages.setBodySize(settings.textSize);
    pages.setBodyColour(settings.textColour);

    int number = 0;
    for (const int position : printOrder(*rs, job.listOrder)) {
        rs->MoveTo(position);
        ++number;
        txtN().setText(plat::Str(number));
        const data::TermRow row = data::readTerm(rs.get());
        txtTerms().setText(row.term);
        txtDef().setText(row.definition);
        switch (job.form) {
        case Form::Glossary: {
            const QString entry = txtTerms().Text() + QStringLiteral("  -  ") + txtDef().Text();
            pages.item(chkNumbered().Value() ? txtN().Text() + QStringLiteral(") ") + entry : entry, 1, job.keepLines);
            break;
        }
        case Form::Term:
        case Form::Jeopardy: {
            const QString item = job.form == Form::Term
                                     ? txtN().Text() + QStringLiteral(") ") + txtTerms().Text()
                                     : txtN().Text() + QStringLiteral(")  The Answer Is -->  ") + txtDef().Text();
            pages.item({{item, 1, printing::PageStream::kWrap}, {answerLine(), 1, kAnswerWrap}}, job.keepLines);
            break;
        }
        }
    }
    rs->MoveTo(rs->RecordCount());   // past the last row, as a walk leaves it
}

bool frmBuild::jobConnection()
{
    if (QZ7CD && QZ7CD->connected())
        return true;
    // A print job never ends the program: without the bank it ends alone.
    data::DatabasePtr bank;
    if (!data::connectBankQuietly(bank)) {
        plat::MsgBox(data::connectionNotice(bank->trouble(), bank->path(), bank->ErrorMessage()));
        return false;
    }
    QZ7CD = bank;
    return true;
}

void frmBuild::randomTermJob(const TermJob& job, plat::TextField& count)
{
    if (!jobConnection())
        return;
    int rowCount = 0;
    if (!sets::rowCountAboveZero(count.Text(), &rowCount)) {
        plat::MsgBox(QString::fromLatin1(sets::kNotNumeric));
        count.SetFocus();
        return;
    }
    printTerms(job, data::randomTerms(QZ7CD, rowCount));
}

void frmBuild::cmdGlossary_Action()
{
    static const TermJob glossary{"Glossary", Form::Glossary, 5, true};
    printTerms(glossary, data::glossaryTerms(QZ7CD));
}

void frmBuild::cmCustomTest_Action()
{
    static const TermJob custom{"Custom Vocab Test", Form::Term, 10, true};
    if (jobConnection())
        printTerms(custom, data::vocabularyTest(QZ7CD));
}

void frmBuild::cmdCustomJeopardy_Action()
{
    static const TermJob custom{"Custom Jeopardy Vocab Test", Form::Jeopardy, 10, true};
    if (jobConnection())
        printTerms(custom, data::vocabularyTest(QZ7CD));
}

void frmBuild::cmdTermTest_Action()
{
    static const TermJob random{"Random Terminology Test", Form::Term, 5, false};
    randomTermJob(random, txtRanTest());
}

void frmBuild::cmdRanJep_Action()
{
    static const TermJob random{"Random Jeopardy Test", Form::Jeopardy, 5, false};
    randomTermJob(random, txtJep());
}
