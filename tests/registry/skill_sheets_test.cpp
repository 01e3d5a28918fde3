// The skill sheets window: its list, the sheet shown for a choice, and the
// printout of a sheet, over sheet files the test draws into a Pictures
// folder of its own.
#include "registry_fixture.h"

#include "appearance/SkillSheets.h"
#include "platform/Files.h"
#include "platform/testing/Fakes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

using registrytest::RegistryTest;

// Each test gets a temporary folder with an empty Pictures subfolder as the application folder, so
// every sheet the window reads is one the test has drawn there.
class SkillSheets : public RegistryTest {
protected:
    void SetUp() override
    {
        RegistryTest::SetUp();
        // A temporary folder that could not be made has no usable path, so SetUp stops here before
        // making Pictures under it.
        ASSERT_TRUE(app_.isValid());
        QDir(app_.path()).mkpath(QStringLiteral("Pictures"));
        // The contents window's skin comes from the real Resources folder.
        contents();
        // The contents window is built above while the application folder is still the real one;
        // switching only after that is what lets its skin load from the real Resources folder.
        plat::files::setApplicationFolder(app_.path());
    }
    void TearDown() override
    {
        // The application folder is cleared before the base teardown, so nothing is left pointing
        // at the temporary folder that goes away with app_.
        plat::files::setApplicationFolder(QString());
        RegistryTest::TearDown();
    }
    // A one-colour sheet of a size under a file name of the Pictures folder.
    void drawSheet(const char* file, int width, int height, const QColor& colour)
    {
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(colour);
        // JPEG at quality 95 is lossy, so the tests compare colours read back from a sheet with
        // near() rather than for equality.
        ASSERT_TRUE(img.save(sheetPath(file), "JPG", 95));
    }
    // drawSheet writes to this same path, and the missing-sheet test deletes from it.
    QString sheetPath(const char* file) const { return QDir(app_.path()).filePath(QStringLiteral("Pictures/") + file); }
    static void choose(frmSkill& w, const QString& name)
    {
        // The list is scanned for rows whose text equals the name. If nothing matches, the choice
        // is left as it was; if several match, the last one is chosen.
        for (int i = 0; i < w.List1().ListCount(); ++i)
            if (w.List1().List(i) == name)
                w.List1().setListIndex(i);
    }
    static bool near(const QColor& a, const QColor& b)
    {
        // Each channel may be off by at most 23, which absorbs JPEG rounding. For example, dark
        // green (0, 128, 0) read back as (3, 126, 2) still counts as near.
        return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
    }

    QTemporaryDir app_;
};

TEST_F(SkillSheets, OpensWithTheSkillsAndNothingChosen)
{
    frmContents& c = contents();
    // The contents window must have a skin, so the comparison at the end is not two null pointers
    // matching.
    ASSERT_NE(c.Backdrop(), nullptr);
    frmSkill& w = sheets();

    EXPECT_EQ(w.Title(), "National Registry Skill Sheets");
    EXPECT_EQ(w.surface()->size(), QSize(1194, 601));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    ASSERT_EQ(w.List1().ListCount(), 16);
    EXPECT_EQ(w.List1().List(0), "Patient Assessment/Management - Medical");
    EXPECT_EQ(w.List1().List(3), "Bag Valve Mask - Apneac Patient");
    EXPECT_EQ(w.List1().List(10), "Airway, Oxygen, And Ventilation Skills Upper Airway Adjucts And Suction");
    EXPECT_EQ(w.List1().List(15), "Ventilation Management - Esophageal Obturator Airway Insertion");
    EXPECT_EQ(w.List1().ListIndex(), -1);
    EXPECT_EQ(w.txtTitle().Text(), "");
    EXPECT_EQ(w.txtImage().Text(), "");
    EXPECT_FALSE(w.txtImage().Visible());
    EXPECT_FALSE(w.cmdPrint().Enabled());
    // The canvas stays empty until a skill is chosen.
    EXPECT_EQ(w.Canvas4().Backdrop(), nullptr);
    EXPECT_EQ(w.Backdrop(), c.Backdrop()) << "the contents window's skin of the moment";
    EXPECT_TRUE(c.isVisible());
}

TEST_F(SkillSheets, ChoosingASkillShowsItsSheet)
{
    const struct { const char* name; const char* file; } cases[] = {
        {"Oxygen Administration", "O2.jpg"},
        {"Ventilation Management - Endotracheal", "Edo.jpg"},
        {"Spinal Immobilzation - Supine Patient", "Board.jpg"},
        {"Spinal Immobilzation - Seated Patient", "KED.jpg"},
    };
    frmSkill& w = sheets();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sheet is drawn before it is chosen, because choosing is what reads the file.
        drawSheet(c.file, 500, 600, Qt::darkGreen);
        choose(w, QString::fromLatin1(c.name));
        EXPECT_EQ(w.txtImage().Text(), c.file);
        EXPECT_EQ(w.txtTitle().Text(), c.name);
        EXPECT_TRUE(w.cmdPrint().Enabled());
        ASSERT_NE(w.Canvas4().Backdrop(), nullptr);
        // The point (200, 250) lies inside the 400 x 500 sheet area, whatever the size of the
        // file.
        EXPECT_TRUE(near(w.Canvas4().Backdrop()->image().pixelColor(200, 250), Qt::darkGreen));
    }
    // No message is shown when each chosen file exists.
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

// On screen a sheet of any size fills 400 x 500 at the canvas's top left
// corner; the canvas's last column and last four rows stay blank.
TEST_F(SkillSheets, SheetIsStretchedToTheSheetArea)
{
    // These sheets are larger than the area, square and smaller, and wider than tall; each must
    // still end up 400 x 500.
    const QSize sizes[] = {{800, 1000}, {400, 400}, {2000, 1200}};
    frmSkill& w = sheets();
    for (const QSize& size : sizes) {
        SCOPED_TRACE(size.width());
        drawSheet("O2.jpg", size.width(), size.height(), Qt::red);
        // The choice is cleared first, so that every pass chooses the row starting from no choice,
        // just as the first pass does.
        w.List1().setListIndex(-1);
        choose(w, QStringLiteral("Oxygen Administration"));
        const plat::PicturePtr shown = w.Canvas4().Backdrop();
        ASSERT_NE(shown, nullptr);
        // The picture on the canvas is 401 x 504: the 400 x 500 sheet area plus the blank column
        // and rows.
        EXPECT_EQ(QSize(shown->Width(), shown->Height()), QSize(401, 504));
        const QImage& img = shown->image();
        for (QPoint p : {QPoint(0, 0), QPoint(399, 0), QPoint(0, 499), QPoint(399, 499)})
            EXPECT_TRUE(near(img.pixelColor(p), Qt::red)) << p.x() << "," << p.y();
        // The blank parts are never drawn from the JPEG, so they are compared with pure white
        // exactly.
        for (QPoint p : {QPoint(400, 10), QPoint(10, 500), QPoint(400, 503)})
            EXPECT_EQ(img.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
    }
}

TEST_F(SkillSheets, ClearingTheChoiceKeepsTheLastSheetOnShow)
{
    drawSheet("Card.jpg", 400, 500, Qt::blue);
    frmSkill& w = sheets();
    choose(w, QStringLiteral("Cardiac Arrest Management/AED"));
    const plat::PicturePtr shown = w.Canvas4().Backdrop();
    w.List1().setListIndex(-1);
    EXPECT_EQ(w.txtTitle().Text(), "");
    EXPECT_FALSE(w.cmdPrint().Enabled());
    EXPECT_EQ(w.txtImage().Text(), "Card.jpg");
    // This compares pointers, so it checks that it is the same picture object and not a reloaded
    // one.
    EXPECT_EQ(w.Canvas4().Backdrop(), shown);

    // Typing a title changes nothing else.
    w.txtTitle().setText("Cardiac Arrest Management/AED");
    // Only a list choice enables printing; a typed title does not.
    EXPECT_FALSE(w.cmdPrint().Enabled());

    // A new choice reads the file afresh.
    drawSheet("Card.jpg", 400, 500, Qt::yellow);
    choose(w, QStringLiteral("Cardiac Arrest Management/AED"));
    // Yellow on screen after a blue first read shows that the file is read again on each choice.
    EXPECT_TRUE(near(w.Canvas4().Backdrop()->image().pixelColor(100, 100), Qt::yellow));
}

TEST_F(SkillSheets, AMissingSheetIsReportedAndNothingIsPrinted)
{
    drawSheet("Bag.jpg", 400, 500, Qt::blue);
    frmSkill& w = sheets();
    // A blue sheet is shown first, so the white check below proves that it was replaced.
    choose(w, QStringLiteral("Bag Valve Mask - Apneac Patient"));
    QFile::remove(sheetPath("Traction.jpg"));
    choose(w, QStringLiteral("Immobilization Skills - Traction Splints"));
    EXPECT_EQ(w.txtImage().Text(), "Traction.jpg");
    // Print stays enabled for a chosen skill even though its file is missing.
    EXPECT_TRUE(w.cmdPrint().Enabled());
    ASSERT_EQ(fakes.messages->notices.size(), 1);
    EXPECT_TRUE(fakes.messages->notices[0].contains(QLatin1String("Traction.jpg")));
    // The previous skill's sheet does not stay beside the new title.
    EXPECT_EQ(w.Canvas4().Backdrop()->image().pixelColor(100, 100), QColor(Qt::white));

    w.cmdPrint().Push();
    // Pushing Print with no sheet file never opens the printer; instead it adds a second notice.
    EXPECT_EQ(fakes.printer->opened, 0);
    EXPECT_EQ(fakes.messages->notices.size(), 2);
}

// The printout holds the whole sheet, scaled into the printable page as
// large as it fits with its proportions kept, whatever the sheet's size.
TEST_F(SkillSheets, SheetPrintsWholeScaledIntoThePage)
{
    // Worked through the checks below against the 612 x 792 bounds: 1000 x 1250 and 2400 x 1200
    // are width-bound (612 x 765 and 612 x 306); 300 x 2000 is height-bound (118.8 x 792).
    const QSize sizes[] = {{1000, 1250}, {800, 1000}, {2400, 1200}, {300, 2000}};
    frmSkill& w = sheets();
    for (const QSize& size : sizes) {
        SCOPED_TRACE(size.width());
        drawSheet("Mouth.jpg", size.width(), size.height(), Qt::gray);
        choose(w, QStringLiteral("Mouth To Mask With Supplemental Oxygen"));
        const std::size_t before = fakes.printer->jobs.size();
        w.cmdPrint().Push();
        ASSERT_EQ(fakes.printer->jobs.size(), before + 1);
        const plat::testing::PrintJob& job = fakes.printer->lastJob();
        EXPECT_EQ(job.pages, 1);
        ASSERT_EQ(job.pictures.size(), 1u);
        const plat::testing::PrintedPicture& p = job.pictures[0];
        EXPECT_EQ(QSize(p.picture->Width(), p.picture->Height()), size) << "the file itself, not the copy on screen";
        EXPECT_NEAR(p.w / p.h, double(size.width()) / size.height(), 1e-9);
        EXPECT_GE(p.x, 0);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.x + p.w, 612 + 1e-9);
        EXPECT_LE(p.y + p.h, 792 + 1e-9);
        EXPECT_TRUE(std::abs(p.w - 612) < 1e-6 || std::abs(p.h - 792) < 1e-6) << "as large as the page allows";
        // The choice is cleared so that the next pass chooses the row afresh.
        w.List1().setListIndex(-1);
    }
}

TEST_F(SkillSheets, CancellingThePrinterPrintsNothing)
{
    drawSheet("O2.jpg", 400, 500, Qt::gray);
    frmSkill& w = sheets();
    choose(w, QStringLiteral("Oxygen Administration"));
    const plat::PicturePtr shown = w.Canvas4().Backdrop();
    // With the fake printer set to cancel, the dialog is opened once but no job is sent.
    fakes.printer->cancel = true;
    w.cmdPrint().Push();
    EXPECT_EQ(fakes.printer->opened, 1);
    EXPECT_TRUE(fakes.printer->jobs.empty());
    EXPECT_EQ(w.Canvas4().Backdrop(), shown);
    EXPECT_EQ(w.txtTitle().Text(), "Oxygen Administration");
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

TEST_F(SkillSheets, ExitClosesAndTheNextOpeningStartsAfresh)
{
    drawSheet("O2.jpg", 400, 500, Qt::gray);
    frmSkill& first = sheets();
    choose(first, QStringLiteral("Oxygen Administration"));
    first.PushButton1().Push();
    // The exit button closes the window: afterwards no skill sheets window is open.
    EXPECT_EQ(plat::ifOpen<frmSkill>(), nullptr);
    // Pending events are processed, so the close completes before sheets() opens a new window.
    testenv::processEvents();
    frmSkill& again = sheets();
    EXPECT_EQ(again.List1().ListIndex(), -1);
    EXPECT_EQ(again.Canvas4().Backdrop(), nullptr);
    EXPECT_FALSE(again.cmdPrint().Enabled());
    EXPECT_EQ(again.txtImage().Text(), "");
}

} // namespace
