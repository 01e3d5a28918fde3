/*
 * Tests SpeechQueue against a recording engine that logs each say and stop and ends texts only
 * when told. One text reaches the voice at a time and the rest wait for its end; an interrupt
 * stops the voice and drops what waits, and a blank interrupt only silences. The tests also check
 * that plat::Speak goes through the queue that installFakes puts in place, and that the real
 * QtSpeechEngine drains the queue whatever the machine's voice can do.
 */
#include "platform/QtSpeechEngine.h"
#include "platform/Services.h"
#include "platform/SpeechQueue.h"
#include "platform/testing/Fakes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

namespace {

using plat::testing::RecordingSpeechEngine;

class SpeechQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The queue owns the engine; the fixture keeps a raw pointer to drive and inspect it,
        // valid for as long as queue lives.
        auto owned = std::make_unique<RecordingSpeechEngine>();
        engine = owned.get();
        queue = std::make_unique<plat::SpeechQueue>(std::move(owned));
    }
    RecordingSpeechEngine* engine = nullptr;
    std::unique_ptr<plat::SpeechQueue> queue;
};

TEST_F(SpeechQueueTest, TextsFollowOneAnotherInTheOrderGiven)
{
    queue->speak(QStringLiteral("one"), false);
    queue->speak(QStringLiteral("two"), false);
    queue->speak(QStringLiteral("three"), false);
    // Only the first goes to the voice; the others wait for it to end.
    EXPECT_EQ(engine->events, QStringList{QStringLiteral("say:one")});
    EXPECT_TRUE(queue->speaking());
    EXPECT_EQ(queue->waiting(), 2);

    // When "one" ends, the queue hands "two" to the voice at once, so spoken already holds both.
    engine->finishCurrent();
    EXPECT_EQ(engine->spoken(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    engine->finishAll();
    EXPECT_EQ(engine->spoken(), (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
    EXPECT_FALSE(queue->speaking());
    EXPECT_EQ(queue->waiting(), 0);
}

TEST_F(SpeechQueueTest, InterruptDropsWhatIsSpokenAndWhatWaits)
{
    queue->speak(QStringLiteral("question"), false);
    queue->speak(QStringLiteral("option A"), false);
    queue->speak(QStringLiteral("option B"), false);
    // The interrupt stops "question", drops both options and says "Correct" at once, so the
    // options never reach the voice.
    queue->speak(QStringLiteral("Correct"), true);
    EXPECT_EQ(engine->events,
              (QStringList{QStringLiteral("say:question"), QStringLiteral("stop"), QStringLiteral("say:Correct")}));
    engine->finishAll();
    EXPECT_EQ(engine->spoken().last(), QStringLiteral("Correct"));
    EXPECT_EQ(engine->spoken().size(), 2);
}

TEST_F(SpeechQueueTest, BlankWithInterruptSilencesAndLeavesNothingWaiting)
{
    queue->speak(QStringLiteral("a long reading"), false);
    queue->speak(QStringLiteral("more"), false);
    // A blank text with interrupt stops the voice and discards what waits, but is not itself said.
    queue->speak(QStringLiteral(" "), true);
    EXPECT_EQ(engine->events, (QStringList{QStringLiteral("say:a long reading"), QStringLiteral("stop")}));
    EXPECT_FALSE(queue->speaking());
    EXPECT_EQ(queue->waiting(), 0);

    // Silence when nothing is spoken is harmless, and speech starts again after it.
    queue->speak(QStringLiteral(" "), true);
    queue->speak(QStringLiteral("again"), false);
    EXPECT_EQ(engine->events.last(), QStringLiteral("say:again"));
}

TEST_F(SpeechQueueTest, AnEndReportedAfterAnInterruptDoesNotSkipTheNewText)
{
    queue->speak(QStringLiteral("first"), false);
    queue->speak(QStringLiteral("second"), true);
    queue->speak(QStringLiteral("third"), false);
    // The voice reports the end of "second": "third" follows, nothing is lost.
    engine->finishCurrent();
    // "first" was said before the interrupt, "second" replaced it, and the single end report moves
    // on to "third".
    EXPECT_EQ(engine->spoken(), (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}));
}

TEST(SpeakShortcut, GoesThroughTheRegistrysQueue)
{
    auto fakes = plat::testing::installFakes();
    // Without an interrupt flag, the second call queues behind the first.
    plat::Speak(QStringLiteral("Terminology"));
    plat::Speak(QStringLiteral("Definition"));
    fakes.speech->finishAll();
    // The blank interrupt adds nothing to what was spoken.
    plat::Speak(QStringLiteral(" "), true);
    EXPECT_EQ(fakes.speech->spoken(), (QStringList{QStringLiteral("Terminology"), QStringLiteral("Definition")}));
}

// The real voice on this machine (flite, or none; without a sound device it
// fails at once) must still let every queued text through, never stall.
TEST(QtSpeechEngine, QueueDrainsWhateverTheVoiceCanDo)
{
    plat::SpeechQueue queue(std::make_unique<plat::QtSpeechEngine>());
    queue.speak(QStringLiteral("One."), false);
    queue.speak(QStringLiteral("Two."), false);
    // Events are processed in 50 ms slices for up to 20 seconds, so the engine's end signals can
    // arrive and move the queue on.
    QDeadlineTimer deadline(20000);
    while ((queue.speaking() || queue.waiting() > 0) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(queue.waiting(), 0);
    EXPECT_FALSE(queue.speaking());
    queue.speak(QStringLiteral(" "), true);
}

} // namespace
