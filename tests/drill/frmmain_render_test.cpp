// The drill window drawn offscreen as the user first sees it: the picture is
// saved beside the build's programs (drill_window.png) to be looked at, and
// a few designed places, captions and hidden panels are checked on it.
#include "appearance/PictureResources.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <cstdlib>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class DrillWindowPicture : public testenv::ProgramTest {};

QPoint placeOnSurface(frmMain& w, const char* name)
{
    return w.findControl(QString::fromLatin1(name))->widget()->mapTo(w.surface(), QPoint(0, 0));
}

TEST_F(DrillWindowPicture, RendersThePanelsWhereTheyBelong)
{
    frmMain& w = frmMainWindow();
    testenv::processEvents();

    const QImage whole = w.grab().toImage();
    ASSERT_FALSE(whole.isNull());
    const QString file = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../drill_window.png"));
    ASSERT_TRUE(whole.save(file));
    EXPECT_GT(QFileInfo(file).size(), 0);

    const QImage surface = w.surface()->grab().toImage();
    EXPECT_EQ(surface.size(), QSize(1277, 765));

    struct Shown { const char* name; int left, top; const char* caption; };
    const Shown shown[] = {
        {"GroupBox13", 15, 1, nullptr}, {"grp1", 979, 1, nullptr}, {"GroupBox14", 14, 67, nullptr},
        {"GroupBox9", 2, 676, nullptr}, {"GroupBox10", 329, 676, nullptr}, {"GroupBox11", 667, 676, nullptr},
        {"GroupBox1", 2, 718, nullptr}, {"cmdNext", 170, 686, ">Next>"}, {"cmdTerms", 669, 686, "Terminology"},
        {"cmdAnswer2", 15, 640, "Answer"}, {"cmdRead", 102, 641, "Read"},
    };
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.name);
        plat::Control& c = *w.findControl(QString::fromLatin1(s.name));
        EXPECT_TRUE(c.widget()->isVisible());
        EXPECT_EQ(placeOnSurface(w, s.name), QPoint(s.left, s.top));
        if (s.caption) {
            EXPECT_EQ(w.ctl<plat::PushButton>(QString::fromLatin1(s.name)).Caption(), QString::fromUtf8(s.caption));
        }
    }
    EXPECT_EQ(w.lblQuillmoor().Text(), QStringLiteral("Quillmoor Software"));
    EXPECT_EQ(w.lblChapter3().Text(), QStringLiteral("Select Another Chapter"));

    // Hidden panels and hidden fields are not drawn.
    for (const char* name : {"grp2", "grpNotes", "grpExamforge", "canChapters", "canFont", "CanRecall", "Canvas4",
                             "mov1", "txtK", "cmdPrint2", "radA", "txtPrintBox"})
        EXPECT_FALSE(w.findControl(QString::fromLatin1(name))->widget()->isVisible()) << name;

    // Where the memory box would be, the skin's picture, stretched over the
    // window, shows through.
    const plat::PicturePtr backdrop = x_QuillmoorNite();
    ASSERT_NE(backdrop, nullptr);
    const QImage stretched = backdrop->image().scaled(surface.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QColor seen = surface.pixelColor(1100, 320), drawn = stretched.pixelColor(1100, 320);
    EXPECT_LE(std::abs(seen.red() - drawn.red()) + std::abs(seen.green() - drawn.green())
                  + std::abs(seen.blue() - drawn.blue()), 24);

    // Captions are legible: the letters of the option rows at 20 points, the
    // other texts at the platform's size.
    EXPECT_GE(w.lblA().widget()->font().pointSizeF(), 20);
    EXPECT_GE(w.lblQuillmoor().widget()->font().pointSizeF(), 8);
}

} // namespace
