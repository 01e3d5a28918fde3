// Every caption of the contents window and of the drill window stays legible
// on our own pictures in every skin: the contrast between its text colour
// and the pixels drawn behind its text is at least 4.5:1.
// With TARVENOR_RENDER_DIR set, each window is also saved there as a PNG.
#include "appearance/ContentsSkin.h"
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

double channel(int c)
{
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double luminance(QRgb p) { return 0.2126 * channel(qRed(p)) + 0.7152 * channel(qGreen(p)) + 0.0722 * channel(qBlue(p)); }
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The share of the pixels behind a text that may fall short: single grains
// of the pictures' noise, not an area a reader would notice.
constexpr double kStrayShare = 0.01;
constexpr double kLeast = 4.5;

struct Shortfall {
    QString label;
    double ratio;
};

// The labels' text rectangles on the window's surface, measured on a picture
// of the surface drawn without them.
std::vector<Shortfall> shortfalls(plat::Window& w, const QString& saveAs)
{
    QWidget* surface = w.surface();
    if (!saveAs.isEmpty())
        surface->grab().save(saveAs);

    std::vector<plat::Label*> shown;
    for (const auto& c : w.controls())
        if (auto* l = dynamic_cast<plat::Label*>(c.get()))
            if (l->label()->isVisibleTo(surface) && !l->Text().trimmed().isEmpty())
                shown.push_back(l);
    for (plat::Label* l : shown)
        l->label()->hide();
    const QImage behind = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (plat::Label* l : shown)
        l->label()->show();

    std::vector<Shortfall> found;
    for (plat::Label* l : shown) {
        QLabel* q = l->label();
        const QRect box(q->mapTo(surface, QPoint(0, 0)), q->size());
        int flags = int(q->alignment());
        if (q->wordWrap())
            flags |= Qt::TextWordWrap;
        const QRect text = QFontMetrics(q->font()).boundingRect(box, flags, q->text()) & box & behind.rect();
        const double ink = luminance(l->TextColor().rgb());
        std::vector<double> ratios;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x)
                ratios.push_back(contrast(ink, luminance(behind.pixel(x, y))));
        if (ratios.empty())
            continue;
        const auto k = static_cast<std::ptrdiff_t>(ratios.size() * kStrayShare);
        std::nth_element(ratios.begin(), ratios.begin() + k, ratios.end());
        if (ratios[k] < kLeast)
            found.push_back({l->Name(), ratios[k]});
    }
    return found;
}

QString renderPath(const QString& window, const QString& skin, const char* variant = "")
{
    const QString dir = qEnvironmentVariable("TARVENOR_RENDER_DIR");
    if (dir.isEmpty())
        return {};
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + window + QLatin1Char('-') + QString(skin).replace(QLatin1Char(' '), QLatin1Char('_'))
           + QLatin1String(variant) + QStringLiteral(".png");
}

std::string describe(const std::vector<Shortfall>& found)
{
    std::string text;
    for (const Shortfall& s : found)
        text += " " + s.label.toStdString() + "=" + std::to_string(s.ratio).substr(0, 4);
    return text;
}

class CaptionContrast : public testenv::ProgramTest, public ::testing::WithParamInterface<const char*> {
protected:
    void storeSkin() const
    {
        ASSERT_TRUE(testenv::openBank()->SQLExecute(QStringLiteral("UPDATE Settings1 SET skin = ?"),
                                                    {QString::fromLatin1(GetParam())}));
    }
};

TEST_P(CaptionContrast, ContentsWindow)
{
    storeSkin();
    contents::installMenuBar1();
    frmContents& w = plat::instance<frmContents>();
    testenv::processEvents();
    const auto found = shortfalls(w, renderPath("contents", GetParam()));
    EXPECT_TRUE(found.empty()) << GetParam() << ":" << describe(found);
}

TEST_P(CaptionContrast, ContentsWindowOnAnEmptyBank)
{
    storeSkin();
    ASSERT_TRUE(testenv::openBank()->SQLExecute(QStringLiteral("DELETE FROM Questions")));
    contents::installMenuBar1();
    frmContents& w = plat::instance<frmContents>();
    testenv::processEvents();
    const auto found = shortfalls(w, renderPath("contents", GetParam(), "-empty"));
    EXPECT_TRUE(found.empty()) << GetParam() << ":" << describe(found);
}

TEST_P(CaptionContrast, DrillWindow)
{
    storeSkin();
    contents::installMenuBar1();
    frmContents& c = plat::instance<frmContents>();
    c.txtK().setText(QStringLiteral("All"));
    c.txtChapter().setText(QStringLiteral("All"));
    frmMain& w = frmMainWindow();
    testenv::processEvents();
    const auto found = shortfalls(w, renderPath("drill", GetParam()));
    EXPECT_TRUE(found.empty()) << GetParam() << ":" << describe(found);
}

std::vector<const char*> skinNames()
{
    std::vector<const char*> names;
    for (const appearance::ContentsSkin& s : appearance::contentsSkins())
        names.push_back(s.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EverySkin, CaptionContrast, ::testing::ValuesIn(skinNames()), [](const auto& info) {
    std::string name = info.param;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name;
});

} // namespace
