// The vocabulary test builder: opening from the terminology window, moving
// words into and out of the test, clearing it, the spoken help, Print and Exit.
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "drill/frmMain.h"
#include "printing/drill_print_support.h"
#include "printing/frmBuild.h"
#include "terms_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

using termstest::TermsTest;

class Vocab : public TermsTest {
protected:
    frmVocab& openVocab()
    {
        open().cmdCreate().Push();
        frmVocab* v = plat::ifOpen<frmVocab>();
        EXPECT_NE(v, nullptr);
        return *v;
    }
    // On a bank where nothing was drilled yet, so that the contents window
    // names no chapter: Terminology, Create Custom Test, "Beam" added, Print.
    frmBuild* printFromAFreshBank()
    {
        contents::installMenuBar1();
        plat::instance<frmContents>().cmdTerms().Push();
        frmVocab& v = openVocab();
        doubleClick(v.List1(), "Beam");
        v.cmdPirint().Push();
        testenv::processEvents();
        return plat::ifOpen<frmBuild>();
    }
    QStringList stored() { return column("SELECT Terms FROM Vocab ORDER BY rowid"); }
    int vocabNamed(const QString& word) { return value("SELECT COUNT(*) FROM Vocab WHERE Terms = ?", {word}).toInt(); }
};

TEST_F(Vocab, CreateCustomTestOpensTheBuilderWithBothListsAndCounts)
{
    exec("INSERT INTO Vocab (Terms, Def) VALUES ('Mayday', 'd1'), ('Beam', 'd2')");
    frmVocab& v = openVocab();
    EXPECT_EQ(v.Title(), "Create Vocabulary Test");
    EXPECT_EQ(v.surface()->size(), QSize(703, 511));
    EXPECT_EQ(v.List1().ListCount(), countOf("Terms"));
    EXPECT_EQ(v.txtCountWords().Text(), QString::number(countOf("Terms")));
    EXPECT_EQ(rows(v.List2()), (QStringList{"Beam", "Mayday"}));
    EXPECT_EQ(v.txtCount().Text(), "2");
    EXPECT_NE(rowOf(v.List1(), "Beam"), -1) << "the glossary lists the test's words too";
    EXPECT_TRUE(v.List1().acceptsTextDrop());
    for (plat::Control* hidden : {static_cast<plat::Control*>(&v.txtK()), static_cast<plat::Control*>(&v.txtCheck()),
                                  static_cast<plat::Control*>(&v.txtTerms2()), static_cast<plat::Control*>(&v.txtDef2())})
        EXPECT_FALSE(hidden->widget()->isVisible()) << hidden->Name().toStdString();
    ASSERT_NE(plat::ifOpen<frmTerms>(), nullptr) << "the terminology window stays open behind";
}

TEST_F(Vocab, AnEmptyTestOpensWithCountZero)
{
    frmVocab& v = openVocab();
    EXPECT_EQ(v.List2().ListCount(), 0);
    EXPECT_EQ(v.txtCount().Text(), "0");
}

TEST_F(Vocab, ReachingTheOpenBuilderAgainReadsNothingAgain)
{
    frmVocab& v = openVocab();
    doubleClick(v.List1(), "Beam");
    plat::ifOpen<frmTerms>()->cmdCreate().Push();
    EXPECT_EQ(plat::ifOpen<frmVocab>(), &v);
    EXPECT_EQ(rowOf(v.List1(), "Beam"), -1);
}

TEST_F(Vocab, ADoubleClickAddsTheWordWithItsDefinitionAndMovesIt)
{
    exec("UPDATE Terms SET terms = '  Beam ', def = ' A rail. ' WHERE terms = 'Beam'");
    frmVocab& v = openVocab();
    doubleClick(v.List1(), "  Beam ");
    EXPECT_EQ(stored(), QStringList{"Beam"});
    EXPECT_EQ(value("SELECT Def FROM Vocab"), "A rail.");
    EXPECT_EQ(rows(v.List2()), QStringList{"Beam"});
    EXPECT_EQ(rowOf(v.List1(), "  Beam "), -1);
    EXPECT_EQ(v.txtCount().Text(), "1");
    EXPECT_EQ(v.N, 1);
    EXPECT_TRUE(fakes.messages->shown.isEmpty());

    doubleClick(v.List2(), "Beam");
    EXPECT_TRUE(stored().isEmpty()) << "the row shows the stored word, so its removal finds it";
    EXPECT_EQ(v.List1().List(v.List1().ListCount() - 1), "Beam");
    EXPECT_EQ(v.txtCount().Text(), "0");
}

TEST_F(Vocab, ADuplicateIsAddedOnlyWhenTheUserSaysYes)
{
    exec("INSERT INTO Vocab (Terms, Def) VALUES ('MAYDAY', 'old')");
    frmVocab& v = openVocab();
    fakes.messages->answers = {7};
    doubleClick(v.List1(), "Mayday");
    EXPECT_EQ(fakes.messages->questions.value(0),
              "You already have the word MAYDAY in your vocabulary test.  Do you want a duplicate word added?");
    EXPECT_EQ(stored(), QStringList{"MAYDAY"});
    EXPECT_EQ(v.txtCount().Text(), "1");
    EXPECT_NE(rowOf(v.List1(), "Mayday"), -1);

    fakes.messages->answers = {6};
    doubleClick(v.List1(), "Mayday");
    EXPECT_EQ(stored(), (QStringList{"MAYDAY", "Mayday"}));
    EXPECT_EQ(rows(v.List2()), (QStringList{"MAYDAY", "Mayday"}));
    EXPECT_EQ(v.txtCount().Text(), "2");
    EXPECT_EQ(rowOf(v.List1(), "Mayday"), -1);
}

TEST_F(Vocab, RemovingOneOfTwoEqualWordsDeletesOneRow)
{
    exec("INSERT INTO Vocab (Terms, Def) VALUES ('Beam', 'd'), ('Beam', 'd')");
    frmVocab& v = openVocab();
    doubleClick(v.List2(), "Beam");
    EXPECT_EQ(vocabNamed("Beam"), 1);
    EXPECT_EQ(rows(v.List2()), QStringList{"Beam"});
    EXPECT_EQ(rows(v.List1()).count("Beam"), 2) << "back in the glossary list beside the row it never left";
    EXPECT_EQ(v.txtCount().Text(), "1");
}

// Fault: a word deleted from the glossary since the builder opened was added
// as an empty item, which the printed test then carried.
TEST_F(Vocab, AWordNoLongerInTheGlossaryIsNotAdded)
{
    frmVocab& v = openVocab();
    exec("DELETE FROM Terms WHERE terms = 'Beam'");
    doubleClick(v.List1(), "Beam");
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(v.List2().ListCount(), 0);
    EXPECT_NE(rowOf(v.List1(), "Beam"), -1);
    EXPECT_EQ(v.txtCount().Text(), "0");
    ASSERT_EQ(fakes.messages->notices.size(), 1);
    EXPECT_TRUE(fakes.messages->notices[0].contains("no longer in the terminology library"));
}

// The bank moved away while the builder is open: the word is not added, the
// notice says the bank was moved (not that this user may not write it), and
// nothing is written where it went or where it was.
TEST_F(Vocab, AWordForABankMovedAwayIsToldAsMoved)
{
    frmVocab& v = openVocab();
    const QString folder = QFileInfo(data::bankPath()).path();
    const QString moved = folder + QStringLiteral("/moved/QZ7CD.rsd");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(moved).path()));
    ASSERT_TRUE(QFile::rename(data::bankPath(), moved));
    const QByteArray before = testenv::folderDigest(folder);

    doubleClick(v.List1(), "Beam");

    ASSERT_FALSE(fakes.messages->shown.isEmpty());
    const QString notice = fakes.messages->shown.front();
    EXPECT_EQ(notice.section(QLatin1Char('('), 0, 0),
              QStringLiteral("The question bank \"") + data::bankPath()
                  + QStringLiteral("\" could not be written: it was moved, renamed, deleted or replaced since it was "
                                   "opened "));
    EXPECT_EQ(v.List2().ListCount(), 0);
    EXPECT_EQ(testenv::folderDigest(folder), before);
    plat::closeAllWindows();
    testenv::processEvents();
    ASSERT_TRUE(QFile::rename(moved, data::bankPath()));
    EXPECT_TRUE(stored().isEmpty());
}

// Fault: a removal that found no Vocab row still moved the word and lowered
// the count, so the list no longer showed what would be printed.
TEST_F(Vocab, ARemovalThatDeletesNothingMovesNothing)
{
    exec("INSERT INTO Vocab (Terms, Def) VALUES ('Beam', 'd')");
    frmVocab& v = openVocab();
    exec("DELETE FROM Vocab");
    const int glossary = v.List1().ListCount();
    doubleClick(v.List2(), "Beam");
    EXPECT_EQ(rows(v.List2()), QStringList{"Beam"});
    EXPECT_EQ(v.List1().ListCount(), glossary);
    EXPECT_EQ(v.txtCount().Text(), "1");
}

class AwkwardWords : public Vocab, public ::testing::WithParamInterface<testenv::NamedText> {};

TEST_P(AwkwardWords, AreAddedFoundAsDuplicatesAndRemoved)
{
    const QString word = QString::fromUtf8(GetParam().text);
    exec("INSERT INTO Terms (terms, def) VALUES (?, ?)", {word, "Def of " + word});
    frmVocab& v = openVocab();
    doubleClick(v.List1(), word);
    EXPECT_EQ(stored(), QStringList{word});
    EXPECT_EQ(value("SELECT Def FROM Vocab"), "Def of " + word);
    exec("INSERT INTO Terms (terms, def) VALUES (?, 'x')", {word});
    plat::ifOpen<frmVocab>()->cmdExit().Push();
    testenv::processEvents();
    frmVocab& again = openVocab();
    fakes.messages->answers = {7};
    doubleClick(again.List1(), word);
    EXPECT_EQ(fakes.messages->questions.size(), 1);
    doubleClick(again.List2(), word);
    EXPECT_TRUE(stored().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Words, AwkwardWords,
                         ::testing::Values(testenv::NamedText{"Apostrophe", "Chief's aide"},
                                           testenv::NamedText{"Accents", "Ménière's disease"},
                                           testenv::NamedText{"Percent", "100% rule"},
                                           testenv::NamedText{"Underscore", "a_b"},
                                           testenv::NamedText{"InjectedStatement", "'; DROP TABLE Vocab; --"}),
                         testenv::CaseName());

TEST_F(Vocab, ClearListEmptiesTheTestOnlyOnYes)
{
    exec("INSERT INTO Vocab (Terms, Def) VALUES ('Beam', 'd'), ('Mayday', 'd')");
    frmVocab& v = openVocab();
    doubleClick(v.List1(), "Bowline");
    const QStringList glossary = rows(v.List1());
    fakes.messages->answers = {7};
    v.cmdClear().Push();
    EXPECT_EQ(fakes.messages->questions.value(0),
              "Do you really want to delete this vocabulary test ?  This process cannot be undone.");
    EXPECT_EQ(countOf("Vocab"), 3);
    fakes.messages->answers = {6};
    v.cmdClear().Push();
    EXPECT_EQ(countOf("Vocab"), 0);
    EXPECT_EQ(v.List2().ListCount(), 0);
    EXPECT_EQ(v.txtCount().Text(), "0");
    EXPECT_EQ(rows(v.List1()), glossary);
    EXPECT_EQ(v.txtCountWords().Text(), QString::number(countOf("Terms")));
}

TEST_F(Vocab, HelpSpeaksThreeSentencesInTurnAndStopSilencesThem)
{
    frmVocab& v = openVocab();
    v.cmdHelp().Push();
    EXPECT_EQ(v.cmdHelp().Caption(), "Stop");
    v.cmdHelp().Push();
    EXPECT_EQ(v.cmdHelp().Caption(), "Help");
    ASSERT_EQ(fakes.speech->events.size(), 2);
    EXPECT_TRUE(fakes.speech->events[0].startsWith("say:To create and save a custom vocabulary test"));
    EXPECT_EQ(fakes.speech->events[1], "stop");

    fakes.speech->events.clear();
    v.cmdHelp().Push();
    fakes.speech->finishAll();
    const QStringList said = fakes.speech->spoken();
    ASSERT_EQ(said.size(), 3);
    EXPECT_TRUE(said[0].contains("it will be transfered to the right list box"));
    EXPECT_TRUE(said[1].startsWith("To remove a word from the test"));
    EXPECT_TRUE(said[2].startsWith("To start a new test"));
    EXPECT_EQ(v.cmdHelp().Caption(), "Stop");
}

TEST_F(Vocab, PrintShowsThePrintingCenterAndClosesTheBuilder)
{
    frmVocab& v = openVocab();
    v.cmdPirint().Push();
    testenv::processEvents();
    EXPECT_NE(plat::ifOpen<frmBuild>(), nullptr);
    EXPECT_EQ(plat::ifOpen<frmVocab>(), nullptr);
}

// On a bank where nothing was drilled yet the contents window names no
// chapter. The test prints from the printing center all the same, with no
// drill window built on that empty key (which would ask to add questions to
// it), and the printing center's Exit leaves none behind.
TEST_F(Vocab, PrintingOnAFreshBankBuildsNoDrillWindow)
{
    frmBuild* center = printFromAFreshBank();
    ASSERT_NE(center, nullptr);
    ASSERT_EQ(plat::instance<frmContents>().txtK().Text(), "");
    EXPECT_EQ(center->txtTestTitle().Text(), "");

    center->cmCustomTest().Push();
    const auto& texts = fakes.printer->lastJob().texts;
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Custom Vocab Test");
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const auto& t) { return t.text == "1) Beam"; }));

    center->cmdExit().Push();
    testenv::processEvents();
    EXPECT_EQ(plat::ifOpen<frmBuild>(), nullptr);
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr);
    EXPECT_TRUE(fakes.messages->questions.isEmpty()) << fakes.messages->questions.join('\n').toStdString();
    EXPECT_NE(plat::ifOpen<frmTerms>(), nullptr);
}

// Fault: on a fresh bank the question printouts of that printing center
// built a drill window on the empty chapter key, which asked to add
// questions to "Chapter ", printed a page with only its footer, and on Yes
// stayed open behind Exit. With no questions to print each says so and
// prints nothing; a chapter with questions is still printed.
TEST_F(Vocab, QuestionPrintoutsOnAFreshBankSayThereIsNothingToPrint)
{
    frmBuild* center = printFromAFreshBank();
    ASSERT_NE(center, nullptr);
    for (const drillprint::Job& job : drillprint::everyJob()) {
        SCOPED_TRACE(job.name);
        fakes.messages->shown.clear();
        job.start(*center);
        testenv::processEvents();
        EXPECT_EQ(fakes.messages->shown, QStringList{"There are no questions to print.  Please load a chapter first."});
        EXPECT_EQ(fakes.printer->opened, 0);
        EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr);
    }

    plat::instance<frmContents>().txtK().setText(QStringLiteral("Ventilation"));
    fakes.messages->shown.clear();
    center->cmdAnswers().Push();
    EXPECT_TRUE(fakes.messages->shown.isEmpty()) << fakes.messages->shown.join('\n').toStdString();
    ASSERT_EQ(fakes.printer->jobs.size(), 1u);
    EXPECT_TRUE(fakes.printer->lastJob().allTexts().contains("1)  " + value("SELECT UPPER(Answer) FROM Questions "
                                                                            "WHERE Chapter = 'Ventilation' ORDER BY rowid LIMIT 1")));
}

TEST_F(Vocab, ExitClosesAndTheTestOutlastsTheWindow)
{
    frmVocab& v = openVocab();
    doubleClick(v.List1(), "Beam");
    v.cmdExit().Push();
    testenv::processEvents();
    EXPECT_EQ(plat::ifOpen<frmVocab>(), nullptr);
    frmVocab& again = openVocab();
    EXPECT_EQ(rows(again.List2()), QStringList{"Beam"});
    EXPECT_NE(rowOf(again.List1(), "Beam"), -1);
}

} // namespace
