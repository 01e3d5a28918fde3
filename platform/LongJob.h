#pragma once
// One long job at a time on the event thread (a print run over the drill
// set): the job claims the slot while it runs and lets pending events through
// once per step. Handlers that would move what the job walks (navigation,
// leaving, other jobs, rebuilds) ask longJobRunning() and then do nothing;
// the job's own live buttons (speech Help/Stop) go on working.
namespace plat {

class LongJob {
public:
    LongJob();              // claims the slot when it is free
    ~LongJob();
    LongJob(const LongJob&) = delete;
    LongJob& operator=(const LongJob&) = delete;
    // False when another job held the slot: this one must not run.
    bool claimed() const { return claimed_; }

private:
    bool claimed_ = false;
};

bool longJobRunning();

// The background-task yield: lets the pending events (a button press among
// them) run once, inside a long loop.
void RuntimeBackgroundTask();

} // namespace plat
