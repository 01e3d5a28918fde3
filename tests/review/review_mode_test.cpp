// Review mode: the text of questions and correct answers in its three forms,
// what it says and in which order, how it leaves the drill window, and its
// ways in and out.
#include "review_fixture.h"

#include <QTest>

namespace {

using namespace reviewtest;
using drilltest::kFire;

// Nothing is added to ReviewTest; these tests use its revision chapter, review() and text helpers.
class ReviewMode : public ReviewTest {};

// "|" stands for CR in the expected texts.
const char* const kNumbered = "1) Which gas? ||Oxygen ||"
                              "2) Which of these? ||Heat |Fuel |Air |All of the above.||"
                              "3) First in? ||Size-up ||Look before you leap.|||"
                              "4) Odd one? ||";
// These are the same entries as kNumbered, without the "n) " prefixes.
const char* const kUnnumbered = "Which gas? ||Oxygen ||"
                                "Which of these? ||Heat |Fuel |Air |All of the above.||"
                                "First in? ||Size-up ||Look before you leap.|||"
                                "Odd one? ||";
// Each question lists its four lettered options before the answer. Question 4 has no valid letter,
// so it has options but no answer line. Question 2's lower-case "d" still picks D.
const char* const kShowAll = "1) Which gas? ||A) Argon |B) Oxygen |C) Helium |D) Neon ||Oxygen ||"
                             "2) Which of these? ||A) Heat |B) Fuel |C) Air |D) All of the above. ||All of the above. ||"
                             "3) First in? ||A) Size-up |B) Attack |C) Search |D) Vent ||Size-up ||Look before you leap.|||"
                             "4) Odd one? ||A) W |B) X |C) Y |D) Z ||";

TEST_F(ReviewMode, EachFormLaysOutEveryEntryOfTheChapter)
{
    addRevisionChapter();
    open(kRevision);
    frmRead& r = review();
    // The title keeps the two spaces before the dash.
    EXPECT_EQ(r.Title(), QStringLiteral("Review of Chapter  - Revision"));
    EXPECT_EQ(reviewText(r), withCR(kNumbered));
    EXPECT_TRUE(r.cmdNo().Visible());
    EXPECT_FALSE(r.cmdYes().Visible());
    // txtN belongs to the drill window and counts the four questions the review covers.
    EXPECT_EQ(text("txtN"), QStringLiteral("4"));

    // Each case gives the button pushed, the form it must produce, the guide text, and whether
    // cmdNo shows afterwards. cmdYes always shows when cmdNo does not.
    struct Case { const char* button; const char* expected; const char* guide; bool noShown; };
    const Case cases[] = {
        {"cmdNo", kUnnumbered, "", false},
        {"PushButton1", kShowAll, "Show All", false},
        {"cmdYes", kNumbered, "", true},
    };
    // The cases run in order on one window, numbered to unnumbered, to show-all, and back to
    // numbered, so each step starts from the form the one before left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        r.push(QLatin1String(c.button));
        EXPECT_EQ(reviewText(r), withCR(c.expected));
        EXPECT_EQ(r.txtGuide().Text(), QLatin1String(c.guide));
        EXPECT_EQ(r.cmdNo().Visible(), c.noShown);
        EXPECT_EQ(r.cmdYes().Visible(), !c.noShown);
    }
}

TEST_F(ReviewMode, AllTheAboveInCapitalsStillListsTheFourOptions)
{
    addRevisionChapter();
    // A D that reads "ALL THE ABOVE." is treated like "All of the above.", so all four options are
    // listed instead of one answer.
    exec("UPDATE Questions SET D = 'ALL THE ABOVE.' WHERE Chapter = ? AND QNUM = '2'", {kRevision});
    open(kRevision);
    EXPECT_TRUE(reviewText(review()).contains(withCR("2) Which of these? ||Heat |Fuel |Air |ALL THE ABOVE.||3)")));
}

// The walk starts at the question shown; afterwards the drill set is back on
// that question, with the position, progress bar and mark cursor it kept.
TEST_F(ReviewMode, TheDrillWindowStaysOnTheQuestionItShowed)
{
    open(kFire);
    for (int i = 0; i < 4; ++i)
        push("cmdNext");
    const QString fifth = text("txtQuestion");
    frmRead& r = review();

    const QString all = reviewText(r);
    // Review numbering starts at 1 on the fifth question, the one on show, not at the chapter's
    // first question.
    EXPECT_TRUE(all.startsWith(QStringLiteral("1) ") + fifth + QStringLiteral(" ") + CR));
    EXPECT_TRUE(all.contains(CR + QStringLiteral("17) ")));
    // The text stops at entry 17, which agrees with the count in txtN.
    EXPECT_FALSE(all.contains(CR + QStringLiteral("18) ")));
    EXPECT_EQ(text("txtN"), QStringLiteral("17"));

    // The drill window's state is checked twice: once after the review opens, and again after a
    // rebuild.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(text("txtQuestion"), fifth);
        EXPECT_EQ(text("txtQNUM"), QStringLiteral("5"));
        EXPECT_EQ(position(), QStringLiteral("5"));
        EXPECT_EQ(w().ctl<plat::ProgressBar>(QStringLiteral("ProgressBar1")).Value(), 5);
        EXPECT_EQ(text("txtKey"), QStringLiteral("5"));
        r.push(QStringLiteral("cmdNo"));   // a rebuild covers the same questions again
        EXPECT_TRUE(reviewText(r).startsWith(fifth + QStringLiteral(" ") + CR));
    }

    // Next then moves to question 6, which shows that the drill set's position really was kept at
    // 5.
    push("cmdNext");
    EXPECT_EQ(text("txtQNUM"), QStringLiteral("6"));
    EXPECT_EQ(text("txtKey"), QStringLiteral("6"));
    EXPECT_EQ(position(), QStringLiteral("6"));
}

TEST_F(ReviewMode, OpeningIsSilentAndEachRebuildCutsOffThenQueuesItsEntries)
{
    addRevisionChapter();
    open(kRevision);
    frmRead& r = review();
    // Opening the review queues no speech at all.
    EXPECT_TRUE(fakes.speech->events.isEmpty());

    // Each entry is queued as its own utterance, in the unnumbered form that cmdNo builds.
    const QStringList entries = {withCR("Which gas? ||Oxygen ||"),
                                 withCR("Which of these? ||Heat |Fuel |Air |All of the above.||"),
                                 withCR("First in? ||Size-up ||Look before you leap.|||"), withCR("Odd one? ||")};
    r.push(QStringLiteral("cmdNo"));
    EXPECT_EQ(said(), entries);

    // While the first entry is being said, "Read" cuts it off and starts again.
    r.push(QStringLiteral("cmdNo"));
    // The events are cleared so that the first one recorded comes from Read.
    fakes.speech->events.clear();
    r.cmdRead().Push();
    EXPECT_EQ(fakes.speech->events.value(0), QStringLiteral("stop"));
    EXPECT_EQ(said(), entries);

    // "Stop" drops what waits.
    r.push(QStringLiteral("cmdYes"));
    fakes.speech->events.clear();
    r.cmdStop().Push();
    EXPECT_EQ(fakes.speech->events, QStringList{QStringLiteral("stop")});
    EXPECT_TRUE(said().isEmpty());
}

TEST_F(ReviewMode, ReadKeepsTheNumberingOnShowAndLeavesShowAll)
{
    addRevisionChapter();
    open(kRevision);
    frmRead& r = review();
    r.cmdRead().Push();
    // Read rebuilds in the numbered form when that form is on show.
    EXPECT_EQ(reviewText(r), withCR(kNumbered));
    EXPECT_TRUE(r.cmdNo().Visible());

    r.PushButton1().Push();
    r.cmdRead().Push();
    // From show-all, Read rebuilds unnumbered, clears the guide, and swaps the buttons back.
    EXPECT_EQ(reviewText(r), withCR(kUnnumbered));
    EXPECT_EQ(r.txtGuide().Text(), QString());
    EXPECT_TRUE(r.cmdYes().Visible());
    EXPECT_FALSE(r.cmdNo().Visible());

    // The cancel key pushes "Read".
    r.txtRead().setText(QString());
    QTest::keyClick(&r, Qt::Key_Escape);
    EXPECT_EQ(reviewText(r), withCR(kUnnumbered));
}

TEST_F(ReviewMode, TheWholeBankIsRefusedAndTheMenuItemOpensIt)
{
    open(QStringLiteral("All"));
    push("cmdReview1");
    EXPECT_EQ(fakes.messages->notices,
              QStringList{QStringLiteral("Cannot Use Review Mode When Selecting All Chapters. Select a single chapter "
                                         "to use this feature")});
    EXPECT_EQ(plat::ifOpen<frmRead>(), nullptr);
    // The refused attempt's windows are closed before the menu path is tried.
    plat::closeAllWindows();

    addRevisionChapter();
    open(kRevision);
    menu("OptionsReviewMode");
    ASSERT_NE(plat::ifOpen<frmRead>(), nullptr);
    EXPECT_EQ(reviewText(*plat::ifOpen<frmRead>()), withCR(kNumbered));
}

TEST_F(ReviewMode, ASecondReviewBringsTheSameWindowWithItsText)
{
    addRevisionChapter();
    open(kRevision);
    frmRead& r = review();
    r.push(QStringLiteral("cmdNo"));
    // A second review returns the same window object.
    EXPECT_EQ(&review(), &r);
    // The text keeps the unnumbered form rather than being rebuilt as numbered.
    EXPECT_EQ(reviewText(r), withCR(kUnnumbered));
}

TEST_F(ReviewMode, ExitStopsSpeechShowsTheDrillAndCloses)
{
    addRevisionChapter();
    open(kRevision);
    frmRead& r = review();
    // The drill window is hidden first, so that its visibility afterwards shows that Exit brought
    // it back.
    w().Hide();
    r.push(QStringLiteral("cmdNo"));
    fakes.speech->events.clear();
    r.cmdExit().Push();
    EXPECT_EQ(fakes.speech->events, QStringList{QStringLiteral("stop")});
    EXPECT_EQ(plat::ifOpen<frmRead>(), nullptr);
    EXPECT_TRUE(w().isVisible());
}

TEST_F(ReviewMode, PrintLeavesTheWindowAsItWas)
{
    addRevisionChapter();
    open(kRevision);
    frmRead& r = review();
    r.PushButton1().Push();
    r.cmdPrint().Push();
    // Printing leaves the show-all text and its guide unchanged.
    EXPECT_EQ(reviewText(r), withCR(kShowAll));
    EXPECT_EQ(r.txtGuide().Text(), QStringLiteral("Show All"));
}

} // namespace
