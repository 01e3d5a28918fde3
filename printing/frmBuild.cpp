#include "printing/frmBuild.h"
#include "platform/WindowFrame.h"

frmBuild::frmBuild() : plat::Window(QString::fromLatin1(kClassName), 1024, 740)
{
    setTitle(QString::fromLatin1(kTitle));
    plat::applyFrame(*this, plat::FrameSpec{});
}
