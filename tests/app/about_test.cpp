// The About window: its title, picture and texts, and "OK".
#include "app/frmAbout.h"
#include "appearance/PictureResources.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

using About = testenv::ProgramTest;

// The box has a fixed size, a white backdrop and the About picture on Canvas1. Three labels are
// checked word for word, and all seven must be non-empty and grey.
TEST_F(About, ShowsTitlePictureAndTexts)
{
    frmAbout& w = plat::instance<frmAbout>();
    EXPECT_EQ(w.Title(), "About Tarvenor Version 4.0 For Apple");
    EXPECT_EQ(w.Width(), 777);
    EXPECT_EQ(w.Height(), 597);
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "the box cannot be resized";
    EXPECT_EQ(w.Backdrop(), x_White());
    EXPECT_EQ(w.Canvas1().Backdrop(), x_AboutQZ7C());
    EXPECT_EQ(w.StaticText1().Text(), "About Tarvenor Version 4.0");
    EXPECT_EQ(w.StaticText2().Text(), "Apple OS X  Version - Updated For Mountain Lion");
    EXPECT_EQ(w.StaticText3().Text(), "Halvek Build 3.03 - Last Updated August 21, 2012");
    for (plat::Label* l : {&w.StaticText1(), &w.StaticText2(), &w.StaticText3(), &w.StaticText4(), &w.StaticText5(),
                           &w.StaticText6(), &w.StaticText7()}) {
        // Each failure carries the label's name, so a failing run shows which of the seven broke.
        EXPECT_FALSE(l->Text().isEmpty()) << l->Name().toStdString();
        EXPECT_EQ(l->TextColor(), QColor(0x66, 0x66, 0x66)) << l->Name().toStdString();
    }
    EXPECT_EQ(w.cmdExit().Caption(), "OK");
}

TEST_F(About, ReturnAndEscapeLeaveItOpenAndOkClosesIt)
{
    frmAbout& w = plat::instance<frmAbout>();
    // Return, Enter and Escape are sent straight to the OK button's widget. The window must still
    // be open after all three, so none of these keys counts as a push.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(w.cmdExit().widget(), &press);
    }
    EXPECT_EQ(plat::ifOpen<frmAbout>(), &w);

    // Only a real push closes the box, and ifOpen then returns null.
    w.cmdExit().Push();
    EXPECT_EQ(plat::ifOpen<frmAbout>(), nullptr);
    // Pending events are run before asking again; instance must then give a window that is shown.
    testenv::processEvents();
    frmAbout& again = plat::instance<frmAbout>();
    EXPECT_TRUE(again.isVisible());
}

TEST_F(About, CloseBoxClosesItWithoutQuitting)
{
    frmAbout& w = plat::instance<frmAbout>();
    // Closing the window itself must not reach the quit service, whose fake counts zero quits.
    w.close();
    EXPECT_EQ(plat::ifOpen<frmAbout>(), nullptr);
    EXPECT_EQ(fakes.quit->quits, 0);
}

} // namespace
