#include "platform/CaptionBacking.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <cmath>

namespace plat {

namespace {

// A caption's backing reaches a little past its text, then fades out.
constexpr int kPad = 2;
constexpr double kFade = 5.0;
// The share of the pixels behind a caption left as they are: single grains
// of a picture's noise, not an area a reader would notice.
constexpr double kStrayShare = 0.0025;

const std::array<double, 256>& linearLevels()
{
    static const std::array<double, 256> levels = [] {
        std::array<double, 256> out{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            out[std::size_t(i)] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return out;
    }();
    return levels;
}

double luminanceOf(int r, int g, int b)
{
    const auto& l = linearLevels();
    return 0.2126 * l[std::size_t(r)] + 0.7152 * l[std::size_t(g)] + 0.0722 * l[std::size_t(b)];
}

// Which way the picture is toned for an ink, and the luminance it must reach.
struct Toward {
    bool darken;
    double limit;
};

Toward towardFor(QRgb ink)
{
    const double l = luminance(ink);
    const bool darken = (l + 0.05) / 0.05 >= 1.05 / (l + 0.05);
    return darken ? Toward{true, (l + 0.05) / kCaptionContrast - 0.05} : Toward{false, kCaptionContrast * (l + 0.05) - 0.05};
}

// How many of `pixels` stay short of the limit under a backing of `alpha`,
// blended as the painter blends it.
std::size_t shortOf(const std::vector<QRgb>& pixels, const Toward& toward, int alpha)
{
    const int k = toward.darken ? 0 : 255;
    const auto blend = [&](int c) { return (c * (255 - alpha) + k * alpha + 127) / 255; };
    std::size_t count = 0;
    for (QRgb p : pixels) {
        const double l = luminanceOf(blend(qRed(p)), blend(qGreen(p)), blend(qBlue(p)));
        if (toward.darken ? l > toward.limit : l < toward.limit)
            ++count;
    }
    return count;
}

// The least backing that brings all but a stray few pixels to the limit.
int alphaFor(const std::vector<QRgb>& pixels, const Toward& toward)
{
    const auto allowed = static_cast<std::size_t>(double(pixels.size()) * kStrayShare);
    if (pixels.empty() || shortOf(pixels, toward, 0) <= allowed)
        return 0;
    int low = 0, high = 255;
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        (shortOf(pixels, toward, mid) <= allowed ? high : low) = mid;
    }
    return high;
}

// What the painter has drawn so far under `lines`, where this paint exposes
// them: the pixels of the image it paints on (the window's backing store, or
// the picture a grab renders into). Other devices give nothing.
std::vector<QRgb> drawnUnder(QPainter& painter, const QRegion& exposed, const std::vector<QRect>& lines)
{
    std::vector<QRgb> out;
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return out;
    const QImage& image = *static_cast<const QImage*>(device);
    const QTransform toDevice = painter.deviceTransform();
    QRegion area;
    for (const QRect& line : lines)
        area += line;
    for (const QRect& r : area & exposed) {
        const QRect d = toDevice.mapRect(QRectF(r)).toAlignedRect() & image.rect();
        for (int y = d.top(); y <= d.bottom(); ++y)
            for (int x = d.left(); x <= d.right(); ++x)
                out.push_back(image.pixel(x, y));
    }
    return out;
}

double distanceTo(const QRectF& r, double x, double y)
{
    const double dx = std::max({r.left() - x, x - r.right(), 0.0});
    const double dy = std::max({r.top() - y, y - r.bottom(), 0.0});
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

double luminance(QRgb colour) { return luminanceOf(qRed(colour), qGreen(colour), qBlue(colour)); }

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<QRect> textLines(const QFont& font, const QRect& box, int flags, const QString& text)
{
    std::vector<QRect> out;
    if (text.trimmed().isEmpty())
        return out;
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font);
    QTextOption option(Qt::Alignment(flags) & Qt::AlignHorizontal_Mask);
    option.setWrapMode(flags & Qt::TextWordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    qreal top = box.top();
    if (flags & Qt::AlignBottom)
        top = box.top() + box.height() - height;
    else if (flags & Qt::AlignVCenter)
        top = box.top() + (box.height() - height) / 2;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (line.textLength() == 0 || shown.mid(line.textStart(), line.textLength()).trimmed().isEmpty())
            continue;
        const QRectF natural = line.naturalTextRect();
        out.push_back(QRectF(box.left() + natural.left(), top + line.y(), natural.width(), line.height()).toAlignedRect());
    }
    return out;
}

std::vector<QRect> captionLines(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        int flags = int(label->alignment());
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        return textLines(label->font(), label->contentsRect(), flags, label->text());
    }
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    const bool radio = qobject_cast<const QRadioButton*>(widget) != nullptr;
    if (!button || (!radio && !qobject_cast<const QCheckBox*>(widget)))
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    return textLines(button->font(), contents, Qt::AlignLeft | Qt::AlignVCenter, button->text());
}

void CaptionBacking::paint(QPainter& painter, const QRegion& exposed, const std::vector<QRect>& lines, const QColor& ink)
{
    if (lines.empty())
        return;
    const Toward toward = towardFor(ink.rgb());
    int alpha = alphaFor(drawnUnder(painter, exposed, lines), toward);
    const bool whole = [&] {
        for (const QRect& line : lines)
            if (QRegion(line).subtracted(exposed).isEmpty() == false)
                return false;
        return true;
    }();
    const bool same = lines == lines_ && ink.rgb() == ink_;
    if (whole) {
        lines_ = lines;
        ink_ = ink.rgb();
        alpha_ = alpha;
    } else if (same && alpha_ >= 0) {
        alpha = std::max(alpha, alpha_);
    }
    if (alpha == 0)
        return;

    QRectF bounds;
    std::vector<QRectF> cores;
    for (const QRect& line : lines) {
        cores.push_back(QRectF(line).adjusted(-kPad, 0, kPad, 0));
        bounds |= cores.back();
    }
    const QRect area = bounds.adjusted(-kFade, -kFade, kFade, kFade).toAlignedRect();
    QImage backing(area.size(), QImage::Format_ARGB32_Premultiplied);
    const int tone = toward.darken ? 0 : 255;
    for (int y = 0; y < area.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(backing.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            double nearest = kFade;
            for (const QRectF& core : cores)
                nearest = std::min(nearest, distanceTo(core, area.left() + x + 0.5, area.top() + y + 0.5));
            const double t = nearest / kFade;
            const int a = int(std::lround(alpha * (1 - t * t * (3 - 2 * t))));
            const int c = tone * a / 255;
            row[x] = qRgba(c, c, c, a);
        }
    }
    painter.drawImage(area.topLeft(), backing);
}

} // namespace plat
