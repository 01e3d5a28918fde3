/*
 * Sets up the environment before the QApplication starts: offscreen platform, HOME in a temporary
 * folder, and XDG overrides removed.
 */
#include "platform/testing/Headless.h"
#include "platform/QuietStart.h"
#include "platform/SystemFont.h"

namespace plat::testing {

HeadlessHome::HeadlessHome()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", home_.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
    plat::useDesignResolution();
    plat::provideRuntimeFolder();
}

} // namespace plat::testing
