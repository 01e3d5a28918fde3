#include "terms/frmTerms.h"
#include "platform/WindowFrame.h"

frmTerms::frmTerms() : plat::Window(QString::fromLatin1(kClassName), 1115, 566)
{
    setTitle(QString::fromLatin1(kTitle));
    plat::applyFrame(*this, plat::FrameSpec{});
}
