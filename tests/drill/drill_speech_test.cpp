// What the drill window says: Read, Stop, the voice assist's reading of
// each new question and its verdict after each answer, the teach text.
// The recording voice keeps every text and stop in order.
#include "drill_fixture.h"

namespace {

using drilltest::DrillTest;
using drilltest::kFire;

// Helpers over the recording voice: its events list holds each "say:" text and each "stop" in the
// order the window sent them, and spoken() gives the texts it has said.
class Speech : public DrillTest {
protected:
    // Every text said from here on, the voice left to finish each in turn.
    QStringList said()
    {
        // Queued texts count as said only once the voice finishes them, so every one is finished
        // first; without this the list would hold only what had already ended.
        fakes.speech->finishAll();
        return fakes.speech->spoken();
    }
    // Clearing the events also empties what spoken() reports, so the next check sees only what the
    // window says after this point.
    void forget() { fakes.speech->events.clear(); }
    QStringList reading() const
    {
        // A full reading is nine texts in order: the question, then for each option its letter
        // with "!" followed by its text with ".".
        return {text("txtQuestion"), "A!", text("txtA") + ".", "B!", text("txtB") + ".",
                "C!", text("txtC") + ".", "D!", text("txtD") + "."};
    }
    void setQuestion(const QString& answer, const QString& d)
    {
        // Rewrites the chapter's first question so the test decides which letter is right and what
        // option D says.
        exec("UPDATE Questions SET Answer = ?, D = ? WHERE Chapter = ? AND QNUM = '1'", {answer, d, kFire});
    }
    // Takes a letter in either case, so "c" reads the box "txtC".
    QString option(const QString& letter) const { return text(("txt" + letter.toUpper()).toLatin1().constData()); }
};

TEST_F(Speech, ReadSaysTheQuestionAndEachOptionWithItsLetter)
{
    open(kFire);
    push("cmdRead");
    EXPECT_EQ(said(), reading());
}

TEST_F(Speech, ReadCutsShortWhatIsBeingSaid)
{
    open(kFire);
    push("cmdRead");
    // Only the text under way is ended, so the second Read arrives while "A!" is being said.
    fakes.speech->finishCurrent();   // the question said, "A!" under way
    push("cmdRead");
    fakes.speech->finishAll();
    // The second Read stops the voice before it queues anything, so "stop" comes right after the
    // two texts the first reading had started.
    EXPECT_EQ(fakes.speech->events.mid(0, 3),
              (QStringList{"say:" + text("txtQuestion"), "say:A!", "stop"}));
    // Past the first reading's two texts, the whole reading is said again from the start.
    EXPECT_EQ(fakes.speech->spoken().mid(2), reading());
}

TEST_F(Speech, StopSilencesSpeech)
{
    open(kFire);
    push("cmdRead");
    push("cmdStop");
    EXPECT_EQ(fakes.speech->events, (QStringList{"say:" + text("txtQuestion"), "stop"}));
    fakes.speech->finishAll();
    EXPECT_EQ(fakes.speech->spoken(), QStringList{text("txtQuestion")}) << "the waiting options are dropped";
}

TEST_F(Speech, ReadInShowOnlyCorrectAnswerSaysOnlyTheCorrectOption)
{
    struct Case { const char* answer; const char* d; const char* options; };   // which option texts follow
    // A lower-case "c" still reads option C alone; D saying "All the above." in any case reads all
    // four options; "All of the above." is another phrase and reads only D; an empty answer reads
    // only the question.
    for (const Case c : {Case{"c", "Carbon dioxide", "C"}, Case{"D", "All the above.", "ABCD"},
                         Case{"D", "ALL THE ABOVE.", "ABCD"}, Case{"D", "All of the above.", "D"},
                         Case{"", "Carbon dioxide", ""}}) {
        SCOPED_TRACE(std::string(c.answer) + " / " + c.d);
        setQuestion(c.answer, c.d);
        open(kFire, "Show Only Correct Answer");
        push("cmdRead");   // queued behind nothing, nothing cut
        QStringList expected{text("txtQuestion")};
        for (const QChar letter : QString(c.options))
            expected << option(letter) + ".";
        EXPECT_EQ(said(), expected);
        // Nothing was being said when Read came, so no stop is sent.
        EXPECT_FALSE(fakes.speech->events.contains("stop"));
        // The close is let run and the record cleared so the next case opens on a fresh window
        // with nothing recorded.
        w().Close();
        testenv::processEvents();
        forget();
    }
}

TEST_F(Speech, TheVoiceAssistLabelTurnsItOnAndOff)
{
    open(kFire);
    auto& box = w().ctl<plat::CheckBox>("chkSpeak");
    EXPECT_FALSE(box.Value()) << "off at every opening";
    // A click on the label flips the check box, here from off to on.
    EXPECT_FALSE(w().ctl<plat::Label>("lblSpeak").mouseDown(2, 2));
    EXPECT_TRUE(box.Value());
    push("cmdNext");
    EXPECT_EQ(said(), reading());
    w().ctl<plat::Label>("lblSpeak").mouseDown(2, 2);
    EXPECT_FALSE(box.Value());
    forget();
    push("cmdNext");
    EXPECT_TRUE(said().isEmpty());
}

TEST_F(Speech, TheVerdictFollowsAnAnswer)
{
    setQuestion("B", "Carbon dioxide");
    // In this mode a choice is graded at once, with no Answer button.
    open(kFire, "Bypass Answer Button");
    w().ctl<plat::CheckBox>("chkSpeak").setValue(true);
    choose("A");
    // The verdict is the first thing sent, so nothing is stopped or said before it.
    EXPECT_EQ(fakes.speech->events.first(), "say:Incorrect!");
    EXPECT_EQ(said(), (QStringList{"Incorrect!", "The Correct Answer was B! ", text("txtB")}));

    forget();
    push("cmdNext");
    // The timer is fired by hand because the test delivers no timer events of its own.
    w().ctl<plat::Timer>("Timer4").fire();   // the choice of the question left is cleared
    fakes.speech->finishAll();
    forget();
    choose(rightLetter());
    EXPECT_EQ(said(), QStringList{"Correct!"});
}

TEST_F(Speech, TheSentenceForEachCorrectLetter)
{
    struct Case { const char* letter; const char* sentence; };
    for (const Case c : {Case{"A", "The Correct Answer was A! "}, Case{"B", "The Correct Answer was B! "},
                         Case{"C", "The Correct Answer was C!"}, Case{"D", "The Correct Answer was D! "}}) {
        SCOPED_TRACE(c.letter);
        setQuestion(c.letter, "Carbon dioxide");
        open(kFire, "Bypass Answer Button");
        w().ctl<plat::CheckBox>("chkSpeak").setValue(true);
        // Picks A unless A is the right letter, then B, so every case answers wrongly.
        choose(QString(c.letter) == "A" ? "B" : "A");
        EXPECT_EQ(said(), (QStringList{"Incorrect!", c.sentence, option(c.letter)}));
        w().Close();
        testenv::processEvents();
        forget();
    }
}

// The move to the next question starts its reading; the verdict of the
// question just answered is queued behind it, with that question's option.
TEST_F(Speech, AfterAMoveTheVerdictFollowsTheNextQuestionsReading)
{
    for (const char* mode : {"Turbo-Answer", "Don't Tell Me How I'm Doing"}) {
        SCOPED_TRACE(mode);
        setQuestion("B", "Carbon dioxide");
        open(kFire, mode);
        w().ctl<plat::CheckBox>("chkSpeak").setValue(true);
        // Kept before the choice, because the verdict reads the answered question's option while
        // the next question is already shown.
        const QString answeredB = text("txtB");
        choose("A");
        ASSERT_EQ(position(), "2");
        QStringList expected = reading();
        expected << "Incorrect!" << "The Correct Answer was B! " << answeredB;
        EXPECT_EQ(said(), expected);
        EXPECT_NE(text("txtB"), answeredB) << "the next question is shown";
        w().Close();
        testenv::processEvents();
        forget();
    }
}

TEST_F(Speech, AConfirmationFirstSilencesWhatIsBeingRead)
{
    open(kFire, "Bypass Answer Button");
    push("cmdRead");
    forget();
    choose(rightLetter());
    // The voice assist is off, so the stop is the only event the confirmation sends.
    EXPECT_EQ(fakes.speech->events, QStringList{"stop"});
}

TEST_F(Speech, TheTeachButtonStopsTheReadingAndSpeaksTheTeachText)
{
    exec("UPDATE Questions SET Teach = 'Cooling takes away the heat.' WHERE Chapter = ? AND QNUM = '1'", {kFire});
    open(kFire);
    push("cmdRead");
    // Teach stops the reading under way and then says the question's teach text.
    push("cmdTeach2");
    fakes.speech->finishAll();
    EXPECT_EQ(fakes.speech->events,
              (QStringList{"say:" + text("txtQuestion"), "stop", "say:Cooling takes away the heat."}));
}

} // namespace
