// The skins without their picture files, and pictures once loaded: a skin
// whose pictures cannot be opened paints nothing and breaks nothing, and a
// picture opened once is never read from disk again, however the windows
// are resized. This program starts with no picture loaded.
#include "appearance/PictureResources.h"
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "support/TestEnv.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SkinPictures : public testenv::ProgramTest {
protected:
    void TearDown() override
    {
        testenv::ProgramTest::TearDown();
        plat::files::setApplicationFolder(QString());
    }
    frmMain& openBoth(const char* skin)
    {
        EXPECT_TRUE(testenv::openBank()->SQLExecute(QStringLiteral("UPDATE Settings1 SET skin = ?"),
                                                    {QString::fromLatin1(skin)}));
        contents::installMenuBar1();
        frmContents& c = plat::instance<frmContents>();
        c.txtK().setText(QStringLiteral("All"));
        c.txtChapter().setText(QStringLiteral("All"));
        return frmMainWindow();
    }
    QTemporaryDir noPictures;
};

// Runs first: nothing has been loaded in this program yet.
TEST_F(SkinPictures, MissingPicturesPaintNothing)
{
    plat::files::setApplicationFolder(noPictures.path());
    frmMain& w = openBoth("Fire");
    frmContents& c = plat::instance<frmContents>();
    EXPECT_FALSE(c.Backdrop());
    EXPECT_FALSE(w.Backdrop());

    w.setSize(1000, 600);
    c.setSize(900, 600);
    c.cmbSkin().setListIndex(11);   // "Fire" picked again
    testenv::processEvents();
    EXPECT_FALSE(w.ctl<plat::Canvas>(QStringLiteral("Canvas1")).Backdrop());

    // Nothing is drawn over the plain windows: the drill window's corner keeps the
    // window's own colour, the contents window its white background.
    const QImage drill = w.surface()->grab().toImage();
    const QImage contents = c.surface()->grab().toImage();
    EXPECT_EQ(drill.pixelColor(drill.width() - 2, drill.height() / 2), w.surface()->palette().color(QPalette::Window));
    EXPECT_EQ(contents.pixelColor(contents.width() - 2, 60), QColor(Qt::white));
}

TEST_F(SkinPictures, ResizingNeverRereadsAPicture)
{
    frmMain& w = openBoth("Breakers");
    w.setSize(1100, 700);
    testenv::processEvents();
    const plat::PicturePtr window = x_breakers();
    const plat::PicturePtr panel = x_BreakersC();
    ASSERT_TRUE(window && panel);

    // With the files gone, every later resize still paints the same pictures.
    plat::files::setApplicationFolder(noPictures.path());
    for (int width : {900, 1277, 1000}) {
        w.setSize(width, 700);
        testenv::processEvents();
        const plat::PicturePtr scaled = w.ctl<plat::Canvas>(QStringLiteral("Canvas1")).Backdrop();
        ASSERT_TRUE(scaled);
        EXPECT_EQ(scaled->Width(), w.ctl<plat::Canvas>(QStringLiteral("Canvas1")).Width());
    }
    EXPECT_EQ(x_breakers(), window);
    EXPECT_EQ(x_BreakersC(), panel);
    const QImage drill = w.surface()->grab().toImage();
    EXPECT_NE(drill.pixelColor(drill.width() - 2, drill.height() / 2), w.surface()->palette().color(QPalette::Window));
}

} // namespace
