// Building the custom vocabulary test: opening, adding and removing a word
// by double click, clearing the test, handing over to the printing center,
// leaving and the spoken help.
#include "data/Bank.h"
#include "data/TermsQueries.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "printing/frmBuild.h"
#include "terms/frmVocab.h"

namespace {

const char* const kHelp[] = {
    "To create and save a custom vocabulary test, double click on a word in the left list box and it will be "
    "transfered to the right list box and be added to your test.",
    "To remove a word from the test, double click on the word you want to delete in the right list box.",
    "To start a new test, click on the clear list button and all words will be erased from your custom test.",
};

} // namespace

void frmVocab::Event_Open()
{
    if (!data::connectBank(QZ7CD)) {
        Close();
        return;
    }
    // Lists the bank would not give (it said why) are not shown empty: the
    // window does not open.
    const data::Read<data::RecordSet> glossary = data::allTerms(QZ7CD);
    const data::Read<data::RecordSet> test = glossary ? data::vocabWords(QZ7CD) : data::Read<data::RecordSet>();
    if (!test) {
        Close();
        return;
    }
    rs = glossary.set();
    cs = test.set();
    QStringList terms;
    for (; !rs->EOF_(); rs->MoveNext())
        terms.append(data::readTerm(rs.get()).term);
    List1().AddRows(terms);
    txtCountWords().setText(plat::Str(rs->RecordCount()));
    List1().setSortedColumn(0);
    List1().Sort();

    QStringList words;
    for (; !cs->EOF_(); cs->MoveNext())
        words.append(data::readTerm(cs.get()).term);
    List2().AddRows(words);
    txtCount().setText(plat::Str(int(words.size())));
    List2().setSortedColumn(0);
    List2().Sort();
}

// The list takes dropped text and does nothing with it.
void frmVocab::List1_Open() { List1().AcceptTextDrop(); }

void frmVocab::List1_Change() { txtK().setText(List1().Text()); }

void frmVocab::List2_Change()
{
    txtTerms1().setText(List2().Text());
    txtK().setText(txtTerms1().Text());
}

void frmVocab::List1_DoubleClick()
{
    const int chosen = List1().ListIndex();
    if (chosen < 0)
        return;
    const QString word = List1().Text();

    // A read or write the bank refused (it said why) adds nothing, says no
    // more and leaves the fields as they were.
    const data::Read<data::RecordSet> inTest = data::vocabNamed(QZ7CD, word);
    if (!inTest)
        return;
    rs = inTest.set();
    const QString stored = data::readTerm(rs.get()).term;
    if (!rs->EOF_() && plat::sameText(stored, word)
        && plat::MsgBoxQuestion(QStringLiteral("You already have the word ") + stored
                                + QStringLiteral(" in your vocabulary test.  Do you want a duplicate word added?"))
               != plat::kYes)
        return;

    const data::Read<data::RecordSet> inGlossary = data::termsNamed(QZ7CD, word);
    if (!inGlossary)
        return;
    cs = inGlossary.set();
    // A word deleted from the glossary since this window opened has no
    // definition to add: the test gets no empty item.
    if (cs->EOF_()) {
        plat::MsgBox(QStringLiteral("The word ") + word
                     + QStringLiteral(" is no longer in the terminology library, so it was not added to your test."));
        return;
    }
    const data::TermRow found = data::readTerm(cs.get());
    const QString term = found.term.trimmed();
    if (!data::insertVocab(QZ7CD, term, found.definition.trimmed()))
        return;
    txtK().setText(word);
    txtCheck().setText(stored);
    txtTerms2().setText(found.term);
    txtDef2().setText(found.definition);
    // The row shows the word as stored in Vocab, so that removing it finds it.
    List2().AddRow(term);
    List1().RemoveRow(chosen);
    N = static_cast<std::int32_t>(plat::Val(txtCount().Text())) + 1;
    txtCount().setText(plat::Str(N));
}

void frmVocab::List2_DoubleClick()
{
    const int chosen = List2().ListIndex();
    if (chosen < 0)
        return;
    const QString word = List2().Text();
    const data::Read<data::RecordSet> inTest = data::vocabNamed(QZ7CD, word);
    if (!inTest)
        return;
    rs = inTest.set();
    // Only a row really deleted moves the word back and lowers the count.
    if (rs->EOF_() || !rs->DeleteRecord())
        return;
    List1().AddRow(word);
    List2().RemoveRow(chosen);
    txtCount().setText(plat::Str(static_cast<long long>(plat::Val(txtCount().Text())) - 1));
}

// One statement clears the test: nothing yields to the event loop half way.
void frmVocab::cmdClear_Action()
{
    if (plat::MsgBoxQuestion(QStringLiteral("Do you really want to delete this vocabulary test ?  "
                                            "This process cannot be undone.")) != plat::kYes)
        return;
    if (!data::clearVocab(QZ7CD))
        return;
    List2().DeleteAllRows();
    txtCount().setText(QStringLiteral("0"));
}

// The printing center takes the test over; one that could not open (the
// bank said why) leaves this window open.
void frmVocab::cmdPirint_Action()
{
    frmBuild& center = plat::instance<frmBuild>();
    center.Show();
    if (!center.closed())
        plat::instance<frmVocab>().Close();
}

void frmVocab::cmdExit_Action() { plat::instance<frmVocab>().Close(); }

void frmVocab::cmdHelp_Action()
{
    if (cmdHelp().Caption() == QLatin1String("Help")) {
        cmdHelp().setCaption(QStringLiteral("Stop"));
        for (const char* sentence : kHelp)
            plat::Speak(QString::fromLatin1(sentence));
        return;
    }
    plat::Speak(QStringLiteral(" "), true);
    cmdHelp().setCaption(QStringLiteral("Help"));
}
