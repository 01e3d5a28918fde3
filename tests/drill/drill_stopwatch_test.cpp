// The session stopwatch against a clock the test moves: what it shows after
// each step of the user's, from the status-bar arrows and the Options menu.
#include "drill_fixture.h"

#include <QApplication>
#include <QWidget>
#include <map>

namespace {

using drilltest::DrillTest;
using drilltest::kFire;

class Stopwatch : public DrillTest {
protected:
    void seconds(int s) { fakes.clock->advance(qint64(s) * 1'000'000); }
    // A tick of the watch's timer, as the event loop would deliver it.
    QString tick()
    {
        if (w().ctl<plat::Timer>("Timer1").Mode() != 0)
            w().ctl<plat::Timer>("Timer1").fire();
        return text("txtTimer2");
    }
    bool running() const { return w().ctl<plat::Timer>("Timer1").Mode() == 2; }
    void arrow(const char* name) { EXPECT_FALSE(w().ctl<plat::PopupArrow>(name).mouseDown(1, 1)); }
};

TEST_F(Stopwatch, ShowsMinutesAndSecondsSinceTheWindowOpened)
{
    fakes.clock->micros = 7'777'000'000;   // the clock's own reading means nothing
    open(kFire);
    EXPECT_TRUE(running());
    EXPECT_EQ(text("txtTimer2"), "00:00");
    struct Step { int advance; const char* shown; };
    for (const Step s : {Step{0, "00:00"}, Step{59, "00:59"}, Step{1, "01:00"}, Step{3539, "59:59"},
                         Step{1, "60:00"}, Step{2400, "100:00"}}) {
        seconds(s.advance);
        EXPECT_EQ(tick(), s.shown);
    }
    EXPECT_EQ(w().elapsedTime, 6000);
}

struct Action {
    const char* what;     // "wait N", "stop", "start", "reset", "left", "right", "key"
    const char* shown;    // after a tick
    bool running;
};

struct Sequence {
    const char* name;
    std::vector<Action> steps;
};
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

class StopwatchSequence : public Stopwatch, public ::testing::WithParamInterface<Sequence> {};

TEST_P(StopwatchSequence, FollowsTheUsersSteps)
{
    open(kFire);
    int step = 0;
    for (const Action& a : GetParam().steps) {
        SCOPED_TRACE(std::to_string(step++) + ": " + a.what);
        const QString what = a.what;
        if (what.startsWith("wait "))
            seconds(what.mid(5).toInt());
        else if (what == "stop")
            menu("OptionsStopStopwatch");
        else if (what == "start")
            menu("OptionsStartStopwatch");
        else if (what == "reset")
            menu("OptionsResetStopwatch");
        else if (what == "left")
            arrow("PopupArrow1");
        else if (what == "right")
            arrow("PopupArrow2");
        else if (what == "key") {
            EXPECT_FALSE(w().ctl<plat::GroupBox>("GroupBox1").keyDown("a"));
        }
        EXPECT_EQ(tick(), a.shown);
        EXPECT_EQ(running(), a.running);
    }
}

// Each step, then the display at the next tick and whether the watch runs.
const Sequence kSequences[] = {
    // Stopping and starting again goes on from the time shown; the pause is not counted.
    {"StoppedTimeIsNotCounted",
     {{"wait 75", "01:15", true}, {"stop", "01:15", false}, {"wait 30", "01:15", false}, {"start", "01:15", true},
      {"wait 5", "01:20", true}}},
    // A reset while running stops at the time reached; a second one shows zero.
    {"ResetWhileRunningStopsThenZeroes",
     {{"wait 42", "00:42", true}, {"reset", "00:42", false}, {"wait 9", "00:42", false}, {"reset", "00:00", false},
      {"start", "00:00", true}, {"wait 3", "00:03", true}}},
    // Starting a running watch and stopping a stopped one change nothing.
    {"StartingARunningWatchChangesNothing",
     {{"wait 10", "00:10", true}, {"start", "00:10", true}, {"wait 2", "00:12", true}, {"stop", "00:12", false},
      {"stop", "00:12", false}}},
    // The left arrow stops and starts by turns.
    {"LeftArrowStopsAndStartsByTurns",
     {{"wait 20", "00:20", true}, {"left", "00:20", false}, {"wait 20", "00:20", false}, {"left", "00:20", true},
      {"wait 1", "00:21", true}}},
    // After the menu's stop the first left click stops again; the second starts.
    {"LeftArrowAfterTheMenusStop",
     {{"wait 8", "00:08", true}, {"stop", "00:08", false}, {"left", "00:08", false}, {"wait 4", "00:08", false},
      {"left", "00:08", true}, {"wait 2", "00:10", true}}},
    // The right arrow resets; a left click then runs it from there.
    {"RightArrowResetsFromRunning",
     {{"wait 30", "00:30", true}, {"right", "00:30", false}, {"left", "00:30", true}, {"wait 5", "00:35", true}}},
    {"RightArrowResetsFromStopped",
     {{"stop", "00:00", false}, {"right", "00:00", false}, {"left", "00:00", true}, {"wait 5", "00:05", true}}},
    // A key in the status bar while stopped shows the time since the last start, pause and all.
    {"KeyInTheStatusBarCountsThePause",
     {{"wait 10", "00:10", true}, {"stop", "00:10", false}, {"wait 50", "00:10", false}, {"key", "01:00", false},
      {"start", "01:00", true}, {"wait 1", "01:01", true}}},
};

INSTANTIATE_TEST_SUITE_P(Steps, StopwatchSequence, ::testing::ValuesIn(kSequences),
                         testenv::CaseName());

// The watch wakes when the time shown changes, once a second, and that
// tick shows the new second.
TEST_F(Stopwatch, TicksOnceASecondWhenTheTimeShownChanges)
{
    fakes.clock->micros = 7'777'000'000;
    open(kFire);
    auto& timer = w().ctl<plat::Timer>("Timer1");
    EXPECT_EQ(timer.Period(), 505);
    fakes.clock->advance(1'200'000);
    EXPECT_EQ(tick(), "00:01");
    EXPECT_EQ(timer.Period(), 305);
    for (const char* shown : {"00:02", "00:03", "00:04"}) {
        fakes.clock->advance(qint64(timer.Period()) * 1000);
        EXPECT_EQ(tick(), shown);
        EXPECT_EQ(timer.Period(), 1000);
    }
}

// Counts the paints of the widgets of one window, by name.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    std::map<std::string, int> paints;
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* widget = qobject_cast<QWidget*>(o);
        if (e->type() == QEvent::Paint && widget && widget->window() == window_)
            ++paints[widget->objectName().toStdString()];
        return false;
    }
private:
    QWidget* window_;
};

// At rest, a tick repaints the stopwatch alone, not the backdrop and the
// status bar's boxes behind it.
TEST_F(Stopwatch, ATickRepaintsTheStopwatchAlone)
{
    open(kFire);
    testenv::processEvents();
    for (int i = 0; i < 2; ++i) {   // the second tick finds the backdrop kept
        PaintCounter counter(&w());
        seconds(1);
        tick();
        testenv::processEvents();
        EXPECT_EQ(counter.paints, (std::map<std::string, int>{{"txtTimer2", 1}})) << "tick " << i;
    }
    EXPECT_EQ(text("txtTimer2"), "00:02");
}

TEST_F(Stopwatch, LeavingStoresTheTimeShown)
{
    open(kFire);
    choose(QStringLiteral("A"));   // a session to store
    seconds(125);
    tick();
    menu("OptionsStopStopwatch");
    seconds(600);
    push("cmdExit");
    EXPECT_EQ(setting("balloon"), "02:05");
}

} // namespace
