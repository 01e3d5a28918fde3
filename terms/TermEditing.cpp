// Changing the glossary: Unlock and Lock, New, Update (insert or change the
// term on show), Delete, and which edit buttons each step enables.
#include "data/TermsQueries.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "terms/frmTerms.h"

namespace {

constexpr int kOff = 0, kOn = 1, kSame = -1;

const QString kNew = QStringLiteral("New");

} // namespace

void frmTerms::setEditButtons(int newOn, int saveOn, int deleteOn)
{
    if (newOn != kSame)
        cmdNew().setEnabled(newOn == kOn);
    if (saveOn != kSame)
        cmdSave().setEnabled(saveOn == kOn);
    if (deleteOn != kSame)
        cmdDelete().setEnabled(deleteOn == kOn);
}

bool frmTerms::insertMode() const
{
    return plat::sameText(txtLook().Text(), kNew);
}

// Insert mode lasts until the insert, or until the user turns to another
// term; the count New raised for the unsaved term goes back to the truth.
void frmTerms::endInsertMode()
{
    if (!insertMode())
        return;
    txtLook().setText(QString());
    recount();
}

void frmTerms::recount()
{
    // A count the bank refused leaves the figure shown; its notice said why.
    if (const data::Read<long long> terms = data::countTerms(QZ7CD))
        txtCount().setText(plat::Str(*terms));
}

// The list row of a stored term: the chosen row when it holds that term, else
// the last row that does (a term just inserted stands at the end).
int frmTerms::listRowOf(const QString& term) const
{
    const int chosen = List1().ListIndex();
    if (chosen >= 0 && List1().List(chosen) == term)
        return chosen;
    for (int row = List1().ListCount() - 1; row >= 0; --row)
        if (List1().List(row) == term)
            return row;
    return -1;
}

void frmTerms::cmdUnlock_Action()
{
    const bool unlock = cmdUnlock().Caption() == QLatin1String("Unlock");
    txtTerm().setReadOnly(!unlock);
    txtDef().setReadOnly(!unlock);
    cmdUnlock().setCaption(unlock ? QStringLiteral("Lock") : QStringLiteral("Unlock"));
    const int state = unlock ? kOn : kOff;
    setEditButtons(state, state, state);
}

void frmTerms::cmdNew_Action()
{
    txtCount().setText(plat::Str(static_cast<long long>(plat::Val(txtCount().Text())) + 1));
    setEditButtons(kOff, kOn, kOff);
    txtTerm().SetFocus();
    txtTerm().setText(QString());
    txtDef().setText(QString());
    lblTerm().setText(QString());
    lblDef().setText(QString());
    txtLook().setText(kNew);
    onShow_ = false;
}

// Update is offered only when there is something to write: a new term, or
// a term of the bank on show.
void frmTerms::txtDef_KeyUp(const QString&)
{
    lblDef().setText(txtDef().Text());
    setEditButtons(kOff, insertMode() || termOnShow() ? kOn : kOff, kOff);
}

void frmTerms::cmdSave_Action()
{
    const QString term = txtTerm().Text().trimmed();
    const QString definition = txtDef().Text().trimmed();
    if (!insertMode() && !termOnShow())
        return;
    if (term.isEmpty()) {
        plat::MsgBox(QStringLiteral("Please type the term before you press Update: a term cannot be empty."));
        return;
    }
    if (insertMode()) {
        const data::Read<data::RecordSet> added = data::insertTerm(QZ7CD, term, definition);
        if (!added || added->EOF_())
            return;
        rs = added.set();
        onShow_ = true;
        listQuiet_ = true;
        List1().AddRow(term);
        listQuiet_ = false;
        txtLook().setText(QString());
        recount();
    } else {
        const QString stored = data::readTerm(rs.get()).term;
        rs->Edit();
        data::assignTerm(*rs, {term, definition});
        if (!rs->Update())
            return;
        const int row = listRowOf(stored);
        if (row >= 0)
            List1().setList(row, term);
    }
    setEditButtons(kOn, kOff, kOn);
}

void frmTerms::cmdDelete_Action()
{
    if (insertMode() || !termOnShow())
        return;
    const QString term = data::readTerm(rs.get()).term;
    if (plat::MsgBoxQuestion(QStringLiteral("Do you really want to delete definition ") + term + QStringLiteral("? "))
        != plat::kYes)
        return;
    if (!rs->DeleteRecord())
        return;
    const int row = listRowOf(term);
    const bool wasChosen = row >= 0 && row == List1().ListIndex();
    listQuiet_ = true;
    List1().RemoveRow(row);
    if (wasChosen)
        List1().setListIndex(-1);
    listQuiet_ = false;
    // A count the bank refused (it said why) leaves the figure shown.
    if (const data::Read<data::RecordSet> all = data::allTerms(QZ7CD)) {
        rs = all.set();
        txtCount().setText(plat::Str(rs->RecordCount()));
    }
    // The deleted term stays in the fields, but nothing is on show any more:
    // Update would otherwise write it over the first stored term.
    onShow_ = false;
    setEditButtons(kSame, kOff, kOff);
}
