#include "review/frmRead.h"
#include "platform/WindowFrame.h"

frmRead::frmRead() : plat::Window(QString::fromLatin1(kClassName), 1024, 700)
{
    setTitle(QString::fromLatin1(kTitle));
    plat::applyFrame(*this, plat::FrameSpec{});
}
