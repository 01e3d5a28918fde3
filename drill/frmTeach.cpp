#include "drill/frmTeach.h"
#include "platform/WindowFrame.h"

frmTeach::frmTeach() : plat::Window(QString::fromLatin1(kClassName), 700, 470)
{
    setTitle(QString::fromLatin1(kTitle));
    plat::applyFrame(*this, plat::FrameSpec{});
}
