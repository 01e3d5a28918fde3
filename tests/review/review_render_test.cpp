// Both review windows drawn offscreen as the user sees them; the pictures go
// to the temporary folder to be looked at, and a few designed places are
// checked on them.
#include "review_fixture.h"
#include "review/frmReview.h"

#include <QDir>
#include <QImage>

namespace {

using namespace reviewtest;

class ReviewPictures : public ReviewTest {
protected:
    // Gives the named control's origin in the surface's coordinates. The control must exist; a
    // null result from findControl is not checked.
    static QPoint placeOnSurface(plat::Window& w, const char* name)
    {
        return w.findControl(QString::fromLatin1(name))->widget()->mapTo(w.surface(), QPoint(0, 0));
    }
    static void save(plat::Window& w, const char* file)
    {
        // Events are pumped before the grab so that pending layout and painting are applied to the
        // picture.
        testenv::processEvents();
        const QImage picture = w.grab().toImage();
        // An ASSERT inside a helper returns only from the helper, so the test's own checks still
        // run after a failed grab.
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(picture.save(QDir::temp().filePath(QString::fromLatin1(file))));
    }
};

TEST_F(ReviewPictures, ReviewModeWindow)
{
    addRevisionChapter();
    open(kRevision);
    frmRead& r = review();
    save(r, "tarvenor_review_mode.png");
    // The size and positions below are the window's designed layout in pixels. Any change of
    // layout or font moves them.
    EXPECT_EQ(r.surface()->size(), QSize(1019, 667));
    EXPECT_EQ(placeOnSurface(r, "txtRead"), QPoint(48, 47));
    EXPECT_EQ(placeOnSurface(r, "cmdExit"), QPoint(906, 627));
    EXPECT_FALSE(r.cmdYes().widget()->isVisible());
    EXPECT_FALSE(r.txtGuide().widget()->isVisible());
}

TEST_F(ReviewPictures, ChapterReviewWindow)
{
    contents::installMenuBar1();
    // The menu bar has to be installed before this button is pushed; the button then opens the
    // chapter review window.
    plat::instance<frmContents>().cmdReview().Push();
    frmReview& r = plat::instance<frmReview>();
    save(r, "tarvenor_chapter_review.png");
    EXPECT_EQ(r.surface()->size(), QSize(1115, 566));
    EXPECT_EQ(placeOnSurface(r, "cmdUnlock"), QPoint(603, 497));
    EXPECT_EQ(placeOnSurface(r, "Canvas1"), QPoint(329, 47));
    EXPECT_NE(r.Canvas1().Backdrop(), nullptr);
    EXPECT_EQ(r.txtTerm().Width(), 32);
}

} // namespace
