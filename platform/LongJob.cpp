// The one-job slot and the yield of a long job.
#include "platform/LongJob.h"

#include <QCoreApplication>

namespace plat {

namespace {
bool running = false;
} // namespace

LongJob::LongJob()
{
    if (!running)
        claimed_ = running = true;
}

LongJob::~LongJob()
{
    if (claimed_)
        running = false;
}

bool longJobRunning() { return running; }

void RuntimeBackgroundTask() { QCoreApplication::processEvents(); }

} // namespace plat
