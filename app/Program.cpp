#include "app/Program.h"
#include "platform/Services.h"

namespace app {

void startProgram()
{
    plat::installDefaultServices();
}

} // namespace app
