// Draws the contents window with the chapter-management group in Rename mode
// and a chapter chosen. Set TARVENOR_SHOTS to a folder to keep the picture.
#include "chapters_support.h"
#include "platform/SystemFont.h"

#include <QDir>
#include <QImage>
#include <QPixmap>

namespace {

using chapterstest::ChaptersTest;

TEST_F(ChaptersTest, ChapterPanelIsDrawnInsideTheWindow)
{
    // The system font is installed before the window is built, so the grabbed picture is drawn
    // with it.
    plat::installSystemFont();
    // Two of the chapter's questions are marked wrong and remembered, and its stored score is set
    // to 85, so the drawn window shows real figures instead of empty fields.
    exec("UPDATE Questions SET X = 'X', Remember = 'X' WHERE ID IN (SELECT ID FROM Questions "
         "WHERE Chapter = 'Officer''s Duties' LIMIT 2)");
    exec("UPDATE Chapters SET Line = '85' WHERE Chapter = 'Officer''s Duties'");
    frmContents& w = open();
    choose(w, "Officer's Duties");
    w.cmdInput().Push();
    w.txtRename().setText("Company Officer's Duties");
    // Pending events run before the grab so the mode change and the typed name are laid out in the
    // picture.
    testenv::processEvents();

    const QImage shot = w.grab().toImage();
    const QString folder = qEnvironmentVariable("TARVENOR_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        shot.save(QDir(folder).filePath(QStringLiteral("contents-chapters.png")));
    }

    // The panel's geometry is in window coordinates and is checked against the whole surface. Each
    // control is then mapped from its own top-left corner into panel coordinates and must fit
    // inside the panel's rect, whose origin is 0,0. A control cut off by the panel edge fails
    // under its own name.
    const QRect panel = w.grpExamforge().widget()->geometry();
    EXPECT_TRUE(w.surface()->rect().contains(panel));
    for (plat::Control* c : {static_cast<plat::Control*>(&w.txtNewChapter()), static_cast<plat::Control*>(&w.txtRename()),
                             static_cast<plat::Control*>(&w.cmdRename()), static_cast<plat::Control*>(&w.lblSelect())}) {
        EXPECT_TRUE(c->widget()->isVisible()) << c->Name().toStdString();
        const QRect inPanel(c->widget()->mapTo(w.grpExamforge().widget(), QPoint(0, 0)), c->widget()->size());
        EXPECT_TRUE(w.grpExamforge().widget()->rect().contains(inPanel)) << c->Name().toStdString();
    }
}

} // namespace
