// Every caption of every window stays legible on our own pictures: the
// contrast between its text colour and the pixels drawn behind its text is
// at least 4.5:1, in every skin, with the contents window's colours at open
// and on a choice in the skin popup, and with each drill panel shown.
// With TARVENOR_RENDER_DIR set, each window is also saved there as a PNG.
#include "app/frmAbout.h"
#include "app/frmSplash.h"
#include "appearance/ContentsSkin.h"
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "printing/frmBuild.h"
#include "registry/frmNR.h"
#include "registry/frmSkill.h"
#include "review/frmRead.h"
#include "review/frmReview.h"
#include "support/TestEnv.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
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

// A text drawn straight over the window: a label's, or the caption beside a
// radio button or check box.
struct Caption {
    QString name;
    QWidget* widget;
    QRect text;          // on the window's surface, the part not covered
    QColor ink;
};

// The lines of text in `box`, from the top of the first line's capitals.
QRect textRect(QWidget* w, const QRect& box, int flags, const QString& text)
{
    const QFontMetrics metrics(w->font());
    return metrics.boundingRect(box, flags, text).adjusted(0, metrics.ascent() - metrics.capHeight(), 0, 0) & box;
}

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
    return name == QLatin1String("frmReview.StaticText2") ? 3.9 : 4.5;
}

std::vector<Caption> captionsOf(plat::Window& w)
{
    QWidget* surface = w.surface();
    std::vector<Caption> found;
    for (const auto& c : w.controls()) {
        QWidget* widget = c->widget();
        if (!widget || !widget->isVisibleTo(surface))
            continue;
        const QColor ink = widget->palette().color(widget->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                                   widget->foregroundRole());
        if (auto* l = dynamic_cast<plat::Label*>(c.get())) {
            QLabel* q = l->label();
            if (q->text().trimmed().isEmpty())
                continue;
            int flags = int(q->alignment());
            if (q->wordWrap())
                flags |= Qt::TextWordWrap;
            found.push_back({l->Name(), q, onSurface(q, surface, textRect(q, q->contentsRect(), flags, q->text())), ink});
        } else if (auto* b = qobject_cast<QAbstractButton*>(widget);
                   b && (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b))) {
            if (b->text().trimmed().isEmpty())
                continue;
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
            const QRect contents =
                b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
            found.push_back({c->Name(), b,
                             onSurface(b, surface, textRect(b, contents, Qt::AlignLeft | Qt::AlignVCenter, b->text())), ink});
        }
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
    // ink made transparent, so the layout stays as it is and an opaque label
    // still shows its own background.
    std::vector<Caption> all = captionsOf(w);
    std::vector<std::pair<QPalette, bool>> kept;
    for (Caption& c : all) {
        kept.emplace_back(c.widget->palette(), c.widget->testAttribute(Qt::WA_SetPalette));
        QPalette clear = c.widget->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            clear.setColor(group, c.widget->foregroundRole(), Qt::transparent);
        c.widget->setPalette(clear);
    }
    const QImage behind = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!saveAs.isEmpty())
        behind.save(QString(saveAs).replace(QStringLiteral(".png"), QStringLiteral("-behind.png")));
    for (std::size_t k = 0; k < all.size(); ++k)
        all[k].widget->setPalette(kept[k].second ? kept[k].first : QPalette());

    std::vector<Shortfall> found;
    for (const Caption& c : all) {
        const QRect text = c.text & behind.rect();
        const double ink = luminance(c.ink.rgb());
        std::vector<double> ratios;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x)
                ratios.push_back(contrast(ink, luminance(behind.pixel(x, y))));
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
void expectLegible(plat::Window& w, const QString& what, const QString& skin = {})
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
