// The links to the windows above the drill, as app/ installed them.
#include "drill/WindowLinks.h"
#include "platform/Installed.h"

namespace drill {

void setWindowLinks(WindowLinks links) { plat::installed<WindowLinks>() = std::move(links); }
const WindowLinks& windowLinks() { return plat::installed<WindowLinks>(); }

} // namespace drill
