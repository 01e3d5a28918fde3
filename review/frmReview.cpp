#include "review/frmReview.h"
#include "contents/frmContents.h"
#include "platform/WindowFrame.h"

frmReview::frmReview() : plat::Window(QString::fromLatin1(kClassName), 1115, 566)
{
    setTitle(QString::fromLatin1(kTitle));
    plat::applyFrame(*this, plat::FrameSpec{});
}

// The contents window hides while this one is up; leaving brings it back.
void frmReview::Event_Close()
{
    if (frmContents* contents = plat::ifOpen<frmContents>())
        contents->Show();
}
