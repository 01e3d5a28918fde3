// Draws the start-up, About and contents windows as the user sees them. Set
// TARVENOR_SHOTS to a folder to keep the pictures for a look, and
// QT_FONT_DPI=72 to draw them at the resolution the program runs at.
#include "app/Program.h"
#include "app/frmAbout.h"
#include "app/frmSplash.h"
#include "contents/frmContents.h"
#include "platform/SystemFont.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QImage>
#include <QPixmap>

namespace {

using Render = testenv::ProgramTest;

QImage shoot(plat::Window& w, const char* file)
{
    testenv::processEvents();
    const QImage shot = w.grab().toImage();
    const QString folder = qEnvironmentVariable("TARVENOR_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        shot.save(QDir(folder).filePath(QString::fromLatin1(file)));
    }
    return shot;
}

// Most of the picture is the picture: not one flat colour.
bool looksDrawn(const QImage& shot)
{
    const QRgb first = shot.pixel(shot.width() / 3, shot.height() / 3);
    for (int y = 0; y < shot.height(); y += 37)
        for (int x = 0; x < shot.width(); x += 41)
            if (shot.pixel(x, y) != first)
                return true;
    return false;
}

TEST_F(Render, StartUpAboutAndContentsWindows)
{
    plat::installSystemFont();
    EXPECT_TRUE(testenv::openBank()->SQLExecute(
        "UPDATE Settings1 SET Chapter = 'Ventilation', Correct = '7', Incorrect = '3', Score = '70', Count = '10', "
        "Date1 = 'Thursday, March 14, 2024', Time1 = '9:26:53 AM', balloon = '04:05', skin = 'Quillmoor 2'"));
    EXPECT_TRUE(testenv::openBank()->SQLExecute("UPDATE Chapters SET Line = '85' WHERE Chapter = 'Ventilation'"));
    app::openProgram();
    frmSplash& splash = *plat::ifOpen<frmSplash>();
    const QImage start = shoot(splash, "splash.png");
    EXPECT_EQ(start.size(), QSize(850, 631));
    EXPECT_TRUE(looksDrawn(start));

    splash.cmdLaunch().Push();
    frmContents& contents = *plat::ifOpen<frmContents>();
    const QImage home = shoot(contents, "contents.png");
    EXPECT_TRUE(looksDrawn(home));

    contents.cmbSkin().setListIndex(18);   // White
    shoot(contents, "contents-white.png");

    contents.HelpAboutMorrowfield().Push();
    const QImage about = shoot(*plat::ifOpen<frmAbout>(), "about.png");
    EXPECT_TRUE(looksDrawn(about));
}

} // namespace
