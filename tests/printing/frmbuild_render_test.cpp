// Draws the printing center as it opens. Set TARVENOR_SHOTS to a folder to
// keep the picture.
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "drill/frmMain.h"
#include "platform/SystemFont.h"
#include "printing/frmBuild.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Runs under the shared program fixture, but builds its windows itself, in the order set out
// below.
class PrintingCenterLook : public testenv::ProgramTest {};

TEST_F(PrintingCenterLook, EveryVisibleControlLiesInsideTheWindow)
{
    plat::installSystemFont();
    contents::installMenuBar1();
    plat::instance<frmContents>();
    frmMainWindow();
    frmBuild& w = plat::instance<frmBuild>();
    // Events run once here so that the printing center is laid out before its surface is grabbed
    // and measured.
    testenv::processEvents();

    const QImage shot = w.grab().toImage();
    const QString folder = qEnvironmentVariable("TARVENOR_SHOTS");
    // An empty variable skips the save; otherwise mkpath creates the folder and any missing
    // parents before the PNG is written.
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        shot.save(QDir(folder).filePath(QStringLiteral("printing-center.png")));
    }
    for (const auto& c : w.controls()) {
        if (!c->Visible())
            continue;
        const QRect r(c->Left(), c->Top(), c->Width(), c->Height());
        // Each visible control's whole rectangle must fit inside the surface, and a failure is
        // labelled with the control's name.
        EXPECT_TRUE(w.surface()->rect().contains(r)) << c->Name().toStdString();
    }
}

} // namespace
