// A picture that several windows show is the same picture in each: every
// window, its controls put aside, shows the scene as drawn and toned as a
// whole for its captions, with nothing toned for one window's captions that
// another window would show where no caption is.
#include "appearance/art/Catalogue.h"
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "drill/frmMain.h"
#include "platform/CaptionBacking.h"
#include "printing/frmBuild.h"
#include "registry/frmNR.h"
#include "support/TestEnv.h"

#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The pictures several windows share, each with every window that shows it.
struct Shown {
    const char* window;
    // Opens the window on the picture; the bank's stored skin is set first.
    std::function<plat::Window&()> open;
    bool stretched = true;   // else drawn at its own size from the top left
};
struct SharedPicture {
    const char* file;
    const char* skin;   // the skin that shows it in the contents and drill windows
};

void PrintTo(const SharedPicture& picture, std::ostream* out) { *out << picture.file; }

plat::Window& contentsWindow()
{
    contents::installMenuBar1();
    return plat::instance<frmContents>();
}

plat::Window& drillWindow()
{
    contentsWindow();
    frmContents& c = plat::instance<frmContents>();
    c.txtK().setText(QStringLiteral("All"));
    c.txtChapter().setText(QStringLiteral("All"));
    return frmMainWindow();
}

std::vector<Shown> windowsShowing(const std::string& file)
{
    std::vector<Shown> out = {{"contents", contentsWindow}, {"drill", drillWindow}};
    if (file == "back1.jpg") {
        out.push_back({"printing center", []() -> plat::Window& {
                           drillWindow();
                           return plat::instance<frmBuild>();
                       }});
        out.push_back({"simulated exam", []() -> plat::Window& { return plat::instance<frmNR>(); }, false});
    }
    return out;
}

// The picture as the generator draws it, toned only as a whole.
QImage sceneToned(const std::string& file)
{
    for (const art::Artwork& a : art::catalogue())
        if (file == a.file) {
            QImage img = art::drawn(a);
            art::keepLegible(img, a.captions);
            return img;
        }
    return {};
}

// The mean luminance of each square of `side` pixels.
std::vector<double> squareMeans(const QImage& img, int side)
{
    std::vector<double> means;
    for (int top = 0; top + side <= img.height(); top += side)
        for (int left = 0; left + side <= img.width(); left += side) {
            double sum = 0;
            for (int y = top; y < top + side; ++y)
                for (int x = left; x < left + side; ++x)
                    sum += plat::luminance(img.pixel(x, y));
            means.push_back(sum / (side * side));
        }
    return means;
}

// Where the window shows something else than `expected`, square by square:
// the JPEG coding and the scaling move a square's mean far less than this.
QRect differences(const QImage& shown, const QImage& expected)
{
    constexpr int kSide = 16;
    constexpr double kMostDifference = 0.02;
    const std::vector<double> a = squareMeans(shown, kSide), b = squareMeans(expected, kSide);
    const int across = shown.width() / kSide;
    QRect found;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (std::abs(a[i] - b[i]) > kMostDifference)
            found |= QRect(int(i % std::size_t(across)) * kSide, int(i / std::size_t(across)) * kSide, kSide, kSide);
    return found;
}

class SharedPictures : public testenv::ProgramTest, public ::testing::WithParamInterface<SharedPicture> {};

TEST_P(SharedPictures, EachWindowShowsTheSceneAsDrawn)
{
    const std::string file = GetParam().file;
    const QImage scene = sceneToned(file);
    ASSERT_FALSE(scene.isNull()) << file;
    ASSERT_TRUE(testenv::openBank()->SQLExecute(QStringLiteral("UPDATE Settings1 SET skin = ?"),
                                                {QString::fromLatin1(GetParam().skin)}));
    for (const Shown& shown : windowsShowing(file)) {
        plat::Window& w = shown.open();
        for (const auto& c : w.controls())
            if (QWidget* widget = c->widget())
                widget->hide();
        testenv::processEvents();
        const QImage seen = w.surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = shown.stretched
                                    ? scene.scaled(seen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    : scene.copy(seen.rect());
        const QRect differs = differences(seen, expected);
        EXPECT_TRUE(differs.isEmpty()) << file << " in the " << shown.window << " window differs from the scene at "
                                       << differs.x() << "," << differs.y() << " " << differs.width() << "x"
                                       << differs.height();
    }
}

INSTANTIATE_TEST_SUITE_P(ToneOnlyAsAWhole, SharedPictures,
                         ::testing::Values(SharedPicture{"back1.jpg", "Blue Linin"}, SharedPicture{"breakers", "Breakers"},
                                           SharedPicture{"Bluff.jpg", "Bluff"}, SharedPicture{"Beach22.jpg", "Beach 2"}),
                         [](const auto& info) {
                             std::string name = info.param.skin;
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

} // namespace
