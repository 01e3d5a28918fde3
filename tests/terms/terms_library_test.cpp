// Browsing the glossary: the window as it opens, the choice of a term, the
// whole-term search, reading aloud and leaving.
#include "terms_fixture.h"
#include "printing/frmBuild.h"

#include <QCollator>
#include <QLocale>
#include <utility>

namespace {

using termstest::kFirstStored;
using termstest::TermsTest;

using Library = TermsTest;

// Opening the window shows every stored term once, in collated order, with the first stored term
// on show and no row chosen. The three edit buttons start disabled, yet both fields start
// writable, unlike after a Lock.
TEST_F(Library, OpensWithEveryTermSortedTheFirstStoredOnShowAndEditingLocked)
{
    frmTerms& w = open();
    EXPECT_EQ(w.Title(), "Terminology Library");
    EXPECT_EQ(w.surface()->size(), QSize(1115, 566));
    EXPECT_EQ(w.txtCount().Text(), QString::number(countOf("Terms")));
    EXPECT_EQ(w.List1().ListCount(), countOf("Terms"));
    // Both copies are sorted with std::sort only to compare their contents. Its code-unit order
    // differs from the screen order, which is checked separately below.
    QStringList sorted = column("SELECT terms FROM Terms");
    QStringList listed = rows(w.List1());
    std::sort(sorted.begin(), sorted.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, sorted);
    // Without regard to letter case and accents, as English orders them,
    // whatever the machine's locale.
    const QCollator english(QLocale(QLocale::English, QLocale::UnitedStates));
    // Each neighbouring pair is compared from row 1 on. A result of 0 is allowed, so two terms
    // that collate as equal may stand in either order.
    for (int i = 1; i < listed.size(); ++i)
        EXPECT_LE(english.compare(w.List1().List(i - 1), w.List1().List(i)), 0) << i;
    EXPECT_EQ(w.List1().List(0), "Autoignition temperature");
    // -1 means no row is selected, even though the first stored term fills the fields.
    EXPECT_EQ(w.List1().ListIndex(), -1);
    EXPECT_EQ(shown(w), (QStringList{kFirstStored, defOf(kFirstStored), kFirstStored, defOf(kFirstStored)}));
    EXPECT_FALSE(w.cmdNew().Enabled());
    EXPECT_FALSE(w.cmdSave().Enabled());
    EXPECT_FALSE(w.cmdDelete().Enabled());
    EXPECT_EQ(w.cmdUnlock().Caption(), "Unlock");
    EXPECT_FALSE(w.txtTerm().ReadOnly());
    EXPECT_FALSE(w.txtDef().ReadOnly());
    // The casts give the initializer list a single element type, so the three hidden controls can
    // be walked in one loop.
    for (plat::Control* hidden : {static_cast<plat::Control*>(&w.txtK()), static_cast<plat::Control*>(&w.txtLook()),
                                  static_cast<plat::Control*>(&w.PushButton1())})
        EXPECT_FALSE(hidden->widget()->isVisible()) << hidden->Name().toStdString();
    EXPECT_TRUE(w.txtTerm().speller()->checkSpellingAsYouType());
}

TEST_F(Library, ChoosingATermShowsItAndOffersDelete)
{
    frmTerms& w = open();
    click(w.List1(), "Backdraft");
    // A list choice copies the chosen row into the hidden txtK. A search leaves txtK at its "txtK"
    // text, as the Searching cases check.
    EXPECT_EQ(w.txtK().Text(), "Backdraft");
    EXPECT_EQ(shown(w), (QStringList{"Backdraft", defOf("Backdraft"), "Backdraft", defOf("Backdraft")}));
    EXPECT_TRUE(w.cmdDelete().Enabled());
}

TEST_F(Library, TypedTextIsMirroredInTheLargeDisplayBeforeAnythingIsSaved)
{
    frmTerms& w = open();
    retype(w.txtTerm(), "Flash");
    retype(w.txtDef(), "Quick");
    EXPECT_EQ(w.lblTerm().Text(), "Flash");
    EXPECT_EQ(w.lblDef().Text(), "Quick");
    EXPECT_EQ(defOf(kFirstStored), column("SELECT def FROM Terms WHERE terms = ?", {kFirstStored}).value(0));
    // Typing alone mirrors text in the labels but stores nothing; no row named Flash exists until
    // Update is pushed.
    EXPECT_EQ(value("SELECT COUNT(*) FROM Terms WHERE terms = 'Flash'"), "0");
}

// One search case. An empty found means the term, its label and the definition must all come out
// empty.
struct SearchCase {
    const char* name;
    const char* typed;
    const char* found;   // "" : nothing on show
};

// Lets googletest print a case by its name rather than by its bytes.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class Searching : public TermsTest, public ::testing::WithParamInterface<SearchCase> {};

// A search shows the match in the fields and labels, but it neither selects a list row nor touches
// txtK. Dumps of Terms and Vocab taken before and after, row by row in rowid order, prove it
// writes to neither table.
TEST_P(Searching, FindsTheWholeTermInAnyCaseAndNeverWrites)
{
    const SearchCase c = GetParam();
    const QStringList terms = dump("Terms"), vocab = dump("Vocab");
    frmTerms& w = open();
    type(w.txtSearch(), QString::fromUtf8(c.typed));
    const QString found = QString::fromUtf8(c.found);
    EXPECT_EQ(w.txtTerm().Text(), found);
    EXPECT_EQ(w.lblTerm().Text(), found);
    EXPECT_EQ(w.txtDef().Text(), found.isEmpty() ? QString() : defOf(found));
    EXPECT_EQ(w.lblSearch().Text(), "Click To Clear");
    EXPECT_EQ(w.List1().ListIndex(), -1);
    EXPECT_EQ(w.txtK().Text(), "txtK");
    EXPECT_EQ(dump("Terms"), terms);
    EXPECT_EQ(dump("Vocab"), vocab);
}

// The cases trace the matching. "Class" finds nothing because only whole terms match. "Class%"
// finds "Class A fire", "Fa_ade" finds "Façade", and "%" alone finds the first stored term. Quotes
// and statement text are matched as plain text and change nothing.
INSTANTIATE_TEST_SUITE_P(Texts, Searching,
                         ::testing::Values(SearchCase{"SmallLetters", "backdraft", "Backdraft"},
                                           SearchCase{"Capitals", "FLASHOVER", "Flashover"},
                                           SearchCase{"PartOfATerm", "Class", ""},
                                           SearchCase{"PercentAfter", "Class%", "Class A fire"},
                                           SearchCase{"Apostrophe", "Officer's log", "Officer's log"},
                                           SearchCase{"UnderscoreForAnAccent", "Fa_ade", "Façade"},
                                           SearchCase{"Accent", "Façade", "Façade"},
                                           SearchCase{"InjectedStatement", "'; DELETE FROM Terms; --", ""},
                                           SearchCase{"QuotedCondition", "x' OR '1'='1", ""},
                                           SearchCase{"PercentAlone", "%", "Autoignition temperature"}),
                         testenv::CaseName());

// Clicking the label empties the search and puts back its "Search" caption. The term already found
// stays on show.
TEST_F(Library, ClickToClearEmptiesTheSearchAndKeepsTheTermFound)
{
    frmTerms& w = open();
    type(w.txtSearch(), "bowline");
    clickLabel(w.lblSearch());
    EXPECT_EQ(w.txtSearch().Text(), "");
    EXPECT_EQ(w.lblSearch().Text(), "Search");
    EXPECT_EQ(w.txtTerm().Text(), "Bowline");
}

// After the search the list keeps Beam selected, and a later list choice replaces what is shown
// but leaves the search text and its caption alone.
TEST_F(Library, AChoiceAfterASearchShowsTheChosenTermAndKeepsTheSearch)
{
    frmTerms& w = open();
    click(w.List1(), "Beam");
    type(w.txtSearch(), "bowline");
    EXPECT_EQ(w.List1().Text(), "Beam");
    click(w.List1(), "Cribbing");
    EXPECT_EQ(w.txtTerm().Text(), "Cribbing");
    EXPECT_EQ(w.txtSearch().Text(), "bowline");
    EXPECT_EQ(w.lblSearch().Text(), "Click To Clear");
}

// Each push says the term followed by "!" and then the definition followed by ".", using the field
// texts as they stand. Only the first utterance is finished before the second push, so that push
// first stops the speech, then says both parts again.
TEST_F(Library, ReadStopsSpeechThenSaysTheTermAndItsDefinitionInTurn)
{
    frmTerms& w = open();
    click(w.List1(), "Mayday");
    retype(w.txtDef(), "Help me");
    w.cmdRead().Push();
    fakes.speech->finishAll();
    EXPECT_EQ(fakes.speech->spoken(), (QStringList{"Mayday !", "Help me ."}));

    retype(w.txtTerm(), "");
    retype(w.txtDef(), "");
    fakes.speech->events.clear();
    w.cmdRead().Push();
    fakes.speech->finishCurrent();
    w.cmdRead().Push();
    fakes.speech->finishAll();
    EXPECT_EQ(fakes.speech->events, (QStringList{"say: !", "say: .", "stop", "say: !", "say: ."}))
        << fakes.speech->events.join(" / ").toStdString();
}

// The check runs after events are processed, once the window is gone. The new window is built from
// scratch: locked, search caption reset, first stored term shown, with nothing kept from the
// unlock or the search.
TEST_F(Library, ExitClosesAndTheNextOpeningStartsFromTheDesign)
{
    frmTerms& w = open();
    w.cmdUnlock().Push();
    type(w.txtSearch(), "beam");
    w.cmdExit().Push();
    testenv::processEvents();
    EXPECT_EQ(plat::ifOpen<frmTerms>(), nullptr);
    frmTerms& again = open();
    EXPECT_EQ(again.cmdUnlock().Caption(), "Unlock");
    EXPECT_FALSE(again.cmdNew().Enabled());
    EXPECT_FALSE(again.cmdSave().Enabled());
    EXPECT_FALSE(again.cmdDelete().Enabled());
    EXPECT_EQ(again.lblSearch().Text(), "Search");
    EXPECT_EQ(again.txtTerm().Text(), kFirstStored);
}

// Asking for the window while it is open returns the same instance and keeps its search text and
// selection.
TEST_F(Library, ReachingTheOpenWindowAgainReloadsNothing)
{
    frmTerms& w = open();
    click(w.List1(), "Beam");
    type(w.txtSearch(), "x");
    EXPECT_EQ(&open(), &w);
    EXPECT_EQ(w.txtSearch().Text(), "x");
    EXPECT_EQ(w.List1().Text(), "Beam");
}

// Neither key closes the window or raises a message, so neither acts as a default or cancel
// button.
TEST_F(Library, ReturnAndEscapePushNoButton)
{
    frmTerms& w = open();
    QTest::keyClick(w.txtSearch().edit(), Qt::Key_Return);
    QTest::keyClick(w.txtSearch().edit(), Qt::Key_Escape);
    testenv::processEvents();
    EXPECT_EQ(plat::ifOpen<frmTerms>(), &w);
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

// The glossary and both lists of the vocabulary test go without regard to
// letter case, an accented letter beside its base letter, on a machine with
// only the C locale as in English.
class ListOrder : public TermsTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The base setup runs first, then the parameter's locale becomes the default. TearDown
    // restores the system locale before the base teardown, so later tests do not inherit it.
    void SetUp() override
    {
        TermsTest::SetUp();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        TermsTest::TearDown();
    }
    // True when `first` is listed above `second`.
    template <class List>
    static bool above(List& list, const char* first, const char* second)
    {
        // A missing row makes the result false instead of letting the order check pass.
        const int a = rowOf(list, QString::fromUtf8(first)), b = rowOf(list, QString::fromUtf8(second));
        return a >= 0 && b >= 0 && a < b;
    }
};

TEST_P(ListOrder, EveryTermListIgnoresCaseAndAccents)
{
    // Each pair splits byte order from the wanted order. "BLEVE" precedes "Backdraft" by bytes
    // ('L' < 'a'), but ignoring case a < l. "Mushrooming" precedes "Ménière's" by bytes, but é
    // sorts as e, before u. "Zoning" precedes "zone" by bytes ('Z' < 'z'), but ignoring case e <
    // i.
    exec("INSERT INTO Terms (terms, def) VALUES ('BLEVE', 'd'), ('Backdraft', 'd'), ('Mushrooming', 'd'), "
         "(?, 'd'), ('zone', 'd'), ('Zoning', 'd')",
         {QString::fromUtf8("Ménière's")});
    exec("INSERT INTO Vocab (Terms, Def) VALUES ('Mushrooming', 'd'), ('BLEVE', 'd'), (?, 'd'), ('Backdraft', 'd')",
         {QString::fromUtf8("Ménière's")});
    frmTerms& w = open();
    // Create opens the vocabulary window, whose two lists are checked alongside the glossary list.
    w.cmdCreate().Push();
    frmVocab* v = plat::ifOpen<frmVocab>();
    ASSERT_NE(v, nullptr);
    for (const auto& [first, second] : {std::pair("Backdraft", "BLEVE"), std::pair("Ménière's", "Mushrooming"),
                                        std::pair("zone", "Zoning")}) {
        SCOPED_TRACE(std::string(first) + " / " + second);
        EXPECT_TRUE(above(w.List1(), first, second)) << "frmTerms.List1";
        EXPECT_TRUE(above(v->List1(), first, second)) << "frmVocab.List1";
    }
    // List2 must hold exactly the four inserted vocabulary rows, in collated order.
    EXPECT_EQ(rows(v->List2()), (QStringList{"Backdraft", "BLEVE", QString::fromUtf8("Ménière's"), "Mushrooming"}));
}

// Fault: the glossary printed in the bank's byte order ("BLEVE" before
// "Backdraft", "Zulu" before "apnea") and the custom tests in stored order.
// Each term printout lists its terms as the list on screen does.
TEST_P(ListOrder, EveryTermPrintoutFollowsTheListOnScreen)
{
    const QStringList added{"Zulu", "apnea", QString::fromUtf8("Ménière's"), QString::fromUtf8("éclair")};
    for (const QString& term : added)
        exec("INSERT INTO Terms (terms, def) VALUES (?, ?)", {term, "Meaning of " + term});
    for (const QString& term : added + QStringList{"Mushrooming", "BLEVE", "Backdraft"})
        exec("INSERT INTO Vocab (Terms, Def, Extra) VALUES (?, ?, '')", {term, "Meaning of " + term});
    frmTerms& w = open();
    const QStringList glossary = rows(w.List1());
    w.cmdCreate().Push();
    frmVocab* v = plat::ifOpen<frmVocab>();
    ASSERT_NE(v, nullptr);
    // The test printouts are expected in the order of List2. The meanings follow that order
    // because the Jeopardy printout prints definitions.
    const QStringList test = rows(v->List2());
    QStringList meanings;
    for (const QString& term : test)
        meanings << "Meaning of " + term;
    v->cmdPirint().Push();
    frmBuild* center = plat::ifOpen<frmBuild>();
    ASSERT_NE(center, nullptr);

    // The items of the last job, each cut to what follows `separator` (or
    // precedes it, for the glossary), page after page.
    const auto printed = [this](const QString& separator, bool before) {
        QStringList items;
        for (const auto& t : fakes.printer->lastJob().texts) {
            const qsizetype at = t.text.indexOf(separator);
            if (t.size != 15 && t.y < 730 && at > 0)
                items << (before ? t.text.left(at) : t.text.mid(at + separator.size()));
        }
        return items;
    };
    center->cmdGlossary().Push();
    // Glossary lines read "term  -  definition", so their left parts must match the screen list
    // row for row.
    EXPECT_EQ(printed("  -  ", true), glossary);
    center->cmCustomTest().Push();
    EXPECT_EQ(printed(") ", false), test);
    center->cmdCustomJeopardy().Push();
    EXPECT_EQ(printed(")  The Answer Is -->  ", false), meanings);
}

// Both the C locale and en_US must give the same case- and accent-blind order.
INSTANTIATE_TEST_SUITE_P(Locales, ListOrder, ::testing::Values("C", "en_US"), testenv::CaseName());

} // namespace
