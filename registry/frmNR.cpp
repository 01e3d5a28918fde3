/*
 * Gives the 996 by 365 exam window its title and a frame that neither maximises nor resizes.
 */
#include "registry/frmNR.h"
#include "platform/WindowFrame.h"

frmNR::frmNR() : plat::Window(QString::fromLatin1(kClassName), 996, 365)
{
    setTitle(QString::fromLatin1(kTitle));
    plat::FrameSpec frame;
    frame.maximiseBox = false;
    frame.resizable = false;
    plat::applyFrame(*this, frame);
}
