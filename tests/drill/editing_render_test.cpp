// The editor's windows drawn offscreen to be looked at: the teach-text
// window, the picture-and-video window and the drill window while a
// question is edited with the notes and Examforge panels open. The pictures
// go to the temporary folder (editing_*.png).
#include "editing_fixture.h"

#include "drill/frmImage.h"
#include "drill/frmTeach.h"

#include <QDir>
#include <QImage>

namespace {

using namespace editingtest;

class EditingPictures : public EditingTest {
protected:
    void save(QWidget& window, const char* name)
    {
        testenv::processEvents();
        const QImage picture = window.grab().toImage();
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(picture.save(QDir::temp().filePath(QLatin1String(name))));
    }
};

TEST_F(EditingPictures, TheEditorAndItsWindows)
{
    openOn(kFire);
    unlock();
    push("cmdNotes");
    push("cmdTransfer");
    QTest::keyClick(editor("txtQuestion"), Qt::Key_End);
    save(w(), "editing_drill.png");

    push("cmdTeach");
    frmTeach* teach = plat::ifOpen<frmTeach>();
    ASSERT_NE(teach, nullptr);
    teach->txtTeach().setText(QStringLiteral("Cool the gases overhead before you advance."));
    EXPECT_EQ(teach->surface()->size(), QSize(700, 470));
    save(*teach, "editing_teach.png");

    push("cmdImage");
    frmImage* image = plat::ifOpen<frmImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->surface()->size(), QSize(1084, 694));
    save(*image, "editing_image.png");
}

} // namespace
