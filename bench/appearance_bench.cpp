// A skin chosen in the contents window's popup, as the user chooses it: the
// popup's Change handler (the window's picture and label colours, the lists
// redrawn, the choice stored in the bank) until the window's last paint,
// against a bare Qt window of the same size (a button, a line edit, a list
// of the chapters) given the skin's picture and list colours and repainted
// (target 2x). Cold: the first choice of each of the 17 skins the window did
// not open with, its picture read from disk, against the bare window reading
// the same file (the median of those 17 pairs); warm: skins chosen again,
// their pictures kept. On a bank of 50,000 questions last left on Chapter 7.
// A resize's question-area picture: Canvas1's picture scaled anew, with the
// Resources folder moved away so that a read from disk would fail, against
// a plain scaled draw into a new picture (target 2x).
//
// In-process, on a virtual X display where Xvfb is installed (each side's
// last paint then ends with its picture handed to the display, as the
// user's does), else offscreen, which it says; whole_program.sh times the
// same choice in the program itself, each run a fresh process.
#include "BenchSupport.h"
#include "WindowBench.h"
#include "appearance/ContentsSkin.h"
#include "appearance/PictureResources.h"
#include "contents/frmContents.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "platform/Files.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <vector>

using namespace benchsupport;

namespace {

// The file each skin's contents-window picture is read from.
QString pictureFile(const QString& skin)
{
    static const std::map<QString, QString> files = {
        {"Apple", "Apple2"}, {"Beach 1", "beach1.jpg"}, {"Beach 2", "Beach22.jpg"}, {"Beach 3", "Beach3.jpg"},
        {"Beach 4", "Beach4.jpg"}, {"Beach 5", "Beach5.jpg"}, {"Blue Linin", "back1.jpg"}, {"Bluff", "Bluff.jpg"},
        {"Breakers", "breakers"}, {"Dune", "Dune2.jpg"}, {"Fire", "Fire.jpg"}, {"Gray", "Gray.jpg"},
        {"Quillmoor 1", "Quillmoor11.jpg"}, {"Quillmoor 2", "QuillmoorNite.jpg"}, {"Plasma", "Plasma.jpg"},
        {"Corvale Cherry", "Cherry.jpg"}, {"Sunset", "sunset"}, {"White", "White.jpg"},
    };
    return plat::files::resourcesFolder() + QLatin1Char('/') + files.at(skin);
}

QImage readPicture(const QString& skin)
{
    QImageReader reader(pictureFile(skin));
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// The order both sides go through the skins: first each skin the window did
// not open with, once, then all of them round and round.
class SkinOrder {
public:
    explicit SkinOrder(const QString& stored)
    {
        for (const appearance::ContentsSkin& skin : appearance::contentsSkins())
            all_.push_back(QString::fromLatin1(skin.name));
        for (const QString& name : all_)
            if (name != stored)
                firstUses_.push_back(name);
    }
    int firstUses() const { return static_cast<int>(firstUses_.size()); }
    bool firstUse(int step) const { return step < firstUses(); }
    const QString& at(int step) const
    {
        return firstUse(step) ? firstUses_[step] : all_[(step - firstUses()) % all_.size()];
    }

private:
    std::vector<QString> all_;
    std::vector<QString> firstUses_;
};

void skinChange()
{
    const QString kStored = QStringLiteral("Quillmoor 2");   // as the prepared bank holds it
    linkBank(preparedBank(50000, QStringLiteral("Chapter 7")));
    PaintLog opening;
    opening.watchNamed(QString::fromLatin1(frmContents::kClassName));
    frmContents& contents = plat::instance<frmContents>();
    opening.settle();
    QStringList chapters;
    for (int i = 1; i <= kChapters; ++i)
        chapters << QStringLiteral("Chapter %1").arg(i);
    BareWindow bare(contents.Width(), contents.Height(), chapters);
    bare.show();
    QApplication::processEvents();
    bare.setSkin(readPicture(kStored), Qt::white, Qt::black);
    QApplication::processEvents();

    const SkinOrder order(kStored);
    std::map<QString, QImage> kept;
    int oursStep = 0;
    int plainStep = 0;
    measure({"skin chosen, contents window, 50000",
             untilPainted([&](PaintLog& paints) {
                 paints.watch(&contents);
                 chooseSkin(contents, order.at(oursStep++));
                 return 0.0;
             }),
             untilPainted([&](PaintLog& paints) {
                 const QString& skin = order.at(plainStep);
                 const QImage picture = order.firstUse(plainStep++) ? kept[skin] = readPicture(skin) : kept[skin];
                 const appearance::ListColours colours = appearance::listColours(skin);
                 paints.watch(&bare);
                 bare.setSkin(picture, colours.row, colours.text);
                 return 0.0;
             }),
             2.0, 0, order.firstUses() + kWarmPairs, order.firstUses()});
    bare.hide();
    contents.Hide();
}

void plainDraw(QImage& target, const QImage& picture)
{
    QPainter p(&target);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target.rect(), picture);
}

void resizeWithoutFiles()
{
    plat::instance<frmContents>().txtSkin().setText(QStringLiteral("Breakers"));
    frmMain& drill = frmMainWindow();
    drill.DrawMyCanvas();   // loaded once
    QTemporaryDir empty;
    plat::files::setApplicationFolder(empty.path());
    plat::Canvas& canvas1 = drill.Canvas1();
    const QImage panel = x_BreakersC()->image();
    const QSize size = canvas1.widget()->size();
    measure({"resize, question-area picture, no files",
             {[&] {
                 drill.DrawMyCanvas();
                 keep(canvas1.Backdrop());
             }},
             {[&] {
                 QImage scaled(size, QImage::Format_RGB32);
                 plainDraw(scaled, panel);
                 keep(scaled.bits());
             }},
             2.0});
    // Else the figure above timed a picture looked for on disk, not the resize.
    std::printf("%-44s %s\n", "  no picture looked for on disk on the way", verdict(canvas1.Backdrop() != nullptr));
    plat::files::setApplicationFolder(QString());
}

} // namespace

int main(int argc, char** argv)
{
    const std::string display = startHeadless(argc, argv, true);
    std::printf("%s\n", display.c_str());
    // Qt's first window and fonts are paid here, untimed, on both sides:
    // each cold figure below is the skin's own.
    bareWindow(1280, 778, {});
    printHeading("a skin chosen in the contents window against a bare Qt window (in-process)");
    skinChange();
    resizeWithoutFiles();
    printMemory("bench process");
    summary();
}
