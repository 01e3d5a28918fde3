// How the exam window starts a drill: the only place it touches the drill
// window.
#include "registry/DrillLaunch.h"
#include "drill/Launch.h"
#include "drill/frmMain.h"

namespace registry {

void launchDrill(const QString& chapter)
{
    // An open drill window would only come forward and go on with its old
    // set while the contents window names the new chapter. It is left the way
    // its Exit leaves it (session stored, a better score kept), so that the
    // next reach builds a drill window that starts on the chapter.
    if (frmMain* open = plat::ifOpen<frmMain>()) {
        open->cmdExit().Push();
        // Still open: the user kept a new question typed there.
        if (plat::ifOpen<frmMain>())
            return;
    }
    // Leaving the drill re-reads the last session into the contents window,
    // key included: the chapter is handed over after that.
    drill::launch({chapter});
}

} // namespace registry
