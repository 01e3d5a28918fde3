// The question's picture, video and teach text under the question area, and
// the two windows in which they are attached.
#include "drill/DrillSupport.h"
#include "drill/Editor.h"
#include "drill/frmImage.h"
#include "drill/frmTeach.h"
#include "platform/Files.h"
#include "platform/MoviePlayerWidget.h"
#include "platform/Picture.h"
#include "platform/Services.h"

using namespace drill;

namespace {

// A file of the application's folder "Pictures" or "Video" by its bare name;
// a name with a path in it names no file.
QString attachment(const char* folder, const QString& name)
{
    return plat::files::childOf(plat::files::childOf(plat::files::applicationFolder(), QLatin1String(folder)), name);
}

} // namespace

void drill::closeAttachmentViewers(frmMain& window)
{
    window.Canvas4().setVisible(false);
    window.mov1().Stop();
    window.mov1().setVisible(false);
}

// Shows the picture at its own size over the top left of the window; a
// second press hides it. A missing picture leaves the view shown and empty,
// so that the next press hides it.
void frmMain::cmdPicture_Action()
{
    auto& view = Canvas4();
    if (view.Visible()) {
        view.setVisible(false);
        return;
    }
    view.setLeft(0);
    view.setTop(0);
    view.setVisible(true);
    const QString path = attachment("Pictures", txtImage().Text());
    const plat::PicturePtr picture = path.isEmpty() ? nullptr : plat::Picture::open(path);
    if (picture) {
        view.setWidth(picture->Width());
        view.setHeight(picture->Height());
    }
    view.setBackdrop(picture);
}

void frmMain::cmdVideo_Action()
{
    auto& player = mov1();
    if (player.Visible()) {
        player.Stop();
        player.setWidth(1);
        player.setHeight(1);
        player.setVisible(false);
        Refresh();
        cmb1().SetFocus();
        // The fields show the question again, unless they hold an edit.
        if (!editingQuestion(*this))
            UpdateDisplay();
        cmdVideo().SetFocus();
        return;
    }
    player.setVisible(true);
    // The player fits itself to its movie once the movie's size is known;
    // until then it takes a size that shows its controller.
    player.setWidth(320);
    player.setHeight(270);
    player.player()->movieSizeChanged = [&player](const QSize& size) {
        player.setWidth(size.width());
        player.setHeight(size.height() + 30);
    };
    player.setMovie(attachment("Video", txtVideo().Text()));
}

void frmMain::cmdTeach2_Action()
{
    cmdStop().Push();
    plat::Speak(txtTeach().Text(), false);
}

// While a new question is typed the windows serve it, not the stored
// question behind it: no stored question is theirs.
void frmMain::cmdImage_Action()
{
    plat::instance<frmImage>().openFor(*this, AddMode ? -1 : shownQuestionId(*this));
}

// The window opens first, so that its text lands in the opened window.
void frmMain::cmdTeach_Action()
{
    plat::instance<frmTeach>().openFor(*this, AddMode ? -1 : shownQuestionId(*this), txtTeach().Text());
}

bool frmMain::Canvas4_MouseDown(int, int)
{
    Canvas4().setVisible(false);
    return false;
}
