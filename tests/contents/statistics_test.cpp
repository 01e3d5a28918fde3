// Choosing a chapter or "Find All" and the statistics that follow: counts,
// the statistics text and the list of incorrectly answered questions.
#include "ContentsTest.h"

namespace {

using contentstest::ContentsTest;
// The carriage return that separates the lines of staCount.
const QChar CR(13);

// Adds answers to Ventilation on top of the shared fixture so that the counts and the list of
// wrong answers have known values.
class Statistics : public ContentsTest {
protected:
    void SetUp() override
    {
        ContentsTest::SetUp();
        // Three answered questions of Ventilation, two of them wrongly.
        exec("UPDATE Questions SET Remember = 'X', X = 'X' WHERE ID IN "
             "(SELECT ID FROM Questions WHERE Chapter = 'Ventilation' ORDER BY ID LIMIT 2)");
        exec("UPDATE Questions SET Remember = 'X' WHERE ID = "
             "(SELECT ID FROM Questions WHERE Chapter = 'Ventilation' ORDER BY ID LIMIT 1 OFFSET 2)");
        // The texts of the two wrongly answered questions in ID order, which is the order List2
        // must show them.
        wrongTexts = {value("SELECT Question FROM Questions WHERE Chapter = 'Ventilation' ORDER BY ID LIMIT 1"),
                      value("SELECT Question FROM Questions WHERE Chapter = 'Ventilation' ORDER BY ID LIMIT 1 OFFSET 1")};
    }
    // Selects each row whose text equals chapter, which runs the window's selection handling; a
    // name not in the list selects nothing.
    void choose(frmContents& w, const QString& chapter)
    {
        for (int i = 0; i < w.List1().ListCount(); ++i)
            if (w.List1().List(i) == chapter)
                w.List1().setListIndex(i);
    }
    QStringList wrongTexts;
};

TEST_F(Statistics, ChoosingAChapterCountsItsQuestions)
{
    exec("UPDATE Chapters SET Line = '77' WHERE Chapter = 'Ventilation'");
    frmContents& w = open();
    choose(w, "Ventilation");

    const QString inChapter = value("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Ventilation'");
    // Unanswered is the chapter's count less the three answered in SetUp.
    const QString unanswered = QString::number(inChapter.toInt() - 3);
    const QString bank = value("SELECT COUNT(*) FROM Questions");
    EXPECT_EQ(w.txtK().Text(), "Ventilation");
    EXPECT_EQ(w.txtChapter().Text(), "Ventilation");
    EXPECT_EQ(w.txtNewChapter().Text(), "Ventilation");
    EXPECT_EQ(w.txtN().Text(), "2");
    EXPECT_EQ(w.txtTC().Text(), "1");
    EXPECT_EQ(w.txtCC().Text(), "3");
    // One correct answer out of three answered gives 33.
    EXPECT_EQ(w.txtXX().Text(), "33");
    EXPECT_EQ(w.txtUn().Text(), unanswered);
    EXPECT_EQ(w.staCount().Text(),
              "Ventilation has " + inChapter + " questions." + CR + CR + "2  Incorrectly Answered Questions." + CR
                  + "1  Correctly Answered Questions." + CR + QString(36, '-') + CR + "3  Total Questions Answered."
                  + CR + CR + unanswered + " Unanswered Questions." + CR + CR + "33%  From All Questions Answered"
                  + CR + CR + "There are " + bank + " Questions in Tarvenor Version 4.0" + CR + CR);
    // Each wrong question is followed by an empty row: text, "", text, "", four rows for two
    // questions.
    EXPECT_EQ(w.List2().ListCount(), 4);
    EXPECT_EQ(w.List2().List(0), wrongTexts[0]);
    EXPECT_EQ(w.List2().List(1), "");
    EXPECT_EQ(w.List2().List(2), wrongTexts[1]);
    EXPECT_TRUE(w.cmdDelete().Enabled());
    EXPECT_TRUE(w.cmdLoadChapter().Enabled());
    EXPECT_EQ(w.txtLastScore().Text(), "77");
}

TEST_F(Statistics, AChapterWithNothingAnsweredHasNoPercentageLine)
{
    frmContents& w = open();
    choose(w, "Incident Command");
    EXPECT_EQ(w.txtN().Text(), "0");
    EXPECT_EQ(w.txtCC().Text(), "0");
    EXPECT_EQ(w.List2().ListCount(), 0);
    EXPECT_FALSE(w.staCount().Text().contains("From All Questions Answered"));
    // With nothing answered the percentage line is left out, and the unanswered line is followed
    // directly by the bank total.
    EXPECT_TRUE(w.staCount().Text().contains(" Unanswered Questions." + QString(CR) + CR + "There are "));
}

TEST_F(Statistics, FindAllCountsTheWholeBankAndKeepsTheChapterChoice)
{
    exec("UPDATE Chapters SET Line = '77' WHERE Chapter = 'Ventilation'");
    frmContents& w = open();
    choose(w, "Ventilation");
    // Find All is reached through a mouse down on the Reset control.
    EXPECT_FALSE(w.Reset().mouseDown(3, 3));

    const QString bank = value("SELECT COUNT(*) FROM Questions");
    EXPECT_EQ(w.txtK().Text(), "All");
    EXPECT_EQ(w.txtChapter().Text(), "All");
    EXPECT_FALSE(w.cmdLoadChapter().Enabled());
    // Find All changes only the key: the chosen chapter's name and its high score stay shown.
    EXPECT_EQ(w.txtNewChapter().Text(), "Ventilation");
    EXPECT_EQ(w.txtLastScore().Text(), "77") << "the chapter's high score stays shown";
    // The first four CR-separated sections: heading, blank line, incorrect line and correct line;
    // the whole-bank text spells "Incorectly".
    EXPECT_EQ(w.staCount().Text().section(CR, 0, 3),
              "All has " + bank + " questions." + CR + CR + "2  Incorectly Answered Questions." + CR
                  + "1  Correctly Answered Questions.");
    // Unlike a chapter's text, the whole-bank text puts a blank line between the correct line and
    // the dashes.
    EXPECT_TRUE(w.staCount().Text().contains("Correctly Answered Questions." + QString(CR) + CR + "---"));
}

TEST_F(Statistics, AChapterNamedLikeTheWholeBankDisablesLoadChapter)
{
    // A chapter named "ALL" differs from "All" only in case, yet is treated as the whole bank.
    exec("INSERT INTO Chapters (Chapter, Line) VALUES ('ALL', '')");
    frmContents& w = open();
    choose(w, "ALL");
    EXPECT_FALSE(w.cmdLoadChapter().Enabled());
    // The spelling "Incorectly" appears only in the whole-bank text, so finding it shows which
    // statistics were built.
    EXPECT_TRUE(w.staCount().Text().contains("Incorectly")) << "the whole bank's statistics";
}

TEST_F(Statistics, ClearingTheChoiceEmptiesTheKey)
{
    frmContents& w = open();
    choose(w, "Ventilation");
    // Clearing the selection empties the key; the statistics are then built for an empty name,
    // giving " has 0 questions." and an empty List2.
    w.List1().setListIndex(-1);
    EXPECT_EQ(w.txtK().Text(), "");
    EXPECT_FALSE(w.cmdDelete().Enabled());
    EXPECT_TRUE(w.cmdLoadChapter().Enabled());
    EXPECT_TRUE(w.staCount().Text().startsWith(" has 0 questions."));
    EXPECT_EQ(w.List2().ListCount(), 0);
}

} // namespace
