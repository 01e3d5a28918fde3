#include "drill/frmImage.h"
#include "platform/WindowFrame.h"

frmImage::frmImage() : plat::Window(QString::fromLatin1(kClassName), 800, 600)
{
    setTitle(QString::fromLatin1(kTitle));
    plat::applyFrame(*this, plat::FrameSpec{});
}
