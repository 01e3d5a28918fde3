// The skill sheets the build draws, and a sheet printed to a PDF file.
// Set TARVENOR_SHOTS to a folder to keep the windows and the PDF.
#include "registry_fixture.h"

#include "appearance/SkillSheets.h"
#include "platform/Files.h"
#include "platform/Printing.h"
#include "platform/Services.h"
#include "platform/SystemFont.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using registrytest::RegistryTest;

QString shotFolder()
{
    const QString folder = qEnvironmentVariable("TARVENOR_SHOTS");
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

// The printer dialog answered with a PDF file.
class PdfPrinter : public plat::PrinterService {
public:
    explicit PdfPrinter(QString path) : path_(std::move(path)) {}
    std::unique_ptr<plat::Graphics> openPrinter() override { return plat::printToPdf(path_); }
private:
    QString path_;
};

// A printed page drawn into a picture of a letter page at 150 dots an inch,
// saved as PNG when the job ends, to look at what the printer is given.
class PagePicture : public plat::Graphics {
public:
    explicit PagePicture(QString path) : image_(1275, 1650, QImage::Format_RGB32), path_(std::move(path))
    {
        image_.fill(Qt::white);
        painter_.begin(&image_);
        painter_.scale(1275 / 612.0, 1650 / 792.0);
        attach(&painter_, 612, 792);
    }
    ~PagePicture() override
    {
        painter_.end();
        image_.save(path_);
    }
private:
    QImage image_;
    QPainter painter_;
    QString path_;
};
class PagePrinter : public plat::PrinterService {
public:
    explicit PagePrinter(QString path) : path_(std::move(path)) {}
    std::unique_ptr<plat::Graphics> openPrinter() override { return std::make_unique<PagePicture>(path_); }
private:
    QString path_;
};

TEST_F(RegistryTest, EverySkillHasItsSheetInThePicturesFolder)
{
    const QString pictures = plat::files::childOf(plat::files::applicationFolder(), QStringLiteral("Pictures"));
    for (const appearance::Skill& skill : appearance::kSkills) {
        SCOPED_TRACE(skill.file);
        const plat::PicturePtr sheet = plat::Picture::open(plat::files::childOf(pictures, QString::fromLatin1(skill.file)));
        ASSERT_NE(sheet, nullptr);
        // The proportions of the sheet area on screen, 4 to 5.
        EXPECT_EQ(sheet->Width() * 5, sheet->Height() * 4);
    }
}

TEST_F(RegistryTest, SheetPrintsToAOnePagePdf)
{
    QTemporaryDir dir;
    const QString keep = shotFolder();
    const QString pdf = QDir(keep.isEmpty() ? dir.path() : keep).filePath(QStringLiteral("skill-sheet.pdf"));
    QFile::remove(pdf);
    plat::services().printer = std::make_unique<PdfPrinter>(pdf);

    frmSkill& w = sheets();
    w.List1().setListIndex(12);
    ASSERT_EQ(w.txtTitle().Text(), "Oxygen Administration");
    w.cmdPrint().Push();

    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))), 1);
    EXPECT_TRUE(bytes.contains("/Subtype /Image")) << "the sheet is in the page";

    if (!keep.isEmpty()) {
        plat::services().printer = std::make_unique<PagePrinter>(QDir(keep).filePath(QStringLiteral("skill-sheet-page.png")));
        w.cmdPrint().Push();
    }
}

TEST_F(RegistryTest, BothWindowsDrawTheirControlsInside)
{
    plat::installSystemFont();
    addCategories({"80", "91", "", "77", "68", "85"}, 1);
    frmNR& exam = this->exam();
    exam.List1().setListIndex(2);
    frmSkill& sheet = sheets();
    sheet.List1().setListIndex(12);
    testenv::processEvents();

    const QString folder = shotFolder();
    for (plat::Window* w : {static_cast<plat::Window*>(&exam), static_cast<plat::Window*>(&sheet)}) {
        const QImage shot = w->grab().toImage();
        if (!folder.isEmpty())
            shot.save(QDir(folder).filePath(w->className() + QStringLiteral(".png")));
        for (const auto& c : w->controls()) {
            if (!c->Visible() || !c->widget())
                continue;
            const QRect r(c->widget()->mapTo(w->surface(), QPoint(0, 0)), c->widget()->size());
            EXPECT_TRUE(w->surface()->rect().contains(r)) << c->Name().toStdString();
        }
    }
    // The sheet on show is the drawn one, not a blank.
    const QImage& shown = sheet.Canvas4().Backdrop()->image();
    EXPECT_NE(shown.pixelColor(200, 20), QColor(Qt::white)) << "the title band";
}

} // namespace
