#include "app/Program.h"
#include "app/frmSplash.h"
#include "contents/MenuBar1.h"
#include "app/App.h"
#include "platform/Services.h"

namespace app {

void startProgram()
{
    plat::installDefaultServices();
    openProgram();
}

void openProgram()
{
    plat::setApp(std::make_unique<App>());
    contents::installMenuBar1();
    plat::instance<frmSplash>();
}

} // namespace app
