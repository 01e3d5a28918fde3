// Random tests of a typed size from the current chapter or the whole bank:
// the Questions menu asks for the size in the number prompt, whose OK calls
// back CallRandomChapter or CallRandomAll.
#include "data/DrillQueries.h"
#include "drill/DrillSupport.h"
#include "drill/SetsQueries.h"
#include "drill/frmInput.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"

#include <QRegularExpression>
#include <limits>

using namespace drill;

namespace sets {

bool wholeCountAboveZero(const QString& text, int* count)
{
    bool whole = false;
    const int typed = text.trimmed().toInt(&whole);
    if (!whole || typed <= 0)
        return false;
    *count = typed;
    return true;
}

bool rowCountAboveZero(const QString& text, int* count)
{
    static const QRegularExpression whole(QStringLiteral("^\\+?0*([0-9]+)$"));
    const QRegularExpressionMatch digits = whole.match(text.trimmed());
    if (!digits.hasMatch())
        return false;
    bool fits = false;
    const qlonglong typed = digits.captured(1).toLongLong(&fits);
    if (fits && typed == 0)
        return false;
    *count = fits && typed < std::numeric_limits<int>::max() ? int(typed) : std::numeric_limits<int>::max();
    return true;
}

const char* refusedCountNotice(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    return number.match(text.trimmed()).hasMatch() ? kNotWholeAboveZero : kNotNumeric;
}

} // namespace sets

namespace {

void askForCount(const char* mode)
{
    frmInput& prompt = frmInputWindow();
    prompt.Show();
    prompt.lblTitle().setText(QStringLiteral("How Many Questions Would Like For This Test?"));
    prompt.txtTrace().setText(QString::fromLatin1(mode));
}

// The number prompt leaves the size in the search field.
bool typedCount(frmMain& window, int* count)
{
    return sets::wholeCountAboveZero(window.txtInput().Text(), count);
}

QString chapterKey(const frmMain& window)
{
    return window.txtK().Text();
}

} // namespace

bool frmMain::RandomFromCurrent_Action()
{
    askForCount("1");
    return false;
}

bool frmMain::RandomAll_Action()
{
    askForCount("2");
    return false;
}

void frmMain::CallRandomChapter()
{
    int count = 0;
    if (!typedCount(*this, &count))
        return;
    // "All" is the whole bank, not a chapter of that name.
    const QString key = chapterKey(*this);
    if (ReplaceDrillSet(isAll(key) ? data::randomFromBank(QZ7CD, count) : data::randomFromChapter(QZ7CD, key, count)))
        tellWhenEmpty(*this);
}

void frmMain::CallRandomAll()
{
    int count = 0;
    if (!typedCount(*this, &count))
        return;
    // Refused (the bank said why), the drill keeps its set and its key.
    const QString drilled = txtK().Text();
    txtK().setText(QStringLiteral("All"));
    if (ReplaceDrillSet(data::randomFromBank(QZ7CD, count)))
        tellWhenEmpty(*this);
    else
        txtK().setText(drilled);
}

// Hidden and never pushed: a test of 10 at once, replaced by the size the
// prompt is then given.
void frmMain::cmdInput_Action()
{
    if (!ReplaceDrillSet(data::randomFromChapter(QZ7CD, chapterKey(*this), 10)))
        return;   // refused, and told: the drill keeps its set
    askForCount("1");
}
