#include "review/frmReview.h"
#include "platform/WindowFrame.h"

frmReview::frmReview() : plat::Window(QString::fromLatin1(kClassName), 1115, 566)
{
    setTitle(QString::fromLatin1(kTitle));
    plat::applyFrame(*this, plat::FrameSpec{});
}

void frmReview::Event_Close()
{
    if (afterClose)
        afterClose();
}
