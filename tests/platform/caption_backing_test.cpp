// A caption tones what lies behind its lines of text just enough for its
// ink, only behind them, and never turns the background to the ink's other
// side; the lines it finds are where Qt draws the text.
#include "platform/CaptionBacking.h"
#include "platform/ControlWidgets.h"

#include <QBackingStore>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QPixmap>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// A caption of `ink` on a plain ground of `ground`, as a window would hold it.
struct Ground {
    QWidget parent;
    explicit Ground(const QColor& ground)
    {
        parent.resize(300, 120);
        QPalette pal = parent.palette();
        pal.setColor(QPalette::Window, ground);
        parent.setPalette(pal);
        parent.setAutoFillBackground(true);
    }
    // At one pixel a point, whatever the screen's ratio.
    QImage shown()
    {
        const QImage image = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return image.scaled(parent.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
};

template <class W>
W* caption(QWidget* parent, const QString& text, const QColor& ink)
{
    auto* w = new plat::Captioned<W>(parent);
    w->setText(text);
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, ink);
    w->setPalette(pal);
    w->setGeometry(10, 10, 280, 100);
    return w;
}

struct Case {
    const char* name;
    QColor ink, ground;
    bool toned;         // whether the ground behind the text changes
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CaptionBackingCases : public ::testing::TestWithParam<Case> {};

TEST_P(CaptionBackingCases, TonesOnlyWhatTheInkNeeds)
{
    const Case& c = GetParam();
    Ground ground(c.ground);
    QLabel* label = caption<QLabel>(&ground.parent, QStringLiteral("Question Bank Information:"), c.ink);
    // What lies behind the text: the ink made transparent, its colour kept.
    QPalette clear = label->palette();
    QColor none = c.ink;
    none.setAlpha(0);
    clear.setColor(QPalette::WindowText, none);
    label->setPalette(clear);
    const QImage behind = ground.shown();

    const std::vector<QRect> lines = plat::captionLines(label);
    ASSERT_EQ(lines.size(), 1u);
    const QRect line = lines.front().translated(label->pos());
    double least = 100;
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = line.left(); x <= line.right(); ++x)
            least = std::min(least, plat::contrast(c.ink.rgb(), behind.pixel(x, y)));
    const bool toned = behind.pixel(line.center()) != c.ground.rgb();
    EXPECT_EQ(toned, c.toned);
    if (c.toned) {
        EXPECT_GE(least, plat::kCaptionContrast - 0.2);
    }
    // Away from the text the ground is as it was.
    EXPECT_EQ(behind.pixel(line.right() + 12, line.center().y()), c.ground.rgb());
    EXPECT_EQ(behind.pixel(line.center().x(), line.bottom() + 12), c.ground.rgb());
}

INSTANTIATE_TEST_SUITE_P(
    Inks, CaptionBackingCases,
    ::testing::Values(Case{"WhiteOnGrey", Qt::white, QColor(150, 150, 150), true},
                      Case{"BlackOnGrey", Qt::black, QColor(90, 90, 90), true},
                      Case{"WhiteOnNavy", Qt::white, QColor(20, 30, 80), false},
                      Case{"BlackOnWhite", Qt::black, Qt::white, false},
                      Case{"RedOnWhite", Qt::red, Qt::white, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Every pixel Qt draws the text with lies on one of the lines found, and
// every line holds text.
TEST(CaptionLines, HoldTheTextAsDrawn)
{
    struct Layout {
        const char* name;
        Qt::Alignment align;
        bool wrap;
        bool radio;
        const char* text;
    };
    const Layout layouts[] = {
        {"left", Qt::AlignLeft | Qt::AlignTop, false, false, "Chapter"},
        {"right, three lines", Qt::AlignRight | Qt::AlignTop, false, false, "Last Chapter Accessed -\nScore -\nTime -"},
        {"centred", Qt::AlignHCenter | Qt::AlignTop, false, false, "Test Title"},
        {"wrapped", Qt::AlignLeft | Qt::AlignTop, true, false,
         "The lowest temperature at which a substance ignites by itself, with no spark or flame to start it."},
        {"radio", Qt::AlignLeft, false, true, "Print Test With Notes And Answers"},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        Ground ground(Qt::white);
        QWidget* widget = nullptr;
        if (l.radio) {
            widget = caption<QRadioButton>(&ground.parent, QLatin1String(l.text), Qt::black);
        } else {
            QLabel* label = caption<QLabel>(&ground.parent, QLatin1String(l.text), Qt::black);
            label->setAlignment(l.align);
            label->setWordWrap(l.wrap);
            widget = label;
        }
        const std::vector<QRect> lines = plat::captionLines(widget);
        ASSERT_FALSE(lines.empty());
        // The text alone: the label's own rendering, less its radio indicator.
        QImage drawn(widget->size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        widget->render(&drawn);
        std::vector<int> inLine(lines.size(), 0);
        int stray = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                if (qGray(drawn.pixel(x, y)) > 128)
                    continue;
                bool found = false;
                for (std::size_t i = 0; i < lines.size(); ++i)
                    if (lines[i].adjusted(-1, -1, 1, 1).contains(x, y)) {
                        ++inLine[i];
                        found = true;
                    }
                stray += found ? 0 : 1;
            }
        if (!l.radio) {
            EXPECT_EQ(stray, 0);
        }
        for (int count : inLine)
            EXPECT_GT(count, 0);
    }
}

// A caption partly covered by a widget in front of it is never exposed
// whole: after its picture changes, its backing is the one a caption made
// now would draw, not the one its picture needed before.
TEST(CaptionBacking, FollowsThePictureBehindAPartlyCoveredCaption)
{
    const QColor dark(90, 90, 90), light(200, 200, 200);
    // The window as the screen holds it, around the caption.
    const auto onScreen = [](Ground& ground) {
        const auto* image = dynamic_cast<const QImage*>(ground.parent.backingStore()->paintDevice());
        return image ? image->copy(QRect(10, 10, 280, 100)).convertToFormat(QImage::Format_RGB32) : QImage();
    };
    const auto shown = [](Ground& ground) {
        ground.parent.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&ground.parent));
        ground.parent.repaint();
    };
    Ground changed(dark);
    QLabel* label = caption<QLabel>(&changed.parent, QStringLiteral("A"), Qt::black);
    QWidget cover(&changed.parent);
    cover.setAutoFillBackground(true);
    const QRect line = plat::captionLines(label).front().translated(label->pos());
    cover.setGeometry(0, 0, 300, line.top() + 3);
    cover.hide();
    shown(changed);
    cover.show();
    QPalette pal = changed.parent.palette();
    pal.setColor(QPalette::Window, light);
    changed.parent.setPalette(pal);
    changed.parent.repaint();

    Ground fresh(light);
    caption<QLabel>(&fresh.parent, QStringLiteral("A"), Qt::black);
    QWidget freshCover(&fresh.parent);
    freshCover.setAutoFillBackground(true);
    freshCover.setGeometry(cover.geometry());
    shown(fresh);

    const QImage now = onScreen(changed);
    ASSERT_FALSE(now.isNull());
    EXPECT_TRUE(now == onScreen(fresh));
}

} // namespace
