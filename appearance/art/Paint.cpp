/*
 * Provides the shared toolkit that scenes use to paint pictures, plus the pixel passes that run on
 * the finished image. All randomness comes either from an Rng passed in by reference or from pure
 * hash and noise functions of their arguments, so a seed reproduces the same picture. Painter
 * helpers draw in logical units, and some of them leave the painter's pen and brush changed for
 * later calls. The pixel passes read and write 32-bit scanlines directly. keepLegible remaps each
 * pixel's linear luminance into a band that suits the caption colour while keeping its hue.
 */
#include "appearance/art/Paint.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

namespace art {

// Mixes the cell coordinates and the seed into 64 bits, then keeps the low 24 bits divided by
// their maximum, so the result lies in [0, 1] with both ends reachable.
double hash01(std::int64_t x, std::int64_t y, std::uint32_t seed)
{
    std::uint64_t h = std::uint64_t(x) * 0x8DA6B343ull ^ std::uint64_t(y) * 0xD8163841ull ^ std::uint64_t(seed) * 0xCB1AB31Full;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return double(h & 0xFFFFFF) / double(0xFFFFFF);
}

// Hashes the four integer corners around (x, y) and blends them bilinearly, so the result stays
// within [0, 1] and is continuous across cell edges.
double valueNoise(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = std::int64_t(fx), iy = std::int64_t(fy);
    double tx = x - fx, ty = y - fy;
    // Applies the smoothstep curve 3t² − 2t³, so the slope is zero at each cell edge; for example
    // t = 0.5 stays 0.5 and t = 0.25 becomes 0.15625.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = hash01(ix, iy, seed), b = hash01(ix + 1, iy, seed);
    const double c = hash01(ix, iy + 1, seed), d = hash01(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Sums octaves in which the frequency grows by 2.03 and the amplitude halves, each with a seed
// offset by 101, then divides by the total amplitude to keep the sum in [0, 1]. With octaves = 3
// the weights are 0.5, 0.25 and 0.125, and norm is 0.875. The division needs at least one octave,
// or norm is zero.
double fbm(double x, double y, int octaves, std::uint32_t seed)
{
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x, y, seed + std::uint32_t(i) * 101u);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

// Interpolates each channel, alpha included, linearly in the colour's float components; t is
// clamped so values outside [0, 1] return an endpoint.
QColor mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Each stop position is a gradient fraction, where 0 is the top edge of r and 1 is its bottom
// edge.
void verticalFill(QPainter& p, const QRectF& r, const Stops& stops)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    for (const auto& [at, colour] : stops)
        g.setColorAt(at, colour);
    p.fillRect(r, g);
}

// Fades from inner at the centre to the same colour fully transparent at the radius. It leaves the
// painter with no pen and this gradient as its brush, which sunDisc relies on when it draws its
// core.
void radialGlow(QPainter& p, QPointF centre, double radius, const QColor& inner)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, inner);
    g.setColorAt(1, withAlpha(inner, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

void sunDisc(QPainter& p, QPointF centre, double radius, const QColor& core, const QColor& halo)
{
    // The wide faint halo and the tighter, stronger halo are painted before the disc, so the disc
    // sits on top of both.
    radialGlow(p, centre, radius * 7, withAlpha(halo, 90));
    radialGlow(p, centre, radius * 2.4, withAlpha(halo, 170));
    QRadialGradient g(centre, radius);
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.6, core);
    g.setColorAt(1, mix(core, halo, 0.5));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

void cloud(QPainter& p, Rng& rng, QPointF centre, double width, const QColor& light, const QColor& shade)
{
    p.setPen(Qt::NoPen);
    const int puffs = 14;
    // Shaded underside first, lit tops over it.
    const Rng start = rng;
    for (int pass = 0; pass < 2; ++pass) {
        Rng local = start;
        for (int i = 0; i < puffs; ++i) {
            const double t = local.range(-0.5, 0.5);
            // Puffs shrink toward the ends: at t = ±0.5 the radius factor is 0.55, and at t = 0 it
            // is 1.
            const double r = width * local.range(0.10, 0.22) * (1.0 - std::abs(t) * 0.9);
            const double x = centre.x() + t * width;
            const double y = centre.y() - local.range(0.0, 0.7) * r * (1.0 - std::abs(t));
            // Shade puffs sit a quarter radius lower, and lit puffs move slightly up and to the
            // left, so the underside shows below the lit tops.
            const QPointF c = pass == 0 ? QPointF(x, y + r * 0.25) : QPointF(x - r * 0.08, y - r * 0.1);
            QRadialGradient g(c, r);
            const QColor& col = pass == 0 ? shade : light;
            g.setColorAt(0, withAlpha(col, pass == 0 ? 200 : 235));
            g.setColorAt(0.55, withAlpha(col, pass == 0 ? 150 : 170));
            g.setColorAt(1, withAlpha(col, 0));
            p.setBrush(g);
            p.drawEllipse(c, r, r * 0.8);
        }
        rng = local;
    }
}

void stars(QPainter& p, Rng& rng, const QRectF& area, int count)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Raising unit() to the power 1.4 pushes the stars toward the top of the area.
        const QPointF c(rng.range(area.left(), area.right()), area.top() + area.height() * std::pow(rng.unit(), 1.4));
        // The fourth power keeps most stars near 0.6 in size. Only draws above about 0.863 push
        // the size past 1.6, so only those stars get a glow.
        const double size = 0.6 + 1.8 * std::pow(rng.unit(), 4);
        const int a = int(120 + 135 * rng.unit());
        const QColor tint = mix(QColor(255, 255, 255), rng.unit() < 0.5 ? QColor(255, 225, 180) : QColor(190, 210, 255), rng.unit() * 0.6);
        if (size > 1.6)
            radialGlow(p, c, size * 3, withAlpha(tint, 90));
        p.setBrush(withAlpha(tint, a));
        p.drawEllipse(c, size, size);
    }
}

QPainterPath ridge(double width, double bottom, double y, double roughness, double scale, std::uint32_t seed)
{
    QPainterPath path(QPointF(0, bottom));
    // Samples every 5 units from x = 0 until x passes width. Because (fbm − 0.5) × 2 lies in [−1,
    // 1], the line stays within y ± roughness.
    for (double x = 0; x <= width + 5; x += 5)
        path.lineTo(x, y - roughness * (fbm(x / scale, 0.5, 5, seed) - 0.5) * 2);
    path.lineTo(width + 5, bottom);
    path.closeSubpath();
    return path;
}

void seaWithStreaks(QPainter& p, Rng& rng, double horizon, double bottom, const Stops& stops, const QColor& crest, int streaks)
{
    // The fill covers the full logical width of 1000, from the horizon to the bottom.
    verticalFill(p, QRectF(0, horizon, 1000, bottom - horizon), stops);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < streaks; ++i) {
        const double t = rng.unit();
        // Squaring t crowds the streaks toward the horizon. A larger t gives a streak that is
        // lower, longer, more opaque and thicker, which reads as perspective.
        const double y = horizon + (bottom - horizon) * t * t;
        const double len = 6 + 90 * t * rng.range(0.4, 1.2);
        const double x = rng.range(-50, 1000);
        QPen pen(withAlpha(crest, int(40 + 120 * t)), 0.4 + 2.4 * t * t);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        QPainterPath wave(QPointF(x, y));
        wave.quadTo(x + len / 2, y - 1.5 - 3 * t, x + len, y);
        p.drawPath(wave);
    }
}

void glitter(QPainter& p, Rng& rng, double x, double top, double bottom, double spread, const QColor& c)
{
    // Draws 450 horizontal dashes centred on x. Their sideways scatter and length grow with t, so
    // the glitter widens and lengthens toward the bottom.
    for (int i = 0; i < 450; ++i) {
        const double t = rng.unit();
        const double y = top + (bottom - top) * t * t;
        const double w = spread * (0.15 + t) * (rng.unit() - 0.5) * 2;
        const double len = 3 + 30 * t * rng.unit();
        QPen pen(withAlpha(c, int(90 + 150 * rng.unit())), 0.6 + 1.8 * t);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(x + w - len / 2, y), QPointF(x + w + len / 2, y));
    }
}

void rock(QPainter& p, Rng& rng, QPointF centre, double radius, const QColor& base)
{
    QPainterPath path;
    const int corners = 11;
    for (int i = 0; i < corners; ++i) {
        const double a = M_PI * 2 * i / corners;
        const double r = radius * rng.range(0.75, 1.1);
        // Stretches the outline to 1.3 times the width. Corners above the centre (negative sine,
        // since y grows downward) reach their full radius, while corners below are flattened to a
        // quarter radius, giving the rock a flat base.
        const QPointF pt(centre.x() + std::cos(a) * r * 1.3, centre.y() + std::min(0.0, std::sin(a)) * r + std::max(0.0, std::sin(a)) * r * 0.25);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    // The gradient runs from the upper left to the lower right, so the rock is lit from the top
    // left.
    QLinearGradient g(centre + QPointF(-radius, -radius), centre + QPointF(radius, radius * 0.3));
    g.setColorAt(0, base.lighter(150));
    g.setColorAt(0.5, base);
    g.setColorAt(1, base.darker(220));
    p.setPen(QPen(base.darker(260), 1.2));
    p.setBrush(g);
    p.drawPath(path);
}

void grassTuft(QPainter& p, Rng& rng, QPointF base, double height, const QColor& c)
{
    // The draw is below 1, so int(unit × 8) is 0 to 7 and a tuft has 9 to 16 blades.
    const int blades = 9 + int(rng.unit() * 8);
    for (int i = 0; i < blades; ++i) {
        const double lean = rng.range(-0.6, 0.6);
        const double h = height * rng.range(0.5, 1.1);
        QPen pen(mix(c, c.darker(170), rng.unit()), rng.range(0.8, 2.0));
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        QPainterPath blade(base + QPointF(rng.range(-4, 4), 0));
        blade.quadTo(base + QPointF(lean * h * 0.2, -h * 0.6), base + QPointF(lean * h * 0.8, -h));
        p.drawPath(blade);
    }
}

void palm(QPainter& p, Rng& rng, QPointF base, double height, double lean, const QColor& trunk, const QColor& leaves)
{
    const QPointF top = base + QPointF(lean * height, -height);
    const QPointF bend = base + QPointF(lean * height * 0.15, -height * 0.55);
    // Trunk as stacked segments so it tapers and shows its rings.
    const int segs = 28;
    for (int i = 0; i < segs; ++i) {
        const double t0 = double(i) / segs, t1 = double(i + 1) / segs;
        // Quadratic Bézier from base through the control point bend to top. Each segment is a
        // chord of this curve.
        auto at = [&](double t) { return base * (1 - t) * (1 - t) + bend * 2 * t * (1 - t) + top * t * t; };
        // Segments alternate between two shades to show rings. The width tapers from 0.07 × height
        // at the base to about 0.036 × height at the last segment.
        QPen pen(i % 2 ? trunk : trunk.darker(125), height * (0.07 - 0.035 * t0));
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(at(t0), at(t1));
    }
    const int fronds = 9;
    p.setBrush(Qt::NoBrush);
    for (int f = 0; f < fronds; ++f) {
        // Spreads 9 fronds evenly around the crown, starting at −π, and jitters each by up to ±0.2
        // rad.
        const double a = -M_PI + M_PI * 2 * f / fronds + rng.range(-0.2, 0.2);
        const double len = height * rng.range(0.42, 0.6);
        // The vertical offset is len × 0.45 × (sin a + 1), which is never negative, so every tip
        // ends level with or below the crown.
        const QPointF tip = top + QPointF(std::cos(a) * len, std::sin(a) * len * 0.45 + len * 0.45);
        const QPointF ctrl = top + QPointF(std::cos(a) * len * 0.55, -len * 0.25 + std::sin(a) * len * 0.2);
        QPen spine(leaves.darker(130), 2.5);
        p.setPen(spine);
        QPainterPath path(top);
        path.quadTo(ctrl, tip);
        p.drawPath(path);
        for (int k = 1; k < 22; ++k) {
            const double t = k / 22.0;
            const QPointF pt = top * (1 - t) * (1 - t) + ctrl * 2 * t * (1 - t) + tip * t * t;
            // Leaflet length follows a sine arch that reaches zero once t ≥ 1/1.1. The last two
            // samples (t ≈ 0.91 and 0.95) therefore draw zero-length leaflets at the tip.
            const double leaf = len * 0.22 * std::sin(M_PI * std::min(1.0, t * 1.1));
            p.setPen(QPen(mix(leaves, leaves.darker(160), rng.unit() * 0.6), 1.6));
            p.drawLine(pt, pt + QPointF(-leaf * 0.35, leaf));
            p.drawLine(pt, pt + QPointF(leaf * 0.35, leaf));
        }
    }
}

// Adds the same hashed offset, in [−amount, amount], to all three channels and clamps each channel
// to 0–255. qRgb writes the pixel back fully opaque. The image must use 32 bits per pixel for the
// scanline cast to hold.
void addGrain(QImage& img, std::uint32_t seed, int amount)
{
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int n = int((hash01(x, y, seed) - 0.5) * 2 * amount);
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255), std::clamp(qBlue(c) + n, 0, 255));
        }
    }
}

void washRows(QImage& img)
{
    const int w = img.width(), h = img.height();
    // First pass: sums each row's channels once, so the window pass below adds up rows rather than
    // pixels.
    std::vector<std::array<double, 3>> rows(std::size_t(h), {0, 0, 0});
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            rows[std::size_t(y)][0] += qRed(line[x]);
            rows[std::size_t(y)][1] += qGreen(line[x]);
            rows[std::size_t(y)][2] += qBlue(line[x]);
        }
    }
    // The window is reach rows on each side and shrinks at the edges. For example, h = 800 gives
    // reach 20 and up to 41 rows, each averaged over n × w pixels.
    const int reach = std::max(1, h / 40);
    for (int y = 0; y < h; ++y) {
        double sum[3] = {0, 0, 0};
        int n = 0;
        for (int k = std::max(0, y - reach); k <= std::min(h - 1, y + reach); ++k, ++n)
            for (int c = 0; c < 3; ++c)
                sum[c] += rows[std::size_t(k)][std::size_t(c)];
        const QRgb colour = qRgb(int(sum[0] / (n * w)), int(sum[1] / (n * w)), int(sum[2] / (n * w)));
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        std::fill(line, line + w, colour);
    }
}

void veil(QImage& img, const QColor& c, double alpha)
{
    QPainter p(&img);
    p.fillRect(img.rect(), withAlpha(c, int(alpha * 255)));
}

void vignette(QImage& img, double strength)
{
    const double cx = img.width() / 2.0, cy = img.height() / 2.0;
    // Normalises the squared distance from the centre so that each corner gives d = 1. With
    // strength 0.3, a corner pixel is scaled by 1 − 0.3 × 1.6 = 0.52, and the centre is left
    // unchanged.
    const double norm = 1.0 / (cx * cx + cy * cy);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const double d = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) * norm;
            const double k = 1.0 - strength * d * d * 1.6;
            const QRgb c = line[x];
            line[x] = qRgb(int(qRed(c) * k), int(qGreen(c) * k), int(qBlue(c) * k));
        }
    }
}

namespace {

double toLinear(int c)
{
    // Converts with the sRGB transfer curve to linear light, where luminance is a weighted sum.
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
int toSrgb(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    // Applies the inverse sRGB curve and clamps both before and after rounding, so out-of-range
    // linear values still give a valid byte.
    const double s = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return std::clamp(int(std::lround(s * 255)), 0, 255);
}

// Luminance bounds with room for the JPEG coding and the grain: white text
// on 0.14 reads at 5.5:1, black text on 0.24 at 5.8:1.
constexpr double kBrightest = 0.14;
constexpr double kDarkest = 0.24;

// Below the knee a pixel keeps its luminance; above it the brighter tones are
// drawn closer together, each still brighter than the one below, so clouds
// and flames keep their shapes under white captions.
constexpr double kDarkKnee = 0.05;
// Above this a pixel keeps its luminance; the darker tones are lifted in the
// same order, so shadows keep their shapes under black captions.
constexpr double kLightKnee = 0.5;

double forWhiteText(double lum)
{
    if (lum <= kDarkKnee)
        return lum;
    // The exponent is chosen so that lum = 1 maps exactly to kBrightest: 0.05 × (1/0.05)^power =
    // 0.14. Between the knee and 1 the mapping rises strictly, so brighter tones keep their order.
    static const double power = std::log(kBrightest / kDarkKnee) / std::log(1 / kDarkKnee);
    return kDarkKnee * std::pow(lum / kDarkKnee, power);
}
// Linear lift from [0, 0.5] onto [0.24, 0.5]. For example, lum 0 becomes 0.24, lum 0.25 becomes
// 0.37, and at the knee the value is unchanged.
double forBlackText(double lum) { return lum >= kLightKnee ? lum : kDarkest + (kLightKnee - kDarkest) * lum / kLightKnee; }

// The pixel recoloured to luminance `to`: darker by scaling, lighter by
// mixing in white, so its hue stays.
QRgb atLuminance(QRgb c, double to)
{
    // Works in linear light so that scaling or mixing toward white changes luminance predictably.
    double r = toLinear(qRed(c)), g = toLinear(qGreen(c)), b = toLinear(qBlue(c));
    const double lum = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    if (std::abs(lum - to) < 1e-4)
        return c;
    if (to < lum) {
        // Scaling all three channels by to/lum multiplies luminance by the same factor, so it
        // lands on `to`.
        const double k = to / lum;
        r *= k, g *= k, b *= k;
    } else {
        // Mixing each channel a fraction t toward white raises luminance by (1 − lum) × t, which
        // equals to − lum. Clamping in toSrgb can still move the stored value slightly.
        const double t = (to - lum) / (1 - lum);
        r += (1 - r) * t, g += (1 - g) * t, b += (1 - b) * t;
    }
    return qRgb(toSrgb(r), toSrgb(g), toSrgb(b));
}

double luminanceOf(QRgb c) { return 0.2126 * toLinear(qRed(c)) + 0.7152 * toLinear(qGreen(c)) + 0.0722 * toLinear(qBlue(c)); }

} // namespace

// Returns at once for Any. Otherwise it remaps every pixel's luminance and rewrites only the
// pixels whose target differs.
void keepLegible(QImage& img, Captions captions)
{
    if (captions == Captions::Any)
        return;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const double lum = luminanceOf(line[x]);
            const double to = captions == Captions::White ? forWhiteText(lum) : forBlackText(lum);
            if (to != lum)
                line[x] = atLuminance(line[x], to);
        }
    }
}

} // namespace art
