#include "platform/CaptionBacking.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QHash>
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
#include <cstdint>
#include <cmath>

namespace plat {

namespace {

// A caption's backing reaches a little past its text, then fades out.
constexpr int kPad = 2;
constexpr int kFade = 5;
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

// The picture is taken further the way it already lies from the ink: light
// ink over a darker picture darkens it, dark ink over a lighter one lightens
// it. It never turns to the other side, which for a coloured ink on a plain
// window (red on white) would put a dark band behind the text.
Toward towardFor(QRgb ink, const std::vector<double>& levels)
{
    const double l = luminance(ink);
    bool darken = l >= 0.5;
    if (!levels.empty()) {
        double sum = 0;
        for (double level : levels)
            sum += level;
        darken = sum / double(levels.size()) < l;
    }
    return darken ? Toward{true, (l + 0.05) / kCaptionContrast - 0.05} : Toward{false, kCaptionContrast * (l + 0.05) - 0.05};
}

bool beyond(double level, const Toward& toward)
{
    return toward.darken ? level > toward.limit : level < toward.limit;
}

// Whether a pixel stays short of the limit under a backing of `alpha`,
// blended as the painter blends it.
bool isShort(QRgb p, const Toward& toward, int alpha)
{
    const int k = toward.darken ? 0 : 255;
    const auto blend = [&](int c) { return (c * (255 - alpha) + k * alpha + 127) / 255; };
    return beyond(luminanceOf(blend(qRed(p)), blend(qGreen(p)), blend(qBlue(p))), toward);
}

// The least backing that brings all but a stray few pixels to the limit.
// `levels` are the pixels' luminances as they stand.
int alphaFor(const std::vector<QRgb>& pixels, const std::vector<double>& levels, const Toward& toward)
{
    const auto allowed = static_cast<std::size_t>(double(pixels.size()) * kStrayShare);
    if (pixels.empty())
        return 0;
    // A backing only takes a pixel further the way it is toned, so a pixel
    // that reaches the limit bare reaches it under any backing: the search
    // needs only those that fall short bare.
    std::vector<QRgb> open;
    for (std::size_t i = 0; i < pixels.size(); ++i)
        if (beyond(levels[i], toward))
            open.push_back(pixels[i]);
    if (open.size() <= allowed)
        return 0;
    // The least backing in (low, high] that leaves no more than `allowed`
    // short. A pixel short under a backing is short under any weaker one,
    // and one that reaches the limit reaches it under any stronger one, so
    // each step settles some pixels for every step after it: those still
    // in `open` are the ones to look at again.
    std::size_t settledShort = 0;
    int low = 0, high = 255;
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        const auto reached = std::partition(open.begin(), open.end(), [&](QRgb p) { return isShort(p, toward, mid); });
        const auto shortHere = std::size_t(reached - open.begin());
        if (settledShort + shortHere <= allowed) {
            high = mid;
            settledShort += shortHere;
            open.erase(open.begin(), reached);
        } else {
            low = mid;
            open.erase(reached, open.end());
        }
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
    const QRegion shown = area & exposed;
    std::vector<QRect> rects;
    std::size_t count = 0;
    for (const QRect& r : shown) {
        rects.push_back(toDevice.mapRect(QRectF(r)).toAlignedRect() & image.rect());
        count += std::size_t(std::max(rects.back().width(), 0)) * std::size_t(std::max(rects.back().height(), 0));
    }
    out.reserve(count);
    // A window's backing store holds 32-bit pixels, read as they lie.
    const QImage::Format format = image.format();
    const bool direct = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
                        || format == QImage::Format_ARGB32_Premultiplied;
    for (const QRect& d : rects)
        for (int y = d.top(); y <= d.bottom(); ++y) {
            if (direct) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = d.left(); x <= d.right(); ++x)
                    out.push_back(format == QImage::Format_RGB32 ? line[x] | 0xff000000U : line[x]);
            } else {
                for (int x = d.left(); x <= d.right(); ++x)
                    out.push_back(image.pixel(x, y));
            }
        }
    return out;
}

// How much of the backing stands `d` pixels out from a line: all of it on
// the line, fading smoothly to nothing at kFade.
double fall(int d)
{
    if (d <= 0)
        return 1;
    if (d >= kFade)
        return 0;
    const double t = double(d) / kFade;
    return 1 - t * t * (3 - 2 * t);
}

// How strongly the backing of `lines` stands at each pixel of `bounds`, out
// of 255: fully on a line (padded), fading to nothing kFade out, the bands of
// neighbouring lines running together. The bounds keep within `area`.
std::vector<std::uint8_t> weightsOf(const std::vector<QRect>& lines, const QRect& area, QRect& bounds)
{
    bounds = QRect();
    for (const QRect& line : lines)
        bounds |= line.adjusted(-kPad - kFade, -kFade, kPad + kFade, kFade);
    bounds &= area;
    const QPoint at = bounds.topLeft();
    std::vector<std::uint8_t> weight(std::size_t(bounds.width()) * std::size_t(bounds.height()), 0);
    for (const QRect& line : lines) {
        const QRect core = line.adjusted(-kPad, 0, kPad, 0).translated(-at);
        const int bottom = std::min(core.bottom() + kFade, bounds.height() - 1);
        const int right = std::min(core.right() + kFade, bounds.width() - 1);
        for (int y = std::max(core.top() - kFade, 0); y <= bottom; ++y) {
            const double fy = fall(std::max(core.top() - y, y - core.bottom()));
            std::uint8_t* row = weight.data() + std::size_t(y) * std::size_t(bounds.width());
            for (int x = std::max(core.left() - kFade, 0); x <= right; ++x) {
                const double w = fy * fall(std::max(core.left() - x, x - core.right()));
                row[x] = std::max(row[x], std::uint8_t(std::lround(w * 255)));
            }
        }
    }
    return weight;
}

// The backing at `alpha`, from its weights over `bounds`.
QImage backingOf(const std::vector<std::uint8_t>& weight, const QRect& bounds, int alpha, bool darken)
{
    QImage backing(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < bounds.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(backing.scanLine(y));
        const std::uint8_t* w = weight.data() + std::size_t(y) * std::size_t(bounds.width());
        for (int x = 0; x < bounds.width(); ++x) {
            const int a = (alpha * w[x] + 127) / 255;
            const int c = darken ? 0 : a;
            row[x] = qRgba(c, c, c, a);
        }
    }
    return backing;
}

} // namespace

double luminance(QRgb colour) { return luminanceOf(qRed(colour), qGreen(colour), qBlue(colour)); }

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// The lines of a text laid out before, by what they depend on: a caption's
// paint asks for them each time, and laying a text out costs more than
// toning behind it.
struct LinesKey {
    QFont font;
    QRect box;
    int flags;
    QString text;
    bool operator==(const LinesKey& other) const
    {
        return box == other.box && flags == other.flags && text == other.text && font == other.font;
    }
};

size_t qHash(const LinesKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.box.x(), key.box.y(), key.box.width(), key.box.height(), key.flags,
                      key.font);
}

std::vector<QRect> layOutLines(const QFont& font, const QRect& box, int flags, const QString& text)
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

// Where the paragraph from `at` ends: at the next CR or LF, looked for no
// further than `most` characters on.
qsizetype paragraphEnd(const QString& text, qsizetype at, qsizetype most)
{
    const qsizetype stop = std::min(text.size(), at + most);
    for (qsizetype i = at; i < stop; ++i)
        if (text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r'))
            return i;
    return stop;
}

// Whether `text` holds anything but blanks from `at` on, looked for no
// further than `most` characters (beyond them, it is taken to).
bool moreFrom(QStringView text, qsizetype at, qsizetype most)
{
    const qsizetype stop = std::min(text.size(), at + most);
    for (qsizetype i = at; i < stop; ++i)
        if (!text[i].isSpace())
            return true;
    return stop < text.size();
}

// Whether `line` takes a single line of `width` laid out with `option`.
bool oneLine(const QString& line, const QFont& font, qreal width, const QTextOption& option)
{
    QTextLayout layout(line, font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    first.setLineWidth(width);
    const bool whole = first.textStart() + first.textLength() >= line.size();
    layout.endLayout();
    return whole;
}

// `line` ended with the cut mark on the same line: its last words give way
// to the mark (a wrapping line), else its last characters.
QString markedCut(QString line, const QFont& font, qreal width, const QTextOption& option, bool wrap)
{
    for (;;) {
        const QString marked = line + kCutMark;
        if (line.isEmpty() || oneLine(marked, font, width, option))
            return marked;
        qsizetype blank = -1;
        if (wrap)
            for (qsizetype i = line.size() - 1; i > 0 && blank < 0; --i)
                if (line[i].isSpace())
                    blank = i;
        if (blank > 0) {
            line.truncate(blank);
            while (!line.isEmpty() && line.back().isSpace())
                line.chop(1);
        } else {
            line.chop(line.size() > 1 && line.back().isLowSurrogate() ? 2 : 1);
        }
    }
}

} // namespace

QString shownText(const QFont& font, const QRect& box, int flags, const QString& text)
{
    if (text.isEmpty())
        return text;
    const bool wrap = flags & Qt::TextWordWrap;
    const qreal width = std::max(box.width(), 1);
    const QFontMetricsF metrics(font);
    const qreal leading = metrics.leading();
    // No line holds more characters than it is wide in pixels, twice over:
    // the start of the text looked at is bounded by the box alone.
    qsizetype budget = (qsizetype(box.height() / std::max<qreal>(metrics.lineSpacing(), 1)) + 2)
                       * (qsizetype(width) + 1) * 2;
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere);
    QStringList lines;
    qreal height = 0;
    bool full = false;
    bool cut = false;   // the text goes on past what is shown
    for (qsizetype at = 0; !full;) {
        const qsizetype end = paragraphEnd(text, at, budget);
        const QStringView paragraph = QStringView(text).mid(at, end - at);
        // The paragraph is laid out from a short start, longer until its
        // lines fill the room or the last one ends before the start does.
        for (qsizetype n = std::min<qsizetype>(paragraph.size(), 256);; n = std::min(paragraph.size(), n * 2)) {
            QTextLayout layout(paragraph.left(n).toString(), font);
            layout.setTextOption(option);
            QStringList found;
            qreal bottom = height;
            bool more = false;
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                const qreal below = std::ceil(bottom + leading) + line.height();
                if (below > box.height() && !(lines.isEmpty() && found.isEmpty())) {
                    full = true;
                    cut = moreFrom(text, at + line.textStart(), budget);
                    break;
                }
                const bool last = line.textStart() + line.textLength() >= n;
                if (last && n < paragraph.size()) {
                    more = true;
                    break;
                }
                QStringView piece = paragraph.mid(line.textStart(), line.textLength());
                // Blanks that end a wrapped line take no room in it.
                if (wrap)
                    while (!piece.isEmpty() && piece.back().isSpace())
                        piece.chop(1);
                found << piece.toString();
                bottom = below;
                // A line that does not wrap shows what fits of it.
                if (!wrap) {
                    if (moreFrom(paragraph.left(n), line.textStart() + line.textLength(), n))
                        found.back() = markedCut(found.back(), font, width, option, wrap);
                    break;
                }
            }
            layout.endLayout();
            if (more)
                continue;
            lines << found;
            height = bottom;
            break;
        }
        budget -= end - at + 1;
        if (end >= text.size())
            break;
        if (budget <= 0) {
            cut = moreFrom(text, end, qsizetype(width) + 1);
            break;
        }
        at = end + (text[end] == QLatin1Char('\r') && end + 1 < text.size() && text[end + 1] == QLatin1Char('\n') ? 2 : 1);
    }
    if (cut && !lines.isEmpty() && !lines.back().endsWith(kCutMark))
        lines.back() = markedCut(lines.back(), font, width, option, wrap);
    return lines.join(QLatin1Char('\n'));
}

std::vector<QRect> textLines(const QFont& font, const QRect& box, int flags, const QString& text)
{
    static QHash<LinesKey, std::vector<QRect>> kept;
    LinesKey key{font, box, flags, text};
    if (auto it = kept.constFind(key); it != kept.constEnd())
        return *it;
    if (kept.size() >= 512)
        kept.clear();
    std::vector<QRect> lines = layOutLines(font, box, flags, text);
    kept.insert(std::move(key), lines);
    return lines;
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

void CaptionBacking::paint(QPainter& painter, const QRegion& visible, const QRegion& exposed, std::vector<QRect> lines,
                           const QColor& ink)
{
    // Only what the widget shows of its lines is backed.
    const QRect area = visible.boundingRect();
    for (QRect& line : lines)
        line &= area;
    std::erase_if(lines, [](const QRect& line) { return line.isEmpty(); });
    if (lines.empty())
        return;
    const std::vector<QRgb> under = drawnUnder(painter, exposed, lines);
    std::vector<double> levels(under.size());
    for (std::size_t i = 0; i < under.size(); ++i)
        levels[i] = luminanceOf(qRed(under[i]), qGreen(under[i]), qBlue(under[i]));
    Toward toward = towardFor(ink.rgb(), levels);
    int alpha = alphaFor(under, levels, toward);
    // A part of the caption that another widget covers is never exposed:
    // a paint that exposes the rest is whole.
    const bool whole = [&] {
        for (const QRect& line : lines)
            if (!(visible & line).subtracted(exposed).isEmpty())
                return false;
        return true;
    }();
    const bool same = lines == lines_ && ink.rgb() == ink_;
    if (whole) {
        lines_ = lines;
        ink_ = ink.rgb();
        alpha_ = alpha;
        darken_ = toward.darken;
    } else if (same && alpha_ >= 0) {
        alpha = toward.darken == darken_ ? std::max(alpha, alpha_) : alpha_;
        toward.darken = darken_;
    }
    if (alpha == 0)
        return;
    if (alpha != drawnAlpha_ || toward.darken != drawnDarken_ || lines != drawnLines_) {
        // The weights depend on the lines alone: a new picture behind
        // changes only the strength.
        if (lines != drawnLines_)
            weights_ = weightsOf(lines, area, weightBounds_);
        backing_ = backingOf(weights_, weightBounds_, alpha, toward.darken);
        drawnAlpha_ = alpha;
        drawnDarken_ = toward.darken;
        drawnLines_ = lines;
    }
    painter.drawImage(weightBounds_.topLeft(), backing_);
}

} // namespace plat
