// The drill window's painted skin against a plain window painting the same
// pictures. A skin change with the drill window open: the whole window
// repainted, children and all, with the skin's window picture stretched over
// it, against a plain window of the same size repainting that picture
// stretched, warm (pictures loaded) and cold (first use, the picture read
// from disk, against reading the file and repainting). A resize: the
// question-area picture scaled to Canvas1, against a plain scaled draw into
// a new picture, with the Resources folder moved away so that a read from
// disk would fail. Target: at most twice the baseline.
#include "BenchSupport.h"
#include "WindowBench.h"
#include "appearance/ContentsSkin.h"
#include "appearance/PictureResources.h"
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/testing/Fakes.h"
#include "platform/testing/Headless.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

frmMain* drillWindow = nullptr;

std::vector<QString> skinNames()
{
    std::vector<QString> names;
    for (const appearance::ContentsSkin& s : appearance::contentsSkins())
        names.push_back(QString::fromLatin1(s.name));
    return names;
}

QString resourceFile(const appearance::ContentsSkin& skin)
{
    // The contents window's picture column names the same files the drill
    // window paints, but for "Quillmoor 1" (drill: Quillmoor13.jpg).
    static const std::map<QString, QString> files = {
        {"Apple", "Apple2"}, {"Beach 1", "beach1.jpg"}, {"Beach 2", "Beach22.jpg"}, {"Beach 3", "Beach3.jpg"},
        {"Beach 4", "Beach4.jpg"}, {"Beach 5", "Beach5.jpg"}, {"Blue Linin", "back1.jpg"}, {"Bluff", "Bluff.jpg"},
        {"Breakers", "breakers"}, {"Dune", "Dune2.jpg"}, {"Fire", "Fire.jpg"}, {"Gray", "Gray.jpg"},
        {"Quillmoor 1", "Quillmoor13.jpg"}, {"Quillmoor 2", "QuillmoorNite.jpg"}, {"Plasma", "Plasma.jpg"},
        {"Corvale Cherry", "Cherry.jpg"}, {"Sunset", "sunset"}, {"White", "White.jpg"},
    };
    return plat::files::resourcesFolder() + QLatin1Char('/') + files.at(QString::fromLatin1(skin.name));
}

// The drill window repainted at once, as the screen would show it: its own
// paint (the menu bar) and its surface with every control on it (the surface
// paints all of itself, so a repaint of the window alone leaves it be).
void paintDrill()
{
    drillWindow->repaint();
    drillWindow->surface()->repaint();
}

// A window that paints one picture stretched over itself.
class PlainWindow : public QWidget {
public:
    QImage picture;
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), picture);
    }
};

PlainWindow* plainWindow = nullptr;

void plainRepaint(const QImage& picture)
{
    plainWindow->picture = picture;
    plainWindow->repaint();
}

void plainDraw(QImage& target, const QImage& picture)
{
    QPainter p(&target);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target.rect(), picture);
}

// Cold: every skin once, each picture read on first use. Only one pass can
// be cold in a run.
void BM_SkinChangeCold(benchmark::State& state)
{
    frmContents& contents = plat::instance<frmContents>();
    for (auto _ : state)
        for (const QString& name : skinNames()) {
            contents.txtSkin().setText(name);
            paintDrill();
        }
}

void BM_PlainDrawCold(benchmark::State& state)
{
    for (auto _ : state)
        for (const appearance::ContentsSkin& skin : appearance::contentsSkins()) {
            QImageReader reader(resourceFile(skin));
            reader.setDecideFormatFromContent(true);
            plainRepaint(reader.read());
        }
}

void BM_SkinChangeWarm(benchmark::State& state)
{
    frmContents& contents = plat::instance<frmContents>();
    const auto names = skinNames();
    for (const QString& n : names) {   // every picture loaded
        contents.txtSkin().setText(n);
        paintDrill();
    }
    std::size_t i = 0;
    for (auto _ : state) {
        contents.txtSkin().setText(names[i++ % names.size()]);
        paintDrill();
    }
}

void BM_PlainDrawWarm(benchmark::State& state)
{
    std::vector<QImage> pictures;
    for (const appearance::ContentsSkin& skin : appearance::contentsSkins()) {
        QImageReader reader(resourceFile(skin));
        reader.setDecideFormatFromContent(true);
        pictures.push_back(reader.read());
    }
    std::size_t i = 0;
    for (auto _ : state)
        plainRepaint(pictures[i++ % pictures.size()]);
}

void BM_ResizeWithoutFiles(benchmark::State& state)
{
    plat::instance<frmContents>().txtSkin().setText(QStringLiteral("Breakers"));
    drillWindow->DrawMyCanvas();   // loaded once
    QTemporaryDir empty;
    plat::files::setApplicationFolder(empty.path());
    plat::Canvas& canvas1 = drillWindow->Canvas1();
    for (auto _ : state) {
        drillWindow->DrawMyCanvas();
        if (!canvas1.Backdrop())
            state.SkipWithError("a picture was looked for on disk");
    }
    plat::files::setApplicationFolder(QString());
}

void BM_PlainScale(benchmark::State& state)
{
    const QImage panel = x_BreakersC()->image();
    const QSize size = drillWindow->Canvas1().widget()->size();
    for (auto _ : state) {
        QImage scaled(size, QImage::Format_RGB32);
        plainDraw(scaled, panel);
        benchmark::DoNotOptimize(scaled.bits());
    }
}

} // namespace

BENCHMARK(BM_SkinChangeCold)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainDrawCold)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkinChangeWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainDrawWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeWithoutFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainScale)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchsupport::startHeadless(argc, argv);
    benchsupport::installBank(benchsupport::syntheticBank(200, 4));
    frmContents& contents = plat::instance<frmContents>();
    contents.txtK().setText(QStringLiteral("All"));
    contents.txtSkin().setText(QString());
    drillWindow = &frmMainWindow();
    QApplication::processEvents();
    PlainWindow plain;
    plain.resize(drillWindow->size());
    plain.show();
    QApplication::processEvents();
    plainWindow = &plain;
    const int status = benchsupport::runWithRatios(argc, argv, {{"BM_SkinChangeCold", "BM_PlainDrawCold", 2.0},
                                                                {"BM_SkinChangeWarm", "BM_PlainDrawWarm", 2.0},
                                                                {"BM_ResizeWithoutFiles", "BM_PlainScale", 2.0}});
    // Ends here: with the drill window open, tearing Qt down after main
    // (the application is a static of startHeadless) crashed in its statics.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}
