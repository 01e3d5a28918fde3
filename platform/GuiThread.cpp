/*
 * Tells whether the caller runs on the GUI thread and gates window work on it: each refusal is
 * logged and counted, and requireGuiThread turns a refusal into an OffGuiThread exception.
 */
#include "platform/GuiThread.h"

#include <QCoreApplication>
#include <QThread>
#include <QtDebug>
#include <atomic>
#include <string>

namespace plat {

namespace {
// Atomic because refusals are counted on threads other than the GUI thread.
std::atomic<int> refusals{0};
} // namespace

bool isGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    // With no application object yet, every thread counts as the GUI thread.
    return !application || QThread::currentThread() == application->thread();
}

bool guiThreadOnly(const char* what)
{
    if (isGuiThread())
        return true;
    ++refusals;
    qCritical("Refused off the GUI thread: %s", what);
    return false;
}

int refusedOffGuiThread()
{
    return refusals;
}

void requireGuiThread(const char* what)
{
    if (!guiThreadOnly(what))
        throw OffGuiThread(std::string("off the GUI thread: ") + what);
}

} // namespace plat
