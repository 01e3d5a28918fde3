// The question search: a text looked for in the questions, options and notes
// of the whole bank, typed into the search field beside the command bar.
#include "data/DrillQueries.h"
#include "drill/DrillSupport.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"

using namespace drill;

namespace {

} // namespace

void frmMain::cmdSearch_Action()
{
    auto& search = txtInput();
    search.setVisible(true);
    cmdSearch().setEnabled(false);
    search.SetFocus();
    lblB().setText(txtSet().Text());
}

// Return runs the search; every other key only types. Return is kept from
// the window too, whose default button would otherwise walk the set on.
bool frmMain::txtInput_KeyDown(const QString& key)
{
    if (key != QLatin1String("\r"))
        return false;
    auto& search = txtInput();
    // The typed text keeps its own "%" and "_" as wildcards; LIKE ignores the
    // letter case of ASCII letters.
    // A search the bank refused (it said why) keeps the set and the typed text.
    if (!ReplaceDrillSet(data::searchQuestions(QZ7CD, search.Text())))
        return true;
    search.setText(QString());
    search.setVisible(false);
    cmdSearch().setEnabled(true);
    cmdFirst().Push();
    // Nothing found: the chapter (or the bank) comes back rather than an
    // empty window; Timer5 then shows its first question.
    if (rs && rs->RecordCount() == 0 && !ReplaceDrillSet(SelectChapterOrBank(txtK().Text())))
        return true;
    Timer5().setMode(1);
    return true;
}

// The typed text stays for the next Search.
void frmMain::txtInput_LostFocus()
{
    txtInput().setVisible(false);
    cmdSearch().setEnabled(true);
}

void frmMain::Timer5_Action()
{
    cmdFirst().Push();
}
