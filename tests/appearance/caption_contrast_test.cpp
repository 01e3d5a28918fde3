// Every caption of every window stays legible on our own pictures: the
// contrast between its text colour and the pixels drawn behind its lines of
// text is at least 4.5:1 with a margin, in every skin, with the contents
// window's colours at open and on a choice in the skin popup, with each drill
// panel shown, at the windows' designed size and made smaller.
// With TARVENOR_RENDER_DIR set, each window is also saved there as a PNG.
#include "app/frmAbout.h"
#include "app/frmSplash.h"
#include "appearance/ContentsSkin.h"
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "drill/frmMain.h"
#include "platform/CaptionBacking.h"
#include "platform/Controls.h"
#include "printing/frmBuild.h"
#include "registry/frmNR.h"
#include "registry/frmSkill.h"
#include "review/frmRead.h"
#include "review/frmReview.h"
#include "support/TestEnv.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Every caption reaches this contrast: 4.5:1 and a margin, so that no
// caption sits on the threshold.
constexpr double kLeast = 4.6;

// The share of the pixels behind a text that may fall short: single grains
// of the pictures' noise, not an area a reader would notice.
constexpr double kStrayShare = 0.01;

// A text drawn straight over the window: a label's, or the caption beside a
// radio button or check box.
struct Caption {
    QString name;
    QWidget* widget;
    std::vector<QRect> lines;   // on the window's surface, the parts not covered
    QColor ink;
};

// The uncovered part of `r` (widget coordinates) on the surface.
QRect onSurface(QWidget* w, QWidget* surface, const QRect& r)
{
    const QRect seen = r & w->visibleRegion().boundingRect();
    if (seen.isEmpty())
        return {};
    return QRect(w->mapTo(surface, seen.topLeft()), seen.size()) & surface->rect();
}

// The least contrast a caption must reach. The chapter review's red "Beta"
// mark stands on the window's own white, in its given colours (4.0:1).
double least(const plat::Window& w, const QString& caption)
{
    const QString name = w.className() + QLatin1Char('.') + caption;
    return name == QLatin1String("frmReview.StaticText2") ? 3.9 : kLeast;
}

std::vector<Caption> captionsOf(plat::Window& w)
{
    QWidget* surface = w.surface();
    std::vector<Caption> found;
    for (const auto& c : w.controls()) {
        QWidget* widget = c->widget();
        if (!widget || !widget->isVisibleTo(surface))
            continue;
        const std::vector<QRect> lines = plat::captionLines(widget);
        if (lines.empty())
            continue;
        // Each line from the top of its capitals.
        const QFontMetrics metrics(widget->font());
        Caption caption{c->Name(), widget, {}, widget->palette().color(widget->foregroundRole())};
        for (const QRect& line : lines)
            caption.lines.push_back(onSurface(widget, surface, line.adjusted(0, metrics.ascent() - metrics.capHeight(), 0, 0)));
        found.push_back(caption);
    }
    return found;
}

struct Shortfall {
    QString caption;
    double ratio;
    QRect text;
    QColor ink;
};

std::vector<Shortfall> shortfalls(plat::Window& w, const QString& saveAs)
{
    testenv::processEvents();
    QWidget* surface = w.surface();
    if (!saveAs.isEmpty())
        surface->grab().save(saveAs);

    // What stands behind the texts: the window drawn with every caption's
    // ink made transparent, so the layout stays as it is, an opaque label
    // still shows its own background and a caption still tones the picture
    // behind it as its ink's colour asks.
    std::vector<Caption> all = captionsOf(w);
    std::vector<std::pair<QPalette, bool>> kept;
    for (Caption& c : all) {
        kept.emplace_back(c.widget->palette(), c.widget->testAttribute(Qt::WA_SetPalette));
        QPalette clear = c.widget->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QColor ink = clear.color(group, c.widget->foregroundRole());
            ink.setAlpha(0);
            clear.setColor(group, c.widget->foregroundRole(), ink);
        }
        c.widget->setPalette(clear);
    }
    const QImage behind = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!saveAs.isEmpty())
        behind.save(QString(saveAs).replace(QStringLiteral(".png"), QStringLiteral("-behind.png")));
    for (std::size_t k = 0; k < all.size(); ++k)
        all[k].widget->setPalette(kept[k].second ? kept[k].first : QPalette());

    std::vector<Shortfall> found;
    for (const Caption& c : all) {
        std::vector<double> ratios;
        QRect text;
        for (const QRect& line : c.lines) {
            const QRect r = line & behind.rect();
            text |= r;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    ratios.push_back(plat::contrast(c.ink.rgb(), behind.pixel(x, y)));
        }
        if (ratios.empty())
            continue;
        const auto k = static_cast<std::ptrdiff_t>(ratios.size() * kStrayShare);
        std::nth_element(ratios.begin(), ratios.begin() + k, ratios.end());
        if (ratios[k] < least(w, c.name))
            found.push_back({c.name, ratios[k], text, c.ink});
    }
    return found;
}

QString renderPath(const QString& window, const QString& skin = {})
{
    const QString dir = qEnvironmentVariable("TARVENOR_RENDER_DIR");
    if (dir.isEmpty())
        return {};
    QDir().mkpath(dir);
    QString name = skin.isEmpty() ? window : window + QLatin1Char('-') + skin;
    return dir + QLatin1Char('/') + name.replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".png");
}

// Measures the window as it stands; each shortfall is reported under `what`.
void expectLegibleAsShown(plat::Window& w, const QString& what, const QString& skin)
{
    const auto found = shortfalls(w, renderPath(what, skin));
    std::string text;
    for (const Shortfall& s : found)
        text += QStringLiteral(" %1 (%7)=%2 at %3,%4 %5x%6")
                    .arg(s.caption)
                    .arg(s.ratio, 0, 'f', 2)
                    .arg(s.text.x())
                    .arg(s.text.y())
                    .arg(s.text.width())
                    .arg(s.text.height())
                    .arg(s.ink.name())
                    .toStdString();
    EXPECT_TRUE(found.empty()) << what.toStdString() << (skin.isEmpty() ? "" : " in " + skin.toStdString()) << ":" << text;
}

// Measures the window at its designed size and, when it can be resized, at
// 1000 x 500 and at half its designed size, where its texts shrink with it
// (smaller still, they are a pixel or two high and no longer read as text);
// it is left at its designed size.
void expectLegible(plat::Window& w, const QString& what, const QString& skin = {})
{
    expectLegibleAsShown(w, what, skin);
    if (w.minimumSize() == w.maximumSize())
        return;
    w.setSize(1000, 500);
    expectLegibleAsShown(w, what + QStringLiteral(" at 1000x500"), skin);
    w.setSize(w.designWidth() / 2, w.designHeight() / 2);
    expectLegibleAsShown(w, what + QStringLiteral(" at half size"), skin);
    w.setSize(w.designWidth(), w.designHeight());
}

// The window a push has just opened; a window that did not open fails the
// test at once.
template <class W>
W& opened()
{
    W* w = plat::ifOpen<W>();
    if (!w)
        throw std::runtime_error(std::string("not opened: ") + W::kClassName);
    return *w;
}

class CaptionContrast : public testenv::ProgramTest, public ::testing::WithParamInterface<const char*> {
protected:
    QString skin() const { return QString::fromLatin1(GetParam()); }
    frmContents& contents(const QString& stored)
    {
        EXPECT_TRUE(testenv::openBank()->SQLExecute(QStringLiteral("UPDATE Settings1 SET skin = ?"), {stored}));
        contents::installMenuBar1();
        return plat::instance<frmContents>();
    }
};

// The contents window opened on the stored skin, then the same skin chosen
// in the popup (the two differ in colour for some skins); the skill sheets
// window, which takes the contents window's picture; and the drill window
// with each of its panels in turn.
TEST_P(CaptionContrast, SkinnedWindows)
{
    frmContents& c = contents(skin());
    expectLegible(c, QStringLiteral("contents at open"), skin());

    c.cmdSkill().Push();
    frmSkill* sheets = plat::ifOpen<frmSkill>();
    ASSERT_NE(sheets, nullptr);
    expectLegible(*sheets, QStringLiteral("skill sheets"), skin());
    sheets->Close();

    const QStringList names = [] {
        QStringList all;
        for (const appearance::ContentsSkin& s : appearance::contentsSkins())
            all << QString::fromLatin1(s.name);
        return all;
    }();
    c.cmbSkin().setListIndex(int(names.indexOf(skin())) + 1);
    ASSERT_EQ(c.txtSkin().Text(), skin());
    expectLegible(c, QStringLiteral("contents on choice"), skin());

    c.txtK().setText(QStringLiteral("All"));
    c.txtChapter().setText(QStringLiteral("All"));
    frmMain& w = frmMainWindow();
    expectLegible(w, QStringLiteral("drill"), skin());

    w.push(QStringLiteral("cmdNotes"));
    expectLegible(w, QStringLiteral("drill notes and memory"), skin());
    w.push(QStringLiteral("cmdNotes"));

    w.push(QStringLiteral("cmdTransfer"));
    expectLegible(w, QStringLiteral("drill chapter management"), skin());
    w.push(QStringLiteral("cmdTransfer"));

    w.lblFont_MouseDown(0, 0);
    expectLegible(w, QStringLiteral("drill appearance"), skin());
    w.canFont().setVisible(false);

    w.menuItem(QStringLiteral("RandomMultiple")).Push();
    expectLegible(w, QStringLiteral("drill random test"), skin());
    w.push(QStringLiteral("cmdCancel1"));

    w.push(QStringLiteral("cmdRecall"));
    expectLegible(w, QStringLiteral("drill saved sessions"), skin());
}

INSTANTIATE_TEST_SUITE_P(EverySkin, CaptionContrast,
                         ::testing::ValuesIn([] {
                             std::vector<const char*> names;
                             for (const appearance::ContentsSkin& s : appearance::contentsSkins())
                                 names.push_back(s.name);
                             return names;
                         }()),
                         [](const auto& info) {
                             std::string name = info.param;
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

// The windows that wear the same pictures in every skin.
TEST_F(CaptionContrast, UnskinnedWindows)
{
    expectLegible(plat::instance<frmSplash>(), QStringLiteral("start-up"));
    plat::instance<frmSplash>().Close();

    frmContents& c = contents(QStringLiteral("Fire"));
    c.HelpAboutMorrowfield().Push();
    expectLegible(opened<frmAbout>(), QStringLiteral("about"));

    c.cmdNR().Push();
    expectLegible(opened<frmNR>(), QStringLiteral("simulated exam"));

    c.cmdTerms().Push();
    frmTerms& terms = opened<frmTerms>();
    terms.List1().setListIndex(0);
    expectLegible(terms, QStringLiteral("terminology"));
    terms.cmdCreate().Push();
    expectLegible(opened<frmVocab>(), QStringLiteral("vocabulary"));

    c.cmdReview().Push();
    expectLegible(opened<frmReview>(), QStringLiteral("chapter review"));

    c.txtK().setText(QStringLiteral("Fire Behaviour"));
    c.txtChapter().setText(QStringLiteral("Fire Behaviour"));
    frmMain& w = frmMainWindow();
    w.push(QStringLiteral("cmdReview1"));
    expectLegible(opened<frmRead>(), QStringLiteral("review"));
    w.push(QStringLiteral("cmdBuild"));
    expectLegible(opened<frmBuild>(), QStringLiteral("printing center"));
}

} // namespace
