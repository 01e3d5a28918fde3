// The link to the contents window, as app/ installed it.
#include "drill/ContentsLink.h"
#include "platform/Installed.h"

namespace drill {

using Installed = std::unique_ptr<ContentsLink>;

void setContentsLink(std::unique_ptr<ContentsLink> link) { plat::installed<Installed>() = std::move(link); }

ContentsLink& contentsWindow() { return *plat::installed<Installed>(); }

ContentsLink* contentsWindowIfOpen()
{
    ContentsLink* link = plat::installed<Installed>().get();
    return link && link->isOpen() ? link : nullptr;
}

} // namespace drill
