#include "drill/frmTeach.h"
#include "platform/ControlTable.h"
#include "platform/Controls.h"
#include "platform/WindowFrame.h"

namespace {

const plat::ControlSpec kControls[] = {
    {plat::Kind::MagicSpellerTA, "txtTeach", "", 20, 20, 660, 400, 0, "", true, true, "ScrollbarVertical"},
};

} // namespace

frmTeach::frmTeach() : plat::Window(QString::fromLatin1(kClassName), 700, 470)
{
    setTitle(QString::fromLatin1(kTitle));
    plat::applyFrame(*this, plat::FrameSpec{});
    plat::createControls(*this, kControls);
}

void frmTeach::Event_Open()
{
    ctl<plat::TextArea>(QStringLiteral("txtTeach")).SetFocus();
}
