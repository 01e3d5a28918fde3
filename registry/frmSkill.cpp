/*
 * Gives the 1194 by 601 skill-sheet window its title and a frame that neither maximises nor
 * resizes.
 */
#include "registry/frmSkill.h"
#include "platform/WindowFrame.h"

frmSkill::frmSkill() : plat::Window(QString::fromLatin1(kClassName), 1194, 601)
{
    setTitle(QString::fromLatin1(kTitle));
    plat::FrameSpec frame;
    frame.maximiseBox = false;
    frame.resizable = false;
    plat::applyFrame(*this, frame);
}
