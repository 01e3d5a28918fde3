// Browsing the glossary: the window's opening, the choice of a term in the
// list, its display, the whole-term search, reading aloud, Exit and Paste.
#include "data/Bank.h"
#include "data/TermsQueries.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

void frmTerms::Event_Open()
{
    setElastic(true);
    if (!data::connectBank(QZ7CD)) {
        Close();
        return;
    }
    txtDef().setReadOnly(false);
    txtTerm().setReadOnly(false);
    // The list needs the terms alone; the record set holds the first row,
    // the term on show, which Update and Delete find by its identity.
    // A library the bank would not read (it said why) is no empty one: the
    // window does not open.
    data::Read<data::ListedTerms> read = data::listTerms(QZ7CD);
    if (!read) {
        Close();
        return;
    }
    data::ListedTerms& listed = *read;
    const qsizetype count = listed.terms.size();
    if (count > 0) {
        const data::Read<data::RecordSet> first = data::termRow(QZ7CD, listed.firstRow);
        if (!first) {
            Close();
            return;
        }
        rs = first.set();
    }
    listQuiet_ = true;
    List1().AddRows(std::move(listed.terms));
    UpDateDisplay();
    List1().setSortedColumn(0);
    List1().Sort();
    listQuiet_ = false;
    txtCount().setText(plat::Str(static_cast<long long>(count)));
}

void frmTerms::List1_Change()
{
    if (listQuiet_)
        return;
    // A bank held elsewhere, or a term it would not read (it said why),
    // keeps the term shown, and the list showing it.
    const data::Read<data::RecordSet> named =
        data::connectBank(QZ7CD) ? data::termsNamed(QZ7CD, List1().Text()) : data::Read<data::RecordSet>();
    if (!named) {
        List1().takeBackChoice();
        return;
    }
    cmdDelete().setEnabled(true);
    txtK().setText(List1().Text());
    endInsertMode();
    rs = named.set();
    UpDateDisplay();
}

// With no current row (nothing found) the four fields show empty texts.
void frmTerms::UpDateDisplay()
{
    onShow_ = rs && !rs->EOF_();
    const auto [term, definition] = data::readTerm(rs.get());
    txtTerm().setText(term);
    txtDef().setText(definition);
    lblTerm().setText(term);
    lblDef().setText(definition);
}

void frmTerms::txtTerm_KeyUp(const QString&)
{
    lblTerm().setText(txtTerm().Text());
}

// A search is only a read: it never writes, whatever the text holds. "%" and
// "_" typed by the user act as LIKE's wildcards; no wildcard is added.
void frmTerms::txtSearch_KeyUp(const QString&)
{
    // A search the bank would not answer (it said why) keeps the term shown.
    const data::Read<data::RecordSet> found = data::termsLike(QZ7CD, txtSearch().Text());
    if (!found)
        return;
    endInsertMode();
    rs = found.set();
    UpDateDisplay();
    lblSearch().setText(QStringLiteral("Click To Clear"));
}

bool frmTerms::lblSearch_MouseDown(int, int)
{
    txtSearch().setText(QString());
    lblSearch().setText(QStringLiteral("Search"));
    return false;
}

void frmTerms::cmdRead_Action()
{
    plat::Speak(QStringLiteral(" "), true);
    plat::Speak(txtTerm().Text() + QStringLiteral(" !"));
    plat::Speak(txtDef().Text() + QStringLiteral(" ."));
}

void frmTerms::cmdExit_Action() { plat::instance<frmTerms>().Close(); }

void frmTerms::PushButton1_Action() { txtDef().Paste(); }

void frmTerms::cmdCreate_Action() { plat::instance<frmVocab>().Show(); }
